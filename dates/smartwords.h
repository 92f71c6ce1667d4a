// The twenty smart words ("today", "eom", ...) as localisable texts with fixed
// identifiers. A localisation replaces a text; every user re-reads the texts at
// each use, so a replacement shows at the next mask refresh or conversion.
// Covered by tests/dates/fmt_smartwords_test.cpp.
#pragma once

#include <QString>

#include <array>

// The index order is fixed and carries the meaning of each word.
enum TcxSmartWordId : int {
    cxSDateToday,
    cxSDateYesterday,
    cxSDateTomorrow,
    cxSDateSunday,
    cxSDateMonday,
    cxSDateTuesday,
    cxSDateWednesday,
    cxSDateThursday,
    cxSDateFriday,
    cxSDateSaturday,
    cxSDateFirst,
    cxSDateSecond,
    cxSDateThird,
    cxSDateFourth,
    cxSDateFifth,
    cxSDateSixth,
    cxSDateSeventh,
    cxSDateBOM,
    cxSDateEOM,
    cxSDateNow,
};

inline constexpr int cxSmartWordCount = 20;

// The current text of a word: the localised one when set, else the default.
QString cxGetResourceString(TcxSmartWordId id);
// The built-in English text.
QString cxGetDefaultResourceString(TcxSmartWordId id);
// Replaces a word's text, as a localisation does.
void cxSetResourceString(TcxSmartWordId id, const QString& text);
// Restores every word to its built-in text.
void cxResetResourceStrings();

// All twenty words in index order, freshly read.
std::array<QString, cxSmartWordCount> cxSmartWords();
