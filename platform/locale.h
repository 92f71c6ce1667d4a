// The locale readings that the date code uses: patterns, separators, names,
// week rules, calendar type and two-digit-year windows. Built from ICU for a
// named locale; the process-wide current value is injected, never read from the
// environment behind the caller's back. Covered by tests/platform (locale_*.cpp).
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>

namespace platform {

// Calendar identifiers as the calendar tables number them.
enum : int {
    CAL_GREGORIAN = 1,
    CAL_GREGORIAN_US = 2,
    CAL_JAPAN = 3,
    CAL_TAIWAN = 4,
    CAL_KOREA = 5,
    CAL_HIJRI = 6,
    CAL_THAI = 7,
    CAL_HEBREW = 8,
};

struct LocaleSettings {
    QString name = QStringLiteral("en_US_POSIX"); // ICU locale id the values came from
    QString language = QStringLiteral("en");      // primary language, ISO 639 code

    // Windows-style pattern letters (d, M, y, g, h, H, m, s, tt), quoting kept.
    QString shortDatePattern = QStringLiteral("M/d/yyyy");
    QString longDatePattern = QStringLiteral("dddd, MMMM d, yyyy");
    QString shortTimePattern = QStringLiteral("h:mm tt");
    QString longTimePattern = QStringLiteral("h:mm:ss tt");
    QString yearMonthPattern = QStringLiteral("MMMM yyyy");
    QString dateSeparator = QStringLiteral("/");
    QString timeSeparator = QStringLiteral(":");
    QString decimalSeparator = QStringLiteral(".");
    // The digits zero to nine as the locale's own number formatter writes them
    // (its default numbering system: Arabic-Indic for ar_EG, Latin for en_US),
    // one UTF-16 unit each.
    QString digits = QStringLiteral("0123456789");
    // The locale's script is written right to left (ar, fa, he, ur...).
    bool rightToLeft = false;
    QString amDesignator = QStringLiteral("AM");
    QString pmDesignator = QStringLiteral("PM");
    bool hourLeadingZero = false;
    bool hour24 = false;
    bool ampmPrecedesTime = false;

    // Stand-alone (nominative) names of the locale's calendar.
    std::array<QString, 12> shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<QString, 12> longMonthNames = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    // A Hebrew leap year has 13 months (Adar I and Adar II at 5 and 6); for every
    // other calendar these repeat the twelve names and leave index 12 empty.
    std::array<QString, 13> shortMonthNamesLeap = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                                   "Aug", "Sep", "Oct", "Nov", "Dec", ""};
    std::array<QString, 13> longMonthNamesLeap = {
        "January", "February",  "March",   "April",    "May",      "June", "July",
        "August",  "September", "October", "November", "December", ""};
    std::array<QString, 7> shortDayNames = {"Sun", "Mon", "Tue", "Wed",
                                            "Thu", "Fri", "Sat"}; // Sunday at index 0
    std::array<QString, 7> longDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    // Narrow names, one letter in most locales.
    std::array<QString, 7> shortestDayNames = {"S", "M", "T", "W", "T", "F", "S"};

    int firstDayOfWeek = 6;  // platform numbering: 0 Monday .. 6 Sunday
    int firstWeekOfYear = 0; // 0 week with Jan 1, 1 first full week, 2 first 4-day week
    int calendarType = CAL_GREGORIAN;
    std::map<int, int> twoDigitYearMax; // calendar type -> last year of the window
    // Eras of the locale's calendar, oldest first, in the form (narrow,
    // abbreviated or wide) that the short date pattern writes. The Japanese
    // calendar starts at Meiji.
    QStringList eraNames = {QStringLiteral("BC"), QStringLiteral("AD")};
    // For each entry of eraNames, the Gregorian year (astronomical, 0 = 1 BCE) in
    // which year 1 of that era falls; an era year y is Gregorian year offset + y - 1.
    // Missing entries read as 0, "no offset".
    QList<int> eraYearOffsets = {0, 1};

    // Reads every value above from ICU for the locale id (for example "ro_RO",
    // "ja_JP@calendar=japanese"). The calendar comes from the id's calendar
    // keyword or the locale's CLDR default; a calendar without a platform
    // identifier is read as Gregorian. The two-digit-year windows follow ICU's
    // rule (80 years back, 20 ahead) from the date of platform::now(). Values ICU
    // cannot give keep the defaults above.
    static LocaleSettings fromIcu(const QString& icuLocaleId);

    // The locale id for the time settings: LC_ALL, else LC_TIME, else LANG (the
    // first one set and not empty), without its code set ("de_DE.UTF-8" ->
    // "de_DE"). "C", "POSIX" and nothing at all read as "en_US_POSIX". A POSIX
    // modifier ("@euro") is dropped. ICU keywords ("@calendar=japanese",
    // "ja_JP.UTF-8@calendar=japanese") are kept when this program honours them:
    // "calendar" with a calendar ICU knows. Every other keyword is left out with
    // a line on stderr naming it.
    static QString localeNameFromEnvironment(const char* lcAll, const char* lcTime,
                                             const char* lang);

    // Converts a CLDR date/time pattern into the pattern letters above:
    // y -> yyyy, yy kept, E -> ddd/dddd, a/b/B -> tt, K -> h, k -> H, G -> g/gg,
    // time zones and unsupported fields dropped, quoting kept, bidirectional
    // marks dropped, no-break spaces made plain spaces.
    static QString patternFromCldr(const QString& cldrPattern);

    // The pattern with every one- or two-letter year field widened to "yyyy";
    // everything else as written. The date patterns fromIcu reads are widened,
    // so that dates are shown, masked and typed with four-digit years.
    static QString withFourDigitYears(const QString& pattern);

    bool operator==(const LocaleSettings&) const = default;
};

// The process-wide locale. Starts as the defaults above until the program or a
// test sets it.
const LocaleSettings& currentLocale();
// Making a locale current is all a caller does: the readers that derive
// settings from it (the runtime format settings and the format controller of
// dates/) compare this count, raised by every setCurrentLocale, with the one
// they last read and re-read when it moved.
void setCurrentLocale(const LocaleSettings& settings);
std::uint64_t currentLocaleGeneration();

} // namespace platform
