// ICU readings of a locale and the holder of the process-wide locale.
// Covered by tests/platform/locale_*.cpp.
#include "platform/locale.h"

#include "civil/civildays.h"
#include "platform/clock.h"
#include "platform/inputtext.h"
#include "platform/patterntokens.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace platform {
namespace {

struct Current {
    LocaleSettings settings;
    std::uint64_t generation = 0;
};

Current& current() {
    // Set and read on the user-interface thread only (the transfer's worker
    // never formats dates).
    static Current c;
    return c;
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

// The first field of a pattern whose letter is one of `letters`: its letter,
// length and token index; a null letter when there is none.
struct PatternField {
    QChar letter;
    int length = 0;
    qsizetype position = -1;
};

PatternField firstField(const std::vector<PatternToken>& tokens, QStringView letters) {
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].field && letters.contains(tokens[i].letter))
            return {tokens[i].letter, tokens[i].length, qsizetype(i)};
    return {};
}

PatternField firstField(const QString& pattern, QStringView letters) {
    return firstField(tokenizePattern(pattern), letters);
}

// The separator a Windows-style pattern writes after its first field of the
// given letters (d/M/y for a date, h/H for a time), up to the next field: the
// first punctuation character there, else a space when only spaces and letters
// separate them, else the first character written.
QString separatorAfterFirstField(const QString& pattern, QStringView fieldLetters,
                                 const QString& fallback) {
    const std::vector<PatternToken> tokens = tokenizePattern(pattern);
    const PatternField first = firstField(tokens, fieldLetters);
    if (first.letter.isNull())
        return fallback;
    QString between;
    for (std::size_t i = std::size_t(first.position) + 1; i < tokens.size() && !tokens[i].field;
         ++i)
        between += tokens[i].text;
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

// Noon UTC of today's local date, so that no time zone moves it to another day.
UDate todayNoon() {
    const LocalDateTime t = now();
    return (double(civil::daysFromCivil(t.year, t.month, t.day)) + 0.5) * U_MILLIS_PER_DAY;
}

// ICU reads a two-digit year into the hundred years that start 80 years before
// today in the calendar's own years, so the last year of the window is that
// start + 99.
std::optional<int> twoDigitYearWindowEnd(const char* icuCalendar, UDate today) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale("und");
    locale.setKeywordValue("calendar", icuCalendar, status);
    std::unique_ptr<icu::TimeZone> gmt(icu::TimeZone::getGMT()->clone());
    if (U_FAILURE(status) || !gmt)
        return std::nullopt;
    // The calendar adopts the zone, also when it fails.
    std::unique_ptr<icu::Calendar> cal(
        icu::Calendar::createInstance(gmt.release(), locale, status));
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
    if (!cal)
        return std::nullopt;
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

// The Windows-style letters of one CLDR field; empty for fields that have none
// (time zones, quarters, weeks, day of year and the like are left out).
QString windowsField(QChar letter, int run) {
    auto repeat = [](char c, int count) { return QString(count, QChar(c)); };
    switch (letter.unicode()) {
    case 'G':
        return run == 4 ? QStringLiteral("gg") : QStringLiteral("g");
    case 'y':
    case 'Y':
    case 'u':
    case 'r':
    case 'U':
        return run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'M':
    case 'L':
        return repeat('M', run == 5 ? 3 : qMin(run, 4));
    case 'd':
        return repeat('d', qMin(run, 2));
    case 'E':
        return run == 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
    case 'c':
    case 'e':
        // One or two letters are the numeric local weekday, which has no
        // Windows-style counterpart.
        if (run < 3)
            return {};
        return run == 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
    case 'a':
    case 'b':
    case 'B':
        return QStringLiteral("tt");
    case 'h':
    case 'K':
        return repeat('h', qMin(run, 2));
    case 'H':
    case 'k':
        return repeat('H', qMin(run, 2));
    case 'm':
        return repeat('m', qMin(run, 2));
    case 's':
        return repeat('s', qMin(run, 2));
    case 'S':
        return repeat('z', qMin(run, 3));
    default:
        return {};
    }
}

// Literal text of a CLDR pattern as a date field shows it: without bidi marks,
// no-break spaces as plain spaces.
QString plainLiteral(const QString& text) {
    QString out;
    for (QChar c : text)
        if (!isBidiMark(c))
            out += isNoBreakSpace(c) ? QChar(u' ') : c;
    return out;
}

// The calendar types ICU knows ("gregorian", "japanese", "islamic-civil", ...).
bool isIcuCalendarType(const QString& type) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> types(icu::Calendar::getKeywordValuesForLocale(
        "calendar", icu::Locale::getRoot(), false, status));
    if (U_FAILURE(status) || !types)
        return false;
    const std::string wanted = type.toStdString();
    while (const char* known = types->next(nullptr, status))
        if (U_SUCCESS(status) && wanted == known)
            return true;
    return false;
}

// The keywords of a locale modifier ("calendar=japanese;fw=mon") this program
// honours, as "key=value"; each other one is reported on stderr and left out.
QStringList honouredKeywords(const QString& modifier) {
    QStringList kept;
    for (const QString& entry : modifier.split(u';', Qt::SkipEmptyParts)) {
        const QString key = entry.section(u'=', 0, 0).trimmed().toLower();
        const QString value = entry.section(u'=', 1).trimmed().toLower();
        if (key == QLatin1String("calendar") && isIcuCalendarType(value)) {
            kept << key + u'=' + value;
            continue;
        }
        std::fprintf(stderr, "transTalvon: locale keyword \"%s\" ignored\n",
                     entry.toUtf8().constData());
    }
    return kept;
}

// The ICU calendar of a locale id: the id's keyword, else the CLDR preference of
// the region. A calendar without a platform identifier is read as Gregorian, so
// that its patterns and names match the type.
std::string calendarNameOf(const icu::Locale& requested) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(requested, status));
    const std::string name = U_SUCCESS(status) && cal ? cal->getType() : "gregorian";
    if (calendarTypeOf(name) == CAL_GREGORIAN && name != "iso8601")
        return "gregorian";
    return name;
}

void readWeekRules(const icu::Locale& locale, LocaleSettings& r) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(locale, status));
    if (U_FAILURE(status) || !cal)
        return;
    // ICU numbers Sunday 1 .. Saturday 7; the platform Monday 0 .. Sunday 6.
    const int icuDay = cal->getFirstDayOfWeek(status);
    if (U_SUCCESS(status))
        r.firstDayOfWeek = (icuDay + 5) % 7;
    const int minDays = cal->getMinimalDaysInFirstWeek();
    r.firstWeekOfYear = minDays <= 1 ? 0 : minDays >= 7 ? 1 : 2;
}

// The hour style of the short time pattern: leading zero, 24 hours, and whether
// the AM/PM marker comes first.
void readHourStyle(const QString& cldrShortTime, LocaleSettings& r) {
    const std::vector<PatternToken> tokens = tokenizePattern(cldrShortTime);
    const PatternField hour = firstField(tokens, u"hHkK");
    if (hour.letter.isNull())
        return;
    r.hourLeadingZero = hour.length >= 2;
    r.hour24 = hour.letter == u'H' || hour.letter == u'k';
    const PatternField marker = firstField(tokens, u"abB");
    r.ampmPrecedesTime = !r.hour24 && !marker.letter.isNull() && marker.position < hour.position;
}

// The date patterns carry four-digit years: a two-digit year field is widened
// (see DESIGN.md, "Four-digit years").
void readPatterns(const icu::Locale& locale, const QString& cldrShortDate, LocaleSettings& r) {
    if (!cldrShortDate.isEmpty()) {
        r.shortDatePattern =
            LocaleSettings::withFourDigitYears(LocaleSettings::patternFromCldr(cldrShortDate));
        r.dateSeparator = separatorAfterFirstField(r.shortDatePattern, u"dMy", r.dateSeparator);
    }
    auto longDate = toSimple(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, locale));
    if (const QString p = cldrPatternOf(longDate.get()); !p.isEmpty())
        r.longDatePattern = LocaleSettings::withFourDigitYears(LocaleSettings::patternFromCldr(p));

    auto shortTime = toSimple(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    if (const QString p = cldrPatternOf(shortTime.get()); !p.isEmpty()) {
        r.shortTimePattern = LocaleSettings::patternFromCldr(p);
        r.timeSeparator = separatorAfterFirstField(r.shortTimePattern, u"hH", r.timeSeparator);
        readHourStyle(p, r);
    }
    // The medium time style is the one with seconds and without a time zone.
    auto longTime = toSimple(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    if (const QString p = cldrPatternOf(longTime.get()); !p.isEmpty())
        r.longTimePattern = LocaleSettings::patternFromCldr(p);

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !generator)
        return;
    const icu::UnicodeString best = generator->getBestPattern(u"yMMMM", status);
    if (U_SUCCESS(status) && !best.isEmpty())
        r.yearMonthPattern =
            LocaleSettings::withFourDigitYears(LocaleSettings::patternFromCldr(toQString(best)));
}

void readNumberSymbols(const icu::Locale& locale, LocaleSettings& r) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols decimals(locale, status);
    if (U_FAILURE(status))
        return;
    const QString sep =
        toQString(decimals.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    if (!sep.isEmpty())
        r.decimalSeparator = sep;
    // Digits outside the basic plane (Chakma, Adlam) would not stand one for
    // one in place of ASCII digits: such a locale is shown with Latin ones.
    using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;
    const std::array<Symbol, 10> symbols = {
        icu::DecimalFormatSymbols::kZeroDigitSymbol,  icu::DecimalFormatSymbols::kOneDigitSymbol,
        icu::DecimalFormatSymbols::kTwoDigitSymbol,   icu::DecimalFormatSymbols::kThreeDigitSymbol,
        icu::DecimalFormatSymbols::kFourDigitSymbol,  icu::DecimalFormatSymbols::kFiveDigitSymbol,
        icu::DecimalFormatSymbols::kSixDigitSymbol,   icu::DecimalFormatSymbols::kSevenDigitSymbol,
        icu::DecimalFormatSymbols::kEightDigitSymbol, icu::DecimalFormatSymbols::kNineDigitSymbol};
    QString digits;
    for (std::size_t value = 0; value < symbols.size(); ++value) {
        const QString digit = toQString(decimals.getSymbol(symbols[value]));
        if (digit.size() != 1 || digit.at(0).digitValue() != int(value))
            return;
        digits.append(digit);
    }
    r.digits = digits;
}

void readDesignators(const icu::DateFormatSymbols& symbols, LocaleSettings& r) {
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getAmPmStrings(count);
    if (count >= 2) {
        r.amDesignator = toQString(names[0]);
        r.pmDesignator = toQString(names[1]);
    }
}

// Stand-alone names are the names of the months themselves (Russian "январь",
// not the genitive "января" of "15 января").
void readMonthNames(const icu::DateFormatSymbols& symbols, LocaleSettings& r) {
    constexpr auto standAlone = icu::DateFormatSymbols::STANDALONE;
    int32_t count = 0;
    const icu::UnicodeString* shortMonths =
        symbols.getMonths(count, standAlone, icu::DateFormatSymbols::ABBREVIATED);
    int32_t longCount = 0;
    const icu::UnicodeString* longMonths =
        symbols.getMonths(longCount, standAlone, icu::DateFormatSymbols::WIDE);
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
        return;
    }
    copyNames(r.shortMonthNames, shortMonths, count);
    copyNames(r.longMonthNames, longMonths, longCount);
    for (int i = 0; i < 12; ++i) {
        r.shortMonthNamesLeap[i] = r.shortMonthNames[i];
        r.longMonthNamesLeap[i] = r.longMonthNames[i];
    }
    r.shortMonthNamesLeap[12].clear();
    r.longMonthNamesLeap[12].clear();
}

void readDayNames(const icu::DateFormatSymbols& symbols, LocaleSettings& r) {
    constexpr auto standAlone = icu::DateFormatSymbols::STANDALONE;
    int32_t count = 0;
    // ICU's weekday arrays start with an unused entry, then Sunday.
    const icu::UnicodeString* names =
        symbols.getWeekdays(count, standAlone, icu::DateFormatSymbols::ABBREVIATED);
    copyNames(r.shortDayNames, names, count, 1);
    names = symbols.getWeekdays(count, standAlone, icu::DateFormatSymbols::WIDE);
    copyNames(r.longDayNames, names, count, 1);
    // The shortest names are CLDR's narrow ones ("L", "M", "M" .. "D" in ro_RO), the
    // letters native calendars head their columns with; the short ones ("Lu", or
    // digits with a letter in fa_IR) are no single letter.
    names = symbols.getWeekdays(count, standAlone, icu::DateFormatSymbols::NARROW);
    copyNames(r.shortestDayNames, names, count, 1);
}

// The index of the first era the locale lists: the platform's Japanese calendar
// knows the eras from Meiji (1868) on, every other calendar all of them.
int32_t firstListedEra(const icu::Calendar& calendar, int calendarType, int32_t count) {
    if (calendarType != CAL_JAPAN)
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(calendar.clone());
    if (!cal)
        return 0;
    cal->setTime((double(civil::daysFromCivil(1873, 1, 1)) + 0.5) * U_MILLIS_PER_DAY, status);
    const int32_t meiji = cal->get(UCAL_ERA, status);
    return U_SUCCESS(status) && meiji >= 0 && meiji < count ? meiji : 0;
}

// The era names in the width the short date pattern writes them (G..GGG
// abbreviated, GGGG wide, GGGGG narrow), with the Gregorian year of each era's
// year 1.
void readEras(const icu::DateFormatSymbols& symbols, const icu::Calendar& calendar,
              int eraFieldLength, LocaleSettings& r) {
    int32_t count = 0;
    const icu::UnicodeString* eras = eraFieldLength == 4   ? symbols.getEraNames(count)
                                     : eraFieldLength == 5 ? symbols.getNarrowEras(count)
                                                           : symbols.getEras(count);
    if (count <= 0 || !eras)
        return;
    r.eraNames.clear();
    r.eraYearOffsets.clear();
    for (int32_t i = firstListedEra(calendar, r.calendarType, count); i < count; ++i) {
        r.eraNames << toQString(eras[i]);
        r.eraYearOffsets << eraYearOneOf(calendar, i).value_or(0);
    }
}

void readTwoDigitYearWindows(const std::string& calendarName, LocaleSettings& r) {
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
}

} // namespace

QString LocaleSettings::patternFromCldr(const QString& cldr) {
    QString out;
    for (const PatternToken& token : tokenizePattern(cldr)) {
        if (token.field)
            out += windowsField(token.letter, token.length);
        else if (const QString text = plainLiteral(token.text); !text.isEmpty() || token.quoted)
            out += quotedPatternLiteral(text, token.quoted);
    }
    return out.trimmed();
}

QString LocaleSettings::withFourDigitYears(const QString& pattern) {
    QString out;
    for (const PatternToken& token : tokenizePattern(pattern)) {
        if (!token.field)
            out += quotedPatternLiteral(token.text, token.quoted);
        else if (token.letter == u'y' && token.length <= 2)
            out += QStringLiteral("yyyy");
        else
            out += QString(token.length, token.letter);
    }
    return out;
}

QString LocaleSettings::localeNameFromEnvironment(const char* lcAll, const char* lcTime,
                                                  const char* lang) {
    auto set = [](const char* v) { return v != nullptr && *v != '\0'; };
    const char* raw = set(lcAll) ? lcAll : set(lcTime) ? lcTime : set(lang) ? lang : nullptr;
    QString name = raw ? QString::fromUtf8(raw).trimmed() : QString();
    QString modifier;
    if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
        modifier = name.mid(at + 1);
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        name = QStringLiteral("en_US_POSIX");
    // A modifier without "=" is a POSIX one ("@euro", "@latin"), not ICU's.
    if (!modifier.contains(u'='))
        return name;
    const QStringList keywords = honouredKeywords(modifier);
    return keywords.isEmpty() ? name : name + u'@' + keywords.join(u';');
}

LocaleSettings LocaleSettings::fromIcu(const QString& icuLocaleId) {
    LocaleSettings r;
    r.name = icuLocaleId;
    const icu::Locale requested(icuLocaleId.toUtf8().constData());
    if (requested.isBogus())
        return r;
    if (*requested.getLanguage() != '\0')
        r.language = QString::fromLatin1(requested.getLanguage());

    const std::string calendarName = calendarNameOf(requested);
    icu::Locale locale(requested);
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", calendarName.c_str(), status);
    // Readings in a calendar other than the one named would not fit each other:
    // without the keyword, the defaults stay, as for a locale ICU cannot read.
    if (U_FAILURE(status) || locale.isBogus())
        return r;
    r.calendarType = calendarTypeOf(calendarName);

    readWeekRules(locale, r);
    auto shortDate = toSimple(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    const QString cldrShortDate = cldrPatternOf(shortDate.get());
    readPatterns(locale, cldrShortDate, r);
    readNumberSymbols(locale, r);
    r.rightToLeft = requested.isRightToLeft();
    // The format's own symbols are those of its calendar (Hebrew months,
    // Japanese eras), unlike a DateFormatSymbols built from the locale alone.
    const icu::DateFormatSymbols* symbols = shortDate ? shortDate->getDateFormatSymbols() : nullptr;
    const icu::Calendar* calendar = shortDate ? shortDate->getCalendar() : nullptr;
    if (symbols) {
        readDesignators(*symbols, r);
        readMonthNames(*symbols, r);
        readDayNames(*symbols, r);
        if (calendar)
            readEras(*symbols, *calendar, firstField(cldrShortDate, u"G").length, r);
    }
    readTwoDigitYearWindows(calendarName, r);
    return r;
}

const LocaleSettings& currentLocale() {
    return current().settings;
}

std::uint64_t currentLocaleGeneration() {
    return current().generation;
}

void setCurrentLocale(const LocaleSettings& settings) {
    current().settings = settings;
    ++current().generation;
}

} // namespace platform
