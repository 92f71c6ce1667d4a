// The one reader of the letter-run pattern language that ICU (CLDR) and the
// locale patterns of LocaleSettings share: a run of one repeated ASCII letter is
// a field, text in single quotes is literal ('' is an apostrophe, inside quotes
// or out), every other character is literal. The CLDR conversion, the separator
// and hour-style readings of platform/locale.cpp and the locale formatter and
// reader of dates/ all walk patterns through it.
// Covered by tests/platform/locale_icu_test.cpp (CldrPatternConversion,
// PatternTokens).
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace platform {

struct PatternToken {
    bool field = false;  // a run of one letter; otherwise literal text
    QChar letter;        // the field's letter
    int length = 0;      // the field's run length
    QString text;        // literal text, quoting removed
    bool quoted = false; // the literal was written in quotes
};

// The pattern as fields and literals, in order. Each quoted section is one
// literal token, each unquoted literal character (an apostrophe written '' among
// them) one token of its own. An unclosed quote runs to the end.
std::vector<PatternToken> tokenizePattern(QStringView pattern);

// The literal text written back in the pattern language: quoted when it holds a
// letter or was quoted, apostrophes doubled.
QString quotedPatternLiteral(const QString& text, bool quoted);

} // namespace platform
