// The two levels of a connection string.
#include "data/connectionstring.h"

#include "data/odbc/returncodes.h"
#include "data/oleexception.h"

#include <algorithm>

namespace data {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

[[noreturn]] void badFormat() {
    throw EOleException("Format of the initialization string is not valid", odbc::kReturnError);
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

} // namespace

std::vector<ConnectionItem> parseConnectionString(std::string_view text) {
    std::vector<ConnectionItem> items;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (isBlank(text[i]) || text[i] == ';'))
            ++i;
        if (i == text.size())
            break;
        const size_t eq = text.find('=', i);
        if (eq == std::string_view::npos)
            badFormat();
        std::string_view key = text.substr(i, eq - i);
        while (!key.empty() && isBlank(key.back()))
            key.remove_suffix(1);
        if (key.empty() || key.find(';') != std::string_view::npos)
            badFormat();
        i = eq + 1;
        while (i < text.size() && isBlank(text[i]))
            ++i;
        std::string value;
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
            const char quote = text[i++];
            for (;;) {
                if (i >= text.size())
                    badFormat();
                if (text[i] == quote) {
                    if (i + 1 < text.size() && text[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            while (i < text.size() && isBlank(text[i]))
                ++i;
            if (i < text.size() && text[i] != ';')
                badFormat();
        } else {
            const size_t end = std::min(text.find(';', i), text.size());
            std::string_view raw = text.substr(i, end - i);
            while (!raw.empty() && isBlank(raw.back()))
                raw.remove_suffix(1);
            value = raw;
            i = end;
        }
        items.push_back({std::string(key), std::move(value)});
    }
    return items;
}

std::optional<std::string> findConnectionItem(const std::vector<ConnectionItem>& items,
                                              std::string_view key) {
    for (const ConnectionItem& item : items) {
        if (item.key.size() == key.size() &&
            std::equal(key.begin(), key.end(), item.key.begin(),
                       [](char a, char b) { return lowerAscii(a) == lowerAscii(b); }))
            return item.value;
    }
    return std::nullopt;
}

std::string quoteConnectionValue(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

std::string odbcAttributeValue(std::string_view value) {
    const bool plain = value.find_first_of(";{}=") == std::string_view::npos &&
                       (value.empty() || (!isBlank(value.front()) && !isBlank(value.back())));
    if (plain)
        return std::string(value);
    std::string out = "{";
    for (char c : value) {
        out += c;
        if (c == '}')
            out += '}';
    }
    out += '}';
    return out;
}

std::optional<std::string> odbcDriverName(std::string_view odbcString) {
    std::vector<ConnectionItem> items;
    size_t i = 0;
    while (i < odbcString.size()) {
        const size_t eq = odbcString.find('=', i);
        if (eq == std::string_view::npos)
            break;
        std::string_view key = odbcString.substr(i, eq - i);
        while (!key.empty() && isBlank(key.front()))
            key.remove_prefix(1);
        while (!key.empty() && isBlank(key.back()))
            key.remove_suffix(1);
        std::string value;
        i = eq + 1;
        if (i < odbcString.size() && odbcString[i] == '{') {
            // Braced: up to the single "}", a doubled one standing for itself.
            for (++i;; ++i) {
                if (i >= odbcString.size())
                    return std::nullopt; // a brace left open
                if (odbcString[i] == '}' &&
                    (i + 1 >= odbcString.size() || odbcString[i + 1] != '}'))
                    break;
                value += odbcString[i];
                if (odbcString[i] == '}')
                    ++i;
            }
            ++i;
        } else {
            value = odbcString.substr(i, odbcString.find(';', i) - i);
        }
        items.push_back({std::string(key), std::move(value)});
        i = std::min(odbcString.find(';', i), odbcString.size()) + 1;
    }
    return findConnectionItem(items, "DRIVER");
}

} // namespace data
