// The base of the mask modes: the operations through which a masked editor
// filters keystrokes, deletions, caret moves and pastes, and the plain edits a
// mode applies to its text control when it carries a key out itself.
// Covered by tests/editors_mask/mask_*.cpp.
#pragma once

#include "editors/mask/masktexttarget.h"

#include <QChar>
#include <QString>

enum TcxEditMaskKind : int { emkStandard = 0, emkRegExpr = 1, emkRegExprEx = 2 };

// The keys a mode sends to its control.
enum class TcxMaskKey { Backspace, Delete, Left, Right, Home, End };

class TcxMaskEditCustomMode {
public:
    // Without an editor the mode serves formatting and checking only.
    explicit TcxMaskEditCustomMode(IcxMaskTextTarget* editor);
    virtual ~TcxMaskEditCustomMode();
    TcxMaskEditCustomMode(const TcxMaskEditCustomMode&) = delete;
    TcxMaskEditCustomMode& operator=(const TcxMaskEditCustomMode&) = delete;

    virtual int MaskKindOf() const = 0;
    virtual void PasteDone() {}
    // Takes the mask; a regular-expression mask that does not compile raises
    // EcxMaskEditError and leaves the mode's previous mask in force.
    virtual void ModeSetMask(const QString& mask) = 0;
    virtual QString EmptyMaskText() = 0;
    virtual QString FormatThroughMask(const QString& text, bool focused) = 0;
    virtual void PrepareSelectAll() = 0;
    virtual bool CaretAtStart() const;
    virtual bool CaretAtEnd() const;
    virtual bool TextFitsMask(const QString& text) = 0;
    virtual void NoteMouseAction() = 0;
    virtual void PasteStarting() {}
    // The key handlers answer true when the key must still reach the control.
    virtual bool KeyBackspace() = 0;
    virtual bool KeyDelete() = 0;
    virtual bool KeyEnd() = 0;
    virtual bool KeyHome() = 0;
    virtual bool KeyLeft() = 0;
    virtual bool KeyRight() = 0;
    // c may come back changed (to the pattern's case).
    virtual bool KeyChar(QChar& c) = 0;
    // The control's whole text was replaced from outside.
    virtual void SetModeText(const QString& text) = 0;
    // The control holds a freshly stored value: the caret goes to its end and
    // the model follows.
    virtual void SyncModeValue() = 0;
    virtual QString DisplayWithoutBlanks(const QString& text, bool /*focused*/) { return text; }

    const QString& mask() const { return m_mask; }
    // A mask is in use when it holds a character other than white space.
    static bool maskInUse(const QString& mask);

    bool CaseInsensitive() const { return m_caseInsensitive; }
    virtual void setCaseInsensitive(bool on) { m_caseInsensitive = on; }
    bool IgnoreMaskBlank() const { return m_ignoreMaskBlank; }
    void setIgnoreMaskBlank(bool on) { m_ignoreMaskBlank = on; }
    bool BeepOnError() const { return m_beepOnError; }
    void setBeepOnError(bool on) { m_beepOnError = on; }
    // Whether Shift is held during the key being handled.
    void setShiftHeld(bool held) { m_shift = held; }
    // The length of the clipboard text a paste is inserting.
    void setClipboardTextLength(int length) { m_clipboardLength = length; }

    IcxMaskTextTarget* editor() const { return m_editor; }

    // What a single-line edit control does with a key or a typed character;
    // used for the keys a mode sends and by controls without keys of their own.
    static void applyKey(IcxMaskTextTarget& target, TcxMaskKey key, bool shift = false);
    static void applyChar(IcxMaskTextTarget& target, QChar c);

protected:
    void sendKey(TcxMaskKey key, int times = 1);
    void sendChar(QChar c);
    void beep() const;

    IcxMaskTextTarget* m_editor;
    QString m_mask;
    int m_clipboardLength = 0;
    bool m_shift = false;

private:
    bool m_caseInsensitive = true;
    bool m_ignoreMaskBlank = false;
    bool m_beepOnError = false;
};
