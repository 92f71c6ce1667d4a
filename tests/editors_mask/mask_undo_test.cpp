// Undo and redo at the mask layer, as a key table over the three mask kinds:
// a typed unit (a character with the literals it completed), a deletion, a
// deleted selection and a paste are one step each; caret moves and refused
// keys are none; a text stored from outside or a new mask clears the history.
// Also a seeded random walk of keys, clicks, drags, pastes, undo and redo over
// real locale date masks, checking after every action that the shown text is
// one the mask admits and that the mode's model agrees with it.
#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/maskeditregexprmode.h"
#include "editors/mask/maskeditstandardmode.h"
#include "mask_support.h"

#include <memory>
#include <random>

using namespace mask_test;

namespace {

std::unique_ptr<TcxMaskEditCustomMode> makeMode(int kind, IcxMaskTextTarget* target) {
    switch (kind) {
    case emkRegExpr:
        return std::make_unique<TcxMaskEditRegExprMode>(target);
    case emkRegExprEx:
        return std::make_unique<TcxMaskEditRegExprExMode>(target);
    default:
        return std::make_unique<TcxMaskEditStandardMode>(target);
    }
}

struct UndoCase {
    int kind;
    const char* start;  // stored text
    int anchor;         // selection made with the mouse (-1: none)
    int caret;          //
    const char* script; // keys, see mask_test::play
    const char* result; // text with the caret as '|' or the selection in [ ]
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << kindName(c.kind) << " \"" << c.start << "\" " << c.anchor << '-' << c.caret << ": "
        << c.script;
}

class MaskUndoTest : public ::testing::TestWithParam<UndoCase> {};

TEST_P(MaskUndoTest, PlaysScript) {
    const UndoCase& c = GetParam();
    TextDouble target;
    auto mode = makeMode(c.kind, &target);
    mode->ModeSetMask(c.kind == emkStandard ? QStringLiteral("!99/99/9999;1;_") : kDayMonthYear);
    target.store(mode->FormatThroughMask(QString::fromUtf8(c.start), true));
    mode->SetModeText(target.text());
    if (c.anchor >= 0) {
        target.setSelection(c.anchor, c.caret);
        mode->NoteMouseAction();
    }
    play(*mode, target, QString::fromUtf8(c.script));
    EXPECT_EQ(target.render(), c.result) << c.script;
    mode->setIgnoreMaskBlank(true);
    EXPECT_TRUE(mode->TextFitsMask(target.text())) << target.render();
}

const UndoCase kUndo[] = {
    // a typed unit is one step: the character and the literals it completed
    {emkRegExprEx, "", -1, 0, "12{UNDO}", "1|"},
    {emkRegExprEx, "", -1, 0, "1205{UNDO}", "12.0|"},
    {emkRegExprEx, "", -1, 0, "12{UNDO}{UNDO}", "|"},
    {emkRegExprEx, "", -1, 0, "12{UNDO}{UNDO}{UNDO}", "|"},
    {emkRegExprEx, "", -1, 0, "12{UNDO}{REDO}", "12.|"},
    {emkRegExprEx, "", -1, 0, "1205{UNDO}{UNDO}{UNDO}{REDO}{REDO}", "12.0|"},
    {emkRegExprEx, "", -1, 0, "12{REDO}", "12.|"},
    // a new edit after undo drops what could have been redone
    {emkRegExprEx, "", -1, 0, "12{UNDO}3{REDO}", "13.|"},
    // refused keys and caret moves are no steps; the caret comes back too
    {emkRegExprEx, "", -1, 0, "4.{UNDO}", "|"},
    {emkRegExprEx, "", -1, 0, "1205{L}{L}{UNDO}", "12.0|"},
    {emkRegExprEx, "12.05.2008", 6, 6, "{UNDO}", "12.05.|2008"},
    // deletions, with the tail they dropped
    {emkRegExprEx, "12.05.2008", -1, 0, "{BS}{UNDO}", "12.05.2008|"},
    {emkRegExprEx, "12.05.2008", 3, 3, "{BS}", "1|"},
    {emkRegExprEx, "12.05.2008", 3, 3, "{BS}{UNDO}", "12.|05.2008"},
    {emkRegExprEx, "12.05.2008", 3, 3, "{BS}{UNDO}{REDO}", "1|"},
    {emkRegExprEx, "12.05.2008", 3, 3, "{DEL}{DEL}{UNDO}", "12.|5.2008"},
    // a deleted selection is one step and comes back selected
    {emkRegExprEx, "12.05.2008", 3, 6, "{BS}", "12.|"},
    {emkRegExprEx, "12.05.2008", 3, 6, "{BS}{UNDO}", "12.[05.]2008"},
    {emkRegExprEx, "12.05.2008", 0, 10, "7{UNDO}", "[12.05.2008]"},
    {emkRegExprEx, "12.05.2008", 0, 10, "7{UNDO}{REDO}", "7.|"},
    // the plain regular-expression kind
    {emkRegExpr, "", -1, 0, "12.{UNDO}", "12|"},
    {emkRegExpr, "", -1, 0, "12.{UNDO}{UNDO}{REDO}", "12|"},
    {emkRegExpr, "12.05.2008", 3, 3, "{BS}{UNDO}", "12.|05.2008"},
    {emkRegExpr, "12.05.2008", 3, 5, "1{UNDO}", "12.[05].2008"},
    // the classic mask: overwrite typing, one position per step
    {emkStandard, "", 0, 1, "15{UNDO}", "1[_]/__/____"},
    {emkStandard, "", 0, 1, "15{UNDO}{UNDO}{REDO}", "1[_]/__/____"},
    {emkStandard, "15/03/2008", 3, 4, "{DEL}{UNDO}", "15/[0]3/2008"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, MaskUndoTest, ::testing::ValuesIn(kUndo));

TEST(MaskUndoHistory, StoredTextAndNewMaskClearIt) {
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask(kDayMonthYear);
    play(mode, target, "12");
    EXPECT_TRUE(mode.canUndo());
    EXPECT_FALSE(mode.canRedo());
    mode.undo();
    EXPECT_TRUE(mode.canRedo());

    target.store("01.01.2008");
    mode.SetModeText(target.text());
    EXPECT_FALSE(mode.canUndo());
    EXPECT_FALSE(mode.canRedo());
    EXPECT_FALSE(mode.undo());
    EXPECT_EQ(target.render(), "01.01.2008|");

    play(mode, target, "{BS}");
    EXPECT_TRUE(mode.canUndo());
    mode.ModeSetMask(QStringLiteral(R"(\d\d)"));
    EXPECT_FALSE(mode.canUndo()) << "texts of the old mask are not offered again";
}

TEST(MaskUndoHistory, APasteIsOneStep) {
    TextDouble target;
    TcxMaskEditRegExprExMode mode(&target);
    mode.ModeSetMask(kDayMonthYear);
    play(mode, target, "1");
    // The host's paste: the text is composed, passed through the mask and
    // stored, inside one user edit.
    const QString clip = QStringLiteral("5.03.2008");
    mode.beginUserEdit();
    mode.setClipboardTextLength(int(clip.size()));
    mode.PasteStarting();
    const QString shown = mode.FormatThroughMask(target.text() + clip, true);
    target.store(shown);
    mode.SetModeText(shown);
    mode.PasteDone();
    mode.endUserEdit();
    EXPECT_EQ(target.render(), "15.03.2008|");
    EXPECT_TRUE(mode.undo());
    EXPECT_EQ(target.render(), "1|");
    EXPECT_TRUE(mode.undo());
    EXPECT_EQ(target.render(), "|");
    EXPECT_TRUE(mode.redo());
    EXPECT_TRUE(mode.redo());
    EXPECT_EQ(target.render(), "15.03.2008|");
    play(mode, target, "{BS}");
    EXPECT_EQ(target.render(), "15.03.200|") << "the model follows a restored text";
}

// A random walk over the date masks of real locales. After every action the
// shown text is a prefix the mask admits, the model agrees with it, and the
// extended mode's caret rests at unit bounds.
struct WalkCase {
    const char* locale;
    int kind;
    unsigned seed;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.locale << ' ' << kindName(c.kind) << " seed " << c.seed;
}

class MaskRandomWalkTest : public LocaleFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(MaskRandomWalkTest, ShownTextAlwaysFitsTheMask) {
    const WalkCase& c = GetParam();
    const QString mask = dateMaskFor(QString::fromUtf8(c.locale));
    TextDouble target;
    auto owned = makeMode(c.kind, &target);
    auto& mode = static_cast<TcxMaskEditRegExprMode&>(*owned);
    mode.ModeSetMask(mask);
    mode.setIgnoreMaskBlank(true);
    std::mt19937 random(c.seed);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const QString typed = QStringLiteral("0123456789./-ajmtye \u0661\u200f");
    const char* keys[] = {"{BS}", "{DEL}", "{L}", "{R}", "{HOME}", "{END}", "{SL}", "{SR}"};
    QString trace;
    for (int step = 0; step < 3000; ++step) {
        const int action = pick(11);
        const int size = int(target.text().size());
        bool handler = true; // a handler of the mode ran last
        if (action < 5) {
            const QString key(typed.at(pick(int(typed.size()))));
            trace += key;
            play(mode, target, key);
        } else if (action < 8) {
            const QString key = QString::fromLatin1(keys[pick(8)]);
            trace += key;
            play(mode, target, key);
        } else if (action == 8) {
            const int anchor = pick(size + 1);
            const int caret = pick(size + 1);
            trace += QStringLiteral("{MOUSE %1-%2}").arg(anchor).arg(caret);
            target.setSelection(anchor, caret);
            mode.NoteMouseAction();
            handler = false;
        } else if (action == 9) {
            const bool undo = pick(2) == 0;
            trace += undo ? QStringLiteral("{UNDO}") : QStringLiteral("{REDO}");
            // a restored selection is made of whole units again
            handler = undo ? mode.undo() : mode.redo();
        } else {
            QString clip;
            for (int n = pick(6); n > 0; --n)
                clip += typed.at(pick(int(typed.size())));
            trace += QStringLiteral("{PASTE %1}").arg(clip);
            mode.beginUserEdit();
            mode.setClipboardTextLength(int(clip.size()));
            mode.PasteStarting();
            QString text = target.text();
            const int start = target.selStart();
            text.replace(start, target.selLength(), clip);
            const QString shown = mode.FormatThroughMask(text, true);
            const int caret = std::min(int(shown.size()), start + int(clip.size()));
            target.setTextAndSelection(shown, caret, caret);
            mode.SetModeText(shown);
            mode.PasteDone();
            mode.endUserEdit();
        }
        ASSERT_TRUE(mode.TextFitsMask(target.text()))
            << target.render() << " after " << trace.right(200).toStdString();
        ASSERT_EQ((mode.head() + mode.tail()).toStdString(), target.text().toStdString())
            << trace.right(200).toStdString();
        if (auto* ex = dynamic_cast<TcxMaskEditRegExprExMode*>(&mode); ex && handler) {
            ASSERT_TRUE(ex->unitBounds().contains(target.selStart()) &&
                        ex->unitBounds().contains(target.selStart() + target.selLength()))
                << target.render() << " after " << trace.right(200).toStdString();
        }
    }
}

const WalkCase kWalks[] = {
    {"ro_RO", emkRegExprEx, 1}, {"ro_RO", emkRegExprEx, 2}, {"en_US", emkRegExprEx, 3},
    {"de_DE", emkRegExprEx, 4}, {"ro_RO", emkRegExpr, 5},   {"en_US", emkRegExpr, 6},
};

INSTANTIATE_TEST_SUITE_P(Locales, MaskRandomWalkTest, ::testing::ValuesIn(kWalks));

} // namespace
