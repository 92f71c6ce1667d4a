// The platform's lenient locale text-to-date conversion, written for this
// system: it reads the cleaned text of a date field (CleanDateText) with the
// current locale's conventions.
//  - Day, month and year in the order of the locale's short date pattern,
//    separated by blanks or punctuation; a first number of three or more digits
//    is a year ("2008 3 15" reads as year-month-day anywhere).
//  - The month as a number or as the locale's short or long name, case ignored,
//    a trailing dot optional ("févr", "févr."), also a name shortened to three or
//    more letters or inflected by up to two letters ("марта"). With a month name
//    the two numbers are day and year in the locale's order.
//  - Weekday names and the words the locale's date patterns write around the
//    fields ("年", "월", "г") are passed over.
//  - A time of day after the date: hour, minute and second apart by the time
//    separator (or simply by blanks), 24-hour, or 12-hour with the locale's AM/PM
//    designators or "AM"/"PM" before or after it.
//  - One- and two-digit years are widened by the locale's two-digit-year window.
// Anything else is a type mismatch, which the callers answer with the runtime's
// own readers. Covered by tests/dates/text_convert_test.cpp.
#pragma once

#include "dates/datevalue.h"

#include <QString>

namespace dates {

// False for a text it cannot read (the type mismatch); the result is then unset.
bool platformTextToDate(const QString& text, TDateTime& result);

} // namespace dates
