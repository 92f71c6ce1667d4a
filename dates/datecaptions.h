// The captions of the drop-down calendar: month names, the month-and-year title,
// the year, the weekday letters of the header and the day numbers, in the
// calendar of a table and the locale's names, numbers in the digits of the
// locale's own formatter (Arabic-Indic in ar_EG). No caption is ever an error: a
// failed formatting falls back to the runtime's names or plain numbers.
// Covered by tests/dates/text_captions_test.cpp.
#pragma once

#include "dates/calendartable.h"

#include <QString>

// Character set identifiers of the weekday letter's interface; the text is
// Unicode, so the letter does not depend on them.
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int GB2312_CHARSET = 134;
inline constexpr int CHINESEBIG5_CHARSET = 136;
inline constexpr int ARABIC_CHARSET = 178;

// The long name of x's month in the table's calendar.
QString MonthNameText(const TcxCustomCalendarTable& table, TDateTime x);
// The long name of a month of the table's calendar; "" when it does not exist.
QString MonthNameOf(int year, int month, const TcxCustomCalendarTable& table);
// The calendar title "March 2008" in the locale's year-month pattern; the
// locale's calendar when no table is given.
QString MonthYearText(const TcxCustomCalendarTable* table, TDateTime x);
// The year of x in the table's calendar.
QString YearText(const TcxCustomCalendarTable* table, TDateTime x);
// The letter that heads a weekday's column, index 1 Monday .. 7 Sunday: the
// first grapheme of the locale's narrow (shortest) name, else of a wider name
// when the narrow one starts with a digit; "" outside 1..7.
QString WeekDayLetter(int index, int charset);
// The day of the month of x in the locale's calendar.
QString DayNumberText(TDateTime x);
