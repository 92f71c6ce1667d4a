// ICU readings of a locale and the holder of the process-wide locale.
// Covered by tests/platform/locale_*.cpp.
#include "platform/locale.h"

#include "platform/clock.h"
#include "platform/inputtext.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace platform {
namespace {

LocaleSettings& current() {
    static LocaleSettings settings;
    return settings;
}

bool isNoBreakSpace(QChar c) {
    return c.unicode() == 0x00A0 || c.unicode() == 0x202F;
}

QString withoutBidiMarks(QString s) {
    s.removeIf(isBidiMark);
    return s;
}

QString toQString(const icu::UnicodeString& u) {
    return withoutBidiMarks(
        QString(reinterpret_cast<const QChar*>(u.getBuffer()), qsizetype(u.length())));
}

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// The platform identifier of an ICU calendar type name; anything without one is
// read as Gregorian.
int calendarTypeOf(const std::string& icuType) {
    if (icuType == "japanese")
        return CAL_JAPAN;
    if (icuType == "roc")
        return CAL_TAIWAN;
    if (icuType == "dangi")
        return CAL_KOREA;
    if (icuType.rfind("islamic", 0) == 0)
        return CAL_HIJRI;
    if (icuType == "buddhist")
        return CAL_THAI;
    if (icuType == "hebrew")
        return CAL_HEBREW;
    return CAL_GREGORIAN;
}

std::unique_ptr<icu::SimpleDateFormat> toSimple(icu::DateFormat* format) {
    std::unique_ptr<icu::DateFormat> owned(format);
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(owned.get())) {
        owned.release();
        return std::unique_ptr<icu::SimpleDateFormat>(simple);
    }
    return nullptr;
}

QString cldrPatternOf(const icu::SimpleDateFormat* format) {
    if (!format)
        return {};
    icu::UnicodeString pattern;
    format->toPattern(pattern);
    return toQString(pattern);
}

// The run of an unquoted CLDR pattern letter out of `letters`, first in the
// pattern: its letter and length; a null letter when there is none.
struct PatternField {
    QChar letter;
    int length = 0;
    qsizetype position = -1;
};

PatternField firstField(const QString& cldr, QStringView letters) {
    bool quoted = false;
    for (qsizetype i = 0; i < cldr.size(); ++i) {
        const QChar c = cldr[i];
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && letters.contains(c)) {
            qsizetype j = i;
            while (j < cldr.size() && cldr[j] == c)
                ++j;
            return {c, int(j - i), i};
        }
    }
    return {};
}

// The separator a Windows-style pattern writes after its first field of the
// given letters (d/M/y for a date, h/H for a time), up to the next field: the
// first punctuation character there, else a space when only spaces and letters
// separate them, else the first character written.
QString separatorAfterFirstField(const QString& pattern, QStringView fieldLetters,
                                 const QString& fallback) {
    qsizetype i = 0;
    bool quoted = false;
    while (i < pattern.size() && (quoted || !fieldLetters.contains(pattern[i]))) {
        if (pattern[i] == u'\'')
            quoted = !quoted;
        ++i;
    }
    if (i == pattern.size())
        return fallback;
    const QChar field = pattern[i];
    while (i < pattern.size() && pattern[i] == field)
        ++i;
    QString between;
    quoted = false;
    for (; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            if (quoted && i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                between += c;
                ++i;
                continue;
            }
            quoted = !quoted;
            continue;
        }
        if (!quoted && isAsciiLetter(c))
            break;
        between += c;
    }
    for (QChar c : between)
        if (!c.isLetter() && !c.isSpace())
            return QString(c);
    const QString trimmed = between.trimmed();
    if (trimmed.size() < between.size())
        return QStringLiteral(" ");
    if (!trimmed.isEmpty())
        return trimmed.left(1);
    return fallback;
}

// Proleptic Gregorian day number from 1970-01-01 (Howard Hinnant's days_from_civil).
long long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;                                  // [0, 399]
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1; // [0, 365]
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;          // [0, 146096]
    return era * 146097 + doe - 719468;
}

// Noon UTC of today's local date, so that no time zone moves it to another day.
UDate todayNoon() {
    const LocalDateTime t = now();
    return (double(daysFromCivil(t.year, t.month, t.day)) + 0.5) * U_MILLIS_PER_DAY;
}

// ICU reads a two-digit year into the hundred years that start 80 years before
// today in the calendar's own years, so the last year of the window is that
// start + 99.
std::optional<int> twoDigitYearWindowEnd(const char* icuCalendar, UDate today) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale("und");
    locale.setKeywordValue("calendar", icuCalendar, status);
    std::unique_ptr<icu::Calendar> cal(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
    if (U_FAILURE(status) || !cal)
        return std::nullopt;
    cal->setTime(today, status);
    cal->add(UCAL_YEAR, -80, status);
    const int start = cal->get(UCAL_YEAR, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return start + 99;
}

// The Gregorian year holding the last day of year 1 of an era of the calendar.
std::optional<int> eraYearOneOf(const icu::Calendar& calendar, int32_t era) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(calendar.clone());
    cal->setTimeZone(*icu::TimeZone::getGMT());
    cal->clear();
    cal->set(UCAL_ERA, era);
    cal->set(UCAL_YEAR, 1);
    cal->set(UCAL_DAY_OF_YEAR, 1);
    cal->add(UCAL_YEAR, 1, status);
    cal->add(UCAL_DATE, -1, status);
    const UDate lastDay = cal->getTime(status);
    icu::GregorianCalendar gregorian(*icu::TimeZone::getGMT(), status);
    // Proleptic Gregorian, like the date values.
    gregorian.setGregorianChange(-std::numeric_limits<double>::max(), status);
    gregorian.setTime(lastDay, status);
    const int32_t year = gregorian.get(UCAL_EXTENDED_YEAR, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return year;
}

template <std::size_t N>
void copyNames(std::array<QString, N>& target, const icu::UnicodeString* names, int32_t count,
               int32_t first = 0) {
    for (std::size_t i = 0; i < N; ++i)
        if (int32_t(i) + first < count)
            target[i] = toQString(names[int32_t(i) + first]);
}

} // namespace

QString LocaleSettings::patternFromCldr(const QString& cldr) {
    QString out;
    qsizetype i = 0;
    const qsizetype n = cldr.size();
    while (i < n) {
        const QChar c = cldr[i];
        if (isBidiMark(c)) {
            ++i;
            continue;
        }
        if (c == u'\'') {
            if (i + 1 < n && cldr[i + 1] == u'\'') {
                out += QStringLiteral("''");
                i += 2;
                continue;
            }
            // Quoted literal; '' inside it is an apostrophe, which Windows-style
            // patterns write the same way.
            out += u'\'';
            ++i;
            while (i < n) {
                if (cldr[i] == u'\'') {
                    if (i + 1 < n && cldr[i + 1] == u'\'') {
                        out += QStringLiteral("''");
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (!isBidiMark(cldr[i]))
                    out += isNoBreakSpace(cldr[i]) ? QChar(u' ') : cldr[i];
                ++i;
            }
            out += u'\'';
            continue;
        }
        if (!isAsciiLetter(c)) {
            out += isNoBreakSpace(c) ? QChar(u' ') : c;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && cldr[j] == c)
            ++j;
        const int run = int(j - i);
        i = j;
        auto repeat = [&](char letter, int count) { out += QString(count, QChar(letter)); };
        switch (c.unicode()) {
        case 'G':
            out += run == 4 ? QStringLiteral("gg") : QStringLiteral("g");
            break;
        case 'y':
        case 'Y':
        case 'u':
        case 'r':
        case 'U':
            out += run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case 'M':
        case 'L':
            repeat('M', run == 5 ? 3 : qMin(run, 4));
            break;
        case 'd':
            repeat('d', qMin(run, 2));
            break;
        case 'E':
            out += run == 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
            break;
        case 'c':
        case 'e':
            // One or two letters are the numeric local weekday, which has no
            // Windows-style counterpart.
            if (run >= 3)
                out += run == 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
            break;
        case 'a':
        case 'b':
        case 'B':
            out += QStringLiteral("tt");
            break;
        case 'h':
        case 'K':
            repeat('h', qMin(run, 2));
            break;
        case 'H':
        case 'k':
            repeat('H', qMin(run, 2));
            break;
        case 'm':
            repeat('m', qMin(run, 2));
            break;
        case 's':
            repeat('s', qMin(run, 2));
            break;
        case 'S':
            repeat('z', qMin(run, 3));
            break;
        default:
            // Time zones, quarters, weeks, day of year and the like have no
            // Windows-style letter; they are left out.
            break;
        }
    }
    return out.trimmed();
}

QString LocaleSettings::localeNameFromEnvironment(const char* lcAll, const char* lcTime,
                                                  const char* lang) {
    auto set = [](const char* v) { return v != nullptr && *v != '\0'; };
    const char* raw = set(lcAll) ? lcAll : set(lcTime) ? lcTime : set(lang) ? lang : nullptr;
    const QString posix = QStringLiteral("en_US_POSIX");
    if (!raw)
        return posix;
    QString name = QString::fromUtf8(raw).trimmed();
    QString modifier;
    if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
        modifier = name.mid(at + 1);
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return posix;
    if (modifier.contains(u'='))
        name += u'@' + modifier;
    return name;
}

LocaleSettings LocaleSettings::fromIcu(const QString& icuLocaleId) {
    LocaleSettings r;
    r.name = icuLocaleId;
    const icu::Locale requested(icuLocaleId.toUtf8().constData());
    if (requested.isBogus())
        return r;
    if (*requested.getLanguage() != '\0')
        r.language = QString::fromLatin1(requested.getLanguage());

    // The calendar: the id's keyword, else the CLDR preference of the region.
    UErrorCode status = U_ZERO_ERROR;
    std::string calendarName = "gregorian";
    {
        std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(requested, status));
        if (U_SUCCESS(status) && cal)
            calendarName = cal->getType();
    }
    r.calendarType = calendarTypeOf(calendarName);
    if (r.calendarType == CAL_GREGORIAN && calendarName != "iso8601")
        calendarName = "gregorian"; // keep patterns and names in line with the type
    icu::Locale locale(requested);
    status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", calendarName.c_str(), status);

    status = U_ZERO_ERROR;
    if (std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(locale, status));
        U_SUCCESS(status) && cal) {
        // ICU numbers Sunday 1 .. Saturday 7; the platform Monday 0 .. Sunday 6.
        const int icuDay = cal->getFirstDayOfWeek(status);
        if (U_SUCCESS(status))
            r.firstDayOfWeek = (icuDay + 5) % 7;
        const int minDays = cal->getMinimalDaysInFirstWeek();
        r.firstWeekOfYear = minDays <= 1 ? 0 : minDays >= 7 ? 1 : 2;
    }

    auto shortDate = toSimple(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    auto longDate = toSimple(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, locale));
    auto shortTime = toSimple(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    // The medium time style is the one with seconds and without a time zone.
    auto longTime = toSimple(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));

    const QString cldrShortDate = cldrPatternOf(shortDate.get());
    const QString cldrShortTime = cldrPatternOf(shortTime.get());
    if (!cldrShortDate.isEmpty()) {
        r.shortDatePattern = patternFromCldr(cldrShortDate);
        r.dateSeparator = separatorAfterFirstField(r.shortDatePattern, u"dMy", r.dateSeparator);
    }
    if (const QString p = cldrPatternOf(longDate.get()); !p.isEmpty())
        r.longDatePattern = patternFromCldr(p);
    if (!cldrShortTime.isEmpty()) {
        r.shortTimePattern = patternFromCldr(cldrShortTime);
        r.timeSeparator = separatorAfterFirstField(r.shortTimePattern, u"hH", r.timeSeparator);
        const PatternField hour = firstField(cldrShortTime, u"hHkK");
        if (!hour.letter.isNull()) {
            r.hourLeadingZero = hour.length >= 2;
            r.hour24 = hour.letter == u'H' || hour.letter == u'k';
            const PatternField marker = firstField(cldrShortTime, u"abB");
            r.ampmPrecedesTime =
                !r.hour24 && !marker.letter.isNull() && marker.position < hour.position;
        }
    }
    if (const QString p = cldrPatternOf(longTime.get()); !p.isEmpty())
        r.longTimePattern = patternFromCldr(p);

    status = U_ZERO_ERROR;
    if (std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        U_SUCCESS(status) && generator) {
        const icu::UnicodeString best = generator->getBestPattern(u"yMMMM", status);
        if (U_SUCCESS(status) && !best.isEmpty())
            r.yearMonthPattern = patternFromCldr(toQString(best));
    }

    status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols decimals(locale, status);
    if (U_SUCCESS(status)) {
        const QString sep =
            toQString(decimals.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        if (!sep.isEmpty())
            r.decimalSeparator = sep;
    }

    if (shortDate) {
        // The format's own symbols are those of its calendar (Hebrew months,
        // Japanese eras), unlike a DateFormatSymbols built from the locale alone.
        const icu::DateFormatSymbols* symbols = shortDate->getDateFormatSymbols();
        int32_t count = 0;
        const icu::UnicodeString* names = symbols->getAmPmStrings(count);
        if (count >= 2) {
            r.amDesignator = toQString(names[0]);
            r.pmDesignator = toQString(names[1]);
        }

        // Stand-alone names are the names of the months and days themselves
        // (Russian "январь", not the genitive "января" of "15 января").
        constexpr auto standAlone = icu::DateFormatSymbols::STANDALONE;
        const icu::UnicodeString* shortMonths =
            symbols->getMonths(count, standAlone, icu::DateFormatSymbols::ABBREVIATED);
        int32_t longCount = 0;
        const icu::UnicodeString* longMonths =
            symbols->getMonths(longCount, standAlone, icu::DateFormatSymbols::WIDE);
        if (r.calendarType == CAL_HEBREW && count >= 14 && longCount >= 14) {
            // ICU: 0..4 Tishri..Shevat, 5 Adar I, 6 Adar, 7..12 Nisan..Elul, 13 Adar II.
            static constexpr int common[12] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
            static constexpr int leap[13] = {0, 1, 2, 3, 4, 5, 13, 7, 8, 9, 10, 11, 12};
            for (int i = 0; i < 12; ++i) {
                r.shortMonthNames[i] = toQString(shortMonths[common[i]]);
                r.longMonthNames[i] = toQString(longMonths[common[i]]);
            }
            for (int i = 0; i < 13; ++i) {
                r.shortMonthNamesLeap[i] = toQString(shortMonths[leap[i]]);
                r.longMonthNamesLeap[i] = toQString(longMonths[leap[i]]);
            }
        } else {
            copyNames(r.shortMonthNames, shortMonths, count);
            copyNames(r.longMonthNames, longMonths, longCount);
            for (int i = 0; i < 12; ++i) {
                r.shortMonthNamesLeap[i] = r.shortMonthNames[i];
                r.longMonthNamesLeap[i] = r.longMonthNames[i];
            }
            r.shortMonthNamesLeap[12].clear();
            r.longMonthNamesLeap[12].clear();
        }

        // ICU's weekday arrays start with an unused entry, then Sunday.
        names = symbols->getWeekdays(count, standAlone, icu::DateFormatSymbols::ABBREVIATED);
        copyNames(r.shortDayNames, names, count, 1);
        names = symbols->getWeekdays(count, standAlone, icu::DateFormatSymbols::WIDE);
        copyNames(r.longDayNames, names, count, 1);
        names = symbols->getWeekdays(count, standAlone, icu::DateFormatSymbols::SHORT);
        copyNames(r.shortestDayNames, names, count, 1);

        const PatternField era = firstField(cldrShortDate, u"G");
        const icu::UnicodeString* eras = era.length == 4   ? symbols->getEraNames(count)
                                         : era.length == 5 ? symbols->getNarrowEras(count)
                                                           : symbols->getEras(count);
        int32_t firstEra = 0;
        if (r.calendarType == CAL_JAPAN) {
            // The platform's Japanese calendar knows the eras from Meiji (1868) on.
            status = U_ZERO_ERROR;
            std::unique_ptr<icu::Calendar> cal(shortDate->getCalendar()->clone());
            cal->setTime((double(daysFromCivil(1873, 1, 1)) + 0.5) * U_MILLIS_PER_DAY, status);
            const int32_t meiji = cal->get(UCAL_ERA, status);
            if (U_SUCCESS(status) && meiji >= 0 && meiji < count)
                firstEra = meiji;
        }
        if (count > 0) {
            r.eraNames.clear();
            r.eraYearOffsets.clear();
            for (int32_t i = firstEra; i < count; ++i) {
                r.eraNames << toQString(eras[i]);
                r.eraYearOffsets << eraYearOneOf(*shortDate->getCalendar(), i).value_or(0);
            }
        }
    }

    const UDate today = todayNoon();
    const std::string hijri =
        r.calendarType == CAL_HIJRI ? calendarName : std::string("islamic-umalqura");
    r.twoDigitYearMax.clear();
    const std::pair<int, const char*> windows[] = {{CAL_GREGORIAN, "gregorian"},
                                                   {CAL_GREGORIAN_US, "gregorian"},
                                                   {CAL_HIJRI, hijri.c_str()},
                                                   {CAL_THAI, "buddhist"},
                                                   {CAL_HEBREW, "hebrew"}};
    for (const auto& [type, icuName] : windows)
        if (const auto end = twoDigitYearWindowEnd(icuName, today))
            r.twoDigitYearMax[type] = *end;
    // Era calendars count years within an era; two digits are the whole year.
    r.twoDigitYearMax[CAL_JAPAN] = 99;
    r.twoDigitYearMax[CAL_TAIWAN] = 99;
    r.twoDigitYearMax[CAL_KOREA] = 99;
    return r;
}

const LocaleSettings& currentLocale() {
    return current();
}

void setCurrentLocale(const LocaleSettings& settings) {
    current() = settings;
}

} // namespace platform
