// Creation of calendar tables by platform calendar identifier or from the current
// locale, and the Gregorian test. Covered by tests/dates/cal_factory.cpp.
#pragma once

#include "dates/calendartable.h"

#include <memory>

// 1, 2, 9..12 Gregorian (with that subtype), 3 Japanese, 4 Taiwan, 5 Korean,
// 6 Hijri, 7 Thai, 8 Hebrew; anything else Gregorian with subtype 1.
std::unique_ptr<TcxCustomCalendarTable> CreateCalendarTable(int calendarId);
// The table of the current locale's calendar type, read on every call.
std::unique_ptr<TcxCustomCalendarTable> CreateLocaleCalendarTable();
// Whether the table (the locale's table when none is given) is a Gregorian variant.
bool IsGregorianCalendar(const TcxCustomCalendarTable* table = nullptr);
