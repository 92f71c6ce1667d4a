// The base of the mask modes: the operations through which a masked editor
// filters keystrokes, deletions, caret moves and pastes, and the plain edits a
// mode applies to its text control when it carries a key out itself.
// Covered by tests/editors_mask/mask_*.cpp (undo and redo in mask_undo_test.cpp).
#pragma once

#include "editors/mask/masktexttarget.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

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
    virtual void setCaseInsensitive(bool on);
    bool IgnoreMaskBlank() const { return m_ignoreMaskBlank; }
    void setIgnoreMaskBlank(bool on) { m_ignoreMaskBlank = on; }
    bool BeepOnError() const { return m_beepOnError; }
    void setBeepOnError(bool on) { m_beepOnError = on; }
    // Whether Shift is held during the key being handled.
    void setShiftHeld(bool held) { m_shift = held; }
    // The length of the clipboard text a paste is inserting.
    void setClipboardTextLength(int length) { m_clipboardLength = length; }

    IcxMaskTextTarget* editor() const { return m_editor; }

    // Undo and redo of the user's edits. The host brackets each edit the user
    // makes (a key, a typed character, a paste, a cut) with beginUserEdit and
    // endUserEdit; one that changed the text is one step, so a typed character
    // with the literals it completed is undone at once. Undo puts back the text
    // and selection from before the step, redo those after it. Every shown text
    // passed the mask, and a new mask, case rule or a text stored from outside
    // clears the history, so no step shows a text the mask refuses.
    void beginUserEdit();
    void endUserEdit();
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    bool undo();
    bool redo();
    void clearUndo();

    // Typed and pasted text as the masks expect it: decimal digits of any
    // script as ASCII digits, bidi marks dropped, no-break spaces as spaces.
    static QString normalizeInput(const QString& text);

    // What a single-line edit control does with a key or a typed character;
    // used for the keys a mode sends and by controls without keys of their own.
    static void applyKey(IcxMaskTextTarget& target, TcxMaskKey key, bool shift = false);
    static void applyChar(IcxMaskTextTarget& target, QChar c);

protected:
    // The character a typed key stands for after normalizeInput; false when
    // nothing is left of it (a bidi mark).
    static bool normalizeTyped(QChar& c);
    // The text of the control was stored from outside (not by a user edit).
    void storedFromOutside();
    // Undo or redo put the control's text and selection back; the mode's own
    // model follows.
    virtual void textRestored() {}
    void sendKey(TcxMaskKey key, int times = 1);
    void sendChar(QChar c);
    void beep() const;

    IcxMaskTextTarget* m_editor;
    QString m_mask;
    int m_clipboardLength = 0;
    bool m_shift = false;

private:
    struct Snapshot {
        QString text;
        int anchor = 0;
        int caret = 0;
    };
    struct Step {
        Snapshot before;
        Snapshot after;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& state);

    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    std::optional<Snapshot> m_editStart;
    int m_editDepth = 0;
    bool m_caseInsensitive = true;
    bool m_ignoreMaskBlank = false;
    bool m_beepOnError = false;
};
