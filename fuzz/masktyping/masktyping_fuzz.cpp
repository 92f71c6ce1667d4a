// libFuzzer target for the mask modes (editors/mask/maskedit*mode.*) driven the
// way the masked editor drives them. Input: one byte of switches (the mask
// kind in the low two bits, case rule, IgnoreMaskBlank), the mask as UTF-8 up
// to a 0xFF byte, then one step per byte: a typed character, Backspace,
// Delete, caret keys with or without Shift, a mouse click or drag, a paste, a
// text stored from outside, select all, undo and redo. Besides crashes, hangs
// and sanitizer reports it checks after every step that the shown text still
// fits the mask in every mode, that the regular-expression modes' model agrees
// with the text, and that the extended mode's caret rests at unit bounds.
#include "harness.h"

#include "dates/formatsettings.h"
#include "editors/core/editerror.h"
#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/maskeditregexprmode.h"
#include "editors/mask/maskeditstandardmode.h"
#include "platform/locale.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

class Control : public IcxMaskTextTarget {
public:
    QString text() const override { return m_text; }
    int selStart() const override { return std::min(m_anchor, m_caret); }
    int selLength() const override { return std::abs(m_caret - m_anchor); }
    int caret() const override { return m_caret; }
    void setTextAndSelection(const QString& text, int anchor, int caret) override {
        m_text = text;
        setSelection(anchor, caret);
    }
    void setSelection(int anchor, int caret) override {
        m_anchor = std::clamp(anchor, 0, int(m_text.size()));
        m_caret = std::clamp(caret, 0, int(m_text.size()));
    }

private:
    QString m_text;
    int m_anchor = 0;
    int m_caret = 0;
};

// The standard mode's shown text: one character per position, each a literal
// in its place or, at an editable position, an accepted character or the
// blank. The regular-expression modes: every character accepted in order.
bool fits(TcxMaskEditCustomMode& mode, const QString& text) {
    auto* regexpr = dynamic_cast<TcxMaskEditRegExprMode*>(&mode);
    if (regexpr && TcxMaskEditCustomMode::maskInUse(mode.mask())) {
        // The model agrees with the shown text.
        if (regexpr->head() + regexpr->tail() != text)
            return false;
        return mode.TextFitsMask(text);
    }
    auto* standard = dynamic_cast<TcxMaskEditStandardMode*>(&mode);
    if (!standard)
        return mode.TextFitsMask(text);
    const TcxStandardMask& mask = standard->standardMask();
    if (mask.count() == 0)
        return true;
    if (text.size() != mask.count())
        return false;
    for (int p = 0; p < mask.count(); ++p) {
        QChar c = text.at(p);
        if (!mask.item(p).accepts(c) && (mask.isLiteral(p) || text.at(p) != mask.blank()))
            return false;
    }
    return true;
}

// After a handler of the extended mode the caret and the selection's ends rest
// at unit bounds: never between a character and the literals completed after it.
bool atUnitBounds(TcxMaskEditCustomMode& mode, const Control& control) {
    auto* ex = dynamic_cast<TcxMaskEditRegExprExMode*>(&mode);
    if (!ex || !TcxMaskEditCustomMode::maskInUse(mode.mask()))
        return true;
    const QList<int>& bounds = ex->unitBounds();
    return bounds.contains(control.selStart()) &&
           bounds.contains(control.selStart() + control.selLength());
}

void key(TcxMaskEditCustomMode& mode, Control& control, TcxMaskKey k, bool shift) {
    mode.setShiftHeld(shift);
    mode.beginUserEdit();
    bool pass = true;
    switch (k) {
    case TcxMaskKey::Backspace:
        pass = mode.KeyBackspace();
        break;
    case TcxMaskKey::Delete:
        pass = mode.KeyDelete();
        break;
    case TcxMaskKey::Left:
        pass = mode.KeyLeft();
        break;
    case TcxMaskKey::Right:
        pass = mode.KeyRight();
        break;
    case TcxMaskKey::Home:
        pass = mode.KeyHome();
        break;
    case TcxMaskKey::End:
        pass = mode.KeyEnd();
        break;
    }
    if (pass)
        TcxMaskEditCustomMode::applyKey(control, k, shift);
    mode.endUserEdit();
    if (shift)
        mode.NoteMouseAction();
    mode.setShiftHeld(false);
}

void store(TcxMaskEditCustomMode& mode, Control& control, const QString& text) {
    const QString shown = mode.FormatThroughMask(text, true);
    control.setTextAndSelection(shown, int(shown.size()), int(shown.size()));
    mode.SetModeText(shown);
}

// A mask of a few dozen characters and a few hundred steps cover what a user
// meets, and keep each input fast.
constexpr std::size_t kMaxMask = 64;
constexpr std::size_t kMaxSteps = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool localeSet = [] {
        platform::LocaleSettings locale;
        locale.dateSeparator = QStringLiteral(".");
        platform::setCurrentLocale(locale);
        readFormatSettings();
        return true;
    }();
    (void)localeSet;
    fuzz::Input in(data, size);
    if (in.atEnd())
        return 0;
    const std::uint8_t switches = in.byte();
    bool fitsLimit = false;
    const QString mask = in.textUntilFF(kMaxMask, &fitsLimit);
    if (!fitsLimit)
        return 0;

    Control control;
    std::unique_ptr<TcxMaskEditCustomMode> mode;
    switch (switches & 3) {
    case 1:
        mode = std::make_unique<TcxMaskEditRegExprMode>(&control);
        break;
    case 2:
        mode = std::make_unique<TcxMaskEditRegExprExMode>(&control);
        break;
    default:
        mode = std::make_unique<TcxMaskEditStandardMode>(&control);
        break;
    }
    mode->setCaseInsensitive(switches & 4);
    // The fit check of the regular-expression kinds asks for a complete text
    // otherwise; a text being typed is a valid beginning.
    mode->setIgnoreMaskBlank(true);
    try {
        mode->ModeSetMask(mask);
    } catch (const EcxMaskEditError&) {
        return 0;
    }
    store(*mode, control, QString());
    fuzz::check(fits(*mode, control.text()), "empty text fits", control.text());

    const bool shift = switches & 8;
    std::size_t steps = 0;
    for (; !in.atEnd() && steps < kMaxSteps; ++steps) {
        const std::uint8_t b = in.byte();
        bool handler = true; // the step ends in one of the mode's handlers
        switch (b) {
        case 0xF0:
            key(*mode, control, TcxMaskKey::Backspace, false);
            break;
        case 0xF1:
            key(*mode, control, TcxMaskKey::Delete, false);
            break;
        case 0xF2:
            key(*mode, control, TcxMaskKey::Left, shift);
            break;
        case 0xF3:
            key(*mode, control, TcxMaskKey::Right, shift);
            break;
        case 0xF4:
            key(*mode, control, TcxMaskKey::Home, shift);
            break;
        case 0xF5:
            key(*mode, control, TcxMaskKey::End, shift);
            break;
        case 0xF6: { // click
            handler = false;
            const int at = in.byte() % int(control.text().size() + 1);
            control.setSelection(at, at);
            mode->NoteMouseAction();
            break;
        }
        case 0xF7: { // drag
            handler = false;
            const int length = int(control.text().size() + 1);
            const int anchor = in.byte() % length;
            const int caret = in.byte() % length;
            control.setSelection(anchor, caret);
            mode->NoteMouseAction();
            break;
        }
        case 0xF8: { // paste of up to eight characters
            const QString clip = in.typedText(in.byte() % 9);
            if (clip.isEmpty()) {
                handler = false; // an empty clipboard pastes nothing
                break;
            }
            mode->beginUserEdit();
            mode->setClipboardTextLength(int(clip.size()));
            mode->PasteStarting();
            QString text = control.text();
            const int start = control.selStart();
            text.replace(start, control.selLength(), clip);
            const QString shown = mode->FormatThroughMask(text, true);
            const int caret = std::min(int(shown.size()), start + int(clip.size()));
            control.setTextAndSelection(shown, caret, caret);
            mode->SetModeText(shown);
            mode->PasteDone();
            mode->endUserEdit();
            break;
        }
        case 0xF9: { // a value stored from outside
            const QString text = in.typedText(in.byte() % 17);
            store(*mode, control, text);
            mode->SyncModeValue();
            break;
        }
        case 0xFA: // select all
            handler = false;
            mode->PrepareSelectAll();
            control.setSelection(0, int(control.text().size()));
            mode->NoteMouseAction();
            break;
        case 0xFB: // Ctrl+Z; a restored selection is read again like a new one
            handler = mode->undo();
            break;
        case 0xFC: // Ctrl+Y
            handler = mode->redo();
            break;
        default: {
            QChar c = fuzz::typed(b);
            mode->beginUserEdit();
            if (mode->KeyChar(c))
                TcxMaskEditCustomMode::applyChar(control, c);
            mode->endUserEdit();
            break;
        }
        }
        fuzz::check(fits(*mode, control.text()), "shown text fits the mask", control.text());
        fuzz::check(!handler || atUnitBounds(*mode, control), "caret rests at a unit bound",
                    control.text());
        mode->CaretAtStart();
        mode->CaretAtEnd();
    }
    mode->DisplayWithoutBlanks(control.text(), false);
    mode->EmptyMaskText();
    return 0;
}
