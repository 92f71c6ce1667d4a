// Runtime format settings built from the platform locale. Covered by
// tests/dates/fmt_settings_test.cpp.
#include "dates/formatsettings.h"

#include <cstdint>
#include <optional>

namespace {

// Stays empty until the first read, so the settings are built only when formatSettings() or
// readFormatSettings() first runs.
struct Runtime {
    std::optional<FormatSettings> settings;
    std::uint64_t localeGeneration = 0; // of the platform locale last read
    std::uint64_t generation = 0;       // raised by every read
};

// The runtime settings and the update switch: user-interface thread only, as
// is every reader of the settings (the transfer's worker reads none).
Runtime& runtime() {
    static Runtime r;
    return r;
}

bool& updateSwitch() {
    static bool on = true;
    return on;
}

bool isQuote(QChar c) {
    return c == u'\'' || c == u'"';
}

// Copies a quoted section starting at i (the opening quote) and moves i past it.
void copyQuoted(const QString& in, qsizetype& i, QString& out) {
    // Either quote character opens a section that the same character closes; with no closing quote
    // the rest of the text is copied and i ends at in.size().
    const QChar quote = in[i];
    qsizetype end = in.indexOf(quote, i + 1);
    if (end < 0)
        end = in.size() - 1;
    out += in.mid(i, end - i + 1);
    i = end + 1;
}

qsizetype runLength(const QString& s, qsizetype i, char16_t lowerLetter) {
    // Counts letters equal to lowerLetter in either case from i, e.g. "YYyy-" from 0 gives 4.
    qsizetype j = i;
    while (j < s.size() && s[j].toLower() == QChar(lowerLetter))
        ++j;
    return j - i;
}

} // namespace

QString FormatSettings::eraRewritten(const QString& pattern, int calendarType,
                                     const QString& language) {
    const bool eraYears = calendarType == platform::CAL_JAPAN ||
                          calendarType == platform::CAL_TAIWAN ||
                          calendarType == platform::CAL_KOREA;
    const bool cjk = language == QLatin1String("zh") || language == QLatin1String("ja") ||
                     language == QLatin1String("ko");
    if (!eraYears && !cjk)
        return pattern;
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (isQuote(c)) {
            copyQuoted(pattern, i, out);
            continue;
        }
        const QChar lower = c.toLower();
        // A single g fails the run test and falls through to be copied as it stands.
        if (eraYears && lower == u'g' && runLength(pattern, i, u'g') >= 2) {
            out += QStringLiteral("ggg");
            i += 2;
        } else if (eraYears && lower == u'y') {
            // The longest form is tried first: "yyyy" gives "eeee", "yy" gives "ee" and a lone "y"
            // gives "e". A run of three takes the "ee" branch and then the lone-y branch, giving
            // "eee".
            const qsizetype run = runLength(pattern, i, u'y');
            if (run >= 4) {
                out += QStringLiteral("eeee");
                i += 4;
            } else if (run >= 2) {
                out += QStringLiteral("ee");
                i += 2;
            } else {
                out += u'e';
                i += 1;
            }
        } else if (!eraYears && lower == u'g') {
            // On other calendars each g is dropped for the three languages, e.g. "gg yyyy/M/d"
            // becomes " yyyy/M/d" and the final trim makes it "yyyy/M/d".
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    // A removed era name leaves the space that set it apart.
    return eraYears ? out : out.trimmed();
}

FormatSettings FormatSettings::fromLocale(const platform::LocaleSettings& locale) {
    FormatSettings s;
    // An empty locale entry leaves the struct's default in place.
    if (!locale.shortDatePattern.isEmpty())
        s.shortDateFormat =
            eraRewritten(locale.shortDatePattern, locale.calendarType, locale.language);
    if (!locale.longDatePattern.isEmpty())
        s.longDateFormat =
            eraRewritten(locale.longDatePattern, locale.calendarType, locale.language);
    // Only the first character of each separator is kept, e.g. ". " becomes '.'.
    if (!locale.dateSeparator.isEmpty())
        s.dateSeparator = locale.dateSeparator[0];
    if (!locale.timeSeparator.isEmpty())
        s.timeSeparator = locale.timeSeparator[0];
    if (!locale.amDesignator.isEmpty())
        s.timeAMString = locale.amDesignator;
    if (!locale.pmDesignator.isEmpty())
        s.timePMString = locale.pmDesignator;

    const QString hour = locale.hourLeadingZero ? QStringLiteral("hh") : QStringLiteral("h");
    QString prefix;
    QString postfix;
    // The time formats come from the hour style alone. A 12-hour locale with no leading zero and
    // AM/PM first gives "AMPM h:mm" and "AMPM h:mm:ss". A 24-hour locale with a leading zero gives
    // "hh:mm" and "hh:mm:ss".
    if (!locale.hour24) {
        if (locale.ampmPrecedesTime)
            prefix = QStringLiteral("AMPM ");
        else
            postfix = QStringLiteral(" AMPM");
    }
    s.shortTimeFormat = prefix + hour + QStringLiteral(":mm") + postfix;
    s.longTimeFormat = prefix + hour + QStringLiteral(":mm:ss") + postfix;

    s.shortMonthNames = locale.shortMonthNames;
    s.longMonthNames = locale.longMonthNames;
    s.shortDayNames = locale.shortDayNames;
    s.longDayNames = locale.longDayNames;
    return s;
}

const FormatSettings& formatSettings() {
    Runtime& r = runtime();
    // Reads on first use, or when the locale generation moved while the switch is on. With the
    // switch off, the old settings stay until readFormatSettings() is called.
    if (!r.settings ||
        (updateSwitch() && r.localeGeneration != platform::currentLocaleGeneration()))
        readFormatSettings();
    return *r.settings;
}

void readFormatSettings() {
    Runtime& r = runtime();
    r.settings = FormatSettings::fromLocale(platform::currentLocale());
    r.localeGeneration = platform::currentLocaleGeneration();
    // Every read raises the generation, even one that finds the same locale, so an explicit read
    // also makes the format controller re-derive.
    ++r.generation;
}

std::uint64_t formatSettingsGeneration() {
    // Runs any pending re-read first, so the returned generation already counts a locale change
    // that nothing had read yet.
    formatSettings();
    return runtime().generation;
}

bool updateFormatSettings() {
    return updateSwitch();
}

void setUpdateFormatSettings(bool on) {
    // A locale made current while the switch was on counts, even when nothing
    // has read the settings since.
    if (!on)
        formatSettings();
    updateSwitch() = on;
}
