// Which command texts may run inside a server-side cursor: a single SELECT,
// VALUES or TABLE statement. Anything else (other statements, several
// statements, SELECT ... INTO, texts with comments or dollar quotes that a
// plain scan cannot follow) runs as it is. Covered by
// tests/data/data_cursorquery_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace data {

// The statement without its closing ";" and trailing blanks when it can be
// declared as a cursor; nullopt otherwise.
std::optional<std::string> cursorQuery(std::string_view driverText);

} // namespace data
