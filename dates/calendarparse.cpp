// The calendar parse of the non-Gregorian locale calendars. Covered by
// tests/dates/text_calendar_parse_test.cpp.
#include "dates/calendarparse.h"

#include "dates/calendars.h"
#include "dates/converterror.h"
#include "dates/dateparse.h"
#include "dates/formatsettings.h"
#include "dates/runtimeformat.h"
#include "platform/locale.h"
#include "platform/patterntokens.h"

#include <QRegularExpression>

#include <optional>

namespace dates {
namespace {

// The platform reports at most seven eras of a calendar.
constexpr int maxEras = 7;

// The reading of gregorianFallbackText: four digits, "-", two, "-", two, then
// an optional time of day.
std::optional<TDateTime> gregorianFallbackTextToDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*([0-9]{4})-([0-9]{2})-([0-9]{2})(?:\\s+(.*?))?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    TDateTime day;
    if (!m.hasMatch() ||
        !tryEncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), day))
        return std::nullopt;
    if (m.captured(4).isEmpty())
        return day;
    int hours, minutes, seconds, ms;
    std::int64_t time;
    if (!tryRuntimeStrToTime(m.captured(4), hours, minutes, seconds, ms) ||
        !tryEncodeTime(hours, minutes, seconds, ms, time))
        return std::nullopt;
    return joinDayAndTime(dayNumber(day), time);
}

enum class Order { dayMonthYear, yearMonthDay, monthDayYear };

[[noreturn]] void fail(const QString& text) {
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
}

Order orderOf(const QString& pattern) {
    for (const platform::PatternToken& t : platform::tokenizePattern(pattern)) {
        if (!t.field)
            continue;
        switch (t.letter.toLower().unicode()) {
        case u'd':
            return Order::dayMonthYear;
        case u'y':
        case u'e':
            return Order::yearMonthDay;
        case u'm':
            return Order::monthDayYear;
        default:
            break;
        }
    }
    return Order::monthDayYear;
}

// What the pattern writes after its last field ("." of "yyyy. M. d."), quotes
// removed and blanks trimmed.
QString trailingLiteralOf(const QString& pattern) {
    QString literal;
    for (const platform::PatternToken& t : platform::tokenizePattern(pattern)) {
        if (t.field)
            literal.clear();
        else
            literal += t.text;
    }
    return literal.trimmed();
}

// The literal the pattern glues to the front of the month field ("ב" of
// "d בMMMM yyyy"), quotes removed; empty when a blank or a separator comes first.
QString monthPrefixOf(const QString& pattern) {
    QString literal;
    for (const platform::PatternToken& t : platform::tokenizePattern(pattern)) {
        if (t.field && t.letter == u'M')
            return literal;
        if (t.field) {
            literal.clear();
            continue;
        }
        for (const QChar c : t.text) {
            if (c.isLetter())
                literal += c;
            else
                literal.clear();
        }
    }
    return {};
}

QString withoutPrefix(const QString& token, const QString& prefix) {
    if (!prefix.isEmpty() && token.size() > prefix.size() && token.startsWith(prefix))
        return token.mid(prefix.size());
    return token;
}

// The last date token without what the pattern or the separator leaves glued to
// it: "15." of "4341. 3. 15." is day 15.
QString withoutTrailingLiteral(QString token, const QString& pattern, const QString& separator) {
    for (const QString& literal : {trailingLiteralOf(pattern), separator.trimmed()}) {
        if (!literal.isEmpty() && token.size() > literal.size() && token.endsWith(literal)) {
            token.chop(literal.size());
            token = token.trimmed();
        }
    }
    return token;
}

// Whether `text` names a month of the year that `yearText` reads as.
bool isMonthName(const TcxCustomCalendarTable& table, const QString& text,
                 const QString& yearText) {
    try {
        const int year = table.ParseYear(yearText);
        const int month = table.ParseMonth(year, text);
        return table.MonthInRange(year, month);
    } catch (const std::exception&) {
        return false;
    }
}

// The index of the era whose name the text is (case ignored), -1 when none.
int eraIndexOf(const QString& text, const platform::LocaleSettings& locale) {
    const int count = std::min<int>(int(locale.eraNames.size()), maxEras);
    for (int k = 0; k < count; ++k)
        if (!locale.eraNames[k].isEmpty() &&
            text.compare(locale.eraNames[k].trimmed(), Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

int eraOffset(const platform::LocaleSettings& locale, int index) {
    return index >= 0 && index < locale.eraYearOffsets.size() ? locale.eraYearOffsets[index] : 0;
}

class Tokens {
public:
    Tokens(const QString& text, qsizetype start) : m_text(text), m_pos(start) {}

    // The text up to the separator (which is passed over), blanks trimmed.
    QString upTo(const QString& separator) {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
        qsizetype end = m_text.indexOf(separator, m_pos);
        if (end < 0)
            end = m_text.size();
        const QString token = m_text.mid(m_pos, end - m_pos).trimmed();
        m_pos = qMin(end + separator.size(), m_text.size());
        return token;
    }
    // The first character after the blanks at the current position.
    QChar nextAfterBlanks() const {
        qsizetype i = m_pos;
        while (i < m_text.size() && m_text[i] == u' ')
            ++i;
        return i < m_text.size() ? m_text[i] : QChar();
    }
    QString rest() const { return m_text.mid(m_pos).trimmed(); }

private:
    const QString& m_text;
    qsizetype m_pos;
};

// Where the date's digits start, and the offset of the era they count in, for
// a pattern that starts with an era name ("gg y/M/d") or counts its years in
// the locale's first era ("ee/MM/dd").
struct LeadingEra {
    int offset = 0;
    qsizetype start = 0;
};

LeadingEra leadingEra(const QString& text, const QString& pattern,
                      const platform::LocaleSettings& locale) {
    LeadingEra era;
    if (pattern.startsWith(u'g', Qt::CaseInsensitive)) {
        while (era.start < text.size() && !text[era.start].isDigit())
            ++era.start;
        const QString name = text.left(era.start).trimmed();
        if (!name.isEmpty()) {
            const int index = eraIndexOf(name, locale);
            if (index < 0)
                fail(text);
            era.offset = eraOffset(locale, index);
        }
    } else if (pattern.contains(u'e', Qt::CaseInsensitive)) {
        era.offset = eraOffset(locale, 0);
    }
    return era;
}

// The day, month and year of a date text as the pattern orders them, and the
// text after them.
struct DateTexts {
    QString day;
    QString month;
    QString year;
    QString rest;
};

DateTexts dateTexts(const QString& text, qsizetype start, const QString& pattern,
                    const QString& separator, const TcxCustomCalendarTable& table) {
    Tokens tokens(text, start);
    QString first = tokens.upTo(separator);
    QString second = tokens.upTo(separator);
    QString third = tokens.upTo(QStringLiteral(" "));
    const Order order = orderOf(pattern);
    const QString monthPrefix = monthPrefixOf(pattern);
    if (order == Order::monthDayYear)
        first = withoutPrefix(first, monthPrefix);
    else
        second = withoutPrefix(second, monthPrefix);
    // A month name of two words ("Adar II") took a token of its own: join it to
    // the month and read the token it pushed out. A digit after it may be the
    // year ("8 אדר ב׳ 5768"), so then the joined text must be a month name.
    if (separator == QLatin1String(" ")) {
        const QChar next = tokens.nextAfterBlanks();
        if (!next.isNull()) {
            Tokens ahead = tokens;
            const QString fourth = ahead.upTo(QStringLiteral(" "));
            const QString joined =
                order == Order::monthDayYear ? first + u' ' + second : second + u' ' + third;
            const QString yearAfterJoin = order == Order::yearMonthDay ? first : fourth;
            if (!next.isDigit() || isMonthName(table, joined, yearAfterJoin)) {
                if (order == Order::monthDayYear) {
                    first = joined;
                    second = third;
                } else {
                    second = joined;
                }
                third = tokens.upTo(QStringLiteral(" "));
            }
        }
    }
    third = withoutTrailingLiteral(third, pattern, separator);
    DateTexts texts;
    switch (order) {
    case Order::dayMonthYear:
        texts.day = first, texts.month = second, texts.year = third;
        break;
    case Order::yearMonthDay:
        texts.year = first, texts.month = second, texts.day = third;
        break;
    case Order::monthDayYear:
        texts.month = first, texts.day = second, texts.year = third;
        break;
    }
    texts.rest = tokens.rest();
    return texts;
}

// Patterns that write the era after the date ("M/d/yyyy g"): its name, when
// there, is taken off `rest` and says which era the year counts in.
void takeTrailingEra(QString& rest, const QString& pattern, const platform::LocaleSettings& locale,
                     int& offset) {
    if (pattern.startsWith(u'g', Qt::CaseInsensitive) || !pattern.contains(u'g'))
        return;
    for (int k = 0; k < std::min<int>(int(locale.eraNames.size()), maxEras); ++k) {
        const QString name = locale.eraNames[k].trimmed();
        if (!name.isEmpty() && rest.startsWith(name, Qt::CaseInsensitive)) {
            rest = rest.mid(name.size()).trimmed();
            offset = eraOffset(locale, k);
            return;
        }
    }
}

// The time of day after the date, when there is one.
void readTimeOfDay(const QString& rest, const QString& text, TcxEraDateTime& r) {
    if (rest.isEmpty())
        return;
    int hours, minutes, seconds, ms;
    if (!tryRuntimeStrToTime(rest, hours, minutes, seconds, ms))
        fail(text);
    r.Hours = std::uint8_t(hours);
    r.Minutes = std::uint8_t(minutes);
    r.Seconds = std::uint8_t(seconds);
    r.Milliseconds = std::uint16_t(ms);
}

} // namespace

static TDateTime localeCalendarTextToDate(const QString& text) {
    const platform::LocaleSettings& locale = platform::currentLocale();
    const auto table = CreateLocaleCalendarTable();
    const QString pattern = locale.shortDatePattern.trimmed();
    const QString separator =
        locale.dateSeparator.isEmpty() ? QStringLiteral("/") : locale.dateSeparator;

    const LeadingEra era = leadingEra(text, pattern, locale);
    int offset = era.offset;
    DateTexts texts = dateTexts(text, era.start, pattern, separator, *table);
    takeTrailingEra(texts.rest, pattern, locale, offset);

    TcxEraDateTime r;
    r.Year = table->ParseYear(texts.year);
    r.Month = table->ParseMonth(r.Year, texts.month);
    r.Day = table->ParseDay(texts.day);
    r.Era = table->EraAt(offset + 1);
    // The locale may know eras the table does not (Reiwa after Heisei): the year is
    // counted from the locale's era start, then in the table's era holding it.
    if (offset != 0 && r.Era >= 0 && r.Era < table->Eras().Count())
        r.Year += offset - 1 - table->Eras()[r.Era].YearShift();
    readTimeOfDay(texts.rest, text, r);
    // The tables compose an impossible record as their first date; a mistyped
    // day must not turn into that date.
    if (!table->DayInRange(r.Era, r.Year, r.Month, r.Day))
        fail(text);
    return table->Compose(r);
}

TDateTime calendarTextToDate(const QString& text) {
    try {
        return localeCalendarTextToDate(text);
    } catch (const EConvertError&) {
        if (const auto fallback = gregorianFallbackTextToDate(text))
            return *fallback;
        throw;
    }
}

QString gregorianFallbackText(TDateTime x) {
    if (!(x >= dates::firstDecomposableDay && x < dates::endOfDecomposableDays))
        return {};
    QString text = formatRuntime(QStringLiteral("yyyy'-'mm'-'dd"), x);
    if (TimePart(x) != 0)
        text += u' ' + formatRuntime(formatSettings().longTimeFormat, x);
    return text;
}

} // namespace dates
