// Masked input on a QLineEdit. Covered by
// tests/editors_mask/masklineeditadapter_widget_test.cpp and
// tests/editors_date/dateedit_mask_test.cpp.
#include "editors/mask/masklineeditadapter.h"

#include "platform/inputtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace {

// Counts a change as the adapter's own while alive.
class Internal {
public:
    // Raises the shared counter for its lifetime and lowers it on destruction, so nested guards
    // work. While the count is above zero, externalTextChange and selectionMoved ignore the line
    // edit's signals.
    explicit Internal(int& depth) : m_depth(depth) { ++m_depth; }
    ~Internal() { --m_depth; }
    Internal(const Internal&) = delete;
    Internal& operator=(const Internal&) = delete;

private:
    int& m_depth;
};

// One user edit for the mode's undo history while alive.
class UserEdit {
public:
    // Brackets one user action with beginUserEdit and endUserEdit. The destructor also runs on
    // every early return, so each path after construction closes the edit.
    explicit UserEdit(TcxMaskEditCustomMode& mode) : m_mode(mode) { m_mode.beginUserEdit(); }
    ~UserEdit() { m_mode.endUserEdit(); }
    UserEdit(const UserEdit&) = delete;
    UserEdit& operator=(const UserEdit&) = delete;

private:
    TcxMaskEditCustomMode& m_mode;
};

} // namespace

// Parented to the line edit, so Qt destroys the adapter with it. The event filter catches keys and
// input-method commits before the line edit sees them, and the three signals catch changes made
// from outside.
TcxMaskLineEditAdapter::TcxMaskLineEditAdapter(QLineEdit* edit) : QObject(edit), m_edit(edit) {
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { externalTextChange(); });
    connect(m_edit, &QLineEdit::cursorPositionChanged, this, [this] { selectionMoved(); });
    connect(m_edit, &QLineEdit::selectionChanged, this, [this] { selectionMoved(); });
}

TcxMaskLineEditAdapter::~TcxMaskLineEditAdapter() = default;

void TcxMaskLineEditAdapter::setMode(std::unique_ptr<TcxMaskEditCustomMode> mode) {
    m_mode = std::move(mode);
    if (maskInUse()) {
        // A mask is in use: the line edit's own length limit does not apply.
        m_edit->setMaxLength(32767);
        // Runs the text already shown through the new mask, so the mode and the control agree from
        // the start.
        externalTextChange();
    }
}

bool TcxMaskLineEditAdapter::maskInUse() const {
    return m_mode && TcxMaskEditCustomMode::maskInUse(m_mode->mask());
}

const platform::ShownForm& TcxMaskLineEditAdapter::form() const {
    // A function-local static, so the returned reference stays valid when no form is set.
    static const platform::ShownForm plain;
    return m_form ? *m_form : plain;
}

int TcxMaskLineEditAdapter::shownPosition(int p) const {
    return form().shownPosition(m_edit->text(), p);
}

void TcxMaskLineEditAdapter::showText(const QString& text) {
    // Only replaces the text when the shown form differs, because setText would move the caret to
    // the end and signal a change for nothing.
    const QString shown = form().shown(text);
    if (m_edit->text() != shown)
        m_edit->setText(shown);
}

QString TcxMaskLineEditAdapter::text() const {
    return form().text(m_edit->text());
}

// With no selection the caret stands in for the start. The line edit's position is mapped back
// into the mode's text.
int TcxMaskLineEditAdapter::selStart() const {
    return form().textPosition(m_edit->text(), m_edit->hasSelectedText()
                                                   ? m_edit->selectionStart()
                                                   : m_edit->cursorPosition());
}

int TcxMaskLineEditAdapter::selLength() const {
    if (!m_edit->hasSelectedText())
        return 0;
    // Both ends are mapped separately, because the shown form may hold more or fewer characters
    // than the mode's text, so the shown length can differ.
    const QString shown = m_edit->text();
    const int start = m_edit->selectionStart();
    return form().textPosition(shown, start + m_edit->selectionLength()) -
           form().textPosition(shown, start);
}

int TcxMaskLineEditAdapter::caret() const {
    return form().textPosition(m_edit->text(), m_edit->cursorPosition());
}

void TcxMaskLineEditAdapter::setTextAndSelection(const QString& text, int anchor, int caret) {
    {
        // The text and selection change under the guard, so the resulting signals are not taken
        // for outside changes. edited is emitted only after the guard ends.
        Internal internal(m_internal);
        showText(text);
        setSelection(anchor, caret);
    }
    emit edited();
}

void TcxMaskLineEditAdapter::setSelection(int anchor, int caret) {
    Internal internal(m_internal);
    const int size = int(text().size());
    // Positions are clamped to the mode's text before mapping. When the caret is before the
    // anchor, the length is negative: anchor 5 and caret 2 give setSelection(5, -3), which selects
    // 2..5 with the cursor at 2.
    anchor = shownPosition(std::clamp(anchor, 0, size));
    caret = shownPosition(std::clamp(caret, 0, size));
    if (anchor == caret)
        m_edit->setCursorPosition(caret);
    else
        m_edit->setSelection(anchor, caret - anchor);
}

void TcxMaskLineEditAdapter::selectionMoved() {
    // Only moves the adapter and mode did not make reach the mode, as mouse actions.
    if (!m_internal && maskInUse())
        m_mode->NoteMouseAction();
}

void TcxMaskLineEditAdapter::externalTextChange() {
    if (m_internal || !maskInUse())
        return;
    // Text stored from outside is not refused: what the mask rejects is left out.
    Internal internal(m_internal);
    const QString formatted = m_mode->FormatThroughMask(text(), m_edit->hasFocus());
    showText(formatted);
    m_mode->SetModeText(formatted);
}

void TcxMaskLineEditAdapter::forward(QKeyEvent* key) {
    Internal internal(m_internal);
    // m_forwarding makes eventFilter hand the copy straight to the line edit's own handling. The
    // guard keeps the caret moves it causes from being reported as mouse actions.
    m_forwarding = true;
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   ushort(key->count()));
    QCoreApplication::sendEvent(m_edit, &copy);
    m_forwarding = false;
}

bool TcxMaskLineEditAdapter::typeText(const QString& text) {
    // Each normalized character is its own undoable edit. KeyChar may replace c, and only a
    // character it lets through is written by applyChar. The key counts as handled even when every
    // character is refused.
    for (QChar c : TcxMaskEditCustomMode::normalizeInput(text)) {
        UserEdit edit(*m_mode);
        bool pass;
        {
            Internal internal(m_internal);
            pass = m_mode->KeyChar(c);
        }
        if (pass)
            TcxMaskEditCustomMode::applyChar(*this, c);
    }
    return true;
}

void TcxMaskLineEditAdapter::paste() {
    if (m_edit->isReadOnly())
        return;
    const QString raw = QGuiApplication::clipboard()->text();
    // An empty clipboard, or no mask, leaves pasting to the line edit. Normalized text that ends
    // up empty pastes nothing.
    if (raw.isEmpty() || !maskInUse()) {
        m_edit->paste();
        return;
    }
    const QString clip = TcxMaskEditCustomMode::normalizeInput(raw);
    if (clip.isEmpty())
        return;
    UserEdit edit(*m_mode);
    Internal internal(m_internal);
    m_mode->setClipboardTextLength(int(clip.size()));
    m_mode->PasteStarting();
    // The selection in the mode's text is replaced by the clip, and the result is formatted as if
    // focused. The caret goes after the pasted text, clamped to the formatted length: start 3 with
    // a 2-character clip puts it at 5, unless the formatted text is shorter.
    const int start = selStart();
    QString pasted = text();
    pasted.replace(start, selLength(), clip);
    const QString formatted = m_mode->FormatThroughMask(pasted, true);
    showText(formatted);
    m_edit->setCursorPosition(
        shownPosition(std::min(start + int(clip.size()), int(formatted.size()))));
    m_mode->SetModeText(formatted);
    m_mode->PasteDone();
    emit edited();
}

void TcxMaskLineEditAdapter::cut() {
    if (!m_edit->hasSelectedText())
        return;
    // Without a mask the line edit cuts natively. With one, the shown selection is copied and the
    // removal goes through deleteSelection, which leaves a read-only text unchanged, so the cut
    // only copies.
    if (!maskInUse()) {
        m_edit->cut();
        return;
    }
    QGuiApplication::clipboard()->setText(m_edit->selectedText());
    deleteSelection();
}

void TcxMaskLineEditAdapter::deleteSelection() {
    if (!m_edit->hasSelectedText() || m_edit->isReadOnly())
        return;
    if (!maskInUse()) {
        m_edit->del();
        return;
    }
    // The mode is asked through KeyDelete. If it lets the deletion through, applyKey applies it as
    // a backspace over the selection.
    UserEdit edit(*m_mode);
    bool pass;
    {
        Internal internal(m_internal);
        pass = m_mode->KeyDelete();
    }
    if (pass)
        TcxMaskEditCustomMode::applyKey(*this, TcxMaskKey::Backspace);
}

bool TcxMaskLineEditAdapter::handleKey(QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers();
    const int code = key->key();
    // Focus, submit and cancel keys stay with the line edit and the dialog. The steps below run in
    // order: edit commands, then caret and deletion keys with the Shift state given to the mode,
    // then typing.
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Return ||
        code == Qt::Key_Enter || code == Qt::Key_Escape)
        return false;
    if (handleEditCommand(key))
        return true;
    const bool shift = mods & Qt::ShiftModifier;
    m_mode->setShiftHeld(shift);
    // One user edit spans the caret or deletion key. Typing nests its own edit for each character
    // inside it.
    UserEdit edit(*m_mode);
    if (handleCaretOrDeletion(key, shift))
        return true;
    m_mode->setShiftHeld(false);
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) ||
        !platform::isPrintableText(key->text()))
        return false; // shortcuts and keys without text keep their own meaning
    return typeText(key->text());
}

// Paste, cut, select all, undo and redo, and the refusal of every key that
// would change a read-only text; false for any other key.
bool TcxMaskLineEditAdapter::handleEditCommand(QKeyEvent* key) {
    // Typing is no command; into a read-only text it is refused.
    if (platform::isPlainTyping(*key))
        return m_edit->isReadOnly();
    const int code = key->key();
    if (m_edit->isReadOnly() && changesText(key)) {
        // The mode would edit a read-only control; it refuses the edit as
        // the line edit itself does, and a cut only copies.
        if (platform::matchesStandardKey(*key, QKeySequence::Cut) && m_edit->hasSelectedText())
            QGuiApplication::clipboard()->setText(m_edit->selectedText());
        return true;
    }
    if (platform::matchesStandardKey(*key, QKeySequence::Paste)) {
        paste();
        return true;
    }
    // A Shift+Delete that matches Cut but has no selection falls through, so handleCaretOrDeletion
    // can treat it as a backspace.
    if (platform::matchesStandardKey(*key, QKeySequence::Cut) &&
        !(code == Qt::Key_Delete && !m_edit->hasSelectedText())) {
        cut();
        return true;
    }
    if (platform::matchesStandardKey(*key, QKeySequence::SelectAll)) {
        // Select all runs under the guard, so the selection it makes is not reported to the mode
        // as a mouse action.
        Internal internal(m_internal);
        m_mode->PrepareSelectAll();
        m_edit->selectAll();
        return true;
    }
    if (isUndoKey(key)) {
        undo();
        return true;
    }
    if (isRedoKey(key)) {
        redo();
        return true;
    }
    return false;
}

// The caret keys and the deletions, played through the mode; false for any
// other key.
bool TcxMaskLineEditAdapter::handleCaretOrDeletion(QKeyEvent* key, bool shift) {
    const Qt::KeyboardModifiers mods = key->modifiers();
    const int code = key->key();
    // pass false means the mode dealt with the key itself. When pass is true, a deletion is
    // applied through applyKey and any other key is forwarded to the line edit.
    bool pass = true;
    bool handled = true;
    std::optional<TcxMaskKey> deletion;
    {
        Internal internal(m_internal);
        const bool ctrl = mods & Qt::ControlModifier;
        switch (code) {
        // A single-line field: Up and Down are swallowed.
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        case Qt::Key_Left:
            // Ctrl+Left is first applied as Home, extending the selection with Shift. The mode's
            // KeyHome then decides whether the original key is also forwarded. Ctrl+Right works
            // the same way with End.
            if (ctrl) {
                TcxMaskEditCustomMode::applyKey(*this, TcxMaskKey::Home, shift);
                pass = m_mode->KeyHome();
            } else {
                pass = m_mode->KeyLeft();
            }
            break;
        case Qt::Key_Right:
            if (ctrl) {
                TcxMaskEditCustomMode::applyKey(*this, TcxMaskKey::End, shift);
                pass = m_mode->KeyEnd();
            } else {
                pass = m_mode->KeyRight();
            }
            break;
        case Qt::Key_Home:
            pass = m_mode->KeyHome();
            break;
        case Qt::Key_End:
            pass = m_mode->KeyEnd();
            break;
        case Qt::Key_Delete:
            // Shift+Delete with no selection deletes backwards, as Backspace does.
            if (shift && !m_edit->hasSelectedText()) {
                deletion = TcxMaskKey::Backspace;
                pass = m_mode->KeyBackspace();
            } else {
                deletion = TcxMaskKey::Delete;
                pass = m_mode->KeyDelete();
            }
            break;
        case Qt::Key_Backspace:
            deletion = TcxMaskKey::Backspace;
            pass = m_mode->KeyBackspace();
            break;
        default:
            handled = false;
        }
    }
    if (handled) {
        if (pass && deletion) {
            // The mode let through the deletion it accounted for: one
            // character or the selection, whatever word or cut the line
            // edit would make of the key with Ctrl or Shift.
            Internal internal(m_internal);
            TcxMaskEditCustomMode::applyKey(*this, *deletion);
        } else if (pass) {
            forward(key);
        }
        if (shift) {
            // The selection the key made is the control's: the mode re-reads it.
            m_mode->NoteMouseAction();
        }
        m_mode->setShiftHeld(false);
        return true;
    }
    return false;
}

bool TcxMaskLineEditAdapter::changesText(const QKeyEvent* key) {
    // Counts as a change: plain typing, Delete, Backspace, undo, redo, paste, cut, or printable
    // text without Ctrl or Meta.
    if (platform::isPlainTyping(*key))
        return true;
    const int code = key->key();
    if (code == Qt::Key_Delete || code == Qt::Key_Backspace || isUndoKey(key) || isRedoKey(key) ||
        platform::matchesStandardKey(*key, QKeySequence::Paste) ||
        platform::matchesStandardKey(*key, QKeySequence::Cut))
        return true;
    return !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
           platform::isPrintableText(key->text());
}

bool TcxMaskLineEditAdapter::isUndoKey(const QKeyEvent* key) {
    // Only Ctrl, Shift and Alt are compared, so Meta or keypad flags do not block Ctrl+Z.
    // Ctrl+Shift+Z is not undo, because the modifiers must equal Ctrl alone.
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    return (key->key() == Qt::Key_Z && mods == Qt::ControlModifier) ||
           platform::matchesStandardKey(*key, QKeySequence::Undo);
}

bool TcxMaskLineEditAdapter::isRedoKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Redo accepts Ctrl+Shift+Z, Ctrl+Y, or the platform's Redo sequence.
    return (key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           (key->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
           platform::matchesStandardKey(*key, QKeySequence::Redo);
}

bool TcxMaskLineEditAdapter::canUndo() const {
    return maskInUse() ? m_mode->canUndo() : m_edit->isUndoAvailable();
}

bool TcxMaskLineEditAdapter::canRedo() const {
    return maskInUse() ? m_mode->canRedo() : m_edit->isRedoAvailable();
}

void TcxMaskLineEditAdapter::undo() {
    if (m_edit->isReadOnly())
        return;
    if (!maskInUse()) {
        m_edit->undo();
        return;
    }
    // The mode's history changes the text under the guard, so the change is not passed back
    // through the mask as an outside edit. The same holds in redo.
    Internal internal(m_internal);
    m_mode->undo();
}

void TcxMaskLineEditAdapter::redo() {
    if (m_edit->isReadOnly())
        return;
    if (!maskInUse()) {
        m_edit->redo();
        return;
    }
    Internal internal(m_internal);
    m_mode->redo();
}

bool TcxMaskLineEditAdapter::eventFilter(QObject* watched, QEvent* event) {
    // Other objects, forwarded copies and unmasked use all get default handling.
    if (watched != m_edit || m_forwarding || !maskInUse())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Undo and redo belong to the field, not to a window shortcut.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override stops a window shortcut from taking the key, so it arrives as a
        // KeyPress handled here. Returning false lets the event continue.
        if (!platform::isPlainTyping(*key) && (isUndoKey(key) || isRedoKey(key)))
            event->accept();
        return false;
    }
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        // Only a finished commit with printable text is typed through the mask. A read-only field
        // swallows it, and composing input goes to the line edit.
        if (input->preeditString().isEmpty() && platform::isPrintableText(input->commitString()))
            return m_edit->isReadOnly() || typeText(input->commitString());
    }
    return QObject::eventFilter(watched, event);
}
