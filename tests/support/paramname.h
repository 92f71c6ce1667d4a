// Test names for case tables whose rows describe themselves in a sentence:
// GoogleTest takes letters, digits and '_' only, so the row "Shift+Left
// extends instead" runs as ShiftLeftExtendsInstead.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

inline std::string identifierFrom(const char* sentence) {
    std::string name;
    bool wordStart = true;
    for (const char* p = sentence; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (std::isalnum(c) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        wordStart = false;
    }
    return name;
}

// The name generator of a suite whose parameter has a `name` sentence.
struct NameFromSentence {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return identifierFrom(info.param.name);
    }
};

} // namespace testsupport
