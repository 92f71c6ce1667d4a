// Pieces of the day, month and year parsing of the calendar tables: integer
// reading, the locale's month names and two-digit-year window, and Hebrew
// numerals. Covered by tests/dates/cal_parse.cpp.
#pragma once

#include <QString>

class TcxCustomCalendarTable;

namespace dates {

// The text as a decimal integer (surrounding blanks and a sign allowed); anything
// else raises EConvertError.
int parseInteger(const QString& text);

// 1..12 when the text is the locale's long or short name of that month (case
// ignored), else 0.
int localeMonthIndex(const QString& text);

// The last year of the locale's two-digit-year window for a calendar; 2029 when
// the locale has none.
int twoDigitYearMax(int calendarId);

// Sum of the numeral values of the Hebrew letters in the text (final forms count
// as their letters); every other character counts 0.
int hebrewNumeralValue(const QString& text);
// A number 1..999 in Hebrew letters as dates print it: geresh after one letter,
// gershayim before the last of several, 15 and 16 as tet-vav and tet-zayin.
QString hebrewNumeralText(int value);

// The name of a month of the table's calendar in that year, "" when the month is
// out of range or the locale has no names for that calendar.
QString calendarMonthName(const TcxCustomCalendarTable& table, int year, int month);

} // namespace dates
