// Character tests of the regular-expression engine. Covered by
// tests/editors_mask/regexpr_test.cpp and regexpr_pcre_test.cpp.
#include "editors/mask/regexpritem.h"

#include "dates/formatsettings.h"
#include "platform/locale.h"

#include <QLocale>
#include <QString>
#include <unordered_map>

namespace {

// Languages whose upper-casing of single characters differs from Unicode's
// default mapping: the Turkic dotted and dotless i, Lithuanian dots, Greek
// accents.
bool hasOwnUpperCasing(const QString& language) {
    // Compared by language code only, so every region of these languages counts.
    return language == QLatin1String("tr") || language == QLatin1String("az") ||
           language == QLatin1String("lt") || language == QLatin1String("el");
}

char16_t asciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

// Upper-casing through QLocale allocates, and the same few characters are
// compared again at every keystroke, so results are kept per locale.
const QString& localeUpper(QChar c, const QString& localeName) {
    // The cache is one per thread and is emptied whenever the locale name differs from the last
    // call's. References into an unordered_map survive later insertions, so both results in
    // cxSameUpperCase stay valid for the comparison.
    thread_local QString cachedName;
    thread_local QLocale locale = QLocale::c();
    thread_local std::unordered_map<char16_t, QString> upper;
    if (localeName != cachedName) {
        cachedName = localeName;
        locale = QLocale(localeName);
        upper.clear();
    }
    auto it = upper.find(c.unicode());
    if (it == upper.end())
        it = upper.emplace(c.unicode(), locale.toUpper(QString(c))).first;
    return it->second;
}

// The separators come from the runtime format settings, like those of the
// classic mask and of the generated date masks.
bool separatorChar(QChar separator, QChar& c) {
    // A null separator means the settings define none, so it matches no character and yields no
    // literal.
    if (separator.isNull())
        return false;
    c = separator;
    return true;
}

} // namespace

bool cxSameUpperCase(QChar a, QChar b) {
    if (a == b)
        return true;
    const char16_t ua = a.unicode();
    const char16_t ub = b.unicode();
    if (ua < 128 && ub < 128) {
        const char16_t upperA = asciiUpper(ua);
        if (upperA != asciiUpper(ub))
            return false;
        // The same ASCII letter in two cases: only i and I depend on the locale.
        return upperA != u'I' || !hasOwnUpperCasing(platform::currentLocale().language);
    }
    const platform::LocaleSettings& locale = platform::currentLocale();
    // Mixed or non-ASCII pairs use the default Unicode single-character upper case, unless the
    // language has its own casing; then the locale's cached results are compared.
    if (!hasOwnUpperCasing(locale.language))
        return QChar::toUpper(char32_t(ua)) == QChar::toUpper(char32_t(ub));
    return localeUpper(a, locale.name) == localeUpper(b, locale.name);
}

bool TcxRegExprSymbol::check(QChar& c, bool caseInsensitive) const {
    if (c == m_char)
        return true;
    if (!caseInsensitive)
        return false;
    // Two ASCII characters that are not the same letter never match.
    const char16_t u = c.unicode();
    const char16_t p = m_char.unicode();
    // Cheap refusal of ASCII pairs that differ even after upper-casing, such as 'a' against 'b',
    // without any locale look-up.
    if (u < 128 && p < 128 && asciiUpper(u) != asciiUpper(p))
        return false;
    if (cxSameUpperCase(c, m_char)) {
        // On a case-insensitive match the typed character is replaced by the pattern's, so 'x'
        // against pattern 'X' enters the text as 'X'.
        c = m_char;
        return true;
    }
    return false;
}

std::unique_ptr<TcxRegExprItem> TcxRegExprSymbol::clone() const {
    return std::make_unique<TcxRegExprSymbol>(m_char);
}

bool TcxRegExprSymbol::literalChar(QChar& c) const {
    c = m_char;
    return true;
}

bool TcxRegExprDateSeparator::check(QChar& c, bool) const {
    QChar separator;
    return separatorChar(formatSettings().dateSeparator, separator) && c == separator;
}

std::unique_ptr<TcxRegExprItem> TcxRegExprDateSeparator::clone() const {
    return std::make_unique<TcxRegExprDateSeparator>();
}

bool TcxRegExprDateSeparator::literalChar(QChar& c) const {
    return separatorChar(formatSettings().dateSeparator, c);
}

bool TcxRegExprTimeSeparator::check(QChar& c, bool) const {
    QChar separator;
    return separatorChar(formatSettings().timeSeparator, separator) && c == separator;
}

std::unique_ptr<TcxRegExprItem> TcxRegExprTimeSeparator::clone() const {
    return std::make_unique<TcxRegExprTimeSeparator>();
}

bool TcxRegExprTimeSeparator::literalChar(QChar& c) const {
    return separatorChar(formatSettings().timeSeparator, c);
}

bool TcxRegExprSubrange::check(QChar& c, bool) const {
    // An inclusive range of UTF-16 code units, never case-folded: [a-f] refuses 'A' even when
    // case-insensitive.
    return c.unicode() >= m_start.unicode() && c.unicode() <= m_end.unicode();
}

std::unique_ptr<TcxRegExprItem> TcxRegExprSubrange::clone() const {
    return std::make_unique<TcxRegExprSubrange>(m_start, m_end);
}

bool TcxRegExprUserEnumeration::check(QChar& c, bool caseInsensitive) const {
    for (const auto& item : m_items) {
        // The first item that accepts decides the result. An accepting item may also rewrite c.
        if (item->check(c, caseInsensitive))
            return !m_inverse;
    }
    return m_inverse;
}

std::unique_ptr<TcxRegExprItem> TcxRegExprUserEnumeration::clone() const {
    auto copy = std::make_unique<TcxRegExprUserEnumeration>();
    copy->m_inverse = m_inverse;
    for (const auto& item : m_items)
        copy->m_items.push_back(item->clone());
    return copy;
}

bool TcxRegExprDigit::check(QChar& c, bool) const {
    // Only ASCII digits count.
    const bool digit = c.unicode() >= u'0' && c.unicode() <= u'9';
    return digit != m_inverse;
}

std::unique_ptr<TcxRegExprItem> TcxRegExprDigit::clone() const {
    return std::make_unique<TcxRegExprDigit>(m_inverse);
}

bool TcxRegExprIdLetter::check(QChar& c, bool) const {
    const char16_t u = c.unicode();
    const bool word = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                      (u >= u'0' && u <= u'9') || u == u'_';
    return word != m_inverse;
}

std::unique_ptr<TcxRegExprItem> TcxRegExprIdLetter::clone() const {
    return std::make_unique<TcxRegExprIdLetter>(m_inverse);
}

bool TcxRegExprSpace::check(QChar& c, bool) const {
    const char16_t u = c.unicode();
    // The same set as regexpr_chars::isWhite, NUL included.
    const bool space = u == 32 || u == 0 || u == 9 || u == 10 || u == 12 || u == 13;
    return space != m_inverse;
}

std::unique_ptr<TcxRegExprItem> TcxRegExprSpace::clone() const {
    return std::make_unique<TcxRegExprSpace>(m_inverse);
}

bool TcxRegExprAll::check(QChar&, bool) const {
    return true;
}

std::unique_ptr<TcxRegExprItem> TcxRegExprAll::clone() const {
    return std::make_unique<TcxRegExprAll>();
}
