// The locale-pattern formatter. Covered by tests/dates/text_format_test.cpp.
#include "dates/localeformat.h"

#include "platform/locale.h"
#include "platform/patterntokens.h"

namespace dates {
namespace {

bool isGregorianId(int id) {
    return id == 1 || id == 2 || (id >= 9 && id <= 12);
}

// The era tables (Japanese, Taiwan, Korean, Thai) keep the Gregorian months.
bool hasGregorianMonths(int id) {
    return id != platform::CAL_HIJRI && id != platform::CAL_HEBREW;
}

// Whether the locale's era names belong to the table's calendar.
bool sameCalendar(int localeCalendar, int tableCalendar) {
    return localeCalendar == tableCalendar ||
           (isGregorianId(localeCalendar) && isGregorianId(tableCalendar));
}

// Years counted within eras that restart: written without leading zeros.
bool countsEraYears(int id) {
    return id == platform::CAL_JAPAN || id == platform::CAL_TAIWAN;
}

QString padded(long long value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

// Years of calendars that count them within restarting eras are written without
// leading zeros; the others keep the pattern's width.
QString yearText(int calendarId, int year, int run) {
    if (run == 1)
        return QString::number(countsEraYears(calendarId) ? year : year % 100);
    if (run == 2)
        return padded(year % 100, 2);
    return countsEraYears(calendarId) ? QString::number(year) : padded(year, 4);
}

std::optional<QString> monthName(const TcxCustomCalendarTable& table, const TcxEraDateTime& r,
                                 bool longName) {
    const platform::LocaleSettings& locale = platform::currentLocale();
    const int id = table.CalendarId();
    if (hasGregorianMonths(id) && hasGregorianMonths(locale.calendarType)) {
        if (r.Month < 1 || r.Month > 12)
            return std::nullopt;
        const auto& names = longName ? locale.longMonthNames : locale.shortMonthNames;
        return names[size_t(r.Month - 1)];
    }
    if (id != locale.calendarType)
        return std::nullopt;
    const bool leap = table.MonthCount(r.Era, r.Year) == 13;
    const int last = leap ? 13 : 12;
    if (r.Month < 1 || r.Month > last)
        return std::nullopt;
    if (leap)
        return (longName ? locale.longMonthNamesLeap
                         : locale.shortMonthNamesLeap)[size_t(r.Month - 1)];
    return (longName ? locale.longMonthNames : locale.shortMonthNames)[size_t(r.Month - 1)];
}

} // namespace

QString localeEraName(const TcxCustomCalendarTable& table, const TcxEraDateTime& date) {
    const platform::LocaleSettings& locale = platform::currentLocale();
    if (!sameCalendar(locale.calendarType, table.CalendarId()) || locale.eraNames.isEmpty())
        return {};
    const int tableEras = table.Eras().Count();
    if (table.CalendarId() != platform::CAL_JAPAN || tableEras == 0)
        return locale.eraNames.last();
    const int index = date.Era >= 0 ? date.Era : tableEras - 1;
    return index < locale.eraNames.size() ? locale.eraNames[index] : QString();
}

namespace {

// The text of one field of a locale pattern; nothing when the locale has no
// name for it.
std::optional<QString> fieldText(const platform::PatternToken& field, TDateTime x,
                                 const TcxEraDateTime& r, const TcxCustomCalendarTable& table) {
    const platform::LocaleSettings& locale = platform::currentLocale();
    const int run = field.length;
    switch (field.letter.unicode()) {
    case u'd':
        if (run <= 2)
            return run == 1 ? QString::number(r.Day) : padded(r.Day, 2);
        return (run == 3 ? locale.shortDayNames
                         : locale.longDayNames)[size_t(table.DayOfWeekIndex(x))];
    case u'M':
        if (run <= 2)
            return run == 1 ? QString::number(r.Month) : padded(r.Month, 2);
        return monthName(table, r, run >= 4);
    case u'y':
        return yearText(table.CalendarId(), r.Year, run);
    case u'g': {
        const QString era = localeEraName(table, r);
        if (era.isEmpty())
            return std::nullopt;
        return era;
    }
    case u'h': {
        const int hour = r.Hours % 12 == 0 ? 12 : r.Hours % 12;
        return run == 1 ? QString::number(hour) : padded(hour, 2);
    }
    case u'H':
        return run == 1 ? QString::number(r.Hours) : padded(r.Hours, 2);
    case u'm':
        return run == 1 ? QString::number(r.Minutes) : padded(r.Minutes, 2);
    case u's':
        return run == 1 ? QString::number(r.Seconds) : padded(r.Seconds, 2);
    case u't': {
        const QString& designator = r.Hours < 12 ? locale.amDesignator : locale.pmDesignator;
        return run == 1 ? designator.left(1) : designator;
    }
    default:
        return QString(run, field.letter);
    }
}

} // namespace

std::optional<QString> formatLocalePattern(const QString& pattern, TDateTime x,
                                           const TcxCustomCalendarTable& table) {
    // Split clamps into the table's range (the Hebrew table does), so a day
    // outside it would be written as the first or last day of the table.
    const TDateTime day = DatePart(x);
    if (day < DatePart(table.FirstDate()) || day > DatePart(table.LastDate()) ||
        !table.DateInRange(x))
        return std::nullopt;
    const TcxEraDateTime r = table.Split(x);
    QString out;
    for (const platform::PatternToken& token : platform::tokenizePattern(pattern)) {
        if (!token.field) {
            out += token.text;
            continue;
        }
        const auto text = fieldText(token, x, r, table);
        if (!text)
            return std::nullopt;
        out += *text;
    }
    return out;
}

} // namespace dates
