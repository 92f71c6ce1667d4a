// Text to date in the locale's own calendar when that is not Gregorian
// (Japanese, Taiwan, Korean, Hijri, Thai, Hebrew): an optional era name, three
// tokens in the order of the locale's short date pattern, month names of two
// words, the table's day, month and year parsing, and a time after the date.
// A day the locale calendar's table cannot hold (before Meiji, after the last
// Hebrew year of the table) is written as its Gregorian date in ISO 8601 form
// ("1850-01-01"), which the calendar parse reads back.
// Covered by tests/dates/text_calendar_parse_test.cpp and fmt_every_locale_test.cpp.
#pragma once

#include "dates/datevalue.h"

#include <QString>

namespace dates {

// Raises EConvertError for a text that is no date of the locale's calendar and
// no Gregorian date in the form of gregorianFallbackText.
TDateTime calendarTextToDate(const QString& text);

// "yyyy-mm-dd" of x's Gregorian date, and its time of day in the runtime's long
// time format after a space when it has one; "" outside years 1..9999.
QString gregorianFallbackText(TDateTime x);

} // namespace dates
