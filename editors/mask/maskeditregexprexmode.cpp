// The regular-expression mask mode with literal completion. The model keeps
// the end of head at a unit boundary: after a character and every literal that
// completion added behind it. With a selection, head ends at the selection's
// end. Covered by tests/editors_mask/mask_regexprex_test.cpp and
// mask_modes_test.cpp.
#include "editors/mask/maskeditregexprexmode.h"

#include <algorithm>

TcxMaskEditRegExprExMode::TcxMaskEditRegExprExMode(IcxMaskTextTarget* editor)
    : TcxMaskEditRegExprMode(editor) {}

TcxMaskEditRegExprExMode::~TcxMaskEditRegExprExMode() = default;

void TcxMaskEditRegExprExMode::hookEngine(TcxRegExpr& engine) {
    engine.OnLiteralAdded = [this](QChar c) { *m_collect += c; };
    engine.OnLiteralRemoved = [this] { ++m_removed; };
}

void TcxMaskEditRegExprExMode::engineChanged() {
    m_prefix.clear();
    if (!compiled())
        return;
    hookEngine(*m_engine);
    m_emptyBuffer.clear();
    m_collect = &m_emptyBuffer;
    m_engine->SetCompletionEnabled(false);
    m_engine->Restart();
    m_engine->SetCompletionEnabled(true);
    m_collect = &m_buffer;
    m_prefix = m_emptyBuffer;
    m_engine->Restart();
}

void TcxMaskEditRegExprExMode::startHandler() {
    m_buffer.clear();
    m_removed = 0;
}

void TcxMaskEditRegExprExMode::setCompletion(bool on) {
    m_engine->SetCompletionEnabled(on);
}

void TcxMaskEditRegExprExMode::restoreCompletion() {
    m_buffer.clear();
    setCompletion(true);
    if (m_buffer.isEmpty())
        return;
    const QString literals = m_buffer;
    m_buffer.clear();
    // A selection typed over was cut from the head of the model but still
    // stands in the shown text: literals it begins with are already there.
    if (!m_cutRight && m_cut.startsWith(literals) && m_editor && m_editor->selLength() > 0) {
        m_cut.remove(0, literals.size());
        m_head += literals;
        const int end = m_editor->selStart() + m_editor->selLength();
        m_editor->setSelection(m_editor->selStart() + int(literals.size()), end);
        return;
    }
    if (m_tail.startsWith(literals)) {
        m_tail.remove(0, literals.size());
    } else if (m_editor) {
        // The text lacks the fixed characters the pattern demands here.
        QString text = m_editor->text();
        text.insert(m_head.size(), literals);
        const int caret = int(m_head.size() + literals.size());
        m_editor->setTextAndSelection(text, caret, caret);
    }
    m_head += literals;
    if (m_editor && m_editor->selLength() == 0)
        m_editor->setSelection(int(m_head.size()), int(m_head.size()));
}

bool TcxMaskEditRegExprExMode::advanceUnit() {
    if (m_tail.isEmpty())
        return false;
    m_buffer.clear();
    QChar c = m_tail.at(0);
    if (!feed(c))
        return false;
    m_head += m_tail.at(0);
    m_tail.remove(0, 1);
    const int literals = std::min(int(m_buffer.size()), int(m_tail.size()));
    m_head += m_tail.left(literals);
    m_tail.remove(0, literals);
    m_buffer.clear();
    return true;
}

void TcxMaskEditRegExprExMode::stepBackUnit() {
    m_removed = 0;
    m_engine->StepBack();
    int n = std::min(m_removed + 1, int(m_head.size()));
    if (m_engine->AtStart())
        n = int(m_head.size());
    m_tail.prepend(m_head.right(n));
    m_head.chop(n);
    m_removed = 0;
}

void TcxMaskEditRegExprExMode::synchronize() {
    const QString shown = m_editor->text();
    if (m_head.isEmpty() && m_tail.isEmpty() && !shown.isEmpty()) {
        m_tail = shown;
        m_engine->Restart();
        m_mouseAction = true;
    }
    if (!m_mouseAction)
        return;
    m_mouseAction = false;
    const int a = m_editor->selStart();
    const int selectionEnd = a + m_editor->selLength();
    bool caretMoved = false;
    while (m_head.size() < a) {
        if (!advanceUnit())
            break;
        if (m_head.size() > a) {
            stepBackUnit();
            caretMoved = true;
            break;
        }
    }
    while (!caretMoved && m_head.size() > a) {
        stepBackUnit();
        if (m_head.size() < a)
            caretMoved = true;
    }
    if (selectionEnd > a) {
        do {
            if (!advanceUnit())
                break;
        } while (m_head.size() < selectionEnd);
        m_editor->setSelection(a, int(m_head.size()));
    } else if (caretMoved) {
        m_editor->setSelection(int(m_head.size()), int(m_head.size()));
    }
}

void TcxMaskEditRegExprExMode::reFeedTail() {
    if (m_tail.isEmpty())
        return;
    setCompletion(false);
    int accepted = 0;
    bool fits = true;
    for (QChar c : std::as_const(m_tail)) {
        if (!feed(c)) {
            fits = false;
            break;
        }
        ++accepted;
    }
    if (!fits) {
        stepBack(accepted);
        restoreCompletion();
        dropTail(int(m_head.size()));
        return;
    }
    m_buffer.clear();
    setCompletion(true);
    if (!m_buffer.isEmpty()) {
        const QString literals = m_buffer;
        m_buffer.clear();
        m_tail += literals;
        const int start = m_editor->selStart();
        const int caret = m_editor->caret();
        const int anchor = caret == start ? start + m_editor->selLength() : start;
        m_editor->setTextAndSelection(m_editor->text() + literals, anchor, caret);
    }
    setCompletion(false);
    stepBack(int(m_tail.size()));
    restoreCompletion();
}

bool TcxMaskEditRegExprExMode::keepPrefixSelected() {
    if (m_prefix.isEmpty() || m_editor->selStart() != 0)
        return false;
    const int prefixLength = int(m_prefix.size());
    const int end = std::max(m_editor->selLength(), prefixLength);
    setCompletion(false);
    m_engine->Restart();
    m_buffer.clear();
    setCompletion(true);
    m_buffer.clear();
    const QString shown = m_editor->text();
    m_head = shown.left(prefixLength);
    m_tail = shown.mid(prefixLength);
    m_editor->setSelection(prefixLength, end);
    return true;
}

bool TcxMaskEditRegExprExMode::deleteSelection(TcxMaskKey key) {
    setCompletion(false);
    CutSelection();
    m_cut.clear();
    restoreCompletion();
    sendKey(key);
    reFeedTail();
    return false;
}

bool TcxMaskEditRegExprExMode::KeyChar(QChar& c) {
    if (!compiled())
        return true;
    synchronize();
    startHandler();
    if (m_editor->selLength() > 0 && keepPrefixSelected())
        return KeyChar(c);
    const bool selection = m_editor->selLength() > 0;
    if (selection) {
        setCompletion(false);
        CutSelection();
        restoreCompletion();
    }
    m_buffer.clear();
    if (feed(c)) {
        const QString literals = m_buffer;
        m_buffer.clear();
        m_cut.clear();
        m_head += c;
        m_head += literals;
        sendChar(c);
        for (QChar literal : literals)
            sendChar(literal);
        reFeedTail();
    } else {
        if (selection) {
            setCompletion(false);
            RestoreSelection();
            restoreCompletion();
        }
        m_cut.clear();
        beep();
    }
    return false;
}

bool TcxMaskEditRegExprExMode::KeyBackspace() {
    if (!compiled())
        return true;
    synchronize();
    startHandler();
    if (m_editor->selLength() > 0) {
        if (keepPrefixSelected())
            return KeyBackspace();
        return deleteSelection(TcxMaskKey::Backspace);
    }
    if (m_head.isEmpty())
        return false;
    m_removed = 0;
    m_engine->StepBack();
    if (m_engine->AtStart() && m_removed > 0 && m_editor->selStart() == m_removed) {
        // Everything left of the caret is the fixed prefix: completion puts it back.
        QChar first = m_head.at(0);
        m_buffer.clear();
        feed(first);
        m_buffer.clear();
        beep();
        return false;
    }
    const QString before = m_editor->text();
    sendKey(TcxMaskKey::Backspace, m_removed + 1);
    m_head.chop(before.size() - m_editor->text().size());
    m_removed = 0;
    reFeedTail();
    return false;
}

bool TcxMaskEditRegExprExMode::KeyDelete() {
    if (!compiled())
        return true;
    synchronize();
    startHandler();
    if (m_editor->selLength() > 0) {
        if (keepPrefixSelected())
            return KeyDelete();
        return deleteSelection(TcxMaskKey::Delete);
    }
    if (m_tail.isEmpty())
        return false;
    if (m_editor->selStart() == 0 && !m_prefix.isEmpty()) {
        beep();
        return false;
    }
    m_buffer.clear();
    QChar c = m_tail.at(0);
    const bool accepted = feed(c);
    const int consumed = accepted ? int(1 + m_buffer.size()) : 0;
    const QString before = m_editor->text();
    sendKey(TcxMaskKey::Delete, int(1 + m_buffer.size()));
    m_buffer.clear();
    m_tail.remove(0, before.size() - m_editor->text().size());
    setCompletion(false);
    stepBack(consumed);
    restoreCompletion();
    reFeedTail();
    return false;
}

bool TcxMaskEditRegExprExMode::KeyLeft() {
    if (!compiled())
        return true;
    synchronize();
    startHandler();
    const int start = m_editor->selStart();
    const int length = m_editor->selLength();
    if (length > 0 && !m_shift) {
        // Head ends at the selection's end; the key collapses the selection
        // to its start.
        setCompletion(false);
        moveToTail(length);
        restoreCompletion();
        return true;
    }
    if (m_head.isEmpty())
        return true;
    m_removed = 0;
    m_engine->StepBack();
    int count = m_removed;
    if (m_engine->AtStart() && count > 0 && (count == start || (start == 0 && count == length)))
        --count;
    count = std::min(count, int(m_head.size()) - 1);
    const int moved = count + 1;
    m_tail.prepend(m_head.right(moved));
    m_head.chop(moved);
    m_removed = 0;
    sendKey(TcxMaskKey::Left, count);
    return true;
}

bool TcxMaskEditRegExprExMode::KeyRight() {
    if (!compiled())
        return true;
    synchronize();
    startHandler();
    if (m_editor->selLength() > 0 && !m_shift)
        return true; // head already ends where the key puts the caret
    if (m_tail.isEmpty())
        return true;
    m_buffer.clear();
    QChar c = m_tail.at(0);
    feed(c);
    m_head += m_tail.at(0);
    m_tail.remove(0, 1);
    const int literals = std::min(int(m_buffer.size()), int(m_tail.size()));
    m_buffer.clear();
    m_head += m_tail.left(literals);
    m_tail.remove(0, literals);
    sendKey(TcxMaskKey::Right, literals);
    return true;
}

bool TcxMaskEditRegExprExMode::KeyEnd() {
    if (!compiled())
        return true;
    synchronize();
    startHandler();
    setCompletion(false);
    moveToHead(int(m_tail.size()));
    restoreCompletion();
    sendKey(TcxMaskKey::End);
    return false;
}

bool TcxMaskEditRegExprExMode::KeyHome() {
    if (!compiled())
        return true;
    synchronize();
    startHandler();
    const int start = m_editor->selStart();
    const int caret = m_editor->caret();
    const int anchor = caret == start ? start + m_editor->selLength() : start;
    m_tail.prepend(m_head);
    m_head.clear();
    setCompletion(false);
    m_engine->Restart();
    // The first editable place is after a fixed prefix.
    restoreCompletion();
    const int home = int(m_head.size());
    m_editor->setSelection(m_shift ? anchor : home, home);
    return false;
}

void TcxMaskEditRegExprExMode::PrepareSelectAll() {
    if (!compiled())
        return;
    synchronize();
    startHandler();
    setCompletion(false);
    moveToHead(int(m_tail.size()));
    restoreCompletion();
}

void TcxMaskEditRegExprExMode::PasteStarting() {
    if (compiled() && m_editor)
        synchronize();
    TcxMaskEditRegExprMode::PasteStarting();
}

void TcxMaskEditRegExprExMode::SetModeText(const QString& text) {
    m_clipboardLength = 0;
    if (!compiled())
        return;
    setCompletion(false);
    m_engine->Restart();
    for (QChar c : text) {
        QChar fed = c;
        feed(fed);
    }
    m_buffer.clear();
    setCompletion(true);
    const QString literals = m_buffer;
    m_buffer.clear();
    m_head = text + literals;
    m_tail.clear();
    if (!m_editor)
        return;
    if (!literals.isEmpty() && m_editor->text() == text) {
        const int start = m_editor->selStart();
        const int caret = m_editor->caret();
        const int anchor = caret == start ? start + m_editor->selLength() : start;
        m_editor->setTextAndSelection(text + literals, anchor, caret);
    }
    m_mouseAction = true;
    synchronize();
}

void TcxMaskEditRegExprExMode::SyncModeValue() {
    TcxMaskEditRegExprMode::SyncModeValue();
}

QString TcxMaskEditRegExprExMode::FormatThroughMask(const QString& text, bool) {
    if (!compiled())
        return {};
    TcxRegExpr& engine = secondEngine();
    QString literals;
    engine.OnLiteralAdded = [&literals](QChar c) { literals += c; };
    engine.SetCompletionEnabled(false);
    engine.Restart();
    QString result = engine.FeedText(text);
    engine.SetCompletionEnabled(true);
    engine.OnLiteralAdded = nullptr;
    return result + literals;
}

bool TcxMaskEditRegExprExMode::TextFitsMask(const QString& text) {
    if (!compiled())
        return true;
    if (text == m_prefix)
        return true;
    TcxRegExpr& engine = secondEngine();
    engine.SetCompletionEnabled(false);
    engine.Restart();
    for (QChar c : text) {
        if (!engine.FeedChar(c))
            return false;
    }
    return IgnoreMaskBlank() || engine.IsComplete();
}
