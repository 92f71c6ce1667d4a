// The lenient locale text-to-date conversion. Covered by
// tests/dates/text_convert_test.cpp.
#include "dates/localeparse.h"

#include "dates/runtimeformat.h"
#include "platform/locale.h"
#include "platform/patterntokens.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace dates {
namespace {

enum Field { fieldDay, fieldMonth, fieldYear };

struct DateItem {
    int value = 0;
    int digits = 0; // 0 for a month name
    bool isName = false;
};

bool isWordChar(QChar c) {
    return c.isLetter() || c.isMark();
}

// The order of day, month and year in a pattern of the locale's letters;
// weekday names (ddd, dddd) and quoted text do not count. Month-day-year when
// the pattern lacks a field.
std::array<Field, 3> fieldOrderOf(const QString& pattern) {
    qsizetype day = -1, month = -1, year = -1;
    const std::vector<platform::PatternToken> tokens = platform::tokenizePattern(pattern);
    for (qsizetype i = 0; i < qsizetype(tokens.size()); ++i) {
        const platform::PatternToken& t = tokens[size_t(i)];
        if (!t.field)
            continue;
        if (t.letter == u'd' && t.length <= 2 && day < 0)
            day = i;
        else if (t.letter == u'M' && month < 0)
            month = i;
        else if (t.letter == u'y' && year < 0)
            year = i;
    }
    if (day < 0 || month < 0 || year < 0)
        return {fieldMonth, fieldDay, fieldYear};
    std::array<std::pair<qsizetype, Field>, 3> fields = {
        {{day, fieldDay}, {month, fieldMonth}, {year, fieldYear}}};
    std::sort(fields.begin(), fields.end());
    return {fields[0].second, fields[1].second, fields[2].second};
}

// Words that the locale's date and time patterns write around their fields:
// quoted text and letters that are no pattern letters ("年", "일", "г", "ч", "min").
QStringList literalWordsOf(const platform::LocaleSettings& locale) {
    QStringList words;
    for (const QString& pattern :
         {locale.shortDatePattern, locale.longDatePattern, locale.yearMonthPattern,
          locale.shortTimePattern, locale.longTimePattern}) {
        bool quoted = false;
        QString word;
        auto flush = [&] {
            if (!word.isEmpty() && !words.contains(word, Qt::CaseInsensitive))
                words << word;
            word.clear();
        };
        for (const QChar c : pattern) {
            if (c == u'\'') {
                flush();
                quoted = !quoted;
                continue;
            }
            const bool patternLetter = !quoted && c.unicode() < 0x80 && c.isLetter();
            if (isWordChar(c) && !patternLetter)
                word += c;
            else
                flush();
        }
        flush();
    }
    return words;
}

// A month written in Roman numerals, as some locales write the month field
// ("15/iii/08" in Hawaiian); 0 for any other word.
int romanMonth(const QString& word) {
    static const char* const numerals[12] = {"i",   "ii",   "iii", "iv", "v",  "vi",
                                             "vii", "viii", "ix",  "x",  "xi", "xii"};
    for (int m = 0; m < 12; ++m)
        if (word.compare(QLatin1StringView(numerals[m]), Qt::CaseInsensitive) == 0)
            return m + 1;
    return 0;
}

QString withoutTrailingDot(const QString& s) {
    return s.endsWith(u'.') ? s.chopped(1) : s;
}

class Reader {
public:
    explicit Reader(const QString& text)
        : m_text(text), m_locale(platform::currentLocale()), m_literals(literalWordsOf(m_locale)) {
        for (const QString& s : {m_locale.timeSeparator, QStringLiteral(":")})
            if (!s.isEmpty() && !s[0].isLetterOrNumber() && !s[0].isSpace())
                m_timeSeparators << s[0];
    }

    bool read(TDateTime& result);

private:
    bool isTimeSeparator(QChar c) const { return m_timeSeparators.contains(c); }
    QChar nextNonBlank(qsizetype from) const {
        while (from < m_text.size() && m_text[from].unicode() <= 0x20)
            ++from;
        return from < m_text.size() ? m_text[from] : QChar();
    }
    // Whether the text at i holds `word` (case ignored) as a whole word.
    bool wordAt(qsizetype i, const QString& word) const {
        if (word.isEmpty() || m_text.size() - i < word.size())
            return false;
        if (QStringView(m_text).mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype end = i + word.size();
        return end == m_text.size() || !isWordChar(m_text[end]) || !isWordChar(word.back());
    }
    bool readNumber(qsizetype& i);
    bool readWord(qsizetype& i);
    int designatorAt(qsizetype& i) const;
    int monthNameAt(qsizetype& i) const;
    int monthOfWord(const QString& word) const;
    bool isSkippedWord(const QString& word) const;
    bool addMonth(int month);
    bool composeDate(TDateTime& date) const;
    bool composeTime(std::int64_t& ms) const;

    const QString& m_text;
    const platform::LocaleSettings& m_locale;
    QStringList m_literals;
    QList<QChar> m_timeSeparators;
    std::vector<DateItem> m_date;
    std::vector<int> m_time;
    int m_designator = -1; // 0 AM, 1 PM
    bool m_timeSeparatorPending = false;
};

bool Reader::read(TDateTime& result) {
    qsizetype i = 0;
    while (i < m_text.size()) {
        const QChar c = m_text[i];
        if (c.isDigit()) {
            if (!readNumber(i))
                return false;
        } else if (isWordChar(c)) {
            if (!readWord(i))
                return false;
        } else if (isTimeSeparator(c)) {
            // Only between two numbers of a time, or closing the text after
            // one: a time mask completes the separator before the seconds
            // ("10:30:"), and the time stands without them.
            const QChar next = nextNonBlank(i + 1);
            if (m_time.empty() || m_timeSeparatorPending || !(next.isDigit() || next.isNull()))
                return false;
            m_timeSeparatorPending = next.isDigit();
            ++i;
        } else {
            ++i; // blanks and any other punctuation part the items
        }
    }
    TDateTime date;
    std::int64_t ms = 0;
    if (!composeDate(date) || !composeTime(ms))
        return false;
    result = joinDayAndTime(dayNumber(date), ms);
    return true;
}

bool Reader::readNumber(qsizetype& i) {
    int value = 0;
    int digits = 0;
    while (i < m_text.size() && m_text[i].isDigit()) {
        if (digits == 9)
            return false; // no date or time field is this long
        value = value * 10 + m_text[i].digitValue();
        ++digits;
        ++i;
    }
    const bool timeFollows = isTimeSeparator(nextNonBlank(i));
    if (m_timeSeparatorPending || !m_time.empty() || timeFollows || m_date.size() == 3) {
        // Hour, minute and second at most; blanks may part them where the time
        // separator is the date separator that the cleaning replaced.
        if (m_time.size() == 3)
            return false;
        m_time.push_back(value);
        m_timeSeparatorPending = false;
        return true;
    }
    m_date.push_back({value, digits, false});
    return true;
}

bool Reader::readWord(qsizetype& i) {
    if (const int designator = designatorAt(i); designator >= 0) {
        if (m_designator >= 0)
            return false;
        m_designator = designator;
        return true;
    }
    if (const int month = monthNameAt(i); month > 0)
        return addMonth(month);
    const qsizetype start = i;
    while (i < m_text.size() && isWordChar(m_text[i]))
        ++i;
    const QString word = m_text.mid(start, i - start);
    if (i < m_text.size() && m_text[i] == u'.')
        ++i;
    if (isSkippedWord(word))
        return true;
    if (const int month = monthOfWord(word); month > 0)
        return addMonth(month);
    if (const int month = romanMonth(word); month > 0)
        return addMonth(month);
    return false;
}

int Reader::designatorAt(qsizetype& i) const {
    const QString designators[4] = {m_locale.amDesignator.trimmed(),
                                    m_locale.pmDesignator.trimmed(), QStringLiteral("AM"),
                                    QStringLiteral("PM")};
    // The longer first, so that a designator holding another wins.
    int best = -1;
    for (int k = 0; k < 4; ++k)
        if (wordAt(i, designators[k]) &&
            (best < 0 || designators[k].size() > designators[best].size()))
            best = k;
    if (best < 0)
        return -1;
    i += designators[best].size();
    return best % 2;
}

int Reader::monthNameAt(qsizetype& i) const {
    int best = 0;
    qsizetype bestLength = 0;
    for (int m = 0; m < 12; ++m) {
        for (const QString* names :
             {&m_locale.longMonthNames[size_t(m)], &m_locale.shortMonthNames[size_t(m)]}) {
            for (const QString& name : {*names, withoutTrailingDot(*names)}) {
                if (name.size() > bestLength && wordAt(i, name)) {
                    best = m + 1;
                    bestLength = name.size();
                }
            }
        }
    }
    if (best == 0)
        return 0;
    i += bestLength;
    if (i < m_text.size() && m_text[i] == u'.')
        ++i;
    return best;
}

int Reader::monthOfWord(const QString& word) const {
    if (word.size() < 3)
        return 0;
    // A long name shortened ("sept" for "septembre"), when only one name fits.
    int found = 0;
    for (int m = 0; m < 12; ++m) {
        if (m_locale.longMonthNames[size_t(m)].startsWith(word, Qt::CaseInsensitive)) {
            if (found != 0)
                return 0;
            found = m + 1;
        }
    }
    if (found != 0)
        return found;
    // A name with an inflected ending ("марта" for "март").
    qsizetype bestLength = 0;
    for (int m = 0; m < 12; ++m) {
        for (const QString& raw :
             {m_locale.longMonthNames[size_t(m)], m_locale.shortMonthNames[size_t(m)]}) {
            const QString name = withoutTrailingDot(raw);
            if (name.size() >= 3 && name.size() > bestLength && word.size() - name.size() <= 2 &&
                word.startsWith(name, Qt::CaseInsensitive)) {
                found = m + 1;
                bestLength = name.size();
            }
        }
    }
    return found;
}

bool Reader::isSkippedWord(const QString& word) const {
    // Weekday names in their long and abbreviated forms; the narrow ones are
    // single letters that would swallow a Roman month ("V" is Friday in ro).
    for (int d = 0; d < 7; ++d)
        for (const QString& name :
             {m_locale.longDayNames[size_t(d)], m_locale.shortDayNames[size_t(d)]})
            if (!name.isEmpty() && withoutTrailingDot(name).compare(word, Qt::CaseInsensitive) == 0)
                return true;
    return m_literals.contains(word, Qt::CaseInsensitive);
}

bool Reader::addMonth(int month) {
    const bool haveName =
        std::any_of(m_date.begin(), m_date.end(), [](const DateItem& item) { return item.isName; });
    if (haveName || m_date.size() == 3 || !m_time.empty())
        return false;
    m_date.push_back({month, 0, true});
    return true;
}

bool Reader::composeDate(TDateTime& date) const {
    if (m_date.size() != 3)
        return false;
    std::array<Field, 3> order = fieldOrderOf(m_locale.shortDatePattern);
    // A number of three or more digits can only be the year: the other two keep
    // the pattern's order of day and month (or day and year around a month name).
    int longNumbers = 0;
    qsizetype yearAt = -1;
    for (size_t k = 0; k < 3; ++k)
        if (m_date[k].digits >= 3) {
            ++longNumbers;
            yearAt = qsizetype(k);
        }
    const auto nameAt = std::find_if(m_date.begin(), m_date.end(),
                                     [](const DateItem& item) { return item.isName; });
    std::array<Field, 3> assigned = order;
    if (longNumbers == 1 || nameAt != m_date.end()) {
        std::vector<Field> rest; // the fields left, in the pattern's order
        for (Field f : order)
            if (!(longNumbers == 1 && f == fieldYear) &&
                !(nameAt != m_date.end() && f == fieldMonth))
                rest.push_back(f);
        // A year in front is the international order: month before day.
        if (yearAt == 0 && nameAt == m_date.end())
            rest = {fieldMonth, fieldDay};
        size_t next = 0;
        for (size_t k = 0; k < 3; ++k) {
            if (m_date[k].isName)
                assigned[k] = fieldMonth;
            else if (longNumbers == 1 && qsizetype(k) == yearAt)
                assigned[k] = fieldYear;
            else
                assigned[k] = rest[next++];
        }
        if (next != rest.size())
            return false;
    }
    int day = 0, month = 0, year = 0, yearDigits = 0;
    for (size_t k = 0; k < 3; ++k) {
        switch (assigned[k]) {
        case fieldDay:
            day = m_date[k].value;
            break;
        case fieldMonth:
            if (!m_date[k].isName && m_date[k].digits > 2)
                return false;
            month = m_date[k].value;
            break;
        case fieldYear:
            if (m_date[k].isName)
                return false;
            year = m_date[k].value;
            yearDigits = m_date[k].digits;
            break;
        }
    }
    if (yearDigits <= 2)
        year = widenTwoDigitYear(year);
    return tryEncodeDate(year, month, day, date);
}

bool Reader::composeTime(std::int64_t& ms) const {
    ms = 0;
    if (m_time.empty())
        return m_designator < 0;
    // A lone hour is a time only with its designator ("3 PM").
    if (m_time.size() == 1 && m_designator < 0)
        return false;
    int hour = m_time[0];
    const int minute = m_time.size() > 1 ? m_time[1] : 0;
    const int second = m_time.size() > 2 ? m_time[2] : 0;
    if (m_designator >= 0) {
        if (hour > 12)
            return false;
        hour %= 12;
        if (m_designator == 1)
            hour += 12;
    }
    return tryEncodeTime(hour, minute, second, 0, ms);
}

} // namespace

bool platformTextToDate(const QString& text, TDateTime& result) {
    return Reader(text).read(result);
}

} // namespace dates
