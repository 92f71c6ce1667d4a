// Date text conversion for the date edit and its drop-down calendar: text to
// date (the locale's own form or a smart word such as "today+3" or "eom") and
// date to text, with the calendar captions in dates/datecaptions.h. Every
// failure is the null date; nothing here shows anything to the user.
// User-interface thread only: the smart-word list is re-read on every call.
// Covered by tests/dates/text_smart_test.cpp, text_convert_test.cpp,
// text_format_test.cpp and fuzz/datetext.
#pragma once

#include "dates/datevalue.h"

#include <QString>

// The date of a smart word at the start of the trimmed text, with an optional
// signed day offset after it ("tomorrow+3", "bom - 1"). False when the text
// starts with none of the twenty words.
bool SmartWordToDate(const QString& text, TDateTime& date);

// The converters read text in any script's decimal digits as those digits,
// drop bidi marks and take no-break spaces as spaces (platform/inputtext.h).

// The text of a date field on validation: a smart word or the locale's date
// form; the null date for anything else and for a date outside years 1..9999.
TDateTime TextToDateSmart(const QString& text);
bool TryTextToDateSmart(const QString& text, TDateTime& date);

// The locale's date form alone (no smart words, no range check): the date
// edit's reading of its own text. False and the null date on failure.
bool TryTextToDate(const QString& text, TDateTime& date);

// Prepares locale text for the platform parse: the literal words of the
// date and time formats blanked out, blank runs collapsed, and (with
// replaceSeparators) the locale's date separator made a space.
void CleanDateText(QString& text, bool replaceSeparators);

// The text of a date value: "" for the null date; the locale's short date (and
// its long time when x has one) for display; the edit text formats when
// forEditing. fourDigitYear widens a two-digit year of the display pattern.
QString DateToText(bool forEditing, bool withTime, bool fourDigitYear, TDateTime x);

namespace dates {

// What the main window's date field (regular-expression input, date kind, no
// shown time) shows for its value, focused or not: the whole-day part of the
// value as the locale's short date, trailing spaces removed; "" for the null
// date.
QString dateFieldText(TDateTime value);

// What the date field commits typed text to: the smart conversion, except
// that a text read only as a plain number is no date here (a day typed without
// its month and year would otherwise be a day of 1900). False (and the null
// date) when the text is no date, which the field refuses with "Invalid Date".
bool dateFieldCommit(const QString& text, TDateTime& value);

} // namespace dates
