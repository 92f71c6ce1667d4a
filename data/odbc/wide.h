// UTF-8 <-> UTF-16 conversion for the wide-character driver calls. unixODBC's
// SQLWCHAR is a 16-bit unit, the same as char16_t. Covered by tests/data/data_message_test.cpp.
#pragma once

#include <sql.h>

#include <string>
#include <string_view>

namespace odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 16-bit SQLWCHAR");

// Invalid UTF-8 sequences become U+FFFD.
std::u16string toUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view utf16);

inline SQLWCHAR* sqlText(std::u16string& text) {
    return reinterpret_cast<SQLWCHAR*>(text.data());
}

} // namespace odbc
