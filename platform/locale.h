// The locale readings that the date code uses: patterns, separators, names,
// week rules, calendar type and two-digit-year windows. Built from ICU for a
// named locale; the process-wide current value is injected, never read from the
// environment behind the caller's back. Covered by tests/platform.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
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
    QString amDesignator = QStringLiteral("AM");
    QString pmDesignator = QStringLiteral("PM");
    bool hourLeadingZero = false;
    bool hour24 = false;
    bool ampmPrecedesTime = false;

    std::array<QString, 12> shortMonthNames; // 1..12 at index 0..11
    std::array<QString, 12> longMonthNames;
    std::array<QString, 13> shortMonthNamesLeap; // Hebrew: 13 months in a leap year
    std::array<QString, 13> longMonthNamesLeap;
    std::array<QString, 7> shortDayNames; // Sunday at index 0
    std::array<QString, 7> longDayNames;
    std::array<QString, 7> shortestDayNames;

    int firstDayOfWeek = 6;  // platform numbering: 0 Monday .. 6 Sunday
    int firstWeekOfYear = 0; // 0 week with Jan 1, 1 first full week, 2 first 4-day week
    int calendarType = CAL_GREGORIAN;
    std::map<int, int> twoDigitYearMax; // calendar type -> last year of the window
    QStringList eraNames;               // of the locale's calendar, oldest first
};

// The process-wide locale. Starts as the defaults above until the program or a
// test sets it.
const LocaleSettings& currentLocale();
void setCurrentLocale(const LocaleSettings& settings);

} // namespace platform
