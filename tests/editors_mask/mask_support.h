// Shared set-up of the mask mode tests: a text control double with a caret and
// a selection, key scripts played through a mode the way the masked editor
// plays keys, beep counting, and the date masks of real ICU locales.
#pragma once

#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "dates/smartwords.h"
#include "editors/mask/maskeditcustommode.h"
#include "platform/feedback.h"
#include "platform/locale.h"

#include <gtest/gtest.h>

#include <string>

namespace mask_test {

// Day.month.year with a four-digit year, as the Romanian masks write it.
inline const QString kDayMonthYear =
    QStringLiteral(R"x(([012]?[1-9]|[123]0|31)\.(0?[1-9]|1[012])\.\d\d\d\d)x");

class TextDouble : public IcxMaskTextTarget {
public:
    QString text() const override { return m_text; }
    int selStart() const override { return std::min(m_anchor, m_caret); }
    int selLength() const override { return std::abs(m_caret - m_anchor); }
    int caret() const override { return m_caret; }
    void setTextAndSelection(const QString& text, int anchor, int caret) override {
        m_text = text;
        setSelection(anchor, caret);
        ++edits;
    }
    void setSelection(int anchor, int caret) override {
        m_anchor = std::clamp(anchor, 0, int(m_text.size()));
        m_caret = std::clamp(caret, 0, int(m_text.size()));
    }
    // The text stored from outside, caret at its end.
    void store(const QString& text) {
        m_text = text;
        m_anchor = m_caret = int(text.size());
    }
    // "12.|05" for a caret, "12.[05]" for a selection (caret side not shown).
    std::string render() const {
        QString r = m_text;
        if (selLength() == 0) {
            r.insert(m_caret, u'|');
        } else {
            r.insert(selStart() + selLength(), u']');
            r.insert(selStart(), u'[');
        }
        return r.toStdString();
    }
    int edits = 0;

private:
    QString m_text;
    int m_anchor = 0;
    int m_caret = 0;
};

// Plays a key script: plain characters are typed; {BS} Backspace, {DEL}
// Delete, {L} {R} {HOME} {END} caret keys, {SL} {SR} {SHOME} {SEND} the same
// with Shift, {UNDO} and {REDO}. A key the mode lets through is applied as the
// control would; each key is one user edit for the undo history.
inline void play(TcxMaskEditCustomMode& mode, TextDouble& target, const QString& script) {
    for (int i = 0; i < script.size(); ++i) {
        if (script.at(i) != u'{') {
            mode.beginUserEdit();
            QChar c = script.at(i);
            if (mode.KeyChar(c))
                TcxMaskEditCustomMode::applyChar(target, c);
            mode.endUserEdit();
            continue;
        }
        const int close = script.indexOf(u'}', i);
        QString name = script.mid(i + 1, close - i - 1);
        i = close;
        if (name == "UNDO") {
            mode.undo();
            continue;
        }
        if (name == "REDO") {
            mode.redo();
            continue;
        }
        const bool shift = name.size() > 1 && name.startsWith(u'S') && name != "SEL";
        if (shift)
            name.remove(0, 1);
        mode.setShiftHeld(shift);
        TcxMaskKey key;
        bool pass;
        mode.beginUserEdit();
        if (name == "BS") {
            key = TcxMaskKey::Backspace;
            pass = mode.KeyBackspace();
        } else if (name == "DEL") {
            key = TcxMaskKey::Delete;
            pass = mode.KeyDelete();
        } else if (name == "L") {
            key = TcxMaskKey::Left;
            pass = mode.KeyLeft();
        } else if (name == "R") {
            key = TcxMaskKey::Right;
            pass = mode.KeyRight();
        } else if (name == "HOME") {
            key = TcxMaskKey::Home;
            pass = mode.KeyHome();
        } else if (name == "END") {
            key = TcxMaskKey::End;
            pass = mode.KeyEnd();
        } else {
            mode.endUserEdit();
            ADD_FAILURE() << "unknown key " << name.toStdString();
            return;
        }
        if (pass)
            TcxMaskEditCustomMode::applyKey(target, key, shift);
        mode.endUserEdit();
        if (shift)
            mode.NoteMouseAction(); // as the editor does after a selecting key
        mode.setShiftHeld(false);
    }
}

// Counts beeps through the platform hook while alive.
class BeepCounter {
public:
    BeepCounter() {
        platform::setBeepHook([this] { ++count; });
    }
    ~BeepCounter() { platform::setBeepHook({}); }
    int count = 0;
};

// The mask kind as the cases name it.
inline const char* kindName(int kind) {
    switch (kind) {
    case emkRegExpr:
        return "regexpr";
    case emkRegExprEx:
        return "regexprex";
    default:
        return "standard";
    }
}

// Makes a real ICU locale current for the format settings and returns the
// regular-expression date mask a format controller builds from it.
inline QString dateMaskFor(const QString& icuLocale) {
    platform::setCurrentLocale(platform::LocaleSettings::fromIcu(icuLocale));
    TcxFormatController controller;
    return controller.RegExprDateMask();
}

class LocaleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = platform::currentLocale();
        cxResetResourceStrings();
    }
    void TearDown() override {
        platform::setCurrentLocale(m_saved);
        cxResetResourceStrings();
    }

private:
    platform::LocaleSettings m_saved;
};

} // namespace mask_test
