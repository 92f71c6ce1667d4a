// The letter-run pattern reader. Covered by tests/platform/locale_icu_test.cpp.
#include "platform/patterntokens.h"

namespace platform {
namespace {

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Reads the quoted section that opens at `i` (the quote) and moves `i` past its
// closing quote.
QString readQuoted(QStringView pattern, qsizetype& i) {
    QString text;
    ++i;
    while (i < pattern.size()) {
        if (pattern[i] == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                text += u'\'';
                i += 2;
                continue;
            }
            ++i;
            return text;
        }
        text += pattern[i++];
    }
    return text;
}

} // namespace

std::vector<PatternToken> tokenizePattern(QStringView pattern) {
    std::vector<PatternToken> tokens;
    qsizetype i = 0;
    const qsizetype n = pattern.size();
    while (i < n) {
        const QChar c = pattern[i];
        if (c == u'\'' && i + 1 < n && pattern[i + 1] == u'\'') {
            tokens.push_back({false, {}, 0, QStringLiteral("'"), false});
            i += 2;
        } else if (c == u'\'') {
            tokens.push_back({false, {}, 0, readQuoted(pattern, i), true});
        } else if (isAsciiLetter(c)) {
            qsizetype j = i;
            while (j < n && pattern[j] == c)
                ++j;
            tokens.push_back({true, c, int(j - i), {}, false});
            i = j;
        } else {
            tokens.push_back({false, {}, 0, QString(c), false});
            ++i;
        }
    }
    return tokens;
}

QString quotedPatternLiteral(const QString& text, bool quoted) {
    bool needsQuotes = quoted;
    for (QChar c : text)
        needsQuotes = needsQuotes || isAsciiLetter(c);
    QString escaped = text;
    escaped.replace(QStringLiteral("'"), QStringLiteral("''"));
    if (!needsQuotes || text == QLatin1String("'"))
        return escaped;
    return u'\'' + escaped + u'\'';
}

} // namespace platform
