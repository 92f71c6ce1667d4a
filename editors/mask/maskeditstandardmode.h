// The classic edit mask mode: fixed positions in overwrite style. Every
// position of the text belongs to one mask item; typing overwrites the
// editable position at the caret and steps over literals, deletion puts the
// blank character back. The caret shows as a one-character selection. The
// mode keeps no model beyond the parsed mask: each handler reads the text
// and selection from the control.
// Covered by tests/editors_mask/mask_standard_test.cpp.
#pragma once

#include "editors/mask/maskeditcustommode.h"
#include "editors/mask/standardmask.h"

class TcxMaskEditStandardMode : public TcxMaskEditCustomMode {
public:
    explicit TcxMaskEditStandardMode(IcxMaskTextTarget* editor);
    ~TcxMaskEditStandardMode() override;

    int MaskKindOf() const override { return emkStandard; }
    void ModeSetMask(const QString& mask) override;
    QString EmptyMaskText() override;
    QString FormatThroughMask(const QString& text, bool focused) override;
    void PrepareSelectAll() override {}
    bool CaretAtStart() const override;
    bool CaretAtEnd() const override;
    bool TextFitsMask(const QString& text) override;
    void NoteMouseAction() override { selectAtCaret(); }
    void PasteStarting() override;
    void PasteDone() override;
    bool KeyBackspace() override;
    bool KeyDelete() override;
    bool KeyEnd() override;
    bool KeyHome() override;
    bool KeyLeft() override;
    bool KeyRight() override;
    bool KeyChar(QChar& c) override;
    void SetModeText(const QString&) override {
        storedFromOutside();
        selectAtCaret();
    }
    void SyncModeValue() override {
        storedFromOutside();
        selectAtCaret();
    }
    QString DisplayWithoutBlanks(const QString& text, bool focused) override;

    // The character that marks an empty editable position (1-based).
    virtual QChar BlankAt(int position) const;

    const TcxStandardMask& standardMask() const { return m_standard; }

protected:
    // The editor's check of a typed character for a 1-based position: false
    // ignores the key, a character cleared to code 0 beeps.
    virtual bool editorAcceptsChar(QChar& /*c*/, int /*position*/) { return true; }

private:
    bool active() const { return m_editor && m_standard.count() > 0; }
    // Texts holding fewer or more characters than positions are taken as the
    // literal-free stored form when literals are not saved.
    bool isStoredForm(const QString& text) const;
    // Puts the caret at p, shown as a one-character selection inside the text.
    void placeCaret(int p);
    void selectAtCaret();
    int nextEditable(int from) const;

    TcxStandardMask m_standard;
    int m_pasteStart = 0;
};
