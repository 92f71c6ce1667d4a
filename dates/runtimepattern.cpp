// The runtime pattern reader. Covered by tests/dates/fmt_analyse_test.cpp and
// text_runtime_test.cpp.
#include "dates/runtimepattern.h"

namespace dates {
namespace {

// Only ASCII a-z are raised, so any non-ASCII letter is never a field and is copied as literal
// text.
char16_t upperAscii(QChar c) {
    const char16_t u = c.unicode();
    return u >= 'a' && u <= 'z' ? char16_t(u - 32) : u;
}

bool isAsciiLetter(QChar c) {
    const char16_t u = upperAscii(c);
    return u >= 'A' && u <= 'Z';
}

bool startsWithCaseless(QStringView text, qsizetype at, QLatin1StringView word) {
    return text.size() - at >= word.size() &&
           text.mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

bool isFieldLetter(char16_t upper) {
    // Letters outside this set, such as "X", become literal runs; "A" never reaches here because
    // readOne sends it to readA.
    return QStringView(u"CDEGHMNSTYZ").contains(QChar(upper));
}

// Returns the length of the run of the letter at the position, at least 1; Exact compares
// characters as written, so "dD" is a run of two with Either but of one with Exact.
qsizetype runAt(QStringView pattern, qsizetype at, RunCase runCase) {
    const QChar first = pattern[at];
    qsizetype j = at + 1;
    while (j < pattern.size() &&
           (runCase == RunCase::Exact ? pattern[j] == first
                                      : upperAscii(pattern[j]) == upperAscii(first)))
        ++j;
    return j - at;
}

class Reader {
public:
    Reader(QStringView pattern, RunCase runCase) : m_pattern(pattern), m_runCase(runCase) {}

    // Moves the tokens out, so each reader yields its tokens only once.
    std::vector<RuntimePatternToken> read() {
        while (m_at < m_pattern.size())
            readOne();
        return std::move(m_tokens);
    }

private:
    void readOne() {
        const QChar c = m_pattern[m_at];
        if (c == u'\'' || c == u'"')
            readQuoted(c);
        else if (c == u'/')
            push({RuntimePatternToken::DateSeparator, 0, 0, {}}, 1);
        else if (c == u':')
            push({RuntimePatternToken::TimeSeparator, 0, 0, {}}, 1);
        else if (!isAsciiLetter(c))
            push({RuntimePatternToken::Literal, 0, 0, QString(c)}, 1);
        else if (upperAscii(c) == u'A')
            readA();
        else
            readLetterRun(c);
    }

    // An unterminated quote takes the rest of the pattern as literal text; m_at then passes the
    // end, which also ends read's loop.
    void readQuoted(QChar quote) {
        qsizetype end = m_pattern.indexOf(quote, m_at + 1);
        if (end < 0)
            end = m_pattern.size();
        m_tokens.push_back({RuntimePatternToken::Literal, 0, 0,
                            m_pattern.mid(m_at + 1, end - m_at - 1).toString()});
        m_at = end + 1;
    }

    // The longer markers are tried first, so "AM/PM" is never read as "A/P" or as a run of a's.
    void readA() {
        for (const char* marker : {"AM/PM", "A/P"}) {
            const QLatin1StringView form(marker);
            if (startsWithCaseless(m_pattern, m_at, form)) {
                pushLetter(
                    {RuntimePatternToken::AmPm, 0, 0, m_pattern.mid(m_at, form.size()).toString()},
                    form.size(), u'A');
                return;
            }
        }
        if (startsWithCaseless(m_pattern, m_at, QLatin1StringView("AMPM"))) {
            pushLetter({RuntimePatternToken::AmPm, 0, 0, QStringLiteral("AMPM")}, 4, u'A');
            return;
        }
        // Weekday names: the run counts in either case, at most four letters.
        const qsizetype run = runAt(m_pattern, m_at, RunCase::Either);
        if (run >= 3) {
            const int length = int(std::min<qsizetype>(run, 4));
            pushLetter({RuntimePatternToken::Field, u'D', length, {}}, length, u'A');
            return;
        }
        // One or two a's are copied one character at a time.
        pushLetter({RuntimePatternToken::Literal, 0, 0, QString(m_pattern[m_at])}, 1, u'A');
    }

    void readLetterRun(QChar c) {
        const qsizetype run = runAt(m_pattern, m_at, m_runCase);
        const char16_t upper = upperAscii(c);
        if (!isFieldLetter(upper)) {
            pushLetter({RuntimePatternToken::Literal, 0, 0, m_pattern.mid(m_at, run).toString()},
                       run, upper);
            return;
        }
        // An "m" directly after an "h" run is a minute; only letters update m_lastLetter, so
        // "hh:mm" gives minutes while "h x m" gives a month.
        const char16_t letter = upper == u'M' && m_lastLetter == u'H' ? u'N' : upper;
        pushLetter({RuntimePatternToken::Field, letter, int(run), {}}, run, upper);
    }

    void push(RuntimePatternToken token, qsizetype consumed) {
        m_tokens.push_back(std::move(token));
        m_at += consumed;
    }

    // Letters, unlike other text, decide whether a following "M" is a minute.
    void pushLetter(RuntimePatternToken token, qsizetype consumed, char16_t upper) {
        push(std::move(token), consumed);
        m_lastLetter = upper;
    }

    QStringView m_pattern;
    RunCase m_runCase;
    qsizetype m_at = 0;
    char16_t m_lastLetter = 0;
    std::vector<RuntimePatternToken> m_tokens;
};

} // namespace

std::vector<RuntimePatternToken> tokenizeRuntimePattern(QStringView pattern, RunCase runCase) {
    return Reader(pattern, runCase).read();
}

} // namespace dates
