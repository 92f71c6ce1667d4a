// The date value: a double counting days since 1899-12-30 in the proleptic
// Gregorian calendar, with the time of day as the fraction (for negative values
// the fraction's magnitude). Also the Gregorian helpers that every calendar table
// builds on. Covered by tests/dates/cal_datevalue.cpp.
#pragma once

#include <cstdint>

using TDateTime = double;

constexpr TDateTime NullDate = -700000.0;
constexpr int MinYear = 100;
constexpr int MaxYear = 9999;
constexpr TDateTime MaxDateValue = 2958465.99999; // 9999-12-31, last representable time

TDateTime DatePart(TDateTime x);
TDateTime TimePart(TDateTime x);
bool IsDateInRange(TDateTime x);
bool IsGregorianLeapYear(int year);
int GregorianMonthDays(int year, int month);

namespace dates {

constexpr TDateTime firstGregorianDate = -657434.0; // 0100-01-01, the first day of MinYear
constexpr TDateTime lastGregorianDay = 2958465.0;   // 9999-12-31 00:00
// 0001-01-01 and 10000-01-01: the days the runtime can decompose lie in between.
constexpr TDateTime firstDecomposableDay = -693593.0;
constexpr TDateTime endOfDecomposableDays = 2958466.0;
constexpr std::int64_t msPerDay = 86400000;

// Day number of a date value: its integer part (the sign rule keeps the time out
// of it). Non-finite and absurdly large values saturate instead of overflowing.
std::int64_t dayNumber(TDateTime x);
// Milliseconds since midnight of a date value, 0..86399999.
std::int64_t timeOfDayMs(TDateTime x);
// Day number and time of day joined by the sign rule: d - t for a negative day.
TDateTime joinDayAndTime(std::int64_t day, std::int64_t ms);
// A number that orders date values by time: the day plus the time of day, also
// for negative values (where -1.25 comes after -1.0).
double timeOrder(TDateTime x);
// The same time of day, `days` days later.
TDateTime shiftDays(TDateTime x, std::int64_t days);

// Day number of any proleptic Gregorian year, month 1..12 and day; never fails.
std::int64_t gregorianDayNumber(std::int64_t year, int month, int day);
// Year, month and day of a day number, for any day.
void gregorianFromDayNumber(std::int64_t day, std::int64_t& year, int& month, int& dayOfMonth);

// The runtime's conversions: years 1..9999 and real dates only; encodeDate and
// encodeTime raise EConvertError where the try forms answer false.
bool tryEncodeDate(int year, int month, int day, TDateTime& result);
TDateTime encodeDate(int year, int month, int day);
bool tryEncodeTime(int hours, int minutes, int seconds, int ms, std::int64_t& result);
std::int64_t encodeTime(int hours, int minutes, int seconds, int ms);
// Year, month and day of x; 0, 0, 0 before 0001-01-01.
void decodeDate(TDateTime x, int& year, int& month, int& day);
void decodeTime(TDateTime x, int& hours, int& minutes, int& seconds, int& ms);
// 0 Sunday .. 6 Saturday.
int dayOfWeekIndex(TDateTime x);

} // namespace dates
