// The calendar's time editor: the masks of the six formats and their 12-hour
// forms rebuilt from the locale, typing with completion through the time
// character rule, the steps of Up/Down and Page Up/Page Down by the item under
// the caret with and without wrap-around, and the text of odd values.
#include "calendar_fixture.h"
#include "editors/core/editerror.h"
#include "editors/date/timeedit.h"
#include "platform/localenotifier.h"

#include <QLineEdit>
#include <QTest>

using calendar_test::CalendarFixture;

namespace {

class TimeEdit : public CalendarFixture {
protected:
    void SetUp() override {
        CalendarFixture::SetUp();
        m_edit = new TcxTimeEdit(&m_host);
        m_edit->Properties().setCircular(true);
        m_host.show();
        m_edit->innerEdit()->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    }
    void useLocaleAndNotify(const char* id) {
        useLocale(id);
        platform::LocaleNotifier::instance().notifyLocaleChanged();
    }
    void TearDown() override {
        delete m_edit;
        CalendarFixture::TearDown();
    }
    QLineEdit* inner() const { return m_edit->innerEdit(); }
    void caretAt(int index) { inner()->setSelection(index, 1); }
    int seconds() const { return int(std::lround(m_edit->Time() * 86400)); }

    QWidget m_host;
    TcxTimeEdit* m_edit = nullptr;
};

int hms(int h, int m, int s) {
    return h * 3600 + m * 60 + s;
}

} // namespace

TEST_F(TimeEdit, MasksFollowTheFormatAndTheLocale) {
    useLocaleAndNotify("en_US");
    struct Case {
        TcxTimeEditTimeFormat format;
        bool use24;
        const char* mask;
        const char* zero;
    };
    const Case cases[] = {
        {tfHourMinSec, true, "00:00:00;1;0", "00:00:00"},
        {tfHourMin, true, "00:00;1;0", "00:00"},
        {tfHour, true, "00;1;0", "00"},
        {tfHourMinSec, false, "00:00:00 cc;1;0", "12:00:00 AM"},
        {tfHourMin, false, "00:00 cc;1;0", "12:00 AM"},
        {tfHour, false, "00 cc;1;0", "12 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        m_edit->Properties().setUse24HourFormat(c.use24);
        m_edit->Properties().setTimeFormat(c.format);
        EXPECT_EQ(m_edit->Properties().EditMask(), c.mask);
        m_edit->setTime(0);
        EXPECT_EQ(m_edit->text(), c.zero);
    }
    // A locale with longer designators gets as many designator positions.
    useLocaleAndNotify("ro_RO");
    EXPECT_EQ(m_edit->Properties().EditMask(), "00 cccc;1;0");
    EXPECT_EQ(m_edit->text(), "12 a.m.");
}

// The 12-hour masks are read from the locale in force when a mask is asked
// for, not from the first locale that built them: a locale made current
// without any notice still reaches editors made, or reformatted, after it.
TEST_F(TimeEdit, TwelveHourMasksFollowTheCurrentLocale) {
    useLocale("en_US");
    m_edit->Properties().setUse24HourFormat(false);
    EXPECT_EQ(m_edit->Properties().EditMask(), "00:00:00 cc;1;0");
    useLocale("ro_RO");
    TcxTimeEdit later(&m_host);
    later.Properties().setUse24HourFormat(false);
    EXPECT_EQ(later.Properties().EditMask(), "00:00:00 cccc;1;0");
    m_edit->Properties().setTimeFormat(tfHourMin);
    EXPECT_EQ(m_edit->Properties().EditMask(), "00:00 cccc;1;0");
    useLocale("en_US");
    m_edit->Properties().setTimeFormat(tfHour);
    EXPECT_EQ(m_edit->Properties().EditMask(), "00 cc;1;0");
}

TEST_F(TimeEdit, TypedDigitsCompleteTheItems) {
    struct Case {
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {"1030", "10:30:00"},
        // A digit that cannot start the item gets a '0' in front of it.
        {"7", "07:00:00"},
        {"759", "07:59:00"},
        {"7915", "07:09:15"},
        // A 2 over a second digit that makes more than 23 rewrites the item.
        {"2", "20:00:00"},
        {"235959", "23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_edit->setTime(hms(5, 0, 0) / 86400.0);
        m_edit->setTime(0);
        caretAt(0);
        QTest::keyClicks(inner(), c.typed);
        EXPECT_EQ(m_edit->text(), c.text);
    }
    EXPECT_EQ(seconds(), hms(23, 59, 59));
}

TEST_F(TimeEdit, TwelveHourTypingAndDesignator) {
    useLocaleAndNotify("en_US");
    m_edit->Properties().setUse24HourFormat(false);
    m_edit->Properties().setTimeFormat(tfHourMin);
    m_edit->setTime(0);
    caretAt(0);
    QTest::keyClicks(inner(), "1030p");
    EXPECT_EQ(m_edit->text(), "10:30 PM");
    EXPECT_EQ(seconds(), hms(22, 30, 0));
    caretAt(6);
    QTest::keyClicks(inner(), "a");
    EXPECT_EQ(m_edit->text(), "10:30 AM");
    // A letter that starts neither designator changes nothing.
    caretAt(6);
    QTest::keyClicks(inner(), "x");
    EXPECT_EQ(m_edit->text(), "10:30 AM");
    EXPECT_EQ(seconds(), hms(10, 30, 0));
}

TEST_F(TimeEdit, StepsByTheItemUnderTheCaret) {
    m_edit->Properties().setIncrement(2);
    m_edit->Properties().setLargeIncrement(15);
    struct Case {
        int from;
        int caret;
        Qt::Key key;
        int to;
        const char* selected;
    };
    const Case cases[] = {
        {hms(10, 30, 0), 0, Qt::Key_Up, hms(12, 30, 0), "12"},
        {hms(10, 30, 0), 1, Qt::Key_Down, hms(8, 30, 0), "08"},
        {hms(10, 30, 0), 3, Qt::Key_Up, hms(10, 32, 0), "32"},
        {hms(10, 30, 0), 2, Qt::Key_PageUp, hms(10, 45, 0), "45"},
        {hms(10, 30, 0), 7, Qt::Key_PageDown, hms(10, 29, 45), "45"},
        // Wrap-around at midnight in both directions.
        {hms(23, 0, 0), 0, Qt::Key_Up, hms(1, 0, 0), "01"},
        {hms(0, 0, 1), 6, Qt::Key_Down, hms(23, 59, 59), "59"},
        {hms(0, 5, 0), 4, Qt::Key_PageDown, hms(23, 50, 0), "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key << " at " << c.caret);
        m_edit->setTime(c.from / 86400.0);
        caretAt(c.caret);
        QTest::keyClick(inner(), c.key);
        EXPECT_EQ(seconds(), c.to);
        EXPECT_EQ(inner()->selectedText(), c.selected);
    }
}

TEST_F(TimeEdit, WithoutWrapTheDayEndsHold) {
    m_edit->Properties().setCircular(false);
    m_edit->setTime(hms(23, 30, 0) / 86400.0);
    caretAt(0);
    QTest::keyClick(inner(), Qt::Key_Up);
    EXPECT_EQ(seconds(), hms(23, 59, 59));
    m_edit->setTime(hms(0, 5, 0) / 86400.0);
    caretAt(3);
    QTest::keyClick(inner(), Qt::Key_PageDown);
    EXPECT_EQ(seconds(), 0);
}

TEST_F(TimeEdit, DesignatorStepMovesHalfADay) {
    useLocaleAndNotify("en_US");
    m_edit->Properties().setUse24HourFormat(false);
    m_edit->setTime(hms(9, 15, 0) / 86400.0);
    caretAt(9);
    QTest::keyClick(inner(), Qt::Key_Down);
    EXPECT_EQ(seconds(), hms(21, 15, 0));
    EXPECT_EQ(m_edit->text(), "09:15:00 PM");
    QTest::keyClick(inner(), Qt::Key_Down);
    EXPECT_EQ(seconds(), hms(9, 15, 0));
}

TEST_F(TimeEdit, ValuesOfEveryKind) {
    const TcxTimeEditProperties& p = m_edit->Properties();
    EXPECT_EQ(p.secondsOf(TcxEditValue{}), 0);
    EXPECT_EQ(p.secondsOf(TcxEditValue{39448.4375}), hms(10, 30, 0));
    EXPECT_EQ(p.secondsOf(TcxEditValue{TcxDateValue{-1.25}}), hms(6, 0, 0));
    EXPECT_EQ(p.secondsOf(TcxEditValue{QStringLiteral("14:05")}), hms(14, 5, 0));
    // A string that is no time shows the current time (10:20 on the fixture's clock).
    EXPECT_EQ(p.secondsOf(TcxEditValue{QStringLiteral("soon")}), hms(10, 20, 0));
    try {
        p.secondsOf(TcxEditValue{true});
        FAIL() << "a Boolean was taken as a time";
    } catch (const EcxEditError& e) {
        EXPECT_EQ(e.message(), "Could not convert to time");
    }
    // Unfocused, a null time shows nothing; focused, the zero time.
    EXPECT_EQ(p.FormatDisplayValue(TcxEditValue{}, false), "");
    EXPECT_EQ(p.FormatDisplayValue(TcxEditValue{}, true), "00:00:00");
}

TEST_F(TimeEdit, ItemsByPosition) {
    useLocaleAndNotify("en_US");
    using K = TcxTimeItemKind;
    struct Case {
        TcxTimeEditTimeFormat format;
        bool use24;
        int position;
        K kind;
        int start;
    };
    const Case cases[] = {
        {tfHourMinSec, true, 1, K::Hour, 1},   {tfHourMinSec, true, 2, K::Hour, 1},
        {tfHourMinSec, true, 3, K::Minute, 4}, // a separator takes the item after it
        {tfHourMinSec, true, 5, K::Minute, 4}, {tfHourMinSec, true, 6, K::Second, 7},
        {tfHourMinSec, true, 9, K::Second, 7}, // past the end: the last item
        {tfHourMinSec, false, 9, K::AmPm, 10}, {tfHourMinSec, false, 11, K::AmPm, 10},
        {tfHourMin, false, 5, K::Minute, 4},   {tfHourMin, false, 6, K::AmPm, 7},
        {tfHour, false, 2, K::Hour, 1},        {tfHour, false, 3, K::AmPm, 4},
        {tfHour, true, 3, K::Hour, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.use24 << " at " << c.position);
        const TcxTimeItem item = timeformat::itemAt(c.format, c.use24, c.position);
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.start, c.start);
        EXPECT_EQ(item.use24Hour, c.use24);
        EXPECT_EQ(item.amDesignator, "AM");
        EXPECT_EQ(item.pmDesignator, "PM");
    }
}
