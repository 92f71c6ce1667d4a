// Typed and pasted text as the date readers and masks expect it: decimal digits
// of any script become ASCII digits, the bidi marks that locales put around
// fields are dropped, and no-break spaces become plain spaces.
// Covered by tests/platform/inputtext_test.cpp.
#pragma once

#include <QKeySequence>
#include <QString>

class QKeyEvent;

namespace platform {

// True for the invisible directional marks (LRM, RLM, ALM) that carry no meaning
// in a date.
bool isBidiMark(QChar c);

// The text with every Unicode decimal digit (Nd) replaced by its ASCII digit,
// bidi marks removed and U+00A0 / U+202F / U+2007 taken as spaces. Other
// characters are kept as they are.
QString normalizeInputText(const QString& text);

// True for a text that is not empty and holds no control character.
bool isPrintableText(const QString& text);

// True for a key that types printable text without Control, Alt or Meta. No
// standard key binding of a desktop's key scheme is such a key (the bindings
// are chords, function, editing and cursor keys), so a caller may skip
// QKeyEvent::matches for it: each call builds the scheme's binding list anew.
bool isPlainTyping(const QKeyEvent& key);

// QKeyEvent::matches with each standard key's bindings read from the key
// scheme once rather than at every call (the editors ask up to sixteen of them
// per key). The same answer: the key and its modifiers but Keypad and
// GroupSwitch against the bindings of one key each. User-interface thread.
bool matchesStandardKey(const QKeyEvent& key, QKeySequence::StandardKey standardKey);

} // namespace platform
