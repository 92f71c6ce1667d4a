// The regular-expression mask mode: every keystroke is offered to the engine,
// which consumes the text left of the caret (head); the text right of the
// caret (tail) must still fit after it, or it is dropped.
// Covered by tests/editors_mask/mask_modes_test.cpp, mask_undo_test.cpp and the
// masktyping fuzz target.
#pragma once

#include "editors/mask/maskeditcustommode.h"
#include "editors/mask/regexpr.h"

#include <memory>

class TcxMaskEditRegExprMode : public TcxMaskEditCustomMode {
public:
    explicit TcxMaskEditRegExprMode(IcxMaskTextTarget* editor);
    ~TcxMaskEditRegExprMode() override;

    int MaskKindOf() const override { return emkRegExpr; }
    void ModeSetMask(const QString& mask) override;
    QString EmptyMaskText() override { return {}; }
    QString FormatThroughMask(const QString& text, bool focused) override;
    void PrepareSelectAll() override;
    bool TextFitsMask(const QString& text) override;
    void NoteMouseAction() override { m_mouseAction = true; }
    void PasteStarting() override;
    bool KeyBackspace() override;
    bool KeyDelete() override;
    bool KeyEnd() override;
    bool KeyHome() override;
    bool KeyLeft() override;
    bool KeyRight() override;
    bool KeyChar(QChar& c) override;
    void SetModeText(const QString& text) override;
    void SyncModeValue() override;
    void setCaseInsensitive(bool on) override;

    // Takes the current selection out of the model when it borders the caret;
    // RestoreSelection puts it back.
    void CutSelection();
    void RestoreSelection();

    // The model, for checks: head + tail is the shown text between handlers.
    const QString& head() const { return m_head; }
    const QString& tail() const { return m_tail; }

protected:
    // A compiled engine for the pattern with this mode's case rule.
    std::unique_ptr<TcxRegExpr> makeEngine(const QString& mask) const;
    bool compiled() const { return m_engine && m_engine->PatternReady(); }
    bool feed(QChar& c) { return m_engine->FeedChar(c); }
    void stepBack(int times);
    virtual void synchronize();
    bool tailFits();
    // Drops the tail from the control, starting at `from` (the caret when -1).
    void dropTail(int from = -1);
    // Offers the first n characters of tail and moves them to head.
    void moveToHead(int n);
    // Steps back over the last n characters of head and moves them to tail.
    void moveToTail(int n);
    virtual void engineChanged() {}
    void textRestored() override;
    // A second engine of the same pattern and case rule, for formatting and
    // checking texts without disturbing the model; compiled at first use.
    TcxRegExpr& secondEngine();

    std::unique_ptr<TcxRegExpr> m_engine;
    std::unique_ptr<TcxRegExpr> m_second;
    QString m_head;
    QString m_tail;
    QString m_cut;
    bool m_cutRight = false;
    bool m_mouseAction = false;
    int m_pasteStart = 0;
};
