// The platform's date and time formatter: the locale's own patterns (the
// pattern letters of platform::LocaleSettings: d dd ddd dddd, M MM MMM MMMM,
// y yy yyyy, g gg, h hh H HH, m mm, s ss, t tt, quoted text) filled with the
// locale's names, designators and eras, the date counted in a calendar table.
// The names are those ICU gave the locale (platform/locale.h), so a fixed locale
// formats the same on every machine. Covered by tests/dates/text_format_test.cpp.
#pragma once

#include "dates/calendartable.h"

#include <QString>

#include <optional>

namespace dates {

// The text of x in the pattern. Nothing when x is outside the table's range or
// the pattern asks for a month or era name the locale has none of for the
// table's calendar.
std::optional<QString> formatLocalePattern(const QString& pattern, TDateTime x,
                                           const TcxCustomCalendarTable& table);

// The locale's name of the record's era, "" when the locale has none for it.
// The locale lists the Japanese eras from Meiji on, like the Japanese table;
// the one-era tables take the locale's newest era.
QString localeEraName(const TcxCustomCalendarTable& table, const TcxEraDateTime& date);

} // namespace dates
