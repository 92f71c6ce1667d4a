// Turns a command text with named parameters (":name") into the text the
// driver gets, with one "?" marker per name in order.
// Covered by tests/data/data_commandtext_test.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {

struct ParsedCommandText {
    std::string driverText;
    std::vector<std::string> names; // in marker order
};

// A name starts after ":" and ends before the first blank, ",", ";", ")", CR,
// LF or the end of the text. Inside '...', "..." and `...` nothing is
// replaced; outside them "::" is written as a single ":". A ":" with no name
// after it stays as it is.
ParsedCommandText parseCommandText(std::string_view text);

} // namespace data
