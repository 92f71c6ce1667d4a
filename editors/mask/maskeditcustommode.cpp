// The mask modes' common part and the plain edits of a single-line control.
// Covered by tests/editors_mask/mask_*.cpp.
#include "editors/mask/maskeditcustommode.h"

#include "platform/feedback.h"
#include "platform/inputtext.h"

#include <algorithm>

TcxMaskEditCustomMode::TcxMaskEditCustomMode(IcxMaskTextTarget* editor) : m_editor(editor) {}

TcxMaskEditCustomMode::~TcxMaskEditCustomMode() = default;

bool TcxMaskEditCustomMode::CaretAtStart() const {
    return m_editor && m_editor->selStart() == 0;
}

bool TcxMaskEditCustomMode::CaretAtEnd() const {
    return m_editor && m_editor->selStart() == m_editor->text().size();
}

// True when any character differs from space, NUL, tab, line feed, form feed and carriage return,
// so both an empty mask and "   " count as no mask.
bool TcxMaskEditCustomMode::maskInUse(const QString& mask) {
    return std::any_of(mask.begin(), mask.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u != 32 && u != 0 && u != 9 && u != 10 && u != 12 && u != 13;
    });
}

// Steps were recorded under the old case rule and may hold text the new rule refuses, so only an
// actual change of the rule drops the history.
void TcxMaskEditCustomMode::setCaseInsensitive(bool on) {
    if (on != m_caseInsensitive)
        clearUndo();
    m_caseInsensitive = on;
}

QString TcxMaskEditCustomMode::normalizeInput(const QString& text) {
    return platform::normalizeInputText(text);
}

// Fails when normalization leaves nothing or more than one character; on success c is replaced by
// its normalized form.
bool TcxMaskEditCustomMode::normalizeTyped(QChar& c) {
    const QString normalized = platform::normalizeInputText(QString(c));
    if (normalized.size() != 1)
        return false;
    c = normalized.at(0);
    return true;
}

// The anchor is the selection end away from the caret: with selStart 2 and length 3, caret 2 gives
// anchor 5 and caret 5 gives anchor 2; with no selection the anchor is the caret.
TcxMaskEditCustomMode::Snapshot TcxMaskEditCustomMode::snapshot() const {
    Snapshot state;
    state.text = m_editor->text();
    state.caret = m_editor->caret();
    const int start = m_editor->selStart();
    const int length = m_editor->selLength();
    state.anchor = length == 0 ? state.caret : (state.caret == start ? start + length : start);
    return state;
}

// The text and selection are written first, so that textRestored lets the mode rebuild its model
// from what the control now shows.
void TcxMaskEditCustomMode::restore(const Snapshot& state) {
    m_editor->setTextAndSelection(state.text, state.anchor, state.caret);
    textRestored();
}

// Nested brackets count depth, and only the outermost one snapshots, so a paste inside a key's
// edit stays part of that one step.
void TcxMaskEditCustomMode::beginUserEdit() {
    if (m_editDepth++ == 0 && m_editor)
        m_editStart = snapshot();
}

// A call at depth 0 is ignored. Only the outermost end records a step, and only when the text
// changed, so caret moves alone leave no step. A new step drops the redo history.
void TcxMaskEditCustomMode::endUserEdit() {
    if (m_editDepth == 0 || --m_editDepth > 0)
        return;
    if (!m_editStart || !m_editor)
        return;
    Snapshot after = snapshot();
    if (after.text != m_editStart->text) {
        m_undo.push_back({*m_editStart, std::move(after)});
        m_redo.clear();
    }
    m_editStart.reset();
}

// The step moves to the redo stack after its before state is restored; redo mirrors this with the
// after state.
bool TcxMaskEditCustomMode::undo() {
    if (m_undo.empty() || !m_editor)
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    restore(step.before);
    m_redo.push_back(std::move(step));
    return true;
}

bool TcxMaskEditCustomMode::redo() {
    if (m_redo.empty() || !m_editor)
        return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    restore(step.after);
    m_undo.push_back(std::move(step));
    return true;
}

void TcxMaskEditCustomMode::clearUndo() {
    m_undo.clear();
    m_redo.clear();
}

void TcxMaskEditCustomMode::storedFromOutside() {
    if (m_editDepth > 0)
        return; // a paste: part of the user's edit
    clearUndo();
}

// The anchor is derived as in snapshot. For example, Backspace with caret 0 and Delete with the
// caret at the text's end change nothing.
void TcxMaskEditCustomMode::applyKey(IcxMaskTextTarget& target, TcxMaskKey key, bool shift) {
    QString text = target.text();
    const int start = target.selStart();
    const int length = target.selLength();
    const int end = start + length;
    const int caret = target.caret();
    const int anchor = length == 0 ? caret : (caret == start ? end : start);
    switch (key) {
    case TcxMaskKey::Backspace:
    case TcxMaskKey::Delete:
        if (length > 0) {
            text.remove(start, length);
            target.setTextAndSelection(text, start, start);
        } else if (key == TcxMaskKey::Backspace && caret > 0) {
            text.remove(caret - 1, 1);
            target.setTextAndSelection(text, caret - 1, caret - 1);
        } else if (key == TcxMaskKey::Delete && caret < text.size()) {
            text.remove(caret, 1);
            target.setTextAndSelection(text, caret, caret);
        }
        return;
    // Without Shift, a selection collapses to its start; otherwise the caret steps one place left,
    // never below 0, and with Shift the anchor stays fixed.
    case TcxMaskKey::Left:
        if (shift)
            target.setSelection(anchor, std::max(0, caret - 1));
        else if (length > 0)
            target.setSelection(start, start);
        else
            target.setSelection(std::max(0, caret - 1), std::max(0, caret - 1));
        return;
    case TcxMaskKey::Right: {
        const int next = std::min(int(text.size()), caret + 1);
        if (shift)
            target.setSelection(anchor, next);
        else if (length > 0)
            target.setSelection(end, end);
        else
            target.setSelection(next, next);
        return;
    }
    case TcxMaskKey::Home:
        // With Shift the selection runs from the anchor to 0; without Shift it collapses at 0.
        target.setSelection(shift ? anchor : 0, 0);
        return;
    case TcxMaskKey::End:
        target.setSelection(shift ? anchor : int(text.size()), int(text.size()));
        return;
    }
}

// The selection is replaced by c: "abcd" with selection 1..3 and 'x' typed gives "axd" with the
// caret at 2.
void TcxMaskEditCustomMode::applyChar(IcxMaskTextTarget& target, QChar c) {
    QString text = target.text();
    const int start = target.selStart();
    text.replace(start, target.selLength(), QString(c));
    target.setTextAndSelection(text, start + 1, start + 1);
}

void TcxMaskEditCustomMode::sendKey(TcxMaskKey key, int times) {
    if (!m_editor)
        return;
    // Movement keys see the Shift state of the key being handled, as keys
    // sent to a control while the user holds Shift do.
    const bool shift = m_shift && (key != TcxMaskKey::Backspace && key != TcxMaskKey::Delete);
    // A count of 0 or less sends nothing, and each repetition reads the control's current text and
    // selection again.
    for (int i = 0; i < times; ++i)
        applyKey(*m_editor, key, shift);
}

void TcxMaskEditCustomMode::sendChar(QChar c) {
    if (m_editor)
        applyChar(*m_editor, c);
}

void TcxMaskEditCustomMode::beep() const {
    // Errors are silent unless BeepOnError is on.
    if (m_beepOnError)
        platform::beep();
}
