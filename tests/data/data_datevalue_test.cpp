// Date values as calendar timestamps: the epoch, negative values whose
// fraction is the time of day, the null date in 18 BC, rounding, and values
// that are not dates.
#include "data/datevalue.h"
#include "data/oleexception.h"

#include "testnames.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct DateValueCase {
    double value;
    odbc::Timestamp expected;
};

void PrintTo(const DateValueCase& c, std::ostream* os) {
    testnames::print(os, std::to_string(c.value));
}

class DateValueTest : public ::testing::TestWithParam<DateValueCase> {};

TEST_P(DateValueTest, Converts) {
    const odbc::Timestamp t = data::dateValueToTimestamp(GetParam().value);
    const odbc::Timestamp& e = GetParam().expected;
    EXPECT_EQ(t.year, e.year);
    EXPECT_EQ(t.month, e.month);
    EXPECT_EQ(t.day, e.day);
    EXPECT_EQ(t.hour, e.hour);
    EXPECT_EQ(t.minute, e.minute);
    EXPECT_EQ(t.second, e.second);
    EXPECT_EQ(t.millisecond, e.millisecond);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateValueTest,
    ::testing::Values(DateValueCase{0.0, {1899, 12, 30, 0, 0, 0, 0}},
                      DateValueCase{-1.25, {1899, 12, 29, 6, 0, 0, 0}},
                      DateValueCase{39519.5, {2008, 3, 12, 12, 0, 0, 0}},
                      DateValueCase{60.0, {1900, 2, 28, 0, 0, 0, 0}},
                      DateValueCase{61.0, {1900, 3, 1, 0, 0, 0, 0}},
                      DateValueCase{36585.0, {2000, 2, 29, 0, 0, 0, 0}},
                      DateValueCase{-693593.0, {1, 1, 1, 0, 0, 0, 0}},
                      DateValueCase{-693594.0, {0, 12, 31, 0, 0, 0, 0}},
                      // The null date: 18 June 18 BC, astronomical year -17.
                      DateValueCase{-700000.0, {-17, 6, 18, 0, 0, 0, 0}},
                      DateValueCase{2958465.0, {9999, 12, 31, 0, 0, 0, 0}},
                      DateValueCase{1.0 + 1.0 / 86400000.0 * 1.4, {1899, 12, 31, 0, 0, 0, 1}},
                      DateValueCase{1.99999999999, {1899, 12, 31, 23, 59, 59, 999}}));

TEST(DateValueErrorTest, NonDatesAreRefused) {
    for (double v : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), 1e12}) {
        EXPECT_THROW(data::dateValueToTimestamp(v), data::EOleException) << v;
    }
}

} // namespace
