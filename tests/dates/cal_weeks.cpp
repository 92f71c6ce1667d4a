// Week numbers under rules 1, 2 and 3 against a plain day-by-day count: walk the
// year from its first day, start a new week on every start day, and give the last
// days of the year week 1 when their week belongs to the next year.
#include "cal_support.h"

#include "dates/calendars.h"

#include <cstdint>

namespace {

class WeekNumbers : public caltest::LocaleFixture {};

// Week numbers of every day of one calendar year [first, next) counted plainly.
// weekday(d) is 0 Sunday .. 6 Saturday.
std::vector<int> countWeeks(std::int64_t first, std::int64_t next, int startDay, int rule,
                            const std::function<int(std::int64_t)>& weekday) {
    // Days of the first week (the one holding the first day) inside the year.
    int daysInFirstWeek = 0;
    for (std::int64_t d = first; d < next && (d == first || weekday(d) != startDay); ++d)
        ++daysInFirstWeek;
    const bool firstWeekCounts = rule == 1 || (rule == 2 && weekday(first) == startDay) ||
                                 (rule == 3 && daysInFirstWeek >= 4);
    std::vector<int> weeks;
    int week = firstWeekCounts ? 1 : 0;
    for (std::int64_t d = first; d < next; ++d) {
        if (d != first && weekday(d) == startDay)
            ++week;
        weeks.push_back(week < 1 ? 1 : week);
    }
    // The closing week: under rule 1 any day of it in the next year, under rule 3 four.
    if (rule == 1 || rule == 3) {
        std::int64_t lastStart = next - 1;
        while (weekday(lastStart) != startDay)
            --lastStart;
        const std::int64_t inNextYear = lastStart + 7 - next;
        if ((rule == 1 && inNextYear >= 1) || (rule == 3 && inNextYear >= 4)) {
            for (std::int64_t d = lastStart; d < next; ++d)
                if (d >= first)
                    weeks[static_cast<size_t>(d - first)] = 1;
        }
    }
    return weeks;
}

} // namespace

TEST_F(WeekNumbers, GregorianRulesAgainstAPlainCount) {
    const auto table = CreateCalendarTable(1);
    const auto weekday = [](std::int64_t d) { return dates::dayOfWeekIndex(double(d)); };
    for (int year = 2003; year <= 2016; ++year) {
        const std::int64_t first = std::int64_t(caltest::ymd(year, 1, 1));
        const std::int64_t next = std::int64_t(caltest::ymd(year + 1, 1, 1));
        for (int startDay : {0, 1}) {
            for (int rule = 1; rule <= 3; ++rule) {
                const std::vector<int> expected = countWeeks(first, next, startDay, rule, weekday);
                for (std::int64_t d = first; d < next; ++d) {
                    // With a time of day, which must not change the week.
                    const double x = double(d) + 0.75;
                    ASSERT_EQ(table->WeekNumber(startDay, rule, x), expected[size_t(d - first)])
                        << "year " << year << " day " << (d - first + 1) << " start " << startDay
                        << " rule " << rule;
                }
            }
        }
    }
}

TEST_F(WeekNumbers, RuleZeroReadsTheLocale) {
    const auto table = CreateCalendarTable(1);
    const double jan2_2011 = caltest::ymd(2011, 1, 2); // Sunday
    const double dec31_2012 = caltest::ymd(2012, 12, 31);
    auto locale = englishLocale();
    for (int setting = 0; setting <= 2; ++setting) {
        locale.firstWeekOfYear = setting;
        setLocale(locale);
        EXPECT_EQ(table->WeekNumber(1, 0, jan2_2011), table->WeekNumber(1, setting + 1, jan2_2011))
            << setting;
        EXPECT_EQ(table->WeekNumber(1, 0, dec31_2012),
                  table->WeekNumber(1, setting + 1, dec31_2012))
            << setting;
    }
    // The three rules really differ on these days.
    EXPECT_EQ(table->WeekNumber(1, 1, jan2_2011), 1);
    EXPECT_EQ(table->WeekNumber(1, 2, jan2_2011), 1);
    EXPECT_EQ(table->WeekNumber(1, 1, caltest::ymd(2011, 1, 9)), 2);
    EXPECT_EQ(table->WeekNumber(1, 2, caltest::ymd(2011, 1, 9)), 1);
    EXPECT_EQ(table->WeekNumber(1, 3, caltest::ymd(2011, 1, 9)), 1);
    EXPECT_EQ(table->WeekNumber(1, 2, dec31_2012), 53);
    EXPECT_EQ(table->WeekNumber(1, 3, dec31_2012), 1);
}

TEST_F(WeekNumbers, JapaneseErasCountGregorianWeeks) {
    const auto japanese = CreateCalendarTable(3);
    const auto gregorian = CreateCalendarTable(1);
    for (double x = caltest::ymd(1988, 12, 1); x < caltest::ymd(1989, 2, 1); x += 1)
        for (int rule = 1; rule <= 3; ++rule)
            ASSERT_EQ(japanese->WeekNumber(0, rule, x), gregorian->WeekNumber(0, rule, x)) << x;
}

// The lunar tables count their own years and always start weeks on their default day.
TEST_F(WeekNumbers, LunarTablesAgainstAPlainCount) {
    for (int id : {6, 8}) {
        const auto table = CreateCalendarTable(id);
        const auto weekday = [&](std::int64_t d) { return table->DayOfWeekIndex(double(d)); };
        const int firstYear = id == 6 ? 1425 : 5765;
        for (int year = firstYear; year < firstYear + 8; ++year) {
            const std::int64_t first = std::int64_t(table->Compose(year, 1, 1));
            const std::int64_t next = std::int64_t(table->Compose(year + 1, 1, 1));
            for (int rule = 1; rule <= 3; ++rule) {
                const std::vector<int> expected =
                    countWeeks(first, next, table->DefaultWeekStartDay(), rule, weekday);
                for (std::int64_t d = first; d < next; ++d) {
                    // The start-day argument is ignored.
                    ASSERT_EQ(table->WeekNumber(3, rule, double(d)), expected[size_t(d - first)])
                        << "calendar " << id << " year " << year << " day " << (d - first + 1)
                        << " rule " << rule;
                }
            }
        }
    }
}
