// The single-line text editor: a frameless QLineEdit (the inner control,
// reached through IcxInnerTextEdit) that holds the core's shown text, with
// the text editor's key routing (Up, Down, Page Up and Page Down consumed, a
// selection collapsed by Left and Right, a beep for Enter with BeepOnEnter),
// auto-select when the focus comes from the keyboard or the program but not
// from a click, alignment with UseLeftAlignmentOnEditing (and the double-click
// timer that keeps a double click working across the realignment), the insertion rule
// with MaxLength, the clipboard and deletion paths, the context menu, and the
// case, echo, password, read-only, hide-selection and hint settings. ReadOnly
// and OnEditing guard every way into the text: keys, undo and redo, input
// methods, drops and the menu.
// Covered by tests/editors_text/textedit_test.cpp and protection_test.cpp.
#pragma once

#include "editors/core/customedit.h"
#include "lookandfeel/editorbuttons.h"
#include "lookandfeel/lookandfeel.h"
#include "platform/shownform.h"

#include <QLineEdit>
#include <QTimer>

class QMenu;
class TcxCustomTextEdit;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TcxEditEchoMode { eemNormal, eemPassword };

class TcxTextEditPropertiesValues : public TcxCustomEditPropertiesValues {
public:
    using TcxCustomEditPropertiesValues::TcxCustomEditPropertiesValues;
    bool DisplayFormat() const { return m_displayFormat; }
    void setDisplayFormat(bool v) { setFlag(m_displayFormat, v); }
    bool EditFormat() const { return m_editFormat; }
    void setEditFormat(bool v) { setFlag(m_editFormat, v); }
    bool MaxLength() const { return m_maxLength; }
    void setMaxLength(bool v) { setFlag(m_maxLength, v); }
    bool MaxValue() const { return m_maxValue; }
    void setMaxValue(bool v) { setFlag(m_maxValue, v); }
    bool MinValue() const { return m_minValue; }
    void setMinValue(bool v) { setFlag(m_minValue, v); }
    void RestoreDefaults() override;
    void Assign(const TcxCustomEditPropertiesValues& source) override;

private:
    bool m_displayFormat = false;
    bool m_editFormat = false;
    bool m_maxLength = false;
    bool m_maxValue = false;
    bool m_minValue = false;
};

class TcxCustomTextEditProperties : public TcxCustomEditProperties {
public:
    TcxCustomTextEditProperties();

    TcxTextEditPropertiesValues& AssignedValues() override;

    TEditCharCase CharCase() const { return m_charCase; }
    virtual void setCharCase(TEditCharCase value) { set(m_charCase, value); }
    TcxEditEchoMode EchoMode() const { return m_echoMode; }
    void setEchoMode(TcxEditEchoMode value) { set(m_echoMode, value); }
    QChar PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(QChar value) { set(m_passwordChar, value); }
    bool HideSelection() const { return m_hideSelection; }
    void setHideSelection(bool value) { set(m_hideSelection, value); }
    bool OEMConvert() const { return m_oemConvert; }
    void setOEMConvert(bool value) { set(m_oemConvert, value); }
    // Assigned-value rule; a negative value is stored as 0 (no limit).
    virtual int MaxLength() const;
    void setMaxLength(int value);

    bool CompareEditValue() const override { return true; }
    bool TextIsChangeSource() const override { return true; }
    bool ValidatesText() const override { return true; }

    QString FormatDisplayValue(const TcxEditValue& value, bool focused) const override;
    void CheckDisplayValue(QString& displayValue, QString& errorText, TcxCustomEdit& editor,
                           bool& error) override;
    // Whether the settings accept a text, and the text as they convert it (case).
    bool AcceptText(QString& text) const;
    void Assign(const TcxCustomEditProperties& source) override;

private:
    TEditCharCase m_charCase = ecNormal;
    TcxEditEchoMode m_echoMode = eemNormal;
    QChar m_passwordChar;
    bool m_hideSelection = true;
    bool m_oemConvert = false;
    int m_maxLength = 0;
};

// The operations the editor uses on its inner control.
class IcxInnerTextEdit {
public:
    virtual ~IcxInnerTextEdit() = default;
    virtual QLineEdit* Control() = 0;
    virtual QString EditValueText() const = 0;
    virtual void SetEditValueText(const QString& text) = 0;
    virtual int SelStart() const = 0;
    virtual void SetSelStart(int value) = 0;
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int value) = 0;
    virtual QString SelText() const = 0;
    virtual void SelectAllText() = 0;
    virtual bool IsMultiLine() const { return false; }
};

// The frameless platform line edit inside a text editor.
class TcxCustomInnerTextEdit : public QLineEdit, public IcxInnerTextEdit {
    Q_OBJECT
public:
    explicit TcxCustomInnerTextEdit(TcxCustomTextEdit* owner);

    QLineEdit* Control() override { return this; }
    // The editor's text and positions in it; the line edit shows the text in
    // Form() (plain unless the editor sets one).
    QString EditValueText() const override { return m_form.text(text()); }
    void SetEditValueText(const QString& value) override { setText(m_form.shown(value)); }
    int SelStart() const override;
    void SetSelStart(int value) override;
    int SelLength() const override;
    void SetSelLength(int value) override;
    QString SelText() const override { return m_form.text(selectedText()); }
    // Selects length characters of the editor's text from start (a negative
    // length selects backwards, leaving the caret at the start).
    void SetSelection(int start, int length);
    const platform::ShownForm& Form() const { return m_form; }
    // Shows the same editor text, selection and caret in the new form.
    void SetForm(const platform::ShownForm& form);
    void SelectAllText() override { selectAll(); }
    TcxCustomTextEdit* Owner() const { return m_owner; }
    // The caret's rectangle in the control.
    QRect CaretRect() const { return cursorRect(); }
    // Handles a press as the platform handles a double click.
    void processDoubleClick(QMouseEvent* press);
    // Called from the owner's destructor: Qt moves the focus away while the
    // owner's bases are torn down, and that focus-out must not reach it.
    void forgetOwner() { m_owner = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The platform control's own focus handling first, then the editor's.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TcxCustomTextEdit* m_owner;
    platform::ShownForm m_form;
};

class TcxCustomTextEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxCustomTextEdit(QWidget* parent = nullptr);
    ~TcxCustomTextEdit() override;

    TcxCustomTextEditProperties& Properties() {
        return static_cast<TcxCustomTextEditProperties&>(TcxCustomEdit::Properties());
    }
    const TcxCustomTextEditProperties& Properties() const {
        return static_cast<const TcxCustomTextEditProperties&>(TcxCustomEdit::Properties());
    }
    TcxCustomTextEditProperties& ActiveProperties() const {
        return static_cast<TcxCustomTextEditProperties&>(TcxCustomEdit::ActiveProperties());
    }

    QString GetShownText() const override;
    QString text() const { return GetShownText(); }
    QLineEdit* innerEdit() const { return m_inner; }
    IcxInnerTextEdit* InnerTextEdit() const { return m_inner; }
    // The form the field shows its text in: plain unless a descendant shows
    // the locale's digits and direction.
    const platform::ShownForm& TextForm() const { return m_inner->Form(); }
    void SetTextForm(const platform::ShownForm& form) { m_inner->SetForm(form); }

    bool BeepOnEnter() const { return m_beepOnEnter; }
    void setBeepOnEnter(bool value) { m_beepOnEnter = value; }
    QString TextHint() const;
    void setTextHint(const QString& value);

    int SelStart() const;
    void setSelStart(int value);
    int SelLength() const;
    void setSelLength(int value);
    QString SelText() const;

    // Insertion of s over the selection: accepted, the new text and caret.
    struct Insertion {
        bool accepted = false;
        QString text;
        int caret = 0;
    };
    Insertion ComposeInsertion(const QString& s);
    // Stores a text the settings accept (and, for a user action, RequestEditing allows).
    bool SetTextIfAccepted(const QString& text);
    virtual void ReplaceSelection(const QString& text);
    virtual void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();
    // Deletes the selection (the context menu's Delete).
    virtual void ClearSelection();
    // Undo and redo of the user's edits, as far as RequestEditing allows.
    virtual bool CanUndo() const;
    virtual bool CanRedo() const;
    virtual void Undo();
    virtual void Redo();
    // The field's context menu: the line edit's entries, with undo, redo, cut,
    // paste and delete going through the editor, so that ReadOnly, OnEditing
    // and a mask apply to them as to the keys. The caller owns it.
    QMenu* createContextMenu();
    // A refusal reported on leaving the editor is still on its way to the
    // screen: that refusal answers for the text, nothing more is reported.
    bool CommitPendingEdit() override;

    // The character index of the caret, found by halving over the characters' left edges.
    int CaretCharIndex() const;

    // Runs for the platform's double-click time after a press that focused the
    // editor and switched it to left alignment; a second press meanwhile is a
    // double click.
    bool doubleClickTimerActive() const { return m_dblClickTimer.isActive(); }

    // The standard width, and the height the text and the frame need.
    QSize sizeHint() const override;

    // Where the text area lies inside the editor's bounds: the frame (two
    // pixels) and a gap of two pixel rows above and below the text, one
    // pixel column left and right of it.
    static constexpr int kTextOffsetLeft = 3;
    static constexpr int kTextOffsetTop = 4;
    static constexpr int kTextOffsetRight = 3;
    static constexpr int kTextOffsetBottom = 4;

protected:
    // Descendants pass the settings object of their class.
    TcxCustomTextEdit(QWidget* parent, std::unique_ptr<TcxCustomTextEditProperties> properties);

    // The text area, where the inner control sits.
    virtual QRect TextAreaRect() const;
    // The height of a line of text in the inner control's font ("Wg").
    int TextHeight() const;
    void LayoutInner();
    void SetShownText(const QString& text) override;
    // Unfocused, a text longer than the field shows from its start.
    void ShowTextFromStart();
    void SelectAll() override;
    void FocusEditor() override;
    bool KeyDown(QKeyEvent* event) override;
    void PropertiesChanged() override;
    virtual void ApplyTextSettings();
    // Focus of the inner control.
    virtual void InnerFocusIn(Qt::FocusReason reason);
    virtual void InnerFocusOut(Qt::FocusReason reason);
    // The inner control's key press after the editor's handling (character phase).
    virtual bool InnerKeyPress(QKeyEvent* event);
    // Whether the drop-down layer closed its popup with the key being handled.
    void setCloseByKeyMark() { m_closedByKey = true; }
    // Reinstalls the editor's filter so that it runs before filters installed after it.
    void putKeyFilterFirst();
    // Whether an input-method or drop event that would change the text may
    // reach the inner control (RequestEditing); a refused one is ignored.
    bool EditingAllowed(QEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The rectangle inside the frame, as the active style draws the frame
    // (its border style, edges, transparent border and shadow).
    lookandfeel::TRect InnerRect() const;
    // The active style's font and colours reach the inner control.
    void StyleChanged() override;
    bool MouseOver() const override;
    // The buttons painted inside the frame (none for a plain text editor).
    virtual std::vector<lookandfeel::EditorButtonPaintInfo> PaintButtons() const { return {}; }

private:
    friend class TcxCustomInnerTextEdit;
    void applyAlignment();
    // The inner control's colours: the active style's text and background,
    // and the selection as HideSelection wants it while unfocused.
    void applyColors();
    void reportError(std::exception_ptr error, bool deferred);

    TcxCustomInnerTextEdit* m_inner = nullptr;
    // The text height of the inner control's font, measured once per font.
    mutable QFont m_textHeightFont;
    mutable int m_textHeight = -1;
    bool m_beepOnEnter = true;
    bool m_closedByKey = false;
    // A deferred error report is queued and not shown yet.
    bool m_errorPending = false;
    bool m_alignLock = false;
    // Set when a click's focus switched the alignment; its press starts the timer.
    bool m_realignedByClick = false;
    QTimer m_dblClickTimer;
};

class TcxTextEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    using TcxCustomTextEdit::TcxCustomTextEdit;
};
