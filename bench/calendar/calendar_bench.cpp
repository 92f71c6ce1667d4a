// Split and Compose per call of the Gregorian, Hebrew and Hijri calendar tables,
// against ICU's Calendar (proleptic Gregorian, "hebrew", "islamic-civil") setting
// and reading the same dates in UTC. Each side composes its own fields of the same
// dates. Run: build/bench/calendar/tt_bench_calendar
#include "civil/civildays.h"
#include "dates/calendars.h"

#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <memory>
#include <vector>

namespace {

constexpr int sampleCount = 4096;

// Dates with a time of day spread evenly over a range of date values.
std::vector<double> sampleDates(double first, double last) {
    std::vector<double> dates;
    const double step = (last - first - 1) / sampleCount;
    for (int i = 0; i < sampleCount; ++i) {
        const auto day = static_cast<std::int64_t>(first + i * step);
        dates.push_back(dates::joinDayAndTime(day, (i * 7919) % dates::msPerDay));
    }
    return dates;
}

struct Range {
    int calendarId;
    const char* icuLocale;
};

std::vector<double> datesOf(int calendarId) {
    switch (calendarId) {
    case 8: // the Hebrew table's whole range
        return sampleDates(dates::encodeDate(1583, 1, 1), dates::encodeDate(2239, 9, 29));
    case 6:
        return sampleDates(dates::encodeDate(623, 1, 1), dates::encodeDate(9999, 12, 31));
    default:
        return sampleDates(dates::encodeDate(100, 1, 1), dates::encodeDate(9999, 12, 31));
    }
}

const char* icuLocaleOf(int calendarId) {
    switch (calendarId) {
    case 8:
        return "en@calendar=hebrew";
    case 6:
        return "en@calendar=islamic-civil";
    default:
        return "en@calendar=gregorian";
    }
}

std::unique_ptr<icu::Calendar> icuCalendar(int calendarId) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale(icuLocaleOf(calendarId)), status));
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get()))
        gregorian->setGregorianChange(-1e300, status); // proleptic, as the tables are
    if (U_FAILURE(status))
        return nullptr;
    return calendar;
}

// Milliseconds since 1970 of a date value (the sign rule kept).
UDate toUDate(double x) {
    const std::int64_t day = dates::dayNumber(x);
    return static_cast<double>((day + civil::dateValueDayZero) * dates::msPerDay +
                               dates::timeOfDayMs(x));
}

void tablesSplit(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const auto table = CreateCalendarTable(id);
    const std::vector<double> dates = datesOf(id);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table->Split(dates[i]));
        i = (i + 1) % dates.size();
    }
}

void tablesCompose(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const auto table = CreateCalendarTable(id);
    std::vector<TcxEraDateTime> records;
    for (double x : datesOf(id))
        records.push_back(table->Split(x));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table->Compose(records[i]));
        i = (i + 1) % records.size();
    }
}

void icuSplit(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const auto calendar = icuCalendar(id);
    if (!calendar) {
        state.SkipWithError("ICU calendar unavailable");
        return;
    }
    std::vector<UDate> dates;
    for (double x : datesOf(id))
        dates.push_back(toUDate(x));
    size_t i = 0;
    UErrorCode status = U_ZERO_ERROR;
    for (auto _ : state) {
        calendar->setTime(dates[i], status);
        // The same fields a table record holds.
        benchmark::DoNotOptimize(calendar->get(UCAL_ERA, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_YEAR, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_MONTH, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_DATE, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_HOUR_OF_DAY, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_MINUTE, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_SECOND, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_MILLISECOND, status));
        i = (i + 1) % dates.size();
    }
    if (U_FAILURE(status))
        state.SkipWithError("ICU failed");
}

void icuCompose(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const auto calendar = icuCalendar(id);
    if (!calendar) {
        state.SkipWithError("ICU calendar unavailable");
        return;
    }
    struct Fields {
        int era, year, month, day, hour, minute, second, ms;
    };
    std::vector<Fields> fields;
    UErrorCode status = U_ZERO_ERROR;
    for (double x : datesOf(id)) {
        calendar->setTime(toUDate(x), status);
        fields.push_back({calendar->get(UCAL_ERA, status), calendar->get(UCAL_YEAR, status),
                          calendar->get(UCAL_MONTH, status), calendar->get(UCAL_DATE, status),
                          calendar->get(UCAL_HOUR_OF_DAY, status),
                          calendar->get(UCAL_MINUTE, status), calendar->get(UCAL_SECOND, status),
                          calendar->get(UCAL_MILLISECOND, status)});
    }
    size_t i = 0;
    for (auto _ : state) {
        const Fields& f = fields[i];
        calendar->clear();
        calendar->set(UCAL_ERA, f.era);
        calendar->set(f.year, f.month, f.day, f.hour, f.minute, f.second);
        calendar->set(UCAL_MILLISECOND, f.ms);
        benchmark::DoNotOptimize(calendar->getTime(status));
        i = (i + 1) % fields.size();
    }
    if (U_FAILURE(status))
        state.SkipWithError("ICU failed");
}

} // namespace

// Argument: 1 Gregorian, 8 Hebrew, 6 Hijri.
BENCHMARK(tablesSplit)->Arg(1)->Arg(8)->Arg(6);
BENCHMARK(icuSplit)->Arg(1)->Arg(8)->Arg(6);
BENCHMARK(tablesCompose)->Arg(1)->Arg(8)->Arg(6);
BENCHMARK(icuCompose)->Arg(1)->Arg(8)->Arg(6);
