// The runtime pattern formatter and the runtime's date, time and number
// readers. Covered by tests/dates/text_runtime_test.cpp.
#include "dates/runtimeformat.h"

#include "dates/calendars.h"
#include "dates/converterror.h"
#include "dates/dateparse.h"
#include "dates/formatsettings.h"
#include "dates/localeformat.h"
#include "dates/runtimepattern.h"
#include "platform/clock.h"
#include "platform/locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace dates {
namespace {

using dates::RuntimePatternToken;

// Nested short/long formats ("ddddd" inside "c") cannot recurse further than this;
// a settings pattern naming itself would otherwise never end.
constexpr int maxNesting = 3;

// Zero-pads on the left to the given width; rightJustified is called without truncation, so a
// value wider than the width keeps all its digits, e.g. 12345 at width 4 stays "12345".
QString padded(long long value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

// Any AM/PM marker anywhere in a pattern makes every hour field of that same pattern 12-hour,
// including hours written before the marker; each nested format is tokenized and checked on its
// own.
bool hasAmPmSpecifier(const std::vector<RuntimePatternToken>& tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [](const RuntimePatternToken& t) {
        return t.kind == RuntimePatternToken::AmPm;
    });
}

// A month outside 1..12 yields an empty string instead of indexing past the array.
QString nameAt(const std::array<QString, 12>& names, int month) {
    return month >= 1 && month <= 12 ? names[size_t(month - 1)] : QString();
}

// Decodes the date value once into calendar and clock fields; append then walks the pattern's
// tokens, and nested formats (long D runs, T, C) call append again with depth + 1 on the same
// decoded fields.
class RuntimeFormatter {
public:
    explicit RuntimeFormatter(TDateTime x) : m_x(x) {
        decodeDate(x, m_year, m_month, m_day);
        decodeTime(x, m_hour, m_minute, m_second, m_ms);
    }

    void append(QString& out, const QString& pattern, int depth);

private:
    void appendField(QString& out, const RuntimePatternToken& token, bool twelveHour, int depth);
    void appendAmPm(QString& out, const QString& marker) const;
    void appendEra(QString& out, int run) const;
    QString hourText(int run, bool twelveHour) const;
    // A run of one letter writes the bare number, any longer run two digits, so "n" gives "3" and
    // "nn" or "nnn" gives "03".
    static QString number(int value, int run) {
        return run == 1 ? QString::number(value) : padded(value, 2);
    }

    TDateTime m_x;
    int m_year = 0, m_month = 0, m_day = 0;
    int m_hour = 0, m_minute = 0, m_second = 0, m_ms = 0;
};

// A positive run (from G) writes the era name, a negative run (from E) the year within the era,
// zero-padded to two digits for two or more letters; a date the calendar table cannot hold writes
// nothing.
void RuntimeFormatter::appendEra(QString& out, int run) const {
    const auto table = CreateLocaleCalendarTable();
    if (!table->DateInRange(m_x))
        return;
    const TcxEraDateTime r = table->Split(m_x);
    if (run < 0) {
        const int digits = -run;
        out += digits >= 2 ? padded(r.Year, 2) : QString::number(r.Year);
        return;
    }
    out += localeEraName(*table, r);
}

// The marker keeps the case it was written in, so "am/pm" writes "am" or "pm" and "A/P" writes "A"
// or "P"; the four-letter "AMPM" form uses the settings' designator strings. Hours 12 to 23 count
// as PM.
void RuntimeFormatter::appendAmPm(QString& out, const QString& marker) const {
    const bool pm = m_hour >= 12;
    if (marker.size() == 5) // am/pm as written
        out += pm ? marker.mid(3, 2) : marker.left(2);
    else if (marker.size() == 3) // a/p as written
        out += pm ? marker[2] : marker[0];
    else
        out += pm ? formatSettings().timePMString : formatSettings().timeAMString;
}

// In 12-hour mode 0 becomes 12, 13 becomes 1 and 12 stays 12.
QString RuntimeFormatter::hourText(int run, bool twelveHour) const {
    int hour = m_hour;
    if (twelveHour) {
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    return number(hour, run);
}

void RuntimeFormatter::appendField(QString& out, const RuntimePatternToken& token, bool twelveHour,
                                   int depth) {
    const FormatSettings& settings = formatSettings();
    const int run = token.length;
    const bool nestingLeft = depth < maxNesting;
    switch (token.letter) {
    case u'Y':
        // One or two letters give the last two digits; adding 100 before the second modulo keeps
        // the result in 0..99 for negative years, e.g. 2008 gives "08". Longer runs pad to four
        // digits.
        out += run <= 2 ? padded(((m_year % 100) + 100) % 100, 2) : padded(m_year, 4);
        break;
    case u'G':
        appendEra(out, run);
        break;
    case u'E':
        appendEra(out, -run);
        break;
    case u'M':
        // Runs of one or two are the number, three the short name, four or more the long name.
        if (run <= 2)
            out += number(m_month, run);
        else
            out += nameAt(run == 3 ? settings.shortMonthNames : settings.longMonthNames, m_month);
        break;
    case u'D': {
        const auto weekday = size_t(dayOfWeekIndex(m_x));
        // Runs of one or two are the day number, three and four the short and long weekday, five
        // the short date format and six or more the long date format; nested formats are dropped
        // once maxNesting is reached.
        if (run <= 2)
            out += number(m_day, run);
        else if (run <= 4)
            out += run == 3 ? settings.shortDayNames[weekday] : settings.longDayNames[weekday];
        else if (nestingLeft)
            append(out, run == 5 ? settings.shortDateFormat : settings.longDateFormat, depth + 1);
        break;
    }
    case u'H':
        out += hourText(run, twelveHour);
        break;
    case u'N':
        out += number(m_minute, run);
        break;
    case u'S':
        out += number(m_second, run);
        break;
    case u'Z':
        // One letter writes the bare milliseconds, longer runs three digits, e.g. 7 gives "007".
        out += run == 1 ? QString::number(m_ms) : padded(m_ms, 3);
        break;
    case u'T':
        if (nestingLeft)
            append(out, run == 1 ? settings.shortTimeFormat : settings.longTimeFormat, depth + 1);
        break;
    // Each letter of the run repeats the whole output; the time part is added only when the value
    // has one, so midnight shows the date alone.
    case u'C':
        // Each letter is the whole date and time.
        for (int i = 0; i < run && nestingLeft; ++i) {
            append(out, settings.shortDateFormat, depth + 1);
            if (TimePart(m_x) != 0) {
                out += u' ';
                append(out, settings.longTimeFormat, depth + 1);
            }
        }
        break;
    default:
        break;
    }
}

void RuntimeFormatter::append(QString& out, const QString& pattern, int depth) {
    const FormatSettings& settings = formatSettings();
    // RunCase::Either groups letters regardless of case, so "Dd" is one run of two.
    const auto tokens = tokenizeRuntimePattern(pattern, RunCase::Either);
    const bool twelveHour = hasAmPmSpecifier(tokens);
    for (const RuntimePatternToken& token : tokens) {
        switch (token.kind) {
        case RuntimePatternToken::Literal:
            out += token.text;
            break;
        case RuntimePatternToken::DateSeparator:
            out += settings.dateSeparator;
            break;
        case RuntimePatternToken::TimeSeparator:
            out += settings.timeSeparator;
            break;
        case RuntimePatternToken::AmPm:
            appendAmPm(out, token.text);
            break;
        case RuntimePatternToken::Field:
            appendField(out, token, twelveHour, depth);
            break;
        }
    }
}

// The order of day, month and year in a pattern: the first of e/y, m and d
// outside quoted text. 0 month-day-year, 1 day-month-year, 2 year-month-day.
int dateOrderOf(const QString& pattern) {
    // The first field decides the order: "dd/mm/yyyy" gives 1 and "yyyy-mm-dd" gives 2. An "m"
    // after an "h" is tokenized as N and still counts as a month here. A pattern without fields
    // gives 0.
    for (const RuntimePatternToken& token : tokenizeRuntimePattern(pattern, RunCase::Either)) {
        if (token.kind != RuntimePatternToken::Field)
            continue;
        switch (token.letter) {
        case u'E':
        case u'Y':
            return 2;
        case u'M':
        case u'N':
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
    // Holds only a reference to the text, which must outlive the scanner.
    explicit Scanner(const QString& text) : m_text(text) {}

    // Only U+0020 counts as a blank; tabs and other spaces stop the skip.
    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
    }
    // Fails on a tenth digit, so the value never needs more than nine digits and stays well inside
    // int. No digits at all is also a failure.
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
    // The blanks are skipped even when the match fails, so a failed try still moves the position
    // past them.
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
    // Matches a caseless prefix at the position. An empty word never matches, so an empty
    // designator setting falls through to the literal "AM"/"PM".
    bool word(const QString& w) {
        skipBlanks();
        if (w.isEmpty() || m_text.size() - m_pos < w.size() ||
            QStringView(m_text).mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        m_pos += w.size();
        return true;
    }
    // Trailing blanks are allowed.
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
    // The settings' designators are tried before the literal English ones, and AM before PM.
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

// With a window maximum of 2027, 27 gives 2027, 28 gives 2028 - 100 = 1928, and 5 gives 2005. Only
// inputs in 0..99 land inside the window.
int widenTwoDigitYear(int year) {
    const int windowMax = twoDigitYearMax(platform::CAL_GREGORIAN); // e.g. 2027
    int widened = year + (windowMax / 100) * 100;
    if (windowMax % 100 < year)
        widened -= 100;
    return widened;
}

TDateTime runtimeStrToDate(const QString& text) {
    const FormatSettings& settings = formatSettings();
    // The lambda always throws; its declared TDateTime return only lets call sites write "return
    // fail()".
    const auto fail = [&text]() -> TDateTime {
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    };
    Scanner s(text);
    // The third number and its digit count start at zero because only the three-number path fills
    // them.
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
            // In year-first order the year is the first number, so its own digit count decides the
            // widening; the other orders test the third number's count below.
            if (l1 <= 2)
                year = widenTwoDigitYear(year);
            break;
        default:
            month = n1, day = n2, year = n3;
            break;
        }
        // E.g. day-month-year with text "15.03.08": day 15, month 3, year 8, which a 2027 window
        // widens to 2008.
        if (order != 2 && l3 <= 2)
            year = widenTwoDigitYear(year);
        // A closing separator, as "15.03.2008." may have.
        s.character(settings.dateSeparator);
    } else {
        // Two numbers are a day and month in the current year, in day-month order only when the
        // short date format puts the day first.
        year = platform::now().year;
        if (order == 1)
            day = n1, month = n2;
        else
            month = n1, day = n2;
    }
    TDateTime result;
    // Any text left after the date, other than blanks, fails, as does a date tryEncodeDate
    // rejects.
    if (!s.atEnd() || !tryEncodeDate(year, month, day, result))
        return fail();
    return result;
}

bool tryRuntimeStrToTime(const QString& text, int& hours, int& minutes, int& seconds, int& ms) {
    const FormatSettings& settings = formatSettings();
    Scanner s(text);
    int digits;
    // The outputs are zeroed first, so a failed read leaves zeros in any field it never reached.
    hours = minutes = seconds = ms = 0;
    // A designator may come first, as in "PM 3:15"; one found here stops a second one being looked
    // for after the time.
    int designator = scanDesignator(s);
    if (!s.number(hours, digits))
        return false;
    if (s.character(settings.timeSeparator)) {
        if (!s.number(minutes, digits))
            return false;
        if (s.character(settings.timeSeparator)) {
            if (!s.number(seconds, digits))
                return false;
            // Milliseconds are read only after seconds, with the first character of the locale's
            // decimal separator or "." when it is empty.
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
    // After a minute the trailing designator is optional.
    if (designator < 0)
        designator = scanDesignator(s);
    if (designator >= 0) {
        // With a designator the hour must be 1..12: 12 AM becomes 0, 12 PM stays 12 and 3 PM
        // becomes 15.
        if (hours == 0 || hours > 12)
            return false;
        if (hours == 12)
            hours = 0;
        if (designator == 1)
            hours += 12;
    }
    // The encoded time is discarded; only the success of tryEncodeTime counts.
    std::int64_t unused;
    return s.atEnd() && tryEncodeTime(hours, minutes, seconds, ms, unused);
}

TDateTime runtimeStrToFloatDate(const QString& text) {
    const auto fail = [&text]() -> TDateTime {
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };
    const QString& localeDecimal = platform::currentLocale().decimalSeparator;
    // Only the first character of the locale's separator is accepted as the decimal point.
    const QChar decimal = localeDecimal.isEmpty() ? QChar(u'.') : localeDecimal[0];
    const QString trimmed = text.trimmed();
    // Rebuilt as plain ASCII in this grammar only:
    // [sign] digits [decimal digits] [e [sign] digits].
    std::string ascii;
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    // Copies ASCII digits into the rebuilt text, advances the index past them and returns how many
    // there were.
    auto digitsAt = [&](qsizetype& at) {
        const qsizetype start = at;
        while (at < n && trimmed[at] >= u'0' && trimmed[at] <= u'9')
            ascii += char(trimmed[at++].unicode());
        return at - start;
    };
    // from_chars takes a minus sign only.
    if (i < n && trimmed[i] == u'-')
        ascii += '-';
    // A leading plus is consumed but not copied.
    if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        ++i;
    // Digits on either side of the point count together, so ".5" and "5." pass but a lone "."
    // fails.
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
        // An exponent marker needs at least one digit after its optional sign.
        if (digitsAt(i) == 0)
            return fail();
    }
    // Any leftover character fails, e.g. "1,5" where the decimal separator is ".".
    if (i != n)
        return fail();
    double value = 0;
    // from_chars, unlike strtod, ignores the C library's numeric locale.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // A result too large for a double also fails here, through a non-zero error code.
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return fail();
    // Beyond the days the runtime can decompose, a number is no date value.
    if (!std::isfinite(value) || std::trunc(value) < firstDecomposableDay ||
        std::trunc(value) >= endOfDecomposableDays)
        return fail();
    return value;
}

} // namespace dates
