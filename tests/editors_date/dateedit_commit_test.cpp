// The date field in a shown window, driven with real keys: what each commit
// leaves in the text and in Date, how often OnChange and OnEditValueChanged
// fire, the refusals ("Invalid Date", "Value out of bounds") with the focus
// kept and the text selected, each DateOnError, Escape back to the value at
// focus entry after Enter and after a calendar pick, the saved time across
// typed dates (subtracted for negative dates), the bound rules, the
// calendar opening on the field's month, and the frame and button states.
#include "dates/datevalue.h"
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/dateedit.h"
#include "lookandfeel/editorbuttons.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/feedback.h"
#include "platform/locale.h"
#include "platform/syscolors.h"
#include "platform/workarea.h"
#include "support/paramname.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Dates are day counts with consecutive days one apart, so 2008 being a leap year gives kToday -
// kStart = 31 + 29 + 11 = 71, and 39448 + 71 = 39519.
constexpr double kStart = 39448.0; // 01.01.2008
constexpr double kToday = 39519.0; // 12.03.2008, the fixed clock's day
constexpr double k15Mar = 39522.0; // 15.03.2008
// The fraction of a date value is the time of day: 10.5 hours / 24 = 0.4375.
constexpr double kTenThirty = 0.4375;

// The field sits in a shown window next to a button that holds the focus first. The beep and
// exception hooks feed counters and a message list that the tests read instead of real effects.
class DateFieldInWindow : public ::testing::Test {
protected:
    // The ro_RO locale gives the dd.mm.yyyy text the cases expect. The fixed clock makes "today"
    // resolve to kToday, and the work area gives popups a known screen to fit in.
    void SetUp() override {
        saved = platform::currentLocale();
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
        platform::setWorkAreaProvider([](const QPoint&) { return QRect(0, 0, 1280, 1024); });
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
        platform::setBeepHook([this] { ++beeps; });
        // Rethrowing is the way to reach what() through an exception_ptr. Only std::exception
        // messages are recorded.
        platform::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                errors << QString::fromUtf8(x.what());
            }
        });
        host = std::make_unique<QWidget>();
        host->setGeometry(100, 100, 400, 300);
        button = new QPushButton(QStringLiteral("other"), host.get());
        button->setGeometry(10, 100, 80, 25);
        edit = new TcxDateEdit(host.get());
        edit->setGeometry(255, 32, 121, 21);
        // The initial date is set before the handlers below are attached, so it bumps no counter.
        edit->setDate(kStart);
        TcxDateEditProperties& p = edit->Properties();
        p.OnChange = [this](TcxCustomEdit*) { ++changes; };
        p.OnEditValueChanged = [this](TcxCustomEdit*) { ++valueChanges; };
        edit->OnExit = [this](TcxCustomEdit*) { ++exits; };
        // Keeping focus on the button means each test enters the field through tabIn, a real focus
        // entry, which fixes the value that Escape restores.
        button->setFocus();
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
    // The widgets go first, while the hooks they may call are still set. Then each hook is cleared
    // and the saved locale comes back.
    void TearDown() override {
        host.reset();
        platform::setExceptionHandler({});
        platform::setBeepHook({});
        platform::setClock({});
        platform::setWorkAreaProvider({});
        platform::setCurrentLocale(saved);
    }
    QLineEdit* inner() const { return edit->innerEdit(); }
    // Keys go to whatever holds focus: the inner edit, or the calendar once it drops down.
    // Processing events afterwards lets queued effects land before the next assertion.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        QApplication::processEvents();
    }
    // Putting focus on the button and pressing Tab moves it on to the field, the next widget in
    // the host's tab order.
    void tabIn() {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Tab from the focused widget; a refused value keeps the focus in the field, which the cases
    // check.
    void leave() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Runs a small script of space-separated words, e.g. "tab type:15032008 leave". The "type:"
    // text goes straight to the inner edit without an event pass. An unknown word records a
    // failure and the remaining words still run.
    void run(const QString& actions) {
        for (const QString& a : actions.split(' ', Qt::SkipEmptyParts)) {
            if (a == "tab")
                tabIn();
            else if (a.startsWith("type:"))
                QTest::keyClicks(inner(), a.mid(5));
            else if (a == "enter")
                key(Qt::Key_Return);
            else if (a == "esc")
                key(Qt::Key_Escape);
            else if (a == "bs")
                key(Qt::Key_Backspace);
            else if (a == "home")
                key(Qt::Key_Home);
            else if (a == "shift+right")
                key(Qt::Key_Right, Qt::ShiftModifier);
            else if (a == "leave")
                leave();
            else
                ADD_FAILURE() << "unknown action " << a.toStdString();
        }
    }
    // Called after any property setup, so the counts reflect only the scripted actions.
    void resetCounts() {
        changes = valueChanges = exits = beeps = 0;
        errors.clear();
    }

    platform::LocaleSettings saved;
    std::unique_ptr<QWidget> host;
    QPushButton* button = nullptr;
    TcxDateEdit* edit = nullptr;
    int changes = 0, valueChanges = 0, exits = 0, beeps = 0;
    QStringList errors;
};

// OnChange fires once per change of the shown text; a separator that the
// mask completes after a digit arrives in the same change as the digit.
struct CommitCase {
    const char* name;
    // "null" and "today" set DateOnError, and "bounds" limits the value to the year 2008.
    const char* setup; // "", "null", "today", "bounds"
    const char* actions;
    const char* text;
    // Expected Date() after the actions; a refused commit leaves the earlier value.
    double date;
    // Expected OnChange count, e.g. "15032008" gives 8: one per digit, with each dot arriving with
    // the digit before it.
    int changes;
    // Expected OnEditValueChanged count: one per committed value, so none when a commit is
    // refused.
    int valueChanges;
    const char* error; // "" for none
    // Whether the inner edit still has focus at the end; a refusal or Enter keeps it.
    bool focused;
};

// Makes gtest print just the case name for a failing parameter.
void PrintTo(const CommitCase& c, std::ostream* os) {
    *os << c.name;
}

class DateCommits : public DateFieldInWindow, public ::testing::WithParamInterface<CommitCase> {};

// Properties are set before resetCounts, so their own events never count.
TEST_P(DateCommits, TextDateEventsAndFocus) {
    const CommitCase& c = GetParam();
    TcxDateEditProperties& p = edit->Properties();
    const QString setup = QString::fromUtf8(c.setup);
    if (setup == "null")
        p.setDateOnError(deNull);
    else if (setup == "today")
        p.setDateOnError(deToday);
    else if (setup == "bounds") {
        p.setMinDate(kStart);
        p.setMaxDate(39813.0); // 31.12.2008
    }
    resetCounts();
    run(QString::fromUtf8(c.actions));
    EXPECT_EQ(edit->text().toStdString(), c.text) << c.name;
    EXPECT_EQ(edit->Date(), c.date) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
    EXPECT_EQ(valueChanges, c.valueChanges) << c.name;
    // Messages are joined with '|', so one string compares zero, one or several errors; "" means
    // none.
    EXPECT_EQ(errors.join('|').toStdString(), c.error) << c.name;
    EXPECT_EQ(inner()->hasFocus(), c.focused) << c.name;
    // On a refusal the whole text must be selected, ready for retyping, and OnExit must not fire.
    if (*c.error) {
        EXPECT_EQ(inner()->selectedText(), edit->text()) << c.name << ": the text is selected";
        EXPECT_EQ(exits, 0) << c.name << ": OnExit does not fire";
    }
}

// "Escape after Enter" shows the counting: 8 changes from typing plus 1 for the restored text, and
// 2 value changes, the Enter commit and the restore.
const CommitCase kCommits[] = {
    {"leaving without typing", "", "tab leave", "01.01.2008", kStart, 0, 0, "", false},
    {"typed date, left", "", "tab type:15032008 leave", "15.03.2008", k15Mar, 8, 1, "", false},
    {"typed date, Enter", "", "tab type:15032008 enter", "15.03.2008", k15Mar, 8, 1, "", true},
    {"typed separators are taken", "", "tab type:15.03.2008 leave", "15.03.2008", k15Mar, 8, 1, "",
     false},
    {"smart word", "", "tab type:today leave", "12.03.2008", kToday, 4, 1, "", false},
    {"smart word with an offset", "", "tab type:today+3 enter", "15.03.2008", k15Mar, 6, 1, "",
     true},
    {"Escape abandons typing", "", "tab type:1503 esc", "01.01.2008", kStart, 5, 0, "", true},
    {"Escape after Enter restores the value at focus entry", "", "tab type:15032008 enter esc",
     "01.01.2008", kStart, 9, 2, "", true},
    {"cleared and left is null", "", "tab bs leave", "", NullDate, 1, 1, "", false},
    {"not a date is refused", "", "tab type:3102 leave", "31.02.", kStart, 4, 0, "Invalid Date",
     true},
    {"a partial date is refused", "", "tab type:120 enter", "12.0", kStart, 3, 0, "Invalid Date",
     true},
    // A day alone is no day count of 1900: typed after select-all, and over
    // the day selected with Shift+Right, where the rest no longer fits.
    {"a day alone is refused", "", "tab type:17 leave", "17.", kStart, 2, 0, "Invalid Date", true},
    {"a day typed over the selected day is refused", "",
     "tab home shift+right shift+right type:17 leave", "17.", kStart, 2, 0, "Invalid Date", true},
    {"null on error", "null", "tab type:120 leave", "", NullDate, 4, 1, "", false},
    {"today on error", "today", "tab type:120 leave", "12.03.2008", kToday, 4, 1, "", false},
    {"inside the bounds", "bounds", "tab type:15032008 leave", "15.03.2008", k15Mar, 8, 1, "",
     false},
    {"outside the bounds", "bounds", "tab type:15032009 leave", "15.03.2009", kStart, 8, 0,
     "Value out of bounds", true},
};

INSTANTIATE_TEST_SUITE_P(Field, DateCommits, ::testing::ValuesIn(kCommits),
                         testsupport::NameFromSentence());

} // namespace

// After the first refusal, focus stays and the text is selected, so the next typing replaces it
// whole.
TEST_F(DateFieldInWindow, RefusedTextCanBeCorrectedOrAbandoned) {
    run("tab type:3102 leave");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(edit->Date(), kStart) << "Date keeps the committed value";
    // Typing replaces the selected text; the correction commits.
    run("type:28022008 leave");
    // 28.02.2008 is kStart + 31 + 27 = 39506.
    EXPECT_EQ(edit->Date(), 39506.0);
    EXPECT_EQ(exits, 1);
    // Refused again, then abandoned with Escape: the value at focus entry.
    run("tab type:3102 leave esc leave");
    EXPECT_EQ(edit->Date(), 39506.0);
    EXPECT_EQ(edit->text(), "28.02.2008");
}

// Enter beeps once while BeepOnEnter has its default value; once it is turned off, the count stays
// at 1.
TEST_F(DateFieldInWindow, EnterBeepsAsTheSingleLineEditDoes) {
    tabIn();
    resetCounts();
    key(Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
    edit->setBeepOnEnter(false);
    key(Qt::Key_Return);
    EXPECT_EQ(beeps, 1);
}

TEST_F(DateFieldInWindow, EscapeAfterACalendarPickRestoresTheValueAtFocusEntry) {
    // Tabbing in, leaving and tabbing in again makes 10.10.2010 the value at focus entry, not
    // kStart.
    edit->setDate(40461.0); // 10.10.2010
    tabIn();
    leave();
    tabIn();
    resetCounts();
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(edit->DroppedDown());
    // Right then Return picks the following day, 40461 + 1 = 40462.
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    ASSERT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->text(), "11.10.2010");
    EXPECT_EQ(edit->Date(), 40462.0) << "the pick is the value at once";
    EXPECT_EQ(valueChanges, 1);
    EXPECT_EQ(inner()->selectedText(), "11.10.2010");
    key(Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "10.10.2010");
    EXPECT_EQ(edit->Date(), 40461.0);
    // The Escape restore is a second value change, on top of the pick.
    EXPECT_EQ(valueChanges, 2);
}

TEST_F(DateFieldInWindow, PickingTheShownDayChangesNothing) {
    tabIn();
    resetCounts();
    // Accepting the day already held is no change, so no event fires and the field is not
    // modified.
    edit->AcceptCalendarDate(kStart);
    EXPECT_EQ(changes + valueChanges, 0);
    EXPECT_FALSE(edit->ModifiedAfterEnter());
}

TEST_F(DateFieldInWindow, CalendarOpensOnTheFieldsMonthEveryTime) {
    tabIn();
    key(Qt::Key_Down, Qt::AltModifier);
    auto* calendar = qobject_cast<TcxPopupCalendar*>(edit->PopupControl());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->SelectedDate(), kStart);
    // PageDown moves the shown month. Reopening must still start from the field's month, not from
    // where the calendar was left.
    key(Qt::Key_PageDown); // a month on
    EXPECT_NE(calendar->FirstDate(), kStart);
    key(Qt::Key_Escape);
    ASSERT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->Date(), kStart) << "Escape in the calendar leaves the value";
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(calendar->FirstDate(), kStart) << "January again, the field's month";
    EXPECT_EQ(calendar->SelectedDate(), kStart);
    key(Qt::Key_Escape);
    // Typed but not committed: a smart word opens on the plain reading (no
    // date: today), a typed date on that date.
    struct Row {
        const char* typed;
        double shown;
    } rows[] = {{"tomorrow", kToday}, {"15032008", k15Mar}};
    for (const Row& r : rows) {
        // Ctrl+A selects all, so the typed text replaces the field's text.
        QTest::keyClick(inner(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(inner(), r.typed);
        key(Qt::Key_F4);
        ASSERT_TRUE(edit->DroppedDown()) << r.typed;
        EXPECT_EQ(calendar->SelectedDate(), r.shown) << r.typed;
        // A smart word gives no DropDownDate, so the calendar falls back to today; a typed date is
        // its own drop-down date.
        EXPECT_EQ(edit->DropDownDate(), r.typed == std::string("tomorrow") ? NullDate : r.shown);
        key(Qt::Key_Escape);
    }
}

TEST_F(DateFieldInWindow, SavedTimeIsKeptAcrossTypedDates) {
    // Setting a date with a fraction stores that fraction as the saved time.
    edit->setDate(kStart + kTenThirty);
    EXPECT_EQ(edit->SavedTime(), kTenThirty);
    run("tab type:15032008 leave");
    EXPECT_EQ(edit->Date(), k15Mar + kTenThirty);
    edit->setDate(39500.0); // no time: the saved one is added
    EXPECT_EQ(edit->Date(), 39500.0 + kTenThirty);
    // A date before 30 December 1899 gets it subtracted: the same time of day.
    const double d1850 = dates::encodeDate(1850, 3, 15);
    run("tab type:15031850 leave");
    EXPECT_EQ(edit->Date(), d1850 - kTenThirty);
    // Cleared with a saved time: day 0 at that time, not null.
    run("tab bs leave");
    // With a saved time, an empty field becomes day 0 plus that time rather than NullDate.
    EXPECT_EQ(edit->Date(), kTenThirty);
    // Without SaveTime the typed date has no time.
    edit->Properties().setSaveTime(false);
    run("tab type:15032008 leave");
    EXPECT_EQ(edit->Date(), k15Mar);
}

TEST_F(DateFieldInWindow, BoundRulesAndTheClampAfterAChange) {
    TcxDateEditProperties& p = edit->Properties();
    // The rows show the rules: a bound is active only when nonzero, and when both are set the
    // minimum must lie below the maximum, or neither is active.
    struct Row {
        double min, max;
        bool minActive, maxActive;
    } rows[] = {{0, 0, false, false},           {kStart, 0, true, false},
                {0, kStart, false, true},       {kStart, kStart, false, false},
                {k15Mar, kStart, false, false}, {kStart, k15Mar, true, true}};
    for (const Row& r : rows) {
        p.setMinDate(r.min);
        p.setMaxDate(r.max);
        EXPECT_EQ(p.MinDateActive(), r.minActive) << r.min << " " << r.max;
        EXPECT_EQ(p.MaxDateActive(), r.maxActive) << r.min << " " << r.max;
    }
    // The value is moved to the nearer violated bound, MinDate first.
    p.setMaxDate(0);
    edit->setDate(kStart);
    // The value kStart lies below the new minimum, so it moves up to 15.03.2008. With the maximum
    // then at kToday, it moves down to 12.03.2008.
    p.setMinDate(k15Mar);
    EXPECT_EQ(edit->Date(), k15Mar);
    p.setMinDate(0);
    p.setMaxDate(kToday);
    EXPECT_EQ(edit->Date(), kToday);
}

TEST_F(DateFieldInWindow, ComputedDefaultsFollowKindUntilAssigned) {
    TcxDateEditProperties& p = edit->Properties();
    // Defaults come from Kind until a value is assigned: ckDateTime switches the buttons to Now
    // and the input to a standard mask.
    EXPECT_EQ(p.DateButtons(), (TDateButtons{btnClear, btnToday}));
    EXPECT_EQ(p.InputKind(), ikRegExpr);
    EXPECT_EQ(p.MaskKind(), emkRegExprEx);
    EXPECT_TRUE(p.ValidateOnEnter());
    EXPECT_TRUE(p.AutoSelect());
    EXPECT_FALSE(p.ImmediatePost());
    EXPECT_FALSE(p.PostPopupValueOnTab);
    p.setKind(ckDateTime);
    EXPECT_EQ(p.DateButtons(), (TDateButtons{btnClear, btnNow}));
    EXPECT_EQ(p.InputKind(), ikMask);
    EXPECT_EQ(p.MaskKind(), emkStandard);
    p.setDateButtons({btnClear, btnToday});
    EXPECT_TRUE(p.AssignedValues().DateButtons()) << "assigned even when equal to a default";
    p.setKind(ckDate);
    p.setInputKind(ikStandard);
    EXPECT_EQ(p.EditMask(), "");
    // RestoreDefaults clears the assigned flags, so the values follow Kind again.
    p.AssignedValues().RestoreDefaults();
    EXPECT_FALSE(p.AssignedValues().DateButtons());
    EXPECT_EQ(p.InputKind(), ikRegExpr);
    EXPECT_EQ(p.MaskKind(), emkRegExprEx);
}

TEST_F(DateFieldInWindow, FrameLitWhenFocusedOrHoveredAndTheButtonHotOnlyOverItself) {
    using namespace lookandfeel;
    const TRect bounds = TRect::fromQRect(edit->rect());
    // The frame rectangle is worked out the way the editor draws it, so the sample point lies on
    // the frame line itself.
    const TRect frame =
        editorFrameRect(editorInnerRect(bounds, ebsUltraFlat, cxBordersAll, true, false),
                        ebsUltraFlat, cxBordersAll);
    ASSERT_EQ(frame.left, 1) << "the frame line runs one pixel inside the bounds";
    const QPoint onFrame(frame.left, edit->height() / 2);
    auto frameColour = [&] { return edit->grab().toImage().pixelColor(onFrame).rgb(); };
    const QRgb highlight = platform::colorToRgb(platform::clHighlight).rgb();
    const QRgb shadow = platform::colorToRgb(platform::clBtnShadow).rgb();
    ASSERT_NE(highlight, shadow);
    EXPECT_EQ(frameColour(), shadow) << "neither focused nor hovered";
    // The pixel at the edit's own edge, read from the host's image, must show the window colour.
    const QRgb outer =
        host->grab().toImage().pixelColor(edit->geometry().topLeft() + QPoint(0, 10)).rgb();
    EXPECT_EQ(outer, host->palette().color(QPalette::Window).rgb())
        << "the outermost ring shows the window behind";
    tabIn();
    EXPECT_EQ(frameColour(), highlight) << "focused";

    const QPoint overButton = edit->buttonRect().toQRect().center();
    const QPoint overText(10, edit->height() / 2);
    // Hover is checked on the button, then over the text, then on the button again, so hot follows
    // the pointer exactly.
    QTest::mouseMove(edit, overButton);
    EXPECT_EQ(edit->buttonState(), ebpsHot);
    QTest::mouseMove(inner(), overText);
    EXPECT_EQ(edit->buttonState(), ebpsNormal) << "the text is not the button";
    QTest::mouseMove(edit, overButton);
    QTest::mousePress(edit, Qt::LeftButton, {}, overButton);
    QApplication::processEvents();
    ASSERT_TRUE(edit->DroppedDown());
    // The press that drops the calendar down must not leave the button in its pressed state.
    EXPECT_NE(edit->buttonState(), ebpsPressed) << "not pressed while the calendar shows";
    key(Qt::Key_Escape);
}
