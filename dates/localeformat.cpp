// The locale-pattern formatter. Covered by tests/dates/text_format_test.cpp.
#include "dates/localeformat.h"

#include "platform/locale.h"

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

std::optional<QString> formatLocalePattern(const QString& pattern, TDateTime x,
                                           const TcxCustomCalendarTable& table) {
    if (!table.DateInRange(x))
        return std::nullopt;
    const platform::LocaleSettings& locale = platform::currentLocale();
    const TcxEraDateTime r = table.Split(x);
    const int id = table.CalendarId();
    QString out;
    qsizetype i = 0;
    const qsizetype n = pattern.size();
    while (i < n) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            // Quoted text; two apostrophes stand for one, inside or outside.
            if (i + 1 < n && pattern[i + 1] == u'\'') {
                out += u'\'';
                i += 2;
                continue;
            }
            ++i;
            while (i < n) {
                if (pattern[i] == u'\'') {
                    if (i + 1 < n && pattern[i + 1] == u'\'') {
                        out += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern[i++];
            }
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern[i + run] == c)
            ++run;
        switch (c.unicode()) {
        case u'd':
            if (run <= 2) {
                out += run == 1 ? QString::number(r.Day) : padded(r.Day, 2);
            } else {
                const int weekday = table.DayOfWeekIndex(x);
                out += run == 3 ? locale.shortDayNames[size_t(weekday)]
                                : locale.longDayNames[size_t(weekday)];
            }
            break;
        case u'M':
            if (run <= 2) {
                out += run == 1 ? QString::number(r.Month) : padded(r.Month, 2);
            } else {
                const auto name = monthName(table, r, run >= 4);
                if (!name)
                    return std::nullopt;
                out += *name;
            }
            break;
        case u'y':
            if (run == 1)
                out += QString::number(countsEraYears(id) ? r.Year : r.Year % 100);
            else if (run == 2)
                out += padded(r.Year % 100, 2);
            else
                out += countsEraYears(id) ? QString::number(r.Year) : padded(r.Year, 4);
            break;
        case u'g': {
            const QString era = localeEraName(table, r);
            if (era.isEmpty())
                return std::nullopt;
            out += era;
            break;
        }
        case u'h': {
            const int hour = r.Hours % 12 == 0 ? 12 : r.Hours % 12;
            out += run == 1 ? QString::number(hour) : padded(hour, 2);
            break;
        }
        case u'H':
            out += run == 1 ? QString::number(r.Hours) : padded(r.Hours, 2);
            break;
        case u'm':
            out += run == 1 ? QString::number(r.Minutes) : padded(r.Minutes, 2);
            break;
        case u's':
            out += run == 1 ? QString::number(r.Seconds) : padded(r.Seconds, 2);
            break;
        case u't': {
            const QString& designator = r.Hours < 12 ? locale.amDesignator : locale.pmDesignator;
            out += run == 1 ? designator.left(1) : designator;
            break;
        }
        default:
            out += QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace dates
