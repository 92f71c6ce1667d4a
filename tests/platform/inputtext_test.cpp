// Normalisation of typed and pasted text: native digits, bidi marks, no-break
// spaces; and which keys are plain typing.
#include "platform/inputtext.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char16_t* input;
    const char* expected;
};

TEST(InputText, NativeDigitsMarksAndSpaces) {
    const Case cases[] = {
        {u"15.03.2008", "15.03.2008"},
        // Arabic-Indic, with the Arabic letter mark and RLM ICU puts around fields
        {u"\u0661\u0665/\u0663/\u0662\u0660\u0660\u0668", "15/3/2008"},
        {u"15\u200F/3\u200F/2008", "15/3/2008"},
        {u"\u061C\u0661\u0665/\u0663", "15/3"},
        // Persian (extended Arabic-Indic), Devanagari, Bengali, fullwidth
        {u"\u06F1\u06F5", "15"},
        {u"\u0967\u096B", "15"},
        {u"\u09E7\u09EB", "15"},
        {u"\uFF11\uFF15", "15"},
        // Thai digits, LRM, narrow and ordinary no-break spaces
        {u"\u0E51\u0E55\u200E", "15"},
        {u"10:30\u202FPM", "10:30 PM"},
        {u"1\u00A0ian", "1 ian"},
        // Letters and other numbers are kept: Roman numeral, superscript two
        {u"\u2162x\u00B2", nullptr},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf16(c.input);
        const QString expected = c.expected ? QString::fromUtf8(c.expected) : in;
        EXPECT_EQ(platform::normalizeInputText(in), expected) << in.toStdString();
    }
}

TEST(InputText, DigitsOutsideTheBasicPlane) {
    // U+1D7D9 MATHEMATICAL DOUBLE-STRUCK DIGIT ONE, U+1E951 ADLAM DIGIT ONE
    const char32_t cps[] = {0x1D7D9, 0x1E951, U'x'};
    EXPECT_EQ(platform::normalizeInputText(QString::fromUcs4(cps, 3)), QStringLiteral("11x"));
    // A lone surrogate is kept, not dropped or merged.
    const QString lone(QChar(0xD800));
    EXPECT_EQ(platform::normalizeInputText(lone), lone);
}

TEST(PlainTyping, PrintableTextWithoutChordModifiers) {
    struct KeyCase {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool plain;
    };
    const KeyCase cases[] = {
        {Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true},
        {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), true},
        {Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1"), true},
        {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("١"), true},
        {Qt::Key_V, Qt::ControlModifier, QStringLiteral(""), false},
        {Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"), false},
        {Qt::Key_Z, Qt::AltModifier, QStringLiteral("z"), false},
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), false},
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), false},
        {Qt::Key_Insert, Qt::ShiftModifier, QString(), false},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false},
    };
    for (const KeyCase& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(platform::isPlainTyping(e), c.plain) << c.key << " " << c.text.toStdString();
    }
}

// What lets the editors skip QKeyEvent::matches for plain typing: under the
// key scheme in use, no standard binding is a printable key without Control,
// Alt or Meta.
TEST(PlainTyping, NoStandardKeyBindingIsPlainTyping) {
    int bindings = 0;
    for (int k = QKeySequence::UnknownKey + 1; k <= QKeySequence::Cancel; ++k) {
        for (const QKeySequence& s :
             QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(k))) {
            ++bindings;
            const QKeyCombination combination = s[0];
            const Qt::KeyboardModifiers chord =
                combination.keyboardModifiers() &
                (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            const int key = combination.key();
            const bool printableKey = key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis;
            EXPECT_FALSE(chord == Qt::NoModifier && printableKey)
                << "standard key " << k << ": " << s.toString().toStdString();
        }
    }
    EXPECT_GT(bindings, 50);
}

// The cached bindings answer as QKeyEvent::matches does, for every standard
// key and keys with and without chords, keypad and group-switch modifiers,
// asked twice (the second answer from the cache).
TEST(StandardKeyMatch, AnswersAsQKeyEventMatches) {
    struct KeyCase {
        int key;
        Qt::KeyboardModifiers mods;
    };
    const KeyCase cases[] = {
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_Delete, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Backspace, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::AltModifier},
        {Qt::Key_Home, Qt::ShiftModifier},
        {Qt::Key_End, Qt::KeypadModifier},
        {Qt::Key_Left, Qt::ControlModifier | Qt::KeypadModifier},
        {Qt::Key_C, Qt::ControlModifier | Qt::GroupSwitchModifier},
        {Qt::Key_Copy, Qt::NoModifier},
        {Qt::Key_Paste, Qt::NoModifier},
        {Qt::Key_F16, Qt::NoModifier},
        {Qt::Key_1, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier},
    };
    int matched = 0;
    for (int round = 0; round < 2; ++round) {
        for (const KeyCase& c : cases) {
            const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
            for (int k = QKeySequence::UnknownKey; k <= QKeySequence::Cancel; ++k) {
                const auto standard = static_cast<QKeySequence::StandardKey>(k);
                EXPECT_EQ(platform::matchesStandardKey(e, standard), e.matches(standard))
                    << "key " << c.key << " modifiers " << c.mods.toInt() << " standard key " << k;
                matched += e.matches(standard) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(matched, 20) << "the cases hold bindings of the scheme";
}

} // namespace
