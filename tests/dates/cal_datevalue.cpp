// The date value: its day numbering, the sign rule for times of negative values,
// DatePart/TimePart, the range constants and the runtime's Gregorian conversions.
#include "cal_support.h"

#include "dates/converterror.h"
#include "dates/datevalue.h"

using caltest::ymd;
using caltest::ymdt;

TEST(DateValue, DayNumbersOfKnownDates) {
    EXPECT_EQ(ymd(1899, 12, 30), 0.0);
    EXPECT_EQ(ymd(1899, 12, 31), 1.0);
    EXPECT_EQ(ymd(2008, 1, 1), 39448.0);
    EXPECT_EQ(ymd(100, 1, 1), -657434.0);
    EXPECT_EQ(ymd(9999, 12, 31), 2958465.0);
    EXPECT_EQ(ymd(1, 1, 1), -693593.0);
    EXPECT_EQ(ymd(1900, 3, 1), 61.0); // 1900 is no leap year
}

TEST(DateValue, NegativeValuesCarryTheTimeInTheMagnitude) {
    // -1.25 is 29 December 1899 06:00.
    EXPECT_EQ(ymdt(1899, 12, 29, 6, 0), -1.25);
    EXPECT_EQ(ymdt(1899, 12, 30, 18, 0), 0.75);
    int y, m, d, h, mi, s, ms;
    dates::decodeDate(-1.25, y, m, d);
    dates::decodeTime(-1.25, h, mi, s, ms);
    EXPECT_EQ((std::array{y, m, d, h, mi}), (std::array{1899, 12, 29, 6, 0}));
    EXPECT_EQ(dates::shiftDays(-1.25, 2), 1.25); // the time stays 06:00 across day 0
    EXPECT_EQ(dates::shiftDays(1.25, -3), -2.25);
}

TEST(DateValue, DatePartAndTimePart) {
    struct Case {
        double x, date, time;
    } cases[] = {
        {39448.75, 39448.0, 0.75},
        {-1.25, -1.0, 0.25},
        {-0.5, 0.0, 0.5},
        {5.0, 5.0, 0.0},
        // Rounded to the nearest millisecond, never negative.
        {10.0 + 1.0 / 86400000 * 0.4, 10.0, 0.0},
        {-10.0 - 1.0 / 86400000 * 0.6, -10.0, 1.0 / 86400000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DatePart(c.x), c.date) << c.x;
        EXPECT_DOUBLE_EQ(TimePart(c.x), c.time) << c.x;
        EXPECT_GE(TimePart(c.x), 0.0);
    }
}

TEST(DateValue, RangeConstants) {
    EXPECT_EQ(NullDate, -700000.0);
    EXPECT_EQ(MinYear, 100);
    EXPECT_EQ(MaxYear, 9999);
    EXPECT_TRUE(IsDateInRange(NullDate));
    EXPECT_FALSE(IsDateInRange(-657435.0));
    EXPECT_TRUE(IsDateInRange(-657434.0));
    EXPECT_TRUE(IsDateInRange(MaxDateValue));
    EXPECT_FALSE(IsDateInRange(MaxDateValue + 0.00001));
    EXPECT_FALSE(IsDateInRange(NullDate + 1));
}

TEST(DateValue, GregorianLeapYearsAndMonthDays) {
    EXPECT_TRUE(IsGregorianLeapYear(2000));
    EXPECT_TRUE(IsGregorianLeapYear(2008));
    EXPECT_FALSE(IsGregorianLeapYear(1900));
    EXPECT_FALSE(IsGregorianLeapYear(2009));
    const int days2008[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(GregorianMonthDays(2008, m), days2008[m - 1]) << m;
    EXPECT_EQ(GregorianMonthDays(2009, 2), 28);
}

TEST(DateValue, RuntimeEncodingRefusesImpossibleDatesAndTimes) {
    const int bad[][3] = {{2009, 2, 29}, {2008, 13, 1}, {2008, 0, 1}, {0, 1, 1},
                          {10000, 1, 1}, {2008, 4, 31}, {2008, 1, 0}, {-1, 1, 1}};
    for (const auto& b : bad) {
        double out;
        EXPECT_FALSE(dates::tryEncodeDate(b[0], b[1], b[2], out)) << b[0] << "-" << b[1];
        EXPECT_THROW(dates::encodeDate(b[0], b[1], b[2]), EConvertError);
    }
    EXPECT_THROW(dates::encodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(dates::encodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(dates::encodeTime(0, 0, 0, 1000), EConvertError);
    EXPECT_EQ(dates::encodeTime(23, 59, 59, 999), 86399999);
}

TEST(DateValue, DecodingBeforeTheFirstDayGivesZeros) {
    int y, m, d;
    dates::decodeDate(NullDate, y, m, d);
    EXPECT_EQ((std::array{y, m, d}), (std::array{0, 0, 0}));
    dates::decodeDate(-693593.0, y, m, d);
    EXPECT_EQ((std::array{y, m, d}), (std::array{1, 1, 1}));
}

TEST(DateValue, WeekdaysAreCountedFromSunday) {
    EXPECT_EQ(dates::dayOfWeekIndex(0.0), 6);             // 1899-12-30 Saturday
    EXPECT_EQ(dates::dayOfWeekIndex(ymd(2008, 1, 3)), 4); // Thursday
    EXPECT_EQ(dates::dayOfWeekIndex(-1.25), 5);           // Friday, time ignored
    EXPECT_EQ(dates::dayOfWeekIndex(ymd(1, 1, 1)), 1);    // proleptic Monday
}
