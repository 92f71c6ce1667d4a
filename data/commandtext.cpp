// Turns a command text with named parameters into the driver's text.
#include "data/commandtext.h"

namespace data {

namespace {

bool endsName(char c) {
    return c == ' ' || c == ',' || c == ';' || c == ')' || c == '\r' || c == '\n';
}

bool opensLiteral(char c) {
    return c == '\'' || c == '"' || c == '`';
}

} // namespace

ParsedCommandText parseCommandText(std::string_view text) {
    ParsedCommandText out;
    out.driverText.reserve(text.size());
    char literal = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (literal != 0) {
            out.driverText += c;
            if (c == literal)
                literal = 0;
            ++i;
        } else if (opensLiteral(c)) {
            literal = c;
            out.driverText += c;
            ++i;
        } else if (c == ':' && i + 1 < text.size() && text[i + 1] == ':') {
            out.driverText += ':';
            i += 2;
        } else if (c == ':') {
            size_t end = i + 1;
            while (end < text.size() && !endsName(text[end]))
                ++end;
            if (end == i + 1) {
                out.driverText += ':';
            } else {
                out.names.emplace_back(text.substr(i + 1, end - i - 1));
                out.driverText += '?';
            }
            i = end;
        } else {
            out.driverText += c;
            ++i;
        }
    }
    return out;
}

} // namespace data
