// The regular-expression mask mode. Covered by
// tests/editors_mask/mask_modes_test.cpp.
#include "editors/mask/maskeditregexprmode.h"

#include "editors/core/editerror.h"

#include <QCoreApplication>

#include <algorithm>

TcxMaskEditRegExprMode::TcxMaskEditRegExprMode(IcxMaskTextTarget* editor)
    : TcxMaskEditCustomMode(editor) {}

TcxMaskEditRegExprMode::~TcxMaskEditRegExprMode() = default;

std::unique_ptr<TcxRegExpr> TcxMaskEditRegExprMode::makeEngine(const QString& mask) const {
    auto engine = std::make_unique<TcxRegExpr>();
    engine->SetCaseInsensitive(CaseInsensitive());
    try {
        engine->CompilePattern(mask);
    } catch (const EcxRegExprError& error) {
        QString message = QCoreApplication::translate("TcxMaskEdit", "Regular expression errors:");
        for (const TcxRegExprError& e : error.errors())
            message += QStringLiteral("\r\n") + e.text();
        throw EcxMaskEditError(message);
    }
    return engine;
}

void TcxMaskEditRegExprMode::ModeSetMask(const QString& mask) {
    std::unique_ptr<TcxRegExpr> engine;
    if (maskInUse(mask))
        engine = makeEngine(mask);
    m_engine = std::move(engine);
    m_second.reset();
    m_mask = mask;
    m_head.clear();
    m_tail.clear();
    m_mouseAction = false;
    engineChanged();
    clearUndo();
}

void TcxMaskEditRegExprMode::setCaseInsensitive(bool on) {
    TcxMaskEditCustomMode::setCaseInsensitive(on);
    if (m_engine)
        m_engine->SetCaseInsensitive(on);
    if (m_second)
        m_second->SetCaseInsensitive(on);
}

TcxRegExpr& TcxMaskEditRegExprMode::secondEngine() {
    if (!m_second)
        m_second = makeEngine(m_mask);
    return *m_second;
}

void TcxMaskEditRegExprMode::stepBack(int times) {
    for (int i = 0; i < times; ++i)
        m_engine->StepBack();
}

void TcxMaskEditRegExprMode::synchronize() {
    const QString shown = m_editor->text();
    if ((m_head.isEmpty() && m_tail.isEmpty() && !shown.isEmpty()) || m_mouseAction) {
        m_mouseAction = false;
        m_engine->Restart();
        m_tail = shown;
        m_head.clear();
        const int p = std::min(m_editor->caret(), int(shown.size()));
        for (int i = 0; i < p; ++i) {
            QChar c = m_tail.at(0);
            feed(c);
            m_head += m_tail.at(0);
            m_tail.remove(0, 1);
        }
    }
}

bool TcxMaskEditRegExprMode::tailFits() {
    int accepted = 0;
    bool fits = true;
    for (QChar c : std::as_const(m_tail)) {
        if (!feed(c)) {
            fits = false;
            break;
        }
        ++accepted;
    }
    stepBack(accepted);
    return fits;
}

void TcxMaskEditRegExprMode::dropTail(int from) {
    QString text = m_editor->text();
    const int at = from < 0 ? m_editor->caret() : from;
    text.remove(at, m_tail.size());
    m_editor->setTextAndSelection(text, int(text.size()), int(text.size()));
    m_tail.clear();
}

void TcxMaskEditRegExprMode::moveToHead(int n) {
    n = std::min(n, int(m_tail.size()));
    for (int i = 0; i < n; ++i) {
        QChar c = m_tail.at(0);
        feed(c);
        m_head += m_tail.at(0);
        m_tail.remove(0, 1);
    }
}

void TcxMaskEditRegExprMode::moveToTail(int n) {
    n = std::min(n, int(m_head.size()));
    stepBack(n);
    m_tail.prepend(m_head.right(n));
    m_head.chop(n);
}

void TcxMaskEditRegExprMode::CutSelection() {
    m_cut.clear();
    const int start = m_editor->selStart();
    const int length = m_editor->selLength();
    if (length == 0)
        return;
    if (start == m_head.size()) {
        m_cut = m_tail.left(length);
        m_tail.remove(0, m_cut.size());
        m_cutRight = true;
    } else if (start + length == m_head.size()) {
        m_cut = m_head.right(length);
        m_head.chop(length);
        stepBack(length);
        m_cutRight = false;
    }
}

void TcxMaskEditRegExprMode::RestoreSelection() {
    if (m_cutRight) {
        m_tail.prepend(m_cut);
    } else {
        for (QChar c : std::as_const(m_cut)) {
            QChar fed = c;
            feed(fed);
        }
        m_head += m_cut;
    }
    m_cut.clear();
}

bool TcxMaskEditRegExprMode::KeyChar(QChar& c) {
    if (!compiled())
        return true;
    if (!normalizeTyped(c))
        return false;
    synchronize();
    const bool selection = m_editor->selLength() > 0;
    if (selection)
        CutSelection();
    bool answer;
    if (feed(c)) {
        m_head += c;
        answer = true;
        if (!tailFits()) {
            if (selection) {
                sendKey(TcxMaskKey::Delete);
                sendChar(c);
                answer = false;
            }
            dropTail();
        }
    } else {
        RestoreSelection();
        answer = false;
    }
    m_cut.clear();
    if (!answer)
        beep();
    return answer;
}

bool TcxMaskEditRegExprMode::KeyBackspace() {
    if (!compiled())
        return true;
    synchronize();
    bool answer = true;
    if (m_editor->selLength() > 0) {
        CutSelection();
        m_cut.clear();
        if (!tailFits()) {
            sendKey(TcxMaskKey::Backspace);
            dropTail();
            answer = false;
        }
    } else if (!m_head.isEmpty()) {
        m_engine->StepBack();
        m_head.chop(1);
        if (!tailFits()) {
            // The key still deletes the character left of the caret.
            dropTail(m_editor->caret());
        }
    }
    if (!answer)
        beep();
    return answer;
}

bool TcxMaskEditRegExprMode::KeyDelete() {
    if (!compiled())
        return true;
    synchronize();
    bool answer = true;
    if (m_editor->selLength() > 0) {
        CutSelection();
        m_cut.clear();
        if (!tailFits()) {
            sendKey(TcxMaskKey::Delete);
            dropTail();
            answer = false;
        }
    } else if (!m_tail.isEmpty()) {
        m_tail.remove(0, 1);
        if (!tailFits()) {
            // The first character stays for the key to delete; the rest goes.
            const int caret = m_editor->caret();
            dropTail(caret + 1);
            m_editor->setSelection(caret, caret);
        }
    }
    if (!answer)
        beep();
    return answer;
}

bool TcxMaskEditRegExprMode::KeyEnd() {
    if (!compiled())
        return true;
    synchronize();
    moveToHead(int(m_tail.size()));
    return true;
}

bool TcxMaskEditRegExprMode::KeyHome() {
    if (!compiled())
        return true;
    synchronize();
    m_tail.prepend(m_head);
    m_head.clear();
    m_engine->Restart();
    return true;
}

bool TcxMaskEditRegExprMode::KeyLeft() {
    if (!compiled())
        return true;
    synchronize();
    if (m_head.isEmpty())
        return true;
    const int length = m_editor->selLength();
    if (length > 0 && !m_shift) {
        if (m_editor->caret() == m_editor->selStart() + length)
            moveToTail(length);
        return true;
    }
    moveToTail(1);
    return true;
}

bool TcxMaskEditRegExprMode::KeyRight() {
    if (!compiled())
        return true;
    synchronize();
    if (m_tail.isEmpty())
        return true;
    const int length = m_editor->selLength();
    if (length > 0 && !m_shift) {
        if (m_editor->caret() == m_editor->selStart())
            moveToHead(length);
        return true;
    }
    moveToHead(1);
    return true;
}

void TcxMaskEditRegExprMode::PrepareSelectAll() {
    if (!compiled())
        return;
    synchronize();
    moveToHead(int(m_tail.size()));
}

void TcxMaskEditRegExprMode::textRestored() {
    m_mouseAction = true;
    if (m_editor && compiled())
        synchronize();
}

void TcxMaskEditRegExprMode::PasteStarting() {
    m_pasteStart = m_editor ? m_editor->selStart() : 0;
}

void TcxMaskEditRegExprMode::SetModeText(const QString& text) {
    storedFromOutside();
    if (!compiled()) {
        m_clipboardLength = 0;
        return;
    }
    m_engine->Restart();
    m_head.clear();
    m_tail = text;
    if (m_clipboardLength > 0 && !text.isEmpty())
        moveToHead(m_pasteStart + m_clipboardLength);
    m_clipboardLength = 0;
    // The control put its caret where it wanted (a stored text leaves it at
    // the end): the next handler reads it again.
    m_mouseAction = m_editor != nullptr;
}

void TcxMaskEditRegExprMode::SyncModeValue() {
    storedFromOutside();
    if (!compiled() || !m_editor)
        return;
    const QString shown = m_editor->text();
    m_editor->setSelection(int(shown.size()), int(shown.size()));
    m_head = shown;
    m_tail.clear();
    m_engine->Restart();
    m_engine->FeedText(m_head);
}

QString TcxMaskEditRegExprMode::FormatThroughMask(const QString& text, bool) {
    if (!compiled())
        return {};
    TcxRegExpr& engine = secondEngine();
    engine.Restart();
    return engine.FeedText(normalizeInput(text));
}

bool TcxMaskEditRegExprMode::TextFitsMask(const QString& text) {
    if (text.isEmpty() || !compiled())
        return true;
    TcxRegExpr& engine = secondEngine();
    engine.Restart();
    for (QChar c : text) {
        if (!engine.FeedChar(c))
            return false;
    }
    return IgnoreMaskBlank() || engine.IsComplete();
}
