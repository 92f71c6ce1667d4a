// The editor core on a real text editor: change events per text change and
// per committed value, commit points (Enter with ValidateOnEnter, leaving),
// Escape back to the value at focus entry, the validation pipeline with
// OnValidate and its texts, the silent abort, focus kept after an error,
// ClearKey, OnEditing, program writes while typing, and loading.
#include "editcore_fixture.h"
#include "support/paramname.h"

#include <QKeySequence>

namespace {

// Tests the editor core through the EditorInWindow fixture, whose counters supply the numbers each
// test checks. CoreSequences replays the action scripts of kSequences with ValidateOnEnter on,
// starting from the value "start", then compares text, edit value, event counts, OnValidate calls
// and focus against each row. The other tests each drive one rule: errors and focus when a check
// fails, corrections by the handler and the silent abort, the clear key, refused editing, program
// writes, loading, and held change events. Most tests call resetCounts after their setup, so only
// the steps under test are counted.
struct SequenceCase {
    const char* name;
    const char* actions; // space-separated: tab, type:TEXT, enter, esc, leave, bs
    const char* text;    // shown text afterwards
    const char* value;   // edit value afterwards ("<null>" for null)
    int changes;         // OnChange
    int valueChanges;    // OnEditValueChanged
    int validations;     // OnValidate calls
    bool focused;        // the editor still holds the focus
};

// Gives gtest the row's sentence when it prints a failing parameter, instead of its bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class CoreSequences : public EditorInWindow, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(CoreSequences, TextValueAndEvents) {
    const SequenceCase& c = GetParam();
    edit->Properties().setValidateOnEnter(true);
    int validations = 0;
    // Counts each check and leaves error untouched, so every check passes; no row expects an
    // error.
    edit->Properties().OnValidate = [&](TcxCustomEdit*, QString&, QString&, bool&) {
        ++validations;
    };
    // Set before resetCounts, so the events of the starting value are not in the row's counts.
    edit->setEditValue(QStringLiteral("start"));
    resetCounts();
    // Actions are split at spaces, so a type: action cannot carry a space.
    for (const QString& action : QString::fromUtf8(c.actions).split(' ', Qt::SkipEmptyParts)) {
        if (action == "tab")
            tabIn();
        else if (action.startsWith("type:"))
            QTest::keyClicks(inner(), action.mid(5));
        else if (action == "enter")
            QTest::keyClick(inner(), Qt::Key_Return);
        else if (action == "esc")
            QTest::keyClick(inner(), Qt::Key_Escape);
        else if (action == "bs")
            QTest::keyClick(inner(), Qt::Key_Backspace);
        else if (action == "leave")
            leave();
        else
            FAIL() << "unknown action " << action.toStdString();
    }
    EXPECT_EQ(edit->text().toStdString(), c.text) << c.name;
    // A null value is written as <null>, so a row can tell it apart from the empty string that the
    // Backspace row expects.
    const std::string value = isNullEditValue(edit->EditValue())
                                  ? "<null>"
                                  : editValueToString(edit->EditValue()).toStdString();
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
    EXPECT_EQ(valueChanges, c.valueChanges) << c.name;
    EXPECT_EQ(validations, c.validations) << c.name;
    EXPECT_EQ(inner()->hasFocus(), c.focused) << c.name;
    EXPECT_TRUE(errors.isEmpty()) << c.name << ": " << errors.join('|').toStdString();
}

// Worked counts: typing "xy" is two OnChange calls, and Escape restoring the text is a third;
// retyping "start" is five changes and no value change, because the committed value stays the
// same; after Enter and Escape the value changes twice, to "xy" and back.
const SequenceCase kSequences[] = {
    {"leaving without typing runs no check", "tab leave", "start", "start", 0, 0, 0, false},
    {"tabbing in selects all, typing replaces, leaving commits", "tab type:xy leave", "xy", "xy", 2,
     1, 1, false},
    {"Enter commits and keeps the focus", "tab type:xy enter", "xy", "xy", 2, 1, 1, true},
    {"a second Enter without typing runs no check", "tab type:xy enter enter", "xy", "xy", 2, 1, 1,
     true},
    {"Escape abandons the typed text", "tab type:xy esc", "start", "start", 3, 0, 0, true},
    {"Escape after Enter restores the value at focus entry", "tab type:xy enter esc", "start",
     "start", 3, 2, 1, true},
    {"typing the value again changes nothing at the commit", "tab type:start enter", "start",
     "start", 5, 0, 1, true},
    {"typing after Enter needs a new check", "tab type:xy enter type:z leave", "xyz", "xyz", 3, 2,
     2, false},
    {"Escape with nothing typed is not consumed and changes nothing", "tab esc leave", "start",
     "start", 0, 0, 0, false},
    {"Backspace over the selection empties the text", "tab bs leave", "", "", 1, 1, 1, false},
};

// Test names come from each row's sentence.
INSTANTIATE_TEST_SUITE_P(Editor, CoreSequences, ::testing::ValuesIn(kSequences),
                         testsupport::NameFromSentence());

} // namespace

TEST_F(EditorInWindow, EnterAndExitFireOncePerFocusCycle) {
    // No resetCounts: the fixture starts with the focus on the button, so these are the only focus
    // entries and exits.
    tabIn();
    leave();
    tabIn();
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(exits, 1);
}

TEST_F(EditorInWindow, ErrorOnLeavingKeepsTheFocusWithTheTextSelected) {
    edit->setEditValue(QStringLiteral("ok"));
    // A handler that only sets the error gets the default text.
    edit->Properties().OnValidate = [](TcxCustomEdit*, QString& shown, QString&, bool& error) {
        error = shown.contains('!');
    };
    edit->Properties().setBeepOnError(true);
    tabIn();
    QTest::keyClicks(inner(), "bad!");
    resetCounts();
    leave();
    // The message reaches the fixture's exception handler during the processEvents in leave().
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Invalid input value. Use escape key to abandon changes");
    EXPECT_TRUE(inner()->hasFocus());
    EXPECT_EQ(inner()->selectedText(), "bad!");
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(editValueToString(edit->EditValue()), "ok");
    // Corrected and left: the value follows and OnExit fires.
    QTest::keyClicks(inner(), "good");
    leave();
    EXPECT_EQ(editValueToString(edit->EditValue()), "good");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(inner()->hasFocus());
}

TEST_F(EditorInWindow, HandlerCorrectionStaysSelectedAndEmptyTextAbortsSilently) {
    struct Row {
        const char* errorText; // what the handler leaves
        const char* shown;     // what it puts in the editor
        const char* reported;
    } rows[] = {{"Too long", "trimmed", "Too long"}, {"", "quiet", "<abort>"}};
    edit->Properties().setValidateOnEnter(true);
    for (const Row& row : rows) {
        // Captures row by reference; the handler is replaced on each pass and removed before
        // Escape, so it does not run for the next check.
        edit->Properties().OnValidate = [&](TcxCustomEdit*, QString& shown, QString& text,
                                            bool& error) {
            error = true;
            text = QString::fromUtf8(row.errorText);
            shown = QString::fromUtf8(row.shown);
        };
        tabIn();
        QTest::keyClicks(inner(), "typed");
        resetCounts();
        QTest::keyClick(inner(), Qt::Key_Return);
        ASSERT_EQ(errors.size(), 1) << row.errorText;
        EXPECT_EQ(errors[0], row.reported);
        EXPECT_EQ(edit->text(), row.shown);
        EXPECT_EQ(inner()->selectedText(), row.shown);
        EXPECT_TRUE(inner()->hasFocus());
        edit->Properties().OnValidate = {};
        QTest::keyClick(inner(), Qt::Key_Escape);
        // With the handler removed, Escape and leaving end the focus cycle, so the next row starts
        // with the editor unfocused.
        leave();
    }
}

TEST_F(EditorInWindow, ClearKeyEmptiesAndCountsAsChecked) {
    edit->Properties().setClearKey(QKeySequence(Qt::Key_F8));
    int validations = 0;
    edit->Properties().OnValidate = [&](TcxCustomEdit*, QString&, QString&, bool& error) {
        ++validations;
        error = true; // would refuse anything that reached the check
    };
    edit->setEditValue(QStringLiteral("text"));
    tabIn();
    resetCounts();
    QTest::keyClick(inner(), Qt::Key_F8);
    EXPECT_TRUE(isNullEditValue(edit->EditValue()));
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(valueChanges, 1);
    leave();
    // No checks at all, although the handler refuses everything: the cleared value counts as
    // checked, so leaving shows no error either.
    EXPECT_EQ(validations, 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(EditorInWindow, EditingRefusedDropsTheKeyWithoutABeep) {
    int asked = 0;
    edit->OnEditing = [&](TcxCustomEdit*, bool& canEdit) {
        ++asked;
        canEdit = false;
    };
    edit->Properties().setBeepOnError(true);
    edit->setEditValue(QStringLiteral("fixed"));
    tabIn();
    resetCounts();
    QTest::keyClicks(inner(), "ab");
    QTest::keyClick(inner(), Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "fixed");
    EXPECT_FALSE(edit->ModifiedAfterEnter());
    // Asked once per key: 'a', 'b' and Delete.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(changes, 0);
    // BeepOnError is on, yet a refused edit does not beep.
    EXPECT_EQ(beeps, 0);
}

TEST_F(EditorInWindow, ProgramWriteReplacesTypedText) {
    edit->setEditValue(QStringLiteral("a"));
    tabIn();
    QTest::keyClicks(inner(), "typed");
    ASSERT_TRUE(edit->ModifiedAfterEnter());
    resetCounts();
    edit->setEditValue(QStringLiteral("program"));
    EXPECT_EQ(edit->text(), "program");
    EXPECT_FALSE(edit->ModifiedAfterEnter());
    // One of each: the write replaces the typed text and clears the modified mark.
    EXPECT_EQ(valueChanges, 1);
    EXPECT_EQ(changes, 1);
    // Same value again: nothing fires.
    edit->setEditValue(QStringLiteral("program"));
    EXPECT_EQ(valueChanges, 1);
    // Kinds differ: the string "1" and the integer 1 are different values.
    edit->setEditValue(QStringLiteral("1"));
    edit->setEditValue(std::int64_t{1});
    // "1" differs from "program", and integer 1 differs from string "1": two more value changes, 3
    // in all.
    EXPECT_EQ(valueChanges, 3);
}

TEST_F(EditorInWindow, LoadingFiresNothing) {
    edit->BeginLoading();
    edit->setEditValue(QStringLiteral("stored"));
    edit->EndLoading();
    EXPECT_EQ(edit->text(), "stored");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(valueChanges, 0);
}

TEST_F(EditorInWindow, HeldEventsFireOnceAtTheOutermostRelease) {
    edit->HoldChangeEvents();
    edit->HoldChangeEvents();
    edit->setEditValue(QStringLiteral("one"));
    edit->setEditValue(QStringLiteral("two"));
    edit->ReleaseChangeEvents();
    // Held twice: the inner release still holds everything.
    EXPECT_EQ(changes + valueChanges, 0);
    edit->ReleaseChangeEvents();
    // Two writes while held fire once for each kind of event.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(valueChanges, 1);
    // A release without firing drops what was pending.
    edit->HoldChangeEvents();
    edit->setEditValue(QStringLiteral("three"));
    // Passing false releases without firing and drops the events pending for "three".
    edit->ReleaseChangeEvents(false);
    EXPECT_EQ(changes, 1);
    edit->ReleaseChangeEvents(); // below zero: nothing
    EXPECT_EQ(valueChanges, 1);
}
