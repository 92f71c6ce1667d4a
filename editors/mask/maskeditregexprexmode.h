// The regular-expression mask mode with literal completion: fixed characters
// of the pattern are typed, deleted and stepped over by the mode itself, so the
// caret never rests between a character and the literals completed after it.
// Covered by tests/editors_mask/mask_regexprex_test.cpp and mask_modes_test.cpp.
#pragma once

#include "editors/mask/maskeditregexprmode.h"

class TcxMaskEditRegExprExMode : public TcxMaskEditRegExprMode {
public:
    explicit TcxMaskEditRegExprExMode(IcxMaskTextTarget* editor);
    ~TcxMaskEditRegExprExMode() override;

    int MaskKindOf() const override { return emkRegExprEx; }
    QString EmptyMaskText() override { return m_prefix; }
    QString FormatThroughMask(const QString& text, bool focused) override;
    void PrepareSelectAll() override;
    bool TextFitsMask(const QString& text) override;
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

protected:
    void synchronize() override;
    void engineChanged() override;

private:
    void hookEngine(TcxRegExpr& engine);
    void startHandler();
    bool advanceUnit();
    void stepBackUnit();
    void reFeedTail();
    void setCompletion(bool on);
    // Turns completion back on at the end of head; literals it completes there
    // become part of head, taken from tail when tail starts with them.
    void restoreCompletion();
    // With a selection that starts inside the fixed prefix: the selection is
    // moved to start after it. True when the selection changed.
    bool keepPrefixSelected();
    bool deleteSelection(TcxMaskKey key);

    QString m_buffer;  // literals completed since the handler started
    int m_removed = 0; // completed literals a step back removed
    QString m_prefix;  // the fixed text completion produces at the start
    QString m_emptyBuffer;
    QString* m_collect = &m_buffer;
};
