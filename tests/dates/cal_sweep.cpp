// Every day of every table's range: split and compose are inverse, consecutive
// days step by one day in the calendar (rolling over months and years), weekdays
// advance by one and every split record is a valid day. A time of day rides along
// on every day, so the sign rule of negative values is exercised too.
#include "cal_support.h"

#include "dates/calendars.h"

#include <cstdint>

namespace {

struct SweepCase {
    int calendarId;
    // Days at the start of the range that belong to no year of the calendar.
    int daysBeforeFirstYear;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << "calendar " << c.calendarId;
}

class CalendarSweep : public caltest::LocaleFixture,
                      public ::testing::WithParamInterface<SweepCase> {};

// The Gregorian year of a record's era year, so that era changes are no steps.
int absoluteYear(const TcxCustomCalendarTable& table, const TcxEraDateTime& r) {
    if (r.Era >= 0 && r.Era < table.Eras().Count())
        return r.Year + table.Eras()[r.Era].YearShift();
    return r.Year + table.BaseEra().YearShift();
}

TEST_P(CalendarSweep, EveryDayRoundTripsAndStepsByOneDay) {
    const SweepCase param = GetParam();
    const auto table = CreateCalendarTable(param.calendarId);
    const std::int64_t first = dates::dayNumber(table->FirstDate());
    const std::int64_t last = dates::dayNumber(table->LastDate());
    ASSERT_LT(first, last);

    for (std::int64_t day = first; day < first + param.daysBeforeFirstYear; ++day) {
        const TcxEraDateTime r = table->Split(static_cast<double>(day));
        EXPECT_FALSE(table->DayInRange(r.Era, r.Year, r.Month, r.Day)) << day;
    }

    TcxEraDateTime previous{};
    int previousWeekday = -1;
    int failures = 0;
    for (std::int64_t day = first + param.daysBeforeFirstYear; day <= last && failures < 5; ++day) {
        // A time of day that changes from day to day.
        const std::int64_t ms = (day * 7919 % dates::msPerDay + dates::msPerDay) % dates::msPerDay;
        const TDateTime x = dates::joinDayAndTime(day, ms);
        const TcxEraDateTime r = table->Split(x);
        bool ok = table->DayInRange(r.Era, r.Year, r.Month, r.Day);
        ok = ok && table->Compose(r) == x;
        ok = ok && ((r.Hours * 60 + r.Minutes) * 60 + r.Seconds) * 1000 + r.Milliseconds == ms;
        const int weekday = table->DayOfWeekIndex(x);
        if (previousWeekday >= 0) {
            ok = ok && weekday == (previousWeekday + 1) % 7;
            const int year = absoluteYear(*table, r);
            const int previousYear = absoluteYear(*table, previous);
            const bool nextDay =
                year == previousYear && r.Month == previous.Month && r.Day == previous.Day + 1;
            const bool monthEnd =
                previous.Day == table->MonthLength(previous.Era, previous.Year, previous.Month) &&
                r.Day == 1;
            const bool nextMonth = year == previousYear && r.Month == previous.Month + 1;
            const bool nextYear = year == previousYear + 1 && r.Month == 1 &&
                                  previous.Month == table->MonthCount(previous.Era, previous.Year);
            ok = ok && (nextDay || (monthEnd && (nextMonth || nextYear)));
        }
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "calendar " << param.calendarId << " day " << day << ": " << r.Era
                          << "/" << r.Year << "/" << r.Month << "/" << r.Day << " after "
                          << previous.Era << "/" << previous.Year << "/" << previous.Month << "/"
                          << previous.Day;
        }
        previous = r;
        previousWeekday = weekday;
    }
}

// The two days of the Hijri range before 1 Muharram 1 belong to no Hijri year.
INSTANTIATE_TEST_SUITE_P(AllTables, CalendarSweep,
                         ::testing::Values(SweepCase{1, 0}, SweepCase{3, 0}, SweepCase{4, 0},
                                           SweepCase{5, 0}, SweepCase{7, 0}, SweepCase{6, 2},
                                           SweepCase{8, 0}),
                         [](const auto& info) {
                             return "Calendar" + std::to_string(info.param.calendarId);
                         });

} // namespace
