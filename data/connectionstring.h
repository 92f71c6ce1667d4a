// The two levels of a connection string: the outer provider items
// ("Provider=...;Extended Properties=\"...\"") with their quoting, and the
// brace quoting of a value inside the inner ODBC string.
// Covered by tests/data/data_connectionstring_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

struct ConnectionItem {
    std::string key;
    std::string value;
};

// Items of the outer string in order. A value may be enclosed in double or
// single quotes, with a doubled quote standing for one. Throws EOleException
// for a string that does not follow this form.
std::vector<ConnectionItem> parseConnectionString(std::string_view text);
// The value of the first item whose key matches, ignoring ASCII case.
std::optional<std::string> findConnectionItem(const std::vector<ConnectionItem>& items,
                                              std::string_view key);
// value in double quotes, its own double quotes doubled.
std::string quoteConnectionValue(std::string_view value);
// An ODBC attribute value, in braces (with "}" doubled) when it holds a
// character that would end or open an item, or outer blanks.
std::string odbcAttributeValue(std::string_view value);
// The DRIVER item of an inner ODBC string, out of its braces ("}}" standing
// for "}"); nullopt when the string has none or a brace is left open.
std::optional<std::string> odbcDriverName(std::string_view odbcString);

} // namespace data
