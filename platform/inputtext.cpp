// Normalisation of typed and pasted text. Covered by tests/platform/inputtext_test.cpp.
#include "platform/inputtext.h"

#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <algorithm>

namespace platform {

bool isBidiMark(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || u == 0x061C;
}

namespace {

bool isNoBreakSpace(char32_t u) {
    return u == 0x00A0 || u == 0x202F || u == 0x2007;
}

} // namespace

// Each code point is handled once, in this order: bidi marks are dropped, no-break spaces become '
// ', non-ASCII decimal digits become ASCII, and anything else is copied. A lone surrogate is
// copied as a single unit. Example: U+0663 (Nd, digit value 3) becomes '3'.
QString normalizeInputText(const QString& text) {
    QString out;
    out.reserve(text.size());
    // Walk code points: some scripts' digits (e.g. Mathematical, Adlam) lie
    // outside the basic plane.
    for (qsizetype i = 0; i < text.size();) {
        char32_t cp = text.at(i).unicode();
        qsizetype width = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            width = 2;
        }
        i += width;
        // All three marks lie in the basic plane, so only code points below 0x10000 are tested.
        if (cp < 0x10000 && isBidiMark(QChar(char16_t(cp))))
            continue;
        if (isNoBreakSpace(cp)) {
            out.append(QLatin1Char(' '));
            continue;
        }
        // ASCII digits are excluded here and copied as they are. A digit value outside 0..9 falls
        // through and is copied unchanged.
        if (cp > 0x7F && QChar::category(cp) == QChar::Number_DecimalDigit) {
            const int value = QChar::digitValue(cp);
            if (value >= 0 && value <= 9) {
                out.append(QLatin1Char(char('0' + value)));
                continue;
            }
        }
        // A supplementary code point is written back as its two-unit surrogate pair.
        if (width == 2)
            out.append(QString::fromUcs4(&cp, 1));
        else
            out.append(QChar(char16_t(cp)));
    }
    return out;
}

bool isPrintableText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        // Checks UTF-16 units against the C0 controls and DEL (127).
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    }
    return true;
}

bool isPlainTyping(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
           isPrintableText(key.text());
}

// The cache starts empty and fills per standard key on its first lookup.
bool matchesStandardKey(const QKeyEvent& key, QKeySequence::StandardKey standardKey) {
    // The scheme's bindings do not change while the program runs.
    static QHash<int, QList<QKeySequence>> bindings;
    auto found = bindings.constFind(standardKey);
    if (found == bindings.constEnd())
        found = bindings.insert(standardKey, QKeySequence::keyBindings(standardKey));
    // Modifier flags and key code are joined into one combined value; Keypad and GroupSwitch are
    // cleared, so a keypad key compares like its main-keyboard twin. Example: Ctrl+C gives
    // ControlModifier | Key_C.
    const int searched =
        (key.modifiers().toInt() | key.key()) & ~int(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return std::any_of(found->cbegin(), found->cend(), [searched](const QKeySequence& s) {
        // Only one-chord bindings can match a single key event.
        return s.count() == 1 && s[0].toCombined() == searched;
    });
}

} // namespace platform
