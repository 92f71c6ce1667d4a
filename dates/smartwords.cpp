// Resource table of the smart words. Covered by tests/dates/fmt_smartwords_test.cpp.
#include "dates/smartwords.h"

#include <optional>

namespace {

// Built-in English texts indexed by TcxSmartWordId, so their order must follow the enum's.
constexpr const char* kDefaults[cxSmartWordCount] = {
    "today",    "yesterday", "tomorrow", "Sunday", "Monday", "Tuesday", "Wednesday",
    "Thursday", "Friday",    "Saturday", "first",  "second", "third",   "fourth",
    "fifth",    "sixth",     "seventh",  "bom",    "eom",    "now"};

// Replaced texts; user-interface thread only, like every user of the words.
std::array<std::optional<QString>, cxSmartWordCount>& overrides() {
    // Created on first use; an empty optional means the word has no replacement and its default
    // applies.
    static std::array<std::optional<QString>, cxSmartWordCount> table;
    return table;
}

// Guards every entry point: an id outside 0..19 gives an empty string or is ignored.
bool valid(TcxSmartWordId id) {
    return id >= 0 && id < cxSmartWordCount;
}

} // namespace

QString cxGetDefaultResourceString(TcxSmartWordId id) {
    return valid(id) ? QString::fromLatin1(kDefaults[id]) : QString();
}

// A set replacement wins even when it is an empty string; only cxResetResourceStrings brings the
// default back.
QString cxGetResourceString(TcxSmartWordId id) {
    if (!valid(id))
        return {};
    const auto& text = overrides()[id];
    return text ? *text : cxGetDefaultResourceString(id);
}

void cxSetResourceString(TcxSmartWordId id, const QString& text) {
    if (valid(id))
        overrides()[id] = text;
}

void cxResetResourceStrings() {
    for (auto& text : overrides())
        text.reset();
}

// Each entry is read through cxGetResourceString at the call, so the array holds the replacements
// current then and later ones do not reach it.
std::array<QString, cxSmartWordCount> cxSmartWords() {
    std::array<QString, cxSmartWordCount> words;
    for (int i = 0; i < cxSmartWordCount; ++i)
        words[i] = cxGetResourceString(TcxSmartWordId(i));
    return words;
}
