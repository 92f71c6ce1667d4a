// The runtime pattern formatter and the runtime's date, time and number
// readers. Covered by tests/dates/text_runtime_test.cpp.
#include "dates/runtimeformat.h"

#include "dates/calendars.h"
#include "dates/converterror.h"
#include "dates/dateparse.h"
#include "dates/formatsettings.h"
#include "dates/localeformat.h"
#include "platform/clock.h"
#include "platform/locale.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace dates {
namespace {

// Nested short/long formats ("ddddd" inside "c") cannot recurse further than this;
// a settings pattern naming itself would otherwise never end.
constexpr int maxNesting = 3;
// 0001-01-01 and 10000-01-01 as day numbers: the runtime's representable days.
constexpr double firstRuntimeDay = -693593.0;
constexpr double endOfRuntimeDays = 2958466.0;

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

char16_t upperAscii(QChar c) {
    const char16_t u = c.unicode();
    return u >= 'a' && u <= 'z' ? char16_t(u - 32) : u;
}

bool startsWithCaseless(const QString& text, qsizetype at, QLatin1StringView word) {
    return text.size() - at >= word.size() &&
           QStringView(text).mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

qsizetype runOf(const QString& text, qsizetype at) {
    const char16_t letter = upperAscii(text[at]);
    qsizetype j = at;
    while (j < text.size() && upperAscii(text[j]) == letter)
        ++j;
    return j - at;
}

QString padded(long long value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

// Whether the pattern, outside quoted text, holds "ampm", "am/pm" or "a/p".
bool hasAmPmSpecifier(const QString& pattern) {
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        if (upperAscii(c) == u'A' && (startsWithCaseless(pattern, i, QLatin1StringView("AM/PM")) ||
                                      startsWithCaseless(pattern, i, QLatin1StringView("A/P")) ||
                                      startsWithCaseless(pattern, i, QLatin1StringView("AMPM"))))
            return true;
    }
    return false;
}

QString nameAt(const std::array<QString, 12>& names, int month) {
    return month >= 1 && month <= 12 ? names[size_t(month - 1)] : QString();
}

class RuntimeFormatter {
public:
    explicit RuntimeFormatter(TDateTime x) : m_x(x) {
        decodeDate(x, m_year, m_month, m_day);
        decodeTime(x, m_hour, m_minute, m_second, m_ms);
    }

    void append(QString& out, const QString& pattern, int depth);

private:
    void appendEra(QString& out, qsizetype run) const;

    TDateTime m_x;
    int m_year = 0, m_month = 0, m_day = 0;
    int m_hour = 0, m_minute = 0, m_second = 0, m_ms = 0;
};

void RuntimeFormatter::appendEra(QString& out, qsizetype run) const {
    const auto table = CreateLocaleCalendarTable();
    if (!table->DateInRange(m_x))
        return;
    const TcxEraDateTime r = table->Split(m_x);
    if (run < 0) {
        const qsizetype digits = -run;
        out += digits >= 2 ? padded(r.Year, 2) : QString::number(r.Year);
        return;
    }
    out += localeEraName(*table, r);
}

void RuntimeFormatter::append(QString& out, const QString& pattern, int depth) {
    const FormatSettings& settings = formatSettings();
    const bool twelveHour = hasAmPmSpecifier(pattern);
    char16_t lastToken = u' ';
    qsizetype i = 0;
    const qsizetype n = pattern.size();
    while (i < n) {
        const QChar c = pattern[i];
        if (c == u'\'' || c == u'"') {
            qsizetype end = pattern.indexOf(c, i + 1);
            if (end < 0)
                end = n;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == u'/') {
            out += settings.dateSeparator;
            ++i;
            continue;
        }
        if (c == u':') {
            out += settings.timeSeparator;
            ++i;
            continue;
        }
        if (!isAsciiLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        char16_t token = upperAscii(c);
        if (token == u'M' && lastToken == u'H')
            token = u'N';
        lastToken = token;
        qsizetype run = runOf(pattern, i);
        switch (token) {
        case u'Y':
            out += run <= 2 ? padded(((m_year % 100) + 100) % 100, 2) : padded(m_year, 4);
            break;
        case u'G':
            appendEra(out, run);
            break;
        case u'E':
            appendEra(out, -run);
            break;
        case u'M':
            if (run == 1)
                out += QString::number(m_month);
            else if (run == 2)
                out += padded(m_month, 2);
            else if (run == 3)
                out += nameAt(settings.shortMonthNames, m_month);
            else
                out += nameAt(settings.longMonthNames, m_month);
            break;
        case u'D': {
            const int weekday = dayOfWeekIndex(m_x);
            if (run == 1)
                out += QString::number(m_day);
            else if (run == 2)
                out += padded(m_day, 2);
            else if (run == 3)
                out += settings.shortDayNames[size_t(weekday)];
            else if (run == 4)
                out += settings.longDayNames[size_t(weekday)];
            else if (depth < maxNesting)
                append(out, run == 5 ? settings.shortDateFormat : settings.longDateFormat,
                       depth + 1);
            break;
        }
        case u'H': {
            int hour = m_hour;
            if (twelveHour) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += run == 1 ? QString::number(hour) : padded(hour, 2);
            break;
        }
        case u'N':
            out += run == 1 ? QString::number(m_minute) : padded(m_minute, 2);
            break;
        case u'S':
            out += run == 1 ? QString::number(m_second) : padded(m_second, 2);
            break;
        case u'Z':
            out += run == 1 ? QString::number(m_ms) : padded(m_ms, 3);
            break;
        case u'T':
            if (depth < maxNesting)
                append(out, run == 1 ? settings.shortTimeFormat : settings.longTimeFormat,
                       depth + 1);
            break;
        case u'C':
            run = 1;
            if (depth < maxNesting) {
                append(out, settings.shortDateFormat, depth + 1);
                if (TimePart(m_x) != 0) {
                    out += u' ';
                    append(out, settings.longTimeFormat, depth + 1);
                }
            }
            break;
        case u'A':
            if (startsWithCaseless(pattern, i, QLatin1StringView("AM/PM"))) {
                out += m_hour >= 12 ? pattern.mid(i + 3, 2) : pattern.mid(i, 2);
                run = 5;
            } else if (startsWithCaseless(pattern, i, QLatin1StringView("A/P"))) {
                out += m_hour >= 12 ? pattern[i + 2] : pattern[i];
                run = 3;
            } else if (startsWithCaseless(pattern, i, QLatin1StringView("AMPM"))) {
                out += m_hour >= 12 ? settings.timePMString : settings.timeAMString;
                run = 4;
            } else if (run >= 3) {
                const int weekday = dayOfWeekIndex(m_x);
                out += run == 3 ? settings.shortDayNames[size_t(weekday)]
                                : settings.longDayNames[size_t(weekday)];
                run = qMin<qsizetype>(run, 4);
            } else {
                out += c;
                run = 1;
            }
            break;
        default:
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
}

// The order of day, month and year in a pattern: the first of e/y, m and d
// outside quoted text. 0 month-day-year, 1 day-month-year, 2 year-month-day.
int dateOrderOf(const QString& pattern) {
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        switch (upperAscii(c)) {
        case u'E':
        case u'Y':
            return 2;
        case u'M':
            return 0;
        case u'D':
            return 1;
        default:
            break;
        }
    }
    return 0;
}

// A text scanner in the manner of the runtime: blanks are skipped before each
// item, numbers are ASCII digits.
class Scanner {
public:
    explicit Scanner(const QString& text) : m_text(text) {}

    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
    }
    bool number(int& value, int& digits) {
        skipBlanks();
        value = 0;
        digits = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') {
            // More digits than any date or time field has: not a runtime date.
            if (digits == 9)
                return false;
            value = value * 10 + (m_text[m_pos].unicode() - u'0');
            ++digits;
            ++m_pos;
        }
        return digits > 0;
    }
    bool character(QChar c) {
        const qsizetype before = m_pos;
        skipBlanks();
        // A blank separator is the blanks just passed over.
        if (c == u' ')
            return m_pos > before;
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool word(const QString& w) {
        skipBlanks();
        if (w.isEmpty() || m_text.size() - m_pos < w.size() ||
            QStringView(m_text).mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        m_pos += w.size();
        return true;
    }
    bool atEnd() {
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

// 0 AM, 1 PM, -1 none.
int scanDesignator(Scanner& s) {
    const FormatSettings& settings = formatSettings();
    if (s.word(settings.timeAMString) || s.word(QStringLiteral("AM")))
        return 0;
    if (s.word(settings.timePMString) || s.word(QStringLiteral("PM")))
        return 1;
    return -1;
}

} // namespace

QString formatRuntime(const QString& pattern, TDateTime x) {
    QString out;
    RuntimeFormatter(x).append(out, pattern, 0);
    return out;
}

int widenTwoDigitYear(int year) {
    const int windowMax = twoDigitYearMax(platform::CAL_GREGORIAN); // e.g. 2027
    int widened = year + (windowMax / 100) * 100;
    if (windowMax % 100 < year)
        widened -= 100;
    return widened;
}

TDateTime runtimeStrToDate(const QString& text) {
    const FormatSettings& settings = formatSettings();
    const auto fail = [&text]() -> TDateTime {
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    };
    Scanner s(text);
    int n1, n2, n3 = 0, l1, l2, l3 = 0;
    if (!s.number(n1, l1) || !s.character(settings.dateSeparator) || !s.number(n2, l2))
        return fail();
    const int order = dateOrderOf(settings.shortDateFormat);
    int year, month, day;
    if (s.character(settings.dateSeparator)) {
        if (!s.number(n3, l3))
            return fail();
        switch (order) {
        case 1:
            day = n1, month = n2, year = n3;
            break;
        case 2:
            year = n1, month = n2, day = n3;
            if (l1 <= 2)
                year = widenTwoDigitYear(year);
            break;
        default:
            month = n1, day = n2, year = n3;
            break;
        }
        if (order != 2 && l3 <= 2)
            year = widenTwoDigitYear(year);
        // A closing separator, as "15.03.2008." may have.
        s.character(settings.dateSeparator);
    } else {
        year = platform::now().year;
        if (order == 1)
            day = n1, month = n2;
        else
            month = n1, day = n2;
    }
    TDateTime result;
    if (!s.atEnd() || !tryEncodeDate(year, month, day, result))
        return fail();
    return result;
}

bool tryRuntimeStrToTime(const QString& text, int& hours, int& minutes, int& seconds, int& ms) {
    const FormatSettings& settings = formatSettings();
    Scanner s(text);
    int digits;
    hours = minutes = seconds = ms = 0;
    int designator = scanDesignator(s);
    if (!s.number(hours, digits))
        return false;
    if (s.character(settings.timeSeparator)) {
        if (!s.number(minutes, digits))
            return false;
        if (s.character(settings.timeSeparator)) {
            if (!s.number(seconds, digits))
                return false;
            const QString& decimal = platform::currentLocale().decimalSeparator;
            if (s.character(decimal.isEmpty() ? QChar(u'.') : decimal[0]) && !s.number(ms, digits))
                return false;
        }
    } else if (designator < 0) {
        // A lone hour needs its designator after it: "3 PM".
        designator = scanDesignator(s);
        if (designator < 0)
            return false;
    }
    if (designator < 0)
        designator = scanDesignator(s);
    if (designator >= 0) {
        if (hours == 0 || hours > 12)
            return false;
        if (hours == 12)
            hours = 0;
        if (designator == 1)
            hours += 12;
    }
    std::int64_t unused;
    return s.atEnd() && tryEncodeTime(hours, minutes, seconds, ms, unused);
}

TDateTime runtimeStrToFloatDate(const QString& text) {
    const auto fail = [&text]() -> TDateTime {
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };
    const QString& localeDecimal = platform::currentLocale().decimalSeparator;
    const QChar decimal = localeDecimal.isEmpty() ? QChar(u'.') : localeDecimal[0];
    const QString trimmed = text.trimmed();
    // Rebuilt as plain ASCII in this grammar only:
    // [sign] digits [decimal digits] [e [sign] digits].
    std::string ascii;
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    auto digitsAt = [&](qsizetype& at) {
        const qsizetype start = at;
        while (at < n && trimmed[at] >= u'0' && trimmed[at] <= u'9')
            ascii += char(trimmed[at++].unicode());
        return at - start;
    };
    // from_chars takes a minus sign only.
    if (i < n && trimmed[i] == u'-')
        ascii += '-';
    if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        ++i;
    qsizetype mantissa = digitsAt(i);
    if (i < n && trimmed[i] == decimal) {
        ascii += '.';
        ++i;
        mantissa += digitsAt(i);
    }
    if (mantissa == 0)
        return fail();
    if (i < n && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-'))
            ascii += char(trimmed[i++].unicode());
        if (digitsAt(i) == 0)
            return fail();
    }
    if (i != n)
        return fail();
    double value = 0;
    // from_chars, unlike strtod, ignores the C library's numeric locale.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return fail();
    // Beyond the days the runtime can decompose, a number is no date value.
    if (!std::isfinite(value) || std::trunc(value) < firstRuntimeDay ||
        std::trunc(value) >= endOfRuntimeDays)
        return fail();
    return value;
}

} // namespace dates
