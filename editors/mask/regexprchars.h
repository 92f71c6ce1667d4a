// Characters the pattern lexer and the compiler both look at.
#pragma once

#include <QChar>

namespace regexpr_chars {

// The white space between lexemes and of a blank pattern.
inline bool isWhite(QChar c) {
    const char16_t u = c.unicode();
    return u == 32 || u == 0 || u == 9 || u == 10 || u == 12 || u == 13;
}

} // namespace regexpr_chars
