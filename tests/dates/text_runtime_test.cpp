// The runtime's own readers behind the conversions' fallbacks: the short-date
// reader, the time reader and the number reading.
#include "text_fixture.h"

#include "dates/converterror.h"
#include "dates/runtimeformat.h"

using namespace text_test;

namespace {

// Adds nothing to TextTest; today is 12 March 2008, which is the year the readers assume when none
// is typed.
class RuntimeReadTest : public TextTest {};

TEST_F(RuntimeReadTest, ShortDateReaderFollowsTheRuntimeFormat) {
    struct Case {
        const char* text;
        TDateTime expected; // NullDate: raises
    };
    // With the dotted locale a missing year takes 2008; two digits fall in the window 1930..2029
    // ("27" is 2027, "30" is 1930); four digits keep a small year as typed ("0030" is year 30); a
    // trailing separator is allowed, but other trailing text, another separator, an invalid day or
    // a lone number raises.
    const Case cases[] = {
        {"15.03.2008", 39522.0},
        {" 15 . 3 . 8 ", 39522.0},
        {"15.03.2008.", 39522.0},
        {"15.03", 39522.0},
        {"15.03.27", ymd(2027, 3, 15)},
        {"15.03.30", ymd(1930, 3, 15)},
        {"15.03.0030", ymd(30, 3, 15)},
        {"15/03/2008", NullDate},
        {"15.03.2008 x", NullDate},
        {"31.02.2008", NullDate},
        {"15", NullDate},
        {"", NullDate},
        {"1234567890.1.1", NullDate},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // NullDate in the table marks a text expected to raise EConvertError, not a returned
        // value.
        if (c.expected == NullDate)
            EXPECT_THROW(dates::runtimeStrToDate(text), EConvertError) << c.text;
        else
            EXPECT_EQ(dates::runtimeStrToDate(text), c.expected) << c.text;
    }
    // Month first in a month-day-year format, two numbers included.
    platform::LocaleSettings us = dottedLocale();
    us.shortDatePattern = QStringLiteral("M/d/yyyy");
    us.dateSeparator = QStringLiteral("/");
    // Month-first order: "3/15" reads as month 3, day 15, and takes 2008 from today.
    useLocale(us);
    EXPECT_EQ(dates::runtimeStrToDate(QStringLiteral("3/15/2008")), 39522.0);
    EXPECT_EQ(dates::runtimeStrToDate(QStringLiteral("3/15")), 39522.0);
    us.shortDatePattern = QStringLiteral("yyyy/MM/dd");
    useLocale(us);
    // Year-first order: "08" is the year through the two-digit window, so "08/3/15" is 15 March
    // 2008.
    EXPECT_EQ(dates::runtimeStrToDate(QStringLiteral("08/3/15")), 39522.0);
}

TEST_F(RuntimeReadTest, TimeReader) {
    struct Case {
        const char* text;
        bool ok;
        int h, m, s, ms;
    };
    // The AM/PM designator may come before or after the time; 12 AM is hour 0 and 12 PM hour 12,
    // and a designator with hour 0 or above 12 is refused.
    const Case cases[] = {
        {"14:30", true, 14, 30, 0, 0},
        {"14:30:15", true, 14, 30, 15, 0},
        {"14:30:15.250", true, 14, 30, 15, 250},
        {" 2:30 pm ", true, 14, 30, 0, 0},
        {"PM 2:30", true, 14, 30, 0, 0},
        {"12:05 AM", true, 0, 5, 0, 0},
        {"12:05 PM", true, 12, 5, 0, 0},
        {"3 PM", true, 15, 0, 0, 0},
        {"0:30 AM", false, 0, 0, 0, 0},
        {"13:00 PM", false, 0, 0, 0, 0},
        {"14", false, 0, 0, 0, 0},
        {"24:00", false, 0, 0, 0, 0},
        {"14:60", false, 0, 0, 0, 0},
        {"14:30 x", false, 0, 0, 0, 0},
        {"AM PM 3", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The -1 starting values are compared only when both the reader and the case report
        // success.
        int h = -1, m = -1, s = -1, ms = -1;
        const bool ok = dates::tryRuntimeStrToTime(QString::fromUtf8(c.text), h, m, s, ms);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok && c.ok) {
            EXPECT_EQ(h, c.h) << c.text;
            EXPECT_EQ(m, c.m) << c.text;
            EXPECT_EQ(s, c.s) << c.text;
            EXPECT_EQ(ms, c.ms) << c.text;
        }
    }
}

TEST_F(RuntimeReadTest, NumbersAreDateValuesOfYearsOneTo9999Only) {
    // Surrounding blanks, a sign, an exponent and a missing integer part are all accepted.
    EXPECT_EQ(dates::runtimeStrToFloatDate(QStringLiteral(" 39522.5 ")), 39522.5);
    EXPECT_EQ(dates::runtimeStrToFloatDate(QStringLiteral("+3.95e4")), 39500.0);
    EXPECT_EQ(dates::runtimeStrToFloatDate(QStringLiteral("-693593")), -693593.0);
    EXPECT_EQ(dates::runtimeStrToFloatDate(QStringLiteral("2958465.9")), 2958465.9);
    EXPECT_EQ(dates::runtimeStrToFloatDate(QStringLiteral(".5")), 0.5);
    // Refused: empty or partial numbers, hex, the locale-independent ',' while '.' is the decimal
    // separator, nan, inf, overflow (1e309), non-ASCII digits, and the value one below -693593 or
    // at or past 2958466.
    for (const char* text : {"", "-", ".", "1e", "1e+", "0x10", "1,5", "nan", "inf", "1e309",
                             "-693594", "2958466", "١٢"})
        EXPECT_THROW(dates::runtimeStrToFloatDate(QString::fromUtf8(text)), EConvertError) << text;
    platform::LocaleSettings comma = dottedLocale();
    comma.decimalSeparator = QStringLiteral(",");
    useLocale(comma);
    // The decimal separator follows the current locale: once it is ',' the text "1,5" is 1.5 and
    // "1.5" raises.
    EXPECT_EQ(dates::runtimeStrToFloatDate(QStringLiteral("1,5")), 1.5);
    EXPECT_THROW(dates::runtimeStrToFloatDate(QStringLiteral("1.5")), EConvertError);
}

} // namespace
