// The runtime's own date text routines, driven by the runtime format settings
// (formatSettings()): the date-formatting pattern language of the edit text
// formats ("dd/mm/yyyy hh:nn:ss ampm"), the short-date parser, the time parser
// and the reading of a number as a date value. The date text conversions fall
// back on them. Covered by tests/dates/text_runtime_test.cpp and
// text_format_test.cpp.
#pragma once

#include "dates/datevalue.h"

#include <QString>

namespace dates {

// The text of x in the runtime pattern language: d dd ddd dddd ddddd dddddd,
// m mm mmm mmmm (minutes right after an hour), yy yyyy, e ee g gg, h hh (12-hour
// when the pattern holds an AM/PM specifier), n nn, s ss, z zzz, t tt, c,
// ampm am/pm a/p, "/" and ":" for the separators, text in single or double
// quotes. Letters match in either case; anything else is copied.
QString formatRuntime(const QString& pattern, TDateTime x);

// The runtime's short-date reading: two or three numbers separated by the
// runtime date separator, in the order of the runtime short date format (two
// numbers are a day and month of today's year); two-digit years by the
// locale's window. Raises EConvertError.
TDateTime runtimeStrToDate(const QString& text);

// The runtime's time reading: hour[:minute[:second[.millisecond]]] with the
// runtime time separator and an AM/PM designator (the runtime's or "AM"/"PM")
// before or after it. False when the text is no time.
bool tryRuntimeStrToTime(const QString& text, int& hours, int& minutes, int& seconds, int& ms);

// The text as a decimal floating-point number (sign, digits, the locale's
// decimal separator or ".", exponent), taken as a date value. Only finite
// values of days in years 1..9999 count; anything else raises EConvertError.
TDateTime runtimeStrToFloatDate(const QString& text);

// Widens a year written with one or two digits by the two-digit-year window of
// the Gregorian calendar.
int widenTwoDigitYear(int year);

} // namespace dates
