// The date edit with a time of day: typed date-time texts through the classic
// mask (with the time character rule at the time positions) and through the
// regular-expression mask, in two 24-hour locales and a 12-hour locale with
// the AM/PM marker after the time and one with it before; which texts keep the
// time; the saved time of the date kind against the date-and-time kind; now
// for a refused text with DateOnError = deToday; the calendar opened with the
// field's moment and a pick carrying the time editor's time; and standard
// input (no mask): the calendars that are not Gregorian-compatible, and the
// full year where a two-digit one would read back as another day.
#include "dates/calendars.h"
#include "dates/datecaptions.h"
#include "dates/datevalue.h"
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "dates/smartwords.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/dateedit.h"
#include "editors/date/dateeditmaskstandardmode.h"
#include "field_support.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/locale.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr double k13Dec2026 = 46369.0;
constexpr double k1030 = 0.4375; // 10:30
constexpr double k2230 = 0.9375; // 22:30
constexpr double k15Mar2008 = 39522.0;

double at(double day, int h, int m, int s = 0) {
    return day + (h * 3600 + m * 60 + s) / 86400.0;
}

using field_test::useLocale;

class DateTimeFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = platform::currentLocale();
        cxResetResourceStrings();
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
        // A refused commit raises after the focus went back: keep its message.
        platform::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                errors << QString::fromUtf8(x.what());
            }
        });
    }
    void TearDown() override {
        platform::setExceptionHandler({});
        platform::setClock({});
        platform::setCurrentLocale(m_saved);
    }
    // A field of that kind and input kind holding the value, in a window
    // whose focus starts on a button; Tab enters the field as a person does,
    // which selects its whole text.
    TcxDateEdit& field(TcxCalendarKind kind, TcxInputKind input, double value,
                       const std::function<void(TcxDateEditProperties&)>& configure = {}) {
        m_host = std::make_unique<QWidget>();
        // Deferred deletions of an earlier field go before this one shows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        m_host->setGeometry(100, 100, 400, 100);
        auto* button = new QPushButton(QStringLiteral("other"), m_host.get());
        button->setGeometry(10, 10, 80, 25);
        auto* e = new TcxDateEdit(m_host.get());
        e->setGeometry(100, 10, 220, 21);
        e->Properties().setKind(kind);
        e->Properties().setInputKind(input);
        if (configure)
            configure(e->Properties());
        e->setDate(value);
        button->setFocus();
        m_host->show();
        m_host->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_host.get()));
        // A focus change while the left button is held selects nothing: the
        // button is up, whatever an earlier test left held.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(1, 1));
        EXPECT_FALSE(QGuiApplication::mouseButtons() & Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(e->Focused());
        EXPECT_EQ(e->SelText(), e->text()) << "entered with all selected";
        return *e;
    }
    // Types the text one key at a time, letters of any script included.
    static void type(TcxDateEdit& e, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, e.innerEdit(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    static void press(TcxDateEdit& e, Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(e.innerEdit(), key);
    }

    QStringList errors;

private:
    platform::LocaleSettings m_saved;
    std::unique_ptr<QWidget> m_host;
};

// ---- typed date and time -------------------------------------------------

struct TypedCase {
    const char* locale;
    TcxInputKind input;
    const char* typed; // UTF-8
    const char* shown; // the text after typing
    double value;      // after Enter
};

// Names the case in test listings: locale, input kind and what was typed.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.locale << (c.input == ikMask ? " mask " : " regexpr ") << '"' << c.typed << '"';
}

class TypedDateTime : public DateTimeFieldTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedDateTime, CommitsTheTypedMoment) {
    const TypedCase& c = GetParam();
    useLocale(QString::fromUtf8(c.locale));
    TcxDateEdit& e = field(ckDateTime, c.input, 39448.0);
    type(e, QString::fromUtf8(c.typed));
    EXPECT_EQ(e.text().toStdString(), c.shown) << c.locale << " typed " << c.typed;
    press(e, Qt::Key_Return);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_NEAR(e.Date(), c.value, 1e-9) << c.locale << " typed " << c.typed;
}

const TypedCase kTyped[] = {
    // The classic mask: digits only, literals stepped over, seconds left at zero.
    {"ro_RO", ikMask, "131220261030", "13.12.2026 10:30:00", k13Dec2026 + k1030},
    // Typed separators fall on digit positions and are ignored.
    {"ro_RO", ikMask, "13.12.2026 10:30", "13.12.2026 10:30:00", k13Dec2026 + k1030},
    {"de_DE", ikMask, "24122026184512", "24.12.2026 18:45:12", at(46380, 18, 45, 12)},
    // An hour digit above the first digit of 23 becomes "0" and the digit.
    {"de_DE", ikMask, "241220267", "24.12.2026 07:00:00", at(46380, 7, 0)},
    // 12-hour time with the marker after it: "p" switches the item to PM.
    {"en_US", ikMask, "12132026103000p", "12/13/2026 10:30:00 PM", k13Dec2026 + k2230},
    {"en_US", ikMask, "12132026103000a", "12/13/2026 10:30:00 AM", k13Dec2026 + k1030},
    // The marker before the time: the first letters agree, the second chooses.
    {"ko_KR", ikMask, "20261213오후1030", "2026. 12. 13. 오후 10:30:00", k13Dec2026 + k2230},
    {"ko_KR", ikMask, "20261213오전1030", "2026. 12. 13. 오전 10:30:00", k13Dec2026 + k1030},
    // The regular-expression mask completes the time separator before the
    // seconds; the time stands without them.
    {"ro_RO", ikRegExpr, "13.12.2026 10:30", "13.12.2026 10:30:", k13Dec2026 + k1030},
    {"de_DE", ikRegExpr, "24.12.2026 18:45:12", "24.12.2026 18:45:12", at(46380, 18, 45, 12)},
    {"en_US", ikRegExpr, "12/13/2026 10:30:00 PM", "12/13/2026 10:30:00 PM", k13Dec2026 + k2230},
    // The month may still become a name ("12월"), so its separator is typed;
    // after the day the mask completes ". " and the space before the hour.
    {"ko_KR", ikRegExpr, "2026. 12. 13오후103000", "2026. 12. 13. 오후 10:30:00",
     k13Dec2026 + k2230},
    // The date alone: a typed "." after the completed ". " is refused.
    {"ko_KR", ikRegExpr, "2026. 12. 13.", "2026. 12. 13. ", k13Dec2026},
};

INSTANTIATE_TEST_SUITE_P(Locales, TypedDateTime, ::testing::ValuesIn(kTyped));

// ---- the time character rule at the field --------------------------------

TEST_F(DateTimeFieldTest, HourDigitsOverAnExistingTimeFollowTheTimeRule) {
    useLocale("ro_RO");
    TcxDateEdit& e = field(ckDateTime, ikMask, at(k13Dec2026, 18, 30));
    ASSERT_EQ(e.text(), "13.12.2026 18:30:00");
    // End, then left over seconds and minutes to the hour's first digit.
    press(e, Qt::Key_End);
    press(e, Qt::Key_Left, 6);
    ASSERT_EQ(e.innerEdit()->selectionStart(), 11);
    // "28" is no hour: the item becomes "20" and the caret moves on one.
    QTest::keyClicks(e.innerEdit(), "2");
    EXPECT_EQ(e.text(), "13.12.2026 20:30:00");
    EXPECT_EQ(e.innerEdit()->selectionStart(), 12);
    // "25" is no hour either: the first digit becomes 0.
    QTest::keyClicks(e.innerEdit(), "5");
    EXPECT_EQ(e.text(), "13.12.2026 05:30:00");
    EXPECT_EQ(e.innerEdit()->selectionStart(), 14) << "on to the minutes";
    // "70" is no minute: "07", and the caret is on the seconds.
    QTest::keyClicks(e.innerEdit(), "7");
    EXPECT_EQ(e.text(), "13.12.2026 05:07:00");
    EXPECT_EQ(e.innerEdit()->selectionStart(), 17);
    press(e, Qt::Key_Return);
    EXPECT_NEAR(e.Date(), at(k13Dec2026, 5, 7), 1e-9);
}

TEST_F(DateTimeFieldTest, TwelveHourItemsRefuseZeroAndSwitchTheMarker) {
    useLocale("en_US");
    TcxDateEdit& e = field(ckDateTime, ikMask, at(k13Dec2026, 10, 30));
    ASSERT_EQ(e.text(), "12/13/2026 10:30:00 AM");
    press(e, Qt::Key_End);
    press(e, Qt::Key_Left, 2);
    ASSERT_EQ(e.innerEdit()->selectionStart(), 20) << "on the marker";
    QTest::keyClicks(e.innerEdit(), "x"); // neither A nor P
    EXPECT_EQ(e.text(), "12/13/2026 10:30:00 AM");
    QTest::keyClicks(e.innerEdit(), "p");
    EXPECT_EQ(e.text(), "12/13/2026 10:30:00 PM");
    // The hour's first digit: "0" over "10" reads "00", no 12-hour hour, so
    // the old digit moves right behind the "0".
    press(e, Qt::Key_Home);
    press(e, Qt::Key_Right, 8);
    ASSERT_EQ(e.innerEdit()->selectionStart(), 11);
    QTest::keyClicks(e.innerEdit(), "0");
    EXPECT_EQ(e.text(), "12/13/2026 01:30:00 PM");
    EXPECT_EQ(e.innerEdit()->selectionStart(), 12);
    // At the second digit "00" is refused; "9" makes "09".
    QTest::keyClicks(e.innerEdit(), "0");
    EXPECT_EQ(e.text(), "12/13/2026 01:30:00 PM");
    QTest::keyClicks(e.innerEdit(), "9");
    EXPECT_EQ(e.text(), "12/13/2026 09:30:00 PM");
    press(e, Qt::Key_Return);
    EXPECT_NEAR(e.Date(), at(k13Dec2026, 21, 30), 1e-9);
}

// ---- blank and empty -----------------------------------------------------

TEST_F(DateTimeFieldTest, ClearedClassicMaskKeepsAZeroTimeThatCountsAsEmpty) {
    for (const char* locale : {"ro_RO", "en_US"}) {
        useLocale(locale);
        TcxDateEdit& e = field(ckDateTime, ikMask, at(k13Dec2026, 10, 30));
        press(e, Qt::Key_Delete);
        const QString expected = locale == QLatin1String("ro_RO")
                                     ? QStringLiteral("  .  .     00:00:00")
                                     : QStringLiteral("  /  /     00:00:00 AM");
        EXPECT_EQ(e.text(), expected) << locale << ": the marker is never blanked";
        EXPECT_EQ(e.Properties().EmptyText(true), locale == QLatin1String("ro_RO")
                                                      ? expected
                                                      : QStringLiteral("  /  /     12:00:00 AM"))
            << locale;
        if (locale == QLatin1String("ro_RO")) {
            press(e, Qt::Key_Return);
            EXPECT_EQ(e.Date(), NullDate) << "a blank date with a zero time is no date";
            EXPECT_TRUE(errors.isEmpty());
        }
    }
}

// ---- which texts keep the time --------------------------------------------

struct ShownCase {
    TcxCalendarKind kind;
    TcxInputKind input;
    bool showTime;
    double value;
    const char* unfocused;
    const char* focused;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << (c.kind == ckDateTime ? "date-time " : "date ")
        << (c.input == ikMask      ? "mask "
            : c.input == ikRegExpr ? "regexpr "
                                   : "standard ")
        << (c.showTime ? "ShowTime " : "") << '"' << c.unfocused << '"';
}

class TimeInTexts : public DateTimeFieldTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(TimeInTexts, ShownFocusedAndNot) {
    const ShownCase& c = GetParam();
    useLocale("ro_RO");
    // A window whose focus starts on another control.
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* e = new TcxDateEdit(&window);
    e->setGeometry(0, 30, 220, 21);
    e->Properties().setKind(c.kind);
    e->Properties().setInputKind(c.input);
    e->Properties().setShowTime(c.showTime);
    e->setDate(c.value);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(e->Focused());
    EXPECT_EQ(e->text().toStdString(), c.unfocused);
    e->innerEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(e->text().toStdString(), c.focused);
}

const ShownCase kShown[] = {
    // Date and time: a time of day is always shown, the classic mask shows
    // even a zero time while editing.
    {ckDateTime, ikRegExpr, true, k13Dec2026 + k1030, "13.12.2026 10:30:00", "13.12.2026 10:30:00"},
    {ckDateTime, ikRegExpr, false, k13Dec2026 + k1030, "13.12.2026 10:30:00",
     "13.12.2026 10:30:00"},
    // Editing through the date-and-time mask: the space a time would follow.
    {ckDateTime, ikRegExpr, true, k13Dec2026, "13.12.2026", "13.12.2026 "},
    {ckDateTime, ikMask, true, k13Dec2026, "13.12.2026", "13.12.2026 00:00:00"},
    {ckDateTime, ikStandard, true, k13Dec2026 + k1030, "13.12.2026 10:30:00",
     "13.12.2026 10:30:00"},
    // Date: ShowTime shows a time when not editing; editing keeps it only
    // with standard input.
    {ckDate, ikRegExpr, true, k13Dec2026 + k1030, "13.12.2026 10:30:00", "13.12.2026"},
    {ckDate, ikRegExpr, false, k13Dec2026 + k1030, "13.12.2026", "13.12.2026"},
    {ckDate, ikMask, true, k13Dec2026 + k1030, "13.12.2026 10:30:00", "13.12.2026"},
    {ckDate, ikStandard, true, k13Dec2026 + k1030, "13.12.2026 10:30:00", "13.12.2026 10:30:00"},
    {ckDate, ikStandard, false, k13Dec2026 + k1030, "13.12.2026", "13.12.2026"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, TimeInTexts, ::testing::ValuesIn(kShown));

// ---- saved time ------------------------------------------------------------

TEST_F(DateTimeFieldTest, OnlyTheDateKindKeepsASavedTime) {
    useLocale("ro_RO");
    for (TcxCalendarKind kind : {ckDate, ckDateTime}) {
        TcxDateEdit& e = field(kind, ikRegExpr, k13Dec2026 + k1030);
        EXPECT_DOUBLE_EQ(e.SavedTime(), kind == ckDate ? k1030 : 0.0);
        QTest::keyClicks(e.innerEdit(), "15.03.2008");
        press(e, Qt::Key_Return);
        EXPECT_NEAR(e.Date(), kind == ckDate ? k15Mar2008 + k1030 : k15Mar2008, 1e-9)
            << "kind " << kind;
        // A typed time replaces the saved one (date kind) or is the value.
        e.innerEdit()->selectAll();
        QTest::keyClicks(e.innerEdit(), kind == ckDate ? "16.03.2008" : "16.03.2008 22:30:00");
        press(e, Qt::Key_Return);
        EXPECT_NEAR(e.Date(), kind == ckDate ? 39523.0 + k1030 : 39523.0 + k2230, 1e-9);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---- standard input ---------------------------------------------------------

TEST_F(DateTimeFieldTest, CalendarsThatAreNotGregorianTakeStandardInput) {
    struct Case {
        const char* locale;
        const char* typed;
        double value;
    };
    const Case cases[] = {
        {"ja_JP@calendar=japanese", "H20/3/15", k15Mar2008},
        {"ja_JP@calendar=japanese", "H20/3/15 10:30:00", k15Mar2008 + k1030},
        {"th_TH", "15/3/2551", k15Mar2008},
        {"zh_TW@calendar=roc", "97/3/15", k15Mar2008},
    };
    for (const Case& c : cases) {
        useLocale(QString::fromUtf8(c.locale));
        ASSERT_FALSE(IsGregorianCalendar()) << c.locale;
        // Whatever was assigned, the input is standard: no mask.
        TcxDateEdit& e = field(ckDateTime, ikMask, 39448.0);
        EXPECT_EQ(e.Properties().InputKind(), ikStandard) << c.locale;
        EXPECT_FALSE(e.Properties().IsMasked()) << c.locale;
        QTest::keyClicks(e.innerEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(e.text(), QString::fromUtf8(c.typed)) << c.locale << ": nothing refused";
        press(e, Qt::Key_Return);
        EXPECT_NEAR(e.Date(), c.value, 1e-9) << c.locale << " typed " << c.typed;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DateTimeFieldTest, AssignedStandardInputInAGregorianLocaleConvertsWithoutAMask) {
    useLocale("ro_RO");
    TcxDateEdit& e = field(ckDate, ikStandard, 39448.0);
    EXPECT_FALSE(e.Properties().IsMasked());
    QTest::keyClicks(e.innerEdit(), "15 3 2008x");
    EXPECT_EQ(e.text(), "15 3 2008x") << "no mask refuses anything";
    press(e, Qt::Key_Return);
    ASSERT_EQ(errors.size(), 1) << "not a date";
    EXPECT_EQ(e.Date(), 39448.0);
    e.innerEdit()->selectAll();
    QTest::keyClicks(e.innerEdit(), "15 3 2008");
    press(e, Qt::Key_Return);
    EXPECT_EQ(e.Date(), k15Mar2008);
}

TEST_F(DateTimeFieldTest, TheCalendarOfAStandardInputFieldShowsTheLocaleCalendar) {
    useLocale("ja_JP@calendar=japanese");
    TcxDateEdit& e = field(ckDate, ikRegExpr, k15Mar2008);
    EXPECT_EQ(e.text(), QString::fromUtf8("H20/3/15"));
    QTest::keyClick(e.innerEdit(), Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    TcxPopupCalendar* calendar = e.Calendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(e.DroppedDown());
    const TcxCustomCalendarTable& table = calendar->dates().table();
    const TDateTime first = calendar->FirstDate();
    EXPECT_EQ(first, 39508.0) << "March 2008";
    // The year of the era, and the era in the month-and-year caption.
    EXPECT_EQ(YearText(&table, first), "20");
    EXPECT_EQ(MonthNameText(table, first), QString::fromUtf8("3月"));
    EXPECT_TRUE(MonthYearText(&table, first).contains(QString::fromUtf8("H20")))
        << MonthYearText(&table, first).toStdString();
    // A pick comes back in the same calendar's text.
    calendar->SetSelectedDate(k15Mar2008 + 1, false);
    QTest::keyClick(e.innerEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(e.Date(), k15Mar2008 + 1);
    EXPECT_EQ(e.text(), QString::fromUtf8("H20/3/16"));
}

} // namespace

namespace {

// ---- the drop-down -----------------------------------------------------------

TEST_F(DateTimeFieldTest, APickCarriesTheTimeEditorsTime) {
    for (const char* locale : {"ro_RO", "en_US"}) {
        useLocale(locale);
        TcxDateEdit& e = field(ckDateTime, ikRegExpr, at(k13Dec2026, 22, 30));
        int valueChanges = 0;
        e.Properties().OnEditValueChanged = [&](TcxCustomEdit*) { ++valueChanges; };
        QTest::keyClick(e.innerEdit(), Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        TcxPopupCalendar* calendar = e.Calendar();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(e.DroppedDown());
        EXPECT_EQ(calendar->Kind(), ckDateTime);
        EXPECT_NEAR(calendar->Time(), k2230, 1e-9) << locale;
        EXPECT_EQ(calendar->Use24HourFormat(), locale == QLatin1String("ro_RO")) << locale;
        EXPECT_EQ(calendar->TimeFormat(), tfHourMinSec) << locale;
        // Enter on the day shown picks the same moment: nothing changes.
        QTest::keyClick(e.innerEdit(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(e.DroppedDown());
        EXPECT_NEAR(e.Date(), at(k13Dec2026, 22, 30), 1e-9) << locale;
        EXPECT_EQ(valueChanges, 0) << locale;
        // The next day, and a time set in the time editor, come back together.
        QTest::keyClick(e.innerEdit(), Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        ASSERT_TRUE(e.DroppedDown());
        QTest::keyClick(e.innerEdit(), Qt::Key_Right);
        calendar->setTime(k1030);
        QTest::keyClick(e.innerEdit(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_NEAR(e.Date(), k13Dec2026 + 1 + k1030, 1e-9) << locale;
        EXPECT_EQ(valueChanges, 1) << locale;
        EXPECT_EQ(e.text().toStdString(), locale == QLatin1String("ro_RO")
                                              ? "14.12.2026 10:30:00"
                                              : "12/14/2026 10:30:00 AM");
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DateTimeFieldTest, AnEmptyFieldOpensOnTodayAtMidnight) {
    useLocale("ro_RO");
    TcxDateEdit& e = field(ckDateTime, ikMask, 39448.0);
    e.setDate(NullDate);
    QTest::keyClick(e.innerEdit(), Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_NE(e.Calendar(), nullptr);
    EXPECT_EQ(e.Calendar()->SelectedDate(), 39519.0) << "12 March 2008, the pinned clock";
    EXPECT_EQ(e.Calendar()->Time(), 0.0);
    QTest::keyClick(e.innerEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(e.Date(), 39519.0);
    EXPECT_EQ(e.text(), "12.03.2008 00:00:00");
}

} // namespace

namespace {

TEST_F(DateTimeFieldTest, StandardInputPickOutsideTheTwoDigitYearWindowShowsFourDigits) {
    platform::LocaleSettings ro = platform::LocaleSettings::fromIcu("ro_RO");
    ro.shortDatePattern = "dd.MM.yy";
    platform::setCurrentLocale(ro);
    TcxDateEdit& e = field(ckDate, ikStandard, 39448.0);
    EXPECT_EQ(e.text(), "01.01.08");
    const double k15Mar1850 = dates::encodeDate(1850, 3, 15);
    // Inside the window the short form reads back to the same day.
    e.AcceptCalendarDate(k15Mar2008);
    EXPECT_EQ(e.text(), "15.03.08");
    EXPECT_EQ(e.Date(), k15Mar2008);
    // "15.03.50" would read as 1950: the year is written out.
    e.AcceptCalendarDate(k15Mar1850);
    EXPECT_EQ(e.text().toStdString(), "15.03.1850");
    EXPECT_EQ(e.Date(), k15Mar1850);
    press(e, Qt::Key_Return);
    EXPECT_EQ(e.Date(), k15Mar1850) << "the text commits to the picked day";
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DateTimeFieldTest, TodayOnErrorGivesNowForTheDateAndTimeKind) {
    useLocale("ro_RO");
    for (TcxCalendarKind kind : {ckDate, ckDateTime}) {
        TcxDateEdit& e = field(kind, ikRegExpr, 39448.0,
                               [](TcxDateEditProperties& p) { p.setDateOnError(deToday); });
        QTest::keyClicks(e.innerEdit(), "12.0");
        press(e, Qt::Key_Return);
        // The pinned clock: 12 March 2008, 09:30.
        EXPECT_NEAR(e.Date(), kind == ckDate ? 39519.0 : at(39519.0, 9, 30), 1e-9)
            << "kind " << kind;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

namespace {

// Each calendar that is not Gregorian-compatible: the field's own text of a
// date, typed back in without a mask, commits that date (with its time for the
// date-and-time kind).
TEST_F(DateTimeFieldTest, OwnTextTypedBackInEveryOtherCalendar) {
    const char* locales[] = {"ja_JP@calendar=japanese", "zh_TW@calendar=roc",
                             "ko_KR@calendar=dangi",    "th_TH@calendar=buddhist",
                             "he_IL@calendar=hebrew",   "ar_SA@calendar=islamic-umalqura"};
    int calendars = 0;
    for (const char* locale : locales) {
        useLocale(QString::fromUtf8(locale));
        if (IsGregorianCalendar())
            continue; // a calendar the tables read as Gregorian
        ++calendars;
        for (TcxCalendarKind kind : {ckDate, ckDateTime}) {
            const double value = kind == ckDate ? k15Mar2008 : k15Mar2008 + k1030;
            TcxDateEdit& e = field(kind, ikRegExpr, 39448.0);
            ASSERT_EQ(e.Properties().InputKind(), ikStandard) << locale;
            const QString text = e.Properties().EditTextOfDate(value);
            ASSERT_FALSE(text.isEmpty()) << locale;
            type(e, text);
            EXPECT_EQ(e.text(), text) << locale;
            press(e, Qt::Key_Return);
            EXPECT_NEAR(e.Date(), value, 1e-9) << locale << " typed " << text.toStdString();
        }
    }
    EXPECT_EQ(calendars, 6) << "Japanese, Taiwan, Korean, Thai, Hebrew and Hijri";
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
