// Short, ctest-safe printed forms of table rows: letters and digits only.
#pragma once

#include <ostream>
#include <string>

namespace testnames {

inline void print(std::ostream* os, const std::string& text) {
    std::string out;
    for (char c : text) {
        if (out.size() >= 40)
            break;
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        out += plain ? c : '_';
    }
    *os << out;
}

} // namespace testnames
