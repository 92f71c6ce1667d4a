// The runtime's date and time format settings: what the format controller and
// the date text code read instead of the raw locale. Built from the current
// platform locale at first use and rebuilt at the next use after another locale
// is made current, while the update switch is on (era-rewritten date patterns, time formats built
// from the hour style, single separator characters, defaults where the locale gives nothing).
// Covered by tests/dates/fmt_settings_test.cpp.
#pragma once

#include "platform/locale.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

struct FormatSettings {
    QString shortDateFormat = QStringLiteral("m/d/yy");
    QString longDateFormat = QStringLiteral("mmmm d, yyyy");
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString timeAMString = QStringLiteral("am");
    QString timePMString = QStringLiteral("pm");
    QString shortTimeFormat = QStringLiteral("h:mm AMPM");
    QString longTimeFormat = QStringLiteral("h:mm:ss AMPM");
    std::array<QString, 12> shortMonthNames;
    std::array<QString, 12> longMonthNames;
    std::array<QString, 7> shortDayNames; // Sunday at index 0
    std::array<QString, 7> longDayNames;

    static FormatSettings fromLocale(const platform::LocaleSettings& locale);

    // The era rewriting of a date pattern. Calendars 3, 4 and 5 count years in
    // eras: "gg" -> "ggg", "yyyy" -> "eeee", "yy" -> "ee", other "y" -> "e".
    // Chinese, Japanese and Korean patterns of other calendars lose every "g".
    // Letters match in either case; quoted text is left alone.
    static QString eraRewritten(const QString& pattern, int calendarType, const QString& language);
};

// The runtime settings, read from platform::currentLocale() at the first call
// and again whenever another locale has been made current since the last read
// and updateFormatSettings() is on.
const FormatSettings& formatSettings();
// Reads them again from platform::currentLocale(), whatever the switch says.
void readFormatSettings();
// Raised by every read: the format controller re-derives its masks when it
// moved.
std::uint64_t formatSettingsGeneration();

// The application's switch that lets a regional-settings change re-read the
// runtime settings; on by default.
bool updateFormatSettings();
void setUpdateFormatSettings(bool on);
