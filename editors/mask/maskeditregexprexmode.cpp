// The regular-expression mask mode with literal completion.
//
// The shown text is the one source of truth. Every handler reads it again: the
// engine walks it from the start, which gives the unit bounds (after a typed
// character and the literals completion added behind it), the selection is
// moved out to whole units, and the edit is made on the text as
// head (left of the caret) + tail. The result is written back only as a
// prefix the mask admits: head is built by the engine, the tail is kept only
// when the engine still takes all of it after head, and literals completion
// demands at the end are added. Nothing is kept between handlers that could
// drift from the text.
//
// Covered by tests/editors_mask/mask_regexprex_test.cpp, mask_modes_test.cpp and
// the masktyping fuzz target.
#include "editors/mask/maskeditregexprexmode.h"

#include <algorithm>

TcxMaskEditRegExprExMode::TcxMaskEditRegExprExMode(IcxMaskTextTarget* editor)
    : TcxMaskEditRegExprMode(editor) {}

TcxMaskEditRegExprExMode::~TcxMaskEditRegExprExMode() = default;

void TcxMaskEditRegExprExMode::engineChanged() {
    m_prefix.clear();
    m_bounds = {0};
    m_boundsRead.reset();
    if (!compiled())
        return;
    m_engine->OnLiteralAdded = [this](QChar c) { m_literals += c; };
    m_engine->OnLiteralRemoved = nullptr;
    m_engine->SetCompletionEnabled(false);
    m_engine->Restart();
    m_prefix = complete();
    m_engine->Restart();
}

bool TcxMaskEditRegExprExMode::admit(const QString& text) {
    m_engine->SetCompletionEnabled(false);
    m_engine->Restart();
    for (QChar c : text) {
        if (!feed(c))
            return false;
    }
    return true;
}

QString TcxMaskEditRegExprExMode::complete() {
    m_literals.clear();
    m_engine->SetCompletionEnabled(true);
    m_engine->SetCompletionEnabled(false);
    QString literals = m_literals;
    m_literals.clear();
    return literals;
}

int TcxMaskEditRegExprExMode::readBounds(const QString& text) {
    if (m_boundsRead && m_boundsRead->text == text &&
        m_boundsRead->caseInsensitive == CaseInsensitive())
        return m_boundsRead->admitted;
    const int admitted = readBoundsAnew(text);
    m_boundsRead = BoundsReading{text, CaseInsensitive(), admitted};
    return admitted;
}

int TcxMaskEditRegExprExMode::readBoundsAnew(const QString& text) {
    m_bounds = {0};
    m_engine->SetCompletionEnabled(false);
    m_engine->Restart();
    const int size = int(text.size());
    int pos = 0;
    while (pos < size) {
        QChar c = text.at(pos);
        if (!feed(c))
            break;
        ++pos;
        const QString literals = complete();
        const int rest = std::min(int(literals.size()), size - pos);
        if (text.mid(pos, rest) != literals.left(rest)) {
            // The text goes on with something other than the fixed
            // characters the pattern demands here.
            m_bounds.append(pos);
            return pos;
        }
        pos += rest;
        m_bounds.append(pos);
    }
    if (m_bounds.last() != size)
        m_bounds.append(size);
    return pos;
}

int TcxMaskEditRegExprExMode::boundAtOrBefore(int pos) const {
    int found = 0;
    for (int bound : m_bounds) {
        if (bound > pos)
            break;
        found = bound;
    }
    return found;
}

int TcxMaskEditRegExprExMode::boundAtOrAfter(int pos) const {
    for (int bound : m_bounds) {
        if (bound >= pos)
            return bound;
    }
    return m_bounds.last();
}

bool TcxMaskEditRegExprExMode::hasPrefix(const QString& text) const {
    return !m_prefix.isEmpty() && text.startsWith(m_prefix);
}

void TcxMaskEditRegExprExMode::synchronize() {
    m_mouseAction = false;
    QString text = m_editor->text();
    const int start = m_editor->selStart();
    const int end = start + m_editor->selLength();
    const bool caretAtEnd = m_editor->caret() == end;
    if (readBounds(text) < text.size()) {
        // Text that the pattern does not take in order keeps what it takes.
        text = FormatThroughMask(text, true);
        const int size = int(text.size());
        m_editor->setTextAndSelection(text, std::min(start, size), std::min(start, size));
        readBounds(text);
    }
    const int a = boundAtOrBefore(std::min(start, int(text.size())));
    const int b = end > start ? boundAtOrAfter(std::min(end, int(text.size()))) : a;
    if (m_editor->selStart() != a || m_editor->selLength() != b - a) {
        if (caretAtEnd)
            m_editor->setSelection(a, b);
        else
            m_editor->setSelection(b, a);
    }
    m_head = text.left(b);
    m_tail = text.mid(b);
    admit(m_head);
}

bool TcxMaskEditRegExprExMode::begin() {
    if (!compiled() || !m_editor)
        return false;
    synchronize();
    return true;
}

void TcxMaskEditRegExprExMode::completeHead(QString& head, QString& tail) {
    if (head.isEmpty())
        return; // the place before a fixed prefix
    const QString literals = complete();
    if (tail.startsWith(literals))
        tail.remove(0, literals.size());
    head += literals;
}

void TcxMaskEditRegExprExMode::finish(QString head, QString tail) {
    // The engine stands at the end of head.
    completeHead(head, tail);
    bool fits = true;
    for (QChar c : std::as_const(tail)) {
        if (!feed(c)) {
            fits = false;
            break;
        }
    }
    const QString text = fits ? head + tail + complete() : head;
    const int caret = int(head.size());
    if (text != m_editor->text())
        m_editor->setTextAndSelection(text, caret, caret);
    else
        m_editor->setSelection(caret, caret);
    readBounds(text);
    m_head = head;
    m_tail = text.mid(caret);
    admit(m_head);
}

void TcxMaskEditRegExprExMode::refuse() {
    admit(m_head);
    beep();
}

bool TcxMaskEditRegExprExMode::deleteRange(int start, int end) {
    const QString text = m_editor->text();
    if (start == 0 && hasPrefix(text)) {
        // The fixed prefix stays; the rest of the selection goes.
        start = int(m_prefix.size());
        if (end <= start) {
            m_editor->setSelection(start, start);
            m_head = text.left(start);
            m_tail = text.mid(start);
            refuse();
            return false;
        }
    }
    admit(text.left(start));
    finish(text.left(start), text.mid(end));
    return true;
}

bool TcxMaskEditRegExprExMode::KeyChar(QChar& c) {
    if (!begin())
        return true;
    if (!normalizeTyped(c))
        return false; // a bidi mark: nothing to type
    const QString text = m_editor->text();
    int start = m_editor->selStart();
    const int end = start + m_editor->selLength();
    if (end > start && start == 0 && hasPrefix(text))
        start = std::min(int(m_prefix.size()), end);
    QString head = text.left(start);
    QString tail = text.mid(end);
    admit(head);
    completeHead(head, tail);
    QChar fed = c;
    if (!feed(fed)) {
        refuse();
        return false;
    }
    c = fed;
    head += fed;
    finish(head, tail);
    return false;
}

bool TcxMaskEditRegExprExMode::KeyBackspace() {
    if (!begin())
        return true;
    const int start = m_editor->selStart();
    const int length = m_editor->selLength();
    if (length > 0) {
        deleteRange(start, start + length);
        return false;
    }
    if (start == 0)
        return false;
    const int previous = boundAtOrBefore(start - 1);
    if (previous == 0 && hasPrefix(m_editor->text())) {
        // Everything left of the caret is the fixed prefix.
        refuse();
        return false;
    }
    deleteRange(previous, start);
    return false;
}

bool TcxMaskEditRegExprExMode::KeyDelete() {
    if (!begin())
        return true;
    const int start = m_editor->selStart();
    const int length = m_editor->selLength();
    if (length > 0) {
        deleteRange(start, start + length);
        return false;
    }
    if (start >= m_editor->text().size())
        return false;
    if (start == 0 && hasPrefix(m_editor->text())) {
        refuse();
        return false;
    }
    deleteRange(start, boundAtOrAfter(start + 1));
    return false;
}

bool TcxMaskEditRegExprExMode::KeyLeft() {
    if (!begin())
        return true;
    if (m_editor->selLength() > 0 && !m_shift)
        return true; // the key collapses the selection to its start, a unit bound
    const int caret = m_editor->caret();
    if (caret == 0)
        return true;
    // The key itself moves the caret the last place.
    sendKey(TcxMaskKey::Left, caret - boundAtOrBefore(caret - 1) - 1);
    return true;
}

bool TcxMaskEditRegExprExMode::KeyRight() {
    if (!begin())
        return true;
    if (m_editor->selLength() > 0 && !m_shift)
        return true; // the key collapses the selection to its end, a unit bound
    const int caret = m_editor->caret();
    if (caret >= m_editor->text().size())
        return true;
    sendKey(TcxMaskKey::Right, boundAtOrAfter(caret + 1) - caret - 1);
    return true;
}

bool TcxMaskEditRegExprExMode::KeyEnd() {
    if (!begin())
        return true;
    sendKey(TcxMaskKey::End);
    m_head = m_editor->text();
    m_tail.clear();
    admit(m_head);
    return false;
}

bool TcxMaskEditRegExprExMode::KeyHome() {
    if (!begin())
        return true;
    const QString text = m_editor->text();
    const int start = m_editor->selStart();
    const int caret = m_editor->caret();
    const int anchor = caret == start ? start + m_editor->selLength() : start;
    // The first editable place is after a fixed prefix.
    const int home = hasPrefix(text) ? int(m_prefix.size()) : 0;
    m_editor->setSelection(m_shift ? anchor : home, home);
    m_head = text.left(home);
    m_tail = text.mid(home);
    admit(m_head);
    return false;
}

void TcxMaskEditRegExprExMode::textRestored() {
    if (m_editor && compiled())
        synchronize();
}

void TcxMaskEditRegExprExMode::PrepareSelectAll() {
    if (!begin())
        return;
    m_head = m_editor->text();
    m_tail.clear();
    admit(m_head);
}

void TcxMaskEditRegExprExMode::PasteStarting() {
    if (begin())
        TcxMaskEditRegExprMode::PasteStarting();
}

void TcxMaskEditRegExprExMode::SetModeText(const QString& text) {
    m_clipboardLength = 0;
    storedFromOutside();
    if (!compiled())
        return;
    const QString shown = FormatThroughMask(text, true);
    if (!m_editor) {
        m_head = shown;
        m_tail.clear();
        admit(m_head);
        return;
    }
    if (m_editor->text() == text && shown != text) {
        const int size = int(shown.size());
        const int start = m_editor->selStart();
        const int caret = m_editor->caret();
        const int anchor = caret == start ? start + m_editor->selLength() : start;
        m_editor->setTextAndSelection(shown, std::min(anchor, size), std::min(caret, size));
    }
    synchronize();
}

void TcxMaskEditRegExprExMode::SyncModeValue() {
    storedFromOutside();
    if (!compiled() || !m_editor)
        return;
    QString shown = m_editor->text();
    if (readBounds(shown) < shown.size())
        shown = FormatThroughMask(shown, true);
    const int size = int(shown.size());
    if (shown != m_editor->text())
        m_editor->setTextAndSelection(shown, size, size);
    else
        m_editor->setSelection(size, size);
    readBounds(shown);
    m_head = shown;
    m_tail.clear();
    admit(m_head);
}

QString TcxMaskEditRegExprExMode::FormatThroughMask(const QString& text, bool) {
    if (!compiled())
        return {};
    TcxRegExpr& engine = secondEngine();
    QString literals;
    engine.OnLiteralAdded = [&literals](QChar c) { literals += c; };
    engine.SetCompletionEnabled(false);
    engine.Restart();
    QString result = engine.FeedText(normalizeInput(text));
    engine.SetCompletionEnabled(true);
    engine.SetCompletionEnabled(false);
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
