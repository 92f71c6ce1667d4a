// Which command texts may run inside a server-side cursor.
#include "data/cursorquery.h"

namespace data {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool wordIs(std::string_view word, std::string_view lower) {
    if (word.size() != lower.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lowerAscii(word[i]) != lower[i])
            return false;
    return true;
}

} // namespace

std::optional<std::string> cursorQuery(std::string_view text) {
    // Blanks around the statement and its closing ";" (or several) are not part of it.
    while (!text.empty() && (isBlank(text.back()) || text.back() == ';'))
        text.remove_suffix(1);
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    size_t i = 0;
    while (i < text.size() && (isBlank(text[i]) || text[i] == '('))
        ++i;
    size_t end = i;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    const std::string_view first = text.substr(i, end - i);
    if (!wordIs(first, "select") && !wordIs(first, "values") && !wordIs(first, "table"))
        return std::nullopt;
    char quote = 0;
    for (size_t k = end; k < text.size(); ++k) {
        const char c = text[k];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';' || c == '$') {
            return std::nullopt;
        } else if ((c == '-' || c == '/') && k + 1 < text.size() &&
                   text[k + 1] == (c == '-' ? '-' : '*')) {
            return std::nullopt;
        } else if (isWordChar(c) && !isWordChar(text[k - 1])) {
            size_t wordEnd = k;
            while (wordEnd < text.size() && isWordChar(text[wordEnd]))
                ++wordEnd;
            if (wordIs(text.substr(k, wordEnd - k), "into"))
                return std::nullopt;
            k = wordEnd - 1;
        }
    }
    if (quote != 0)
        return std::nullopt;
    return std::string(text);
}

} // namespace data
