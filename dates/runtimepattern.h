// The one reader of the runtime's date pattern language, which the format
// analysis (dates/formatcontroller.cpp) and the runtime formatter and readers
// (dates/runtimeformat.cpp) both walk:
//  - text in single or double quotes is literal; an unclosed quote runs to the end;
//  - "/" and ":" are the date and time separators;
//  - "AM/PM", "A/P" (as written, any case) and "AMPM" are AM/PM markers;
//    "AAA" and "AAAA" are weekday names (day runs of 3 and 4); any other "A" is text;
//  - a run of one of the letters C D E G H M N S T Y Z is a field, named by the
//    upper-case letter; an "M" run right after an hour ("H") field, whatever
//    text lies between, is a minute ("N") field;
//  - every other character is literal.
// Covered by tests/dates/fmt_analyse_test.cpp and text_runtime_test.cpp.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace dates {

struct RuntimePatternToken {
    enum Kind { Literal, DateSeparator, TimeSeparator, AmPm, Field };
    Kind kind = Literal;
    char16_t letter = 0; // Field: C D E G H M N S T Y Z
    int length = 0;      // Field: the run's length
    QString text;        // Literal: the text; AmPm: the marker as written
};

// How a field run is counted: the analysis counts one letter in one case, the
// formatter counts the letter in either case ("Dd" is one day run of 2).
enum class RunCase { Exact, Either };

std::vector<RuntimePatternToken> tokenizeRuntimePattern(QStringView pattern, RunCase runCase);

} // namespace dates
