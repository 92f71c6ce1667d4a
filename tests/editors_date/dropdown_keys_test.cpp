// The keyboard of the field's real drop-down and the settings that reach it.
// While the month calendar shows, every key goes to it and none reaches the
// field behind, whatever the calendar does with it. The date-and-time
// calendar keeps Tab inside (grid, time editor, Today, Now, Clear, OK), its
// time editor takes the digits alone, Escape there first undoes the typed
// time, and a typed time goes with the pick. The field's look (kind and native
// style) and its settings reach the drop-down, also while it shows; the flat
// look gets the raised flat border; the window's size and edge settings
// reach it; ImmediatePost commits the pick when the calendar closes.
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/dateedit.h"
#include "editors/date/popupwindowedit.h"
#include "editors/date/popupwindowlist.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/locale.h"
#include "platform/workarea.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Dates are day numbers with the time of day as a fraction, so an hour is 1/24 and a minute
// 1/1440; 10:30 adds 10/24 + 30/1440 = 0.4375 to the day.
constexpr double kOneHour = 1.0 / 24;
constexpr double kOneMinute = kOneHour / 60;

class DropDownKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so TearDown can put the locale back; ro_RO writes dates as "01.01.2008", the text
        // the tests compare against.
        saved = platform::currentLocale();
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
        // A fixed 1280 x 1024 work area and a fixed clock (12 March 2008, 09:30) make the
        // drop-down's position, and anything the calendar takes from the current moment, the same
        // on every machine.
        platform::setWorkAreaProvider([](const QPoint&) { return QRect(0, 0, 1280, 1024); });
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
        // Exceptions reported through the platform handler are collected as text in errors, which
        // the tests require to be empty; only exceptions derived from std::exception are caught
        // and recorded.
        platform::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                errors << QString::fromUtf8(x.what());
            }
        });
        // The field and the button are children of host, so resetting host in TearDown deletes
        // both, and the raw pointers in edit and next must not be used after it.
        host = std::make_unique<QWidget>();
        host->setGeometry(100, 100, 500, 300);
        edit = new TcxDateEdit(host.get());
        edit->setGeometry(255, 32, 181, 21);
        next = new QPushButton(QStringLiteral("Transfera"), host.get());
        next->setGeometry(175, 65, 130, 25);
        edit->setDate(39448.0); // 01.01.2008
        host->show();
        host->activateWindow();
        // Keys go to the application's focus widget, so the window must be active before any test
        // sends one; the assertion stops the test otherwise.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        edit->innerEdit()->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first, while the hooks are still set, so whatever the field does while
        // being destroyed still sees the test's locale, clock and error handler.
        host.reset();
        platform::setExceptionHandler({});
        platform::setClock({});
        platform::setWorkAreaProvider({});
        platform::setCurrentLocale(saved);
    }
    // Keys go where a person's keys go: to the window's focus widget.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // While the drop-down shows, the tests expect the focus widget to remain the field's line
        // edit, so every key here enters through the field and reaches the calendar only if the
        // field passes it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        QApplication::processEvents();
    }
    void type(const QString& text) {
        // Each character goes as a Key_unknown event carrying only its text, so the receiver has
        // to act on the text and not on a key code.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        QApplication::processEvents();
    }
    TcxPopupCalendar* open() {
        // Alt+Down opens the drop-down; the result is null when the popup control is not a
        // TcxPopupCalendar, which is why callers check it.
        key(Qt::Key_Down, Qt::AltModifier);
        EXPECT_TRUE(edit->DroppedDown());
        return qobject_cast<TcxPopupCalendar*>(edit->PopupControl());
    }
    // The control inside the drop-down that takes its keys.
    QWidget* popupFocus() const { return edit->PopupWindow()->focusWidget(); }

    platform::LocaleSettings saved;
    std::unique_ptr<QWidget> host;
    TcxDateEdit* edit = nullptr;
    QPushButton* next = nullptr;
    // Messages of the exceptions caught by the handler set up in SetUp, in the order they arrived.
    QStringList errors;
};

// ---- the date calendar: no key reaches the field -------------------------

struct TypedKey {
    const char* name;
    const char* text; // typed one character at a time
    int key;          // then this key, when not 0
    // Used only together with key; ignored when key is 0.
    Qt::KeyboardModifiers modifiers;
};

// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const TypedKey& c, std::ostream* os) {
    *os << c.name;
}

class KeysWhileOpen : public DropDownKeysTest, public ::testing::WithParamInterface<TypedKey> {};

// The calendar opens with the field showing 01.01.2008; whatever the row types, the drop-down must
// stay open and the field must see nothing and keep the focus, and Escape followed by Tab must
// still close the drop-down and let the focus go.
TEST_P(KeysWhileOpen, StayInTheCalendarAndTheFieldKeepsItsValue) {
    const TypedKey& c = GetParam();
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    // Rows with an empty text type nothing and rely on their key alone.
    type(QString::fromUtf8(c.text));
    if (c.key != 0)
        key(c.key, c.modifiers);
    EXPECT_TRUE(edit->DroppedDown()) << "keys the calendar does not use do not close it";
    EXPECT_EQ(edit->text(), "01.01.2008") << "the field behind saw none of them";
    // Checks that no edit reached the field at all, not just that its text came back unchanged.
    EXPECT_FALSE(edit->ModifiedAfterEnter());
    EXPECT_EQ(QApplication::focusWidget(), edit->innerEdit());

    key(Qt::Key_Escape);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crCancel);
    EXPECT_EQ(edit->text(), "01.01.2008");
    // Once the drop-down is closed, the field must let the focus go; next is the following control
    // in the window.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << "leaving the field is refused nothing";
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(edit->Date(), 39448.0);
}

// Digits, a smart word typed letter by letter, editing keys and Ctrl+X, each of which would change
// or cut the field's text if it got there.
const TypedKey kTypedKeys[] = {
    {"DayDigits", "15", 0, {}},
    {"OneDigit", "7", 0, {}},
    {"SmartWord", "today", 0, {}},
    {"Backspace", "", Qt::Key_Backspace, {}},
    {"Delete", "", Qt::Key_Delete, {}},
    {"Space", " ", 0, {}},
    {"CtrlX", "", Qt::Key_X, Qt::ControlModifier},
};
// The case name becomes the test name, so each name must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, KeysWhileOpen, ::testing::ValuesIn(kTypedKeys),
                         [](const ::testing::TestParamInfo<TypedKey>& info) {
                             return std::string(info.param.name);
                         });

// Two passes, each with Right selecting 2 January (39449): by default Tab only moves the focus
// away, which closes the drop-down without a close reason and keeps 39448; with
// PostPopupValueOnTab the Tab itself closes it and the selection is applied.
TEST_F(DropDownKeysTest, TabClosesAndMovesOnAppliedOnlyWhenTheSettingsSay) {
    open();
    key(Qt::Key_Right); // 2 January selected
    key(Qt::Key_Tab);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crNone) << "closed by the focus leaving the field";
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(edit->Date(), 39448.0);

    // The first Tab moved the focus to the button, so the field is focused again before reopening.
    edit->innerEdit()->setFocus();
    QApplication::processEvents();
    edit->DropDownProperties().PostPopupValueOnTab = true;
    open();
    key(Qt::Key_Right);
    key(Qt::Key_Tab);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_NE(edit->CloseReason(), crNone) << "closed by the Tab itself";
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(edit->Date(), 39449.0) << "the selected day went with the Tab";
    // Closing must also remove the drop-down from the list of open popup windows.
    EXPECT_TRUE(TcxPopupWindowList::instance().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---- the date-and-time calendar --------------------------------------------

class DateTimeDropDown : public DropDownKeysTest {
protected:
    void SetUp() override {
        DropDownKeysTest::SetUp();
        edit->Properties().setKind(ckDateTime);
        // Every button, as the calendar's own window shows them.
        edit->Properties().setDateButtons({btnClear, btnNow, btnToday});
        // 39448 + 10/24 + 30/1440 = 39448.4375; the Escape test expects exactly this value back.
        edit->setDate(39448.0 + 10 * kOneHour + 30 * kOneMinute); // 01.01.2008 10:30
        // shown is read after selectAll, as the text the focused field shows; the tests compare
        // against it to prove that no key changed the field.
        edit->innerEdit()->selectAll();
        shown = edit->text();
    }
    QString shown;
};

TEST_F(DateTimeDropDown, TabCyclesTheCalendarsControlsAndShiftTabGoesBack) {
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(popupFocus(), calendar);
    // Starting from the grid, each Tab moves one step along this list and the last step wraps back
    // to the grid, without ever closing the drop-down.
    QWidget* const order[] = {
        calendar->timeEdit()->innerEdit(), calendar->todayButton(), calendar->nowButton(),
        calendar->clearButton(),           calendar->okButton(),    calendar};
    for (QWidget* want : order) {
        key(Qt::Key_Tab);
        ASSERT_TRUE(edit->DroppedDown()) << "Tab stays in the drop-down";
        EXPECT_EQ(popupFocus(), want) << want->metaObject()->className();
    }
    // Shift+Tab and Backtab both step backwards: from the grid to OK, then to Clear.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(popupFocus(), calendar->okButton());
    key(Qt::Key_Backtab);
    EXPECT_EQ(popupFocus(), calendar->clearButton());
    EXPECT_EQ(QApplication::focusWidget(), edit->innerEdit()) << "the field counts as focused";
    EXPECT_EQ(edit->text(), shown);
}

TEST_F(DateTimeDropDown, DigitsGoToTheTimeEditorAloneAndTheTypedTimeGoesWithThePick) {
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    // Right selects 2 January, so the accepted value is that day with the typed time, not the
    // field's 1 January.
    key(Qt::Key_Right); // 2 January
    key(Qt::Key_Tab);
    ASSERT_EQ(popupFocus(), calendar->timeEdit()->innerEdit());
    EXPECT_TRUE(calendar->timeEdit()->Focused()) << "the time editor knows it has the keys";
    // Four digits fill the hours and minutes; the seconds stay 00.
    type("1545");
    EXPECT_EQ(calendar->timeEdit()->text(), "15:45:00");
    EXPECT_EQ(edit->text(), shown) << "no digit reached the field";
    key(Qt::Key_Return); // presses OK
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crAccept);
    // 39449 + 15/24 + 45/1440 = 39449.65625, allowed to differ by half a second (0.5/86400 of a
    // day).
    EXPECT_NEAR(edit->Date(), 39449.0 + 15 * kOneHour + 45 * kOneMinute, 0.5 / 86400);
    EXPECT_FALSE(calendar->timeEdit()->Focused()) << "closing took the keys away";
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DateTimeDropDown, EscapeInTheTimeEditorFirstUndoesTheTypedTimeThenCloses) {
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    key(Qt::Key_Tab);
    ASSERT_EQ(popupFocus(), calendar->timeEdit()->innerEdit());
    type("0715");
    ASSERT_EQ(calendar->timeEdit()->text(), "07:15:00");
    // The first Escape puts back 10:30:00, the time the field held, and keeps the drop-down open;
    // only the second one closes it with crCancel.
    key(Qt::Key_Escape);
    EXPECT_TRUE(edit->DroppedDown()) << "the first Escape only undoes the typing";
    EXPECT_EQ(calendar->timeEdit()->text(), "10:30:00");
    key(Qt::Key_Escape);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crCancel);
    EXPECT_EQ(edit->text(), shown);
    // Exact comparison: a cancelled drop-down writes nothing back, so the value is the one set in
    // SetUp.
    EXPECT_DOUBLE_EQ(edit->Date(), 39448.0 + 10 * kOneHour + 30 * kOneMinute);
}

TEST_F(DateTimeDropDown, CloseKeysWorkFromTheTimeEditorAndTheButtons) {
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    key(Qt::Key_Tab);
    // The Tab moved the keys to the time editor; Alt+Down there still closes the drop-down as a
    // toggle.
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(edit->DroppedDown()) << "Alt+Down in the time editor";
    EXPECT_EQ(edit->CloseReason(), crToggle);
    open();
    key(Qt::Key_Tab);
    key(Qt::Key_Tab); // Today
    // calendar comes from the first open, so this check also requires the reopened drop-down to
    // reuse the same calendar object.
    ASSERT_EQ(popupFocus(), calendar->todayButton());
    key(Qt::Key_F4);
    EXPECT_FALSE(edit->DroppedDown()) << "F4 on a button";
    open();
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Escape);
    EXPECT_FALSE(edit->DroppedDown()) << "Escape on a button";
    EXPECT_EQ(edit->CloseReason(), crCancel);
    EXPECT_EQ(edit->text(), shown);
}

// ---- looks and settings ----------------------------------------------------

TEST_F(DropDownKeysTest, TheNativeLookReachesTheDropDownAndChangesArriveWhileItShows) {
    // Set before opening: the calendar, its buttons and the window's settings all take the native
    // style when the drop-down is built.
    edit->Style().LookAndFeel().setNativeStyle(true);
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    TcxCustomEditPopupWindow* window = edit->PopupWindow();
    EXPECT_TRUE(calendar->LookAndFeel().NativeStyle());
    EXPECT_TRUE(calendar->todayButton()->LookAndFeel().NativeStyle());
    EXPECT_TRUE(window->settings().nativeStyle);

    // While it shows: the kind, the native style and a setting arrive at once.
    edit->Style().LookAndFeel().setNativeStyle(false);
    // Changes made while the drop-down shows reach it without reopening; with the native style
    // off, the current kind makes the calendar flat, and lfStandard turns that off.
    EXPECT_FALSE(calendar->LookAndFeel().NativeStyle());
    EXPECT_FALSE(window->settings().nativeStyle);
    EXPECT_TRUE(calendar->Flat());
    edit->Style().LookAndFeel().setKind(lookandfeel::lfStandard);
    EXPECT_EQ(calendar->LookAndFeel().Kind(), lookandfeel::lfStandard);
    EXPECT_FALSE(calendar->Flat());
    // Week numbers widen the calendar; the window must grow with it and keep its client area
    // exactly the calendar's size.
    const int narrow = window->width();
    edit->Properties().setWeekNumbers(true);
    EXPECT_TRUE(calendar->WeekNumbers());
    EXPECT_GT(window->width(), narrow) << "the window took the wider calendar";
    EXPECT_EQ(window->clientRect().size(), calendar->size());
    EXPECT_TRUE(edit->DroppedDown()) << "a change does not close it";
}

TEST_F(DropDownKeysTest, TheFlatLookGetsTheRaisedFlatBorder) {
    struct Look {
        lookandfeel::TcxLookAndFeelKind kind;
        lookandfeel::TcxEditPopupBorderStyle border;
        int width;
    };
    // Only lfFlat gets the flat border, two pixels a side, so its window is the calendar plus 4 in
    // each direction; the other kinds get a one-pixel single border, plus 2.
    for (const Look l : {Look{lookandfeel::lfFlat, lookandfeel::epbsFlat, 2},
                         Look{lookandfeel::lfUltraFlat, lookandfeel::epbsSingle, 1},
                         Look{lookandfeel::lfStandard, lookandfeel::epbsSingle, 1},
                         Look{lookandfeel::lfOffice11, lookandfeel::epbsSingle, 1}}) {
        SCOPED_TRACE(int(l.kind));
        edit->Style().LookAndFeel().setKind(l.kind);
        TcxPopupCalendar* calendar = open();
        ASSERT_NE(calendar, nullptr);
        TcxCustomEditPopupWindow* window = edit->PopupWindow();
        EXPECT_EQ(window->settings().borderStyle, l.border);
        EXPECT_EQ(window->size(), calendar->size() + QSize(2 * l.width, 2 * l.width));
        // Closed at the end of each pass so the next kind is taken up when the drop-down is built
        // again.
        key(Qt::Key_Escape);
    }
}

TEST_F(DropDownKeysTest, TheWindowSettingsReachTheDropDown) {
    TcxCustomDateEditProperties& p = edit->Properties();
    // With PopupSizeable and PopupAutoSize both off, the window takes PopupWidth and PopupHeight
    // as its outer size.
    EXPECT_FALSE(p.PopupSizeable) << "the date field's drop-down is not resized";
    p.PopupAutoSize = false;
    p.PopupWidth = 300;
    p.PopupHeight = 240;
    p.PopupClientEdge = true;
    ASSERT_NE(open(), nullptr);
    TcxCustomEditPopupWindow* window = edit->PopupWindow();
    EXPECT_FALSE(window->settings().PopupSizeable);
    // 300 - 2 * 3 = 294 and 240 - 2 * 3 = 234 leave the client area inside the three-pixel sides.
    EXPECT_EQ(window->size(), QSize(300, 240)) << "PopupWidth and PopupHeight";
    // The border and the sunken client edge inside it: three pixels a side.
    EXPECT_EQ(window->clientRect(), QRect(3, 3, 294, 234));
    key(Qt::Key_Escape);
    // A width of 0 falls back to the field's width, 181 here; window came from the first open, so
    // the same window object is expected back.
    p.PopupWidth = 0;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->width(), edit->width()) << "width 0: the field's width";
    key(Qt::Key_Escape);
}

// Each pass picks 2 January and accepts it with Return; OnValidate counts the checks, which happen
// on close-up only with ImmediatePost, while the date is applied in both passes.
TEST_F(DropDownKeysTest, ImmediatePostCommitsThePickWhenTheCalendarCloses) {
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        int validations = 0;
        edit->Properties().setImmediatePost(immediate);
        // The handler captures the loop's local counter by reference, which is why it is cleared
        // at the end of each pass, before that counter goes out of scope.
        edit->Properties().OnValidate = [&](TcxCustomEdit*, QString&, QString&, bool&) {
            ++validations;
        };
        open();
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        ASSERT_FALSE(edit->DroppedDown());
        EXPECT_EQ(validations, immediate ? 1 : 0) << "checked on close-up only with ImmediatePost";
        EXPECT_EQ(edit->IsVerified(), immediate);
        EXPECT_EQ(edit->Date(), 39449.0);
        // Puts the field back to 1 January so the second pass picks 2 January again as a real
        // change.
        edit->setDate(39448.0);
        edit->Properties().OnValidate = nullptr;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
