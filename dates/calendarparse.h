// Text to date in the locale's own calendar when that is not Gregorian
// (Japanese, Taiwan, Korean, Hijri, Thai, Hebrew): an optional era name, three
// tokens in the order of the locale's short date pattern, month names of two
// words, the table's day, month and year parsing, and a time after the date.
// Covered by tests/dates/text_calendar_parse_test.cpp.
#pragma once

#include "dates/datevalue.h"

#include <QString>

namespace dates {

// Raises EConvertError for a text that is no date of the locale's calendar.
TDateTime calendarTextToDate(const QString& text);

} // namespace dates
