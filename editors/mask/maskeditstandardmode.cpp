// The classic edit mask mode. Covered by
// tests/editors_mask/mask_standard_test.cpp.
#include "editors/mask/maskeditstandardmode.h"

#include <algorithm>

TcxMaskEditStandardMode::TcxMaskEditStandardMode(IcxMaskTextTarget* editor)
    : TcxMaskEditCustomMode(editor) {}

TcxMaskEditStandardMode::~TcxMaskEditStandardMode() = default;

void TcxMaskEditStandardMode::ModeSetMask(const QString& mask) {
    m_mask = mask;
    m_standard.parse(maskInUse(mask) ? mask : QString());
    clearUndo();
}

QChar TcxMaskEditStandardMode::BlankAt(int) const {
    return m_standard.blank();
}

bool TcxMaskEditStandardMode::isStoredForm(const QString& text) const {
    return !m_standard.saveLiterals() && text.size() != m_standard.count();
}

QString TcxMaskEditStandardMode::EmptyMaskText() {
    QString text;
    for (int p = 0; p < m_standard.count(); ++p) {
        if (!m_standard.isLiteral(p))
            text += u' ';
        else if (m_standard.saveLiterals())
            text += m_standard.item(p).literal();
    }
    return text;
}

QString TcxMaskEditStandardMode::FormatThroughMask(const QString& text, bool) {
    if (m_standard.count() == 0)
        return text;
    return m_standard.apply(text, isStoredForm(text));
}

QString TcxMaskEditStandardMode::DisplayWithoutBlanks(const QString& text, bool) {
    if (m_standard.count() == 0)
        return text;
    const QString applied = m_standard.apply(text, isStoredForm(text));
    QString result;
    for (int p = 0; p < applied.size(); ++p) {
        if (m_standard.isLiteral(p)) {
            if (m_standard.saveLiterals())
                result += applied.at(p);
        } else {
            result += applied.at(p) == m_standard.blank() ? QChar(u' ') : applied.at(p);
        }
    }
    return result;
}

bool TcxMaskEditStandardMode::TextFitsMask(const QString& text) {
    const int n = m_standard.count();
    if (n == 0)
        return true;
    bool fits = text.size() == n;
    for (int p = 0; fits && p < n; ++p) {
        const TcxStandardMaskItem& item = m_standard.item(p);
        QChar c = text.at(p);
        const bool blank = c == m_standard.blank() || c == u' ';
        fits = item.accepts(c) || (!item.isLiteral() && item.isOptional() && blank);
    }
    if (!fits && IgnoreMaskBlank())
        fits = text == EmptyMaskText() || text == m_standard.templateText();
    return fits;
}

bool TcxMaskEditStandardMode::CaretAtStart() const {
    if (!m_editor)
        return false;
    // The caret is the selection's start: the mode shows it as a selection
    // of the character after it.
    const int start = m_editor->selStart();
    for (int p = 0; p < start; ++p) {
        if (!m_standard.isLiteral(p))
            return false;
    }
    return m_editor->selLength() <= 1 || m_editor->caret() == start;
}

bool TcxMaskEditStandardMode::CaretAtEnd() const {
    return m_editor && m_editor->selStart() == m_editor->text().size();
}

void TcxMaskEditStandardMode::placeCaret(int p) {
    const int size = int(m_editor->text().size());
    p = std::clamp(p, 0, size);
    m_editor->setSelection(p, std::min(p + 1, size));
}

void TcxMaskEditStandardMode::selectAtCaret() {
    if (active() && m_editor->selLength() == 0)
        placeCaret(m_editor->caret());
}

int TcxMaskEditStandardMode::nextEditable(int from) const {
    const int size = int(m_editor->text().size());
    while (from < size && m_standard.isLiteral(from))
        ++from;
    return std::min(from, size);
}

bool TcxMaskEditStandardMode::KeyDelete() {
    if (!active())
        return true;
    QString text = m_editor->text();
    const int start = m_editor->selStart();
    const int end = std::min(start + m_editor->selLength(), int(text.size()));
    bool changed = false;
    for (int p = start; p < end; ++p) {
        if (m_standard.isLiteral(p))
            continue;
        const QChar blank = BlankAt(p + 1);
        if (blank.unicode() != 0 && text.at(p) != blank) {
            text[p] = blank;
            changed = true;
        }
    }
    if (changed) {
        const int caret = m_editor->caret();
        const int anchor = caret == start ? end : start;
        m_editor->setTextAndSelection(text, anchor, caret);
    }
    return false;
}

bool TcxMaskEditStandardMode::KeyBackspace() {
    if (!active())
        return true;
    if (m_editor->selLength() <= 1) {
        const bool shift = m_shift;
        m_shift = false;
        KeyLeft();
        m_shift = shift;
    }
    return KeyDelete();
}

bool TcxMaskEditStandardMode::KeyLeft() {
    if (!active())
        return true;
    const int start = m_editor->selStart();
    const int length = m_editor->selLength();
    if (m_shift) {
        if (length == 1) {
            // From the one-character caret the selection grows to the left
            // with the character under the caret kept in it: the caret goes
            // after that character and two Left keys, then the key itself,
            // move it with Shift held.
            m_editor->setSelection(start + 1, start + 1);
            sendKey(TcxMaskKey::Left, 2);
        }
        return true;
    }
    if (length >= 2) {
        const bool toEnd = start + length >= m_editor->text().size();
        placeCaret(toEnd ? nextEditable(start) : start);
        return false;
    }
    int p = start - 1;
    while (p >= 0 && m_standard.isLiteral(p))
        --p;
    placeCaret(p >= 0 ? p : start);
    return false;
}

bool TcxMaskEditStandardMode::KeyRight() {
    if (!active())
        return true;
    const int start = m_editor->selStart();
    const int length = m_editor->selLength();
    if (m_shift) {
        if (length == 1 && m_editor->caret() == start)
            m_editor->setSelection(start, start);
        return true;
    }
    if (length <= 1) {
        placeCaret(nextEditable(std::min(start + 1, int(m_editor->text().size()))));
        return false;
    }
    int p = start + length;
    while (p > start && m_standard.isLiteral(p - 1))
        --p;
    placeCaret(p);
    return false;
}

bool TcxMaskEditStandardMode::KeyHome() {
    if (!active() || m_shift)
        return true;
    placeCaret(nextEditable(0));
    return false;
}

bool TcxMaskEditStandardMode::KeyEnd() {
    if (!active() || m_shift)
        return true;
    placeCaret(int(m_editor->text().size()));
    return false;
}

bool TcxMaskEditStandardMode::KeyChar(QChar& c) {
    if (!active())
        return true;
    const QString text = m_editor->text();
    const int p = m_editor->selStart();
    if (text.isEmpty() || p >= text.size())
        return false;
    if (!normalizeTyped(c))
        return false;
    if (m_standard.isLiteral(p)) {
        m_shift = false;
        if (m_editor->selLength() > 1)
            KeyDelete();
        KeyRight();
        if (m_editor->selStart() != p)
            return KeyChar(c);
        return false;
    }
    QChar typed = c;
    if (!m_standard.item(p).accepts(typed))
        return false;
    if (!editorAcceptsChar(typed, p + 1))
        return false;
    if (typed.unicode() == 0) {
        beep();
        return false;
    }
    c = typed;
    if (m_editor->selLength() > 1)
        KeyDelete();
    QString edited = m_editor->text();
    edited[p] = c;
    m_editor->setTextAndSelection(edited, p, std::min(p + 1, int(edited.size())));
    m_shift = false;
    KeyRight();
    return false;
}

void TcxMaskEditStandardMode::PasteStarting() {
    if (!m_editor)
        return;
    m_pasteStart = m_editor->selStart();
    const int size = int(m_editor->text().size());
    m_editor->setSelection(m_pasteStart, std::min(size, m_pasteStart + m_clipboardLength));
}

void TcxMaskEditStandardMode::PasteDone() {
    if (!m_editor)
        return;
    const int size = int(m_editor->text().size());
    const int p = std::clamp(m_pasteStart + m_clipboardLength, 0, size);
    m_clipboardLength = 0;
    if (active())
        placeCaret(nextEditable(p));
}
