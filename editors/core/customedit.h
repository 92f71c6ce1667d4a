// The base of every editor control: the edit value and the text shown for
// it, the flags of a focus cycle (modified since entering, verified,
// verifying, user action, focusing for an error), the change-events catcher
// that fires OnChange and OnEditValueChanged at most once per compound
// update, and the commit points: Enter (with ValidateOnEnter), focus exit and
// explicit requests, each running one validation pipeline that can correct
// the text, report an error and keep the focus. Escape reverts to the value
// the editor had when it took the focus. The inner text control and the text
// itself are the text editor's (editors/text).
// Covered by tests/editors_core/editcore_edit_test.cpp and
// tests/editors_core/editcore_properties_test.cpp.
#pragma once

#include "editors/core/editerror.h"
#include "editors/core/editproperties.h"
#include "editors/core/editvalue.h"
#include "lookandfeel/containerstyles.h"
#include "lookandfeel/editstyle.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class TcxCustomEdit;
class TcxEditRepositoryItem;

// Holds OnChange and OnEditValueChanged while a compound update runs; each
// fires at most once when the outermost hold is released.
class TcxEditChangeEventsCatcher {
public:
    explicit TcxEditChangeEventsCatcher(TcxCustomEdit& edit) : m_edit(edit) {}
    void Hold();
    void Release(bool fire);
    bool IsLocked() const { return m_depth > 0; }
    // Requests: fire now, or mark while held.
    void RequestChange();
    void RequestEditValueChanged();

private:
    TcxCustomEdit& m_edit;
    int m_depth = 0;
    bool m_change = false;
    bool m_editValueChanged = false;
};

class TcxCustomEdit : public QWidget, public lookandfeel::IcxContainerStyleOwner {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(TcxCustomEdit* sender)>;
    using EditingEvent = std::function<void(TcxCustomEdit* sender, bool& canEdit)>;

    TcxCustomEdit(QWidget* parent, std::unique_ptr<TcxCustomEditProperties> properties);
    ~TcxCustomEdit() override;

    // The editor's own settings, and the active ones (a shared holder's when assigned).
    TcxCustomEditProperties& Properties() { return *m_properties; }
    const TcxCustomEditProperties& Properties() const { return *m_properties; }
    TcxCustomEditProperties& ActiveProperties() const;
    // A shared settings holder (none by default): its settings become the
    // active ones. The holder's settings must be of the editor's own settings
    // class; others are refused with std::invalid_argument.
    TcxEditRepositoryItem* RepositoryItem() const { return m_repository; }
    void setRepositoryItem(TcxEditRepositoryItem* item);

    // The committed value. Writing it from the program applies it as a program change.
    const TcxEditValue& EditValue() const { return m_editValue; }
    void setEditValue(const TcxEditValue& value);

    // The validation pipeline: true when the shown text is valid (or nothing
    // was typed since the last check). With raiseError an invalid text is
    // reported: focus back, text selected, beep, and the error raised.
    bool VerifyEdit(bool raiseError);
    // Optionally verifies, then stores through the value store link.
    void CommitEditValue(bool checkFirst);
    // Takes over the text being typed as leaving the editor does, but leaves
    // the focus where it is: for an action that reads the value while the
    // editor may still hold the focus or a refusal may be on its way. True
    // when the value stands for the shown text; a refused text is reported
    // as on leaving (focus back, text selected, the error raised).
    virtual bool CommitPendingEdit();
    // Escape: back to the value saved at focus entry.
    void RevertEdit();
    // Whether the user may start changing the editor (fires OnEditing).
    bool RequestEditing();
    // Sets the edit value with change detection and the change events.
    void ApplyEditValue(const TcxEditValue& value);
    // Rebuilds the shown text from the edit value.
    void RefreshDisplayText();

    void HoldChangeEvents() { m_catcher.Hold(); }
    void ReleaseChangeEvents(bool fire = true) { m_catcher.Release(fire); }

    // Loading from a stored layout: values applied between the two calls fire no events.
    void BeginLoading();
    void EndLoading();
    bool IsLoading() const { return m_loading; }
    bool IsDestroying() const { return m_destroying; }

    // State of the focus cycle.
    bool ModifiedAfterEnter() const { return m_modifiedAfterEnter; }
    void setModifiedAfterEnter(bool value) { m_modifiedAfterEnter = value; }
    bool IsVerified() const { return m_verified; }
    bool IsVerifying() const { return m_verifying; }
    bool IsUserAction() const { return m_userAction; }
    const TcxEditValue& PrevEditValue() const { return m_prevEditValue; }
    // Whether the editor holds the focus, as its own focus handling sees it.
    bool Focused() const { return m_focused; }

    // The text the editor shows.
    virtual QString GetShownText() const = 0;

    // The appearance: one style per state. A value a state style leaves
    // unset comes from Style, and one Style leaves unset from its style
    // controller, else from the state's default. Style also holds the look.
    lookandfeel::TcxEditStyle& Style() { return editStyle(lookandfeel::csNormal); }
    const lookandfeel::TcxEditStyle& Style() const { return editStyle(lookandfeel::csNormal); }
    lookandfeel::TcxEditStyle& StyleFocused() { return editStyle(lookandfeel::csFocused); }
    lookandfeel::TcxEditStyle& StyleDisabled() { return editStyle(lookandfeel::csDisabled); }
    lookandfeel::TcxEditStyle& StyleHot() { return editStyle(lookandfeel::csHot); }
    // The style the editor paints with: disabled, else focused, else hot
    // (hot-tracking on and the mouse over it), else the normal one.
    const lookandfeel::TcxEditStyle& ActiveStyle() const;
    // Whether the editor takes its background from its parent and its font
    // from its parent's (off and on by default).
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool value) override;
    bool ParentFont() const { return m_parentFont; }
    void setParentFont(bool value) override;

    // What the styles ask of their owner.
    std::optional<platform::TColor> parentColor() const override;
    bool parentFont() const override { return m_parentFont; }
    std::optional<QFont> inheritedFont() const override;
    void styleChanged(lookandfeel::TcxContainerStyle*) override { StyleChanged(); }

    // Editor-level events.
    EditingEvent OnEditing;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;

protected:
    friend class TcxCustomEditProperties;
    friend class TcxEditChangeEventsCatcher;
    friend class TcxEditUserAction;
    friend class TcxEditRepositoryItem;

    virtual void SetShownText(const QString& text) = 0;
    virtual void SelectAll() = 0;
    // Gives the focus to the control that takes the keyboard.
    virtual void FocusEditor() { setFocus(Qt::OtherFocusReason); }
    // Whether the editor can take the focus back to report an error.
    virtual bool CanFocusEditor() const;
    // The shown text as an edit value. Base: the text.
    virtual TcxEditValue ParseDisplayValue(const QString& text, bool focused);
    // Runs before the edit value is stored (program, loading or commit).
    virtual void StoreEditValueHook(const TcxEditValue&) {}
    // The settings announced a change.
    virtual void PropertiesChanged();
    // A style value or the look changed, or the state that picks the active
    // style: the view is recomputed and repainted.
    virtual void StyleChanged() { update(); }
    // Whether the mouse is over the editor, for the hot style.
    virtual bool MouseOver() const { return underMouse(); }
    void changeEvent(QEvent* event) override;
    // Key-down handling of the editor core: true when the key is consumed.
    virtual bool KeyDown(QKeyEvent* event);
    // Whether a key would modify the text.
    static bool IsTextModifyingKey(const QKeyEvent* event);
    // Focus enter and exit as the text layer detects them.
    void FocusEnter();
    // An invalid text raises here, after the focus was taken back.
    void FocusExit();
    virtual void DoEnter();
    virtual void DoExit();
    // The text-change notification of the inner control.
    void TextChanged();
    // Reports a refused input: focus back, select all, beep, raise.
    void ReportInputError(const QString& errorText, bool abortIfEmpty);
    // A text the value store took: stores text and value as in the pipeline.
    void StoreVerifiedText(const QString& displayValue);
    // Stores a value with change detection without rebuilding the shown text;
    // a program change clears the modified flag, a direct write keeps it.
    void SetEditValueFromPipeline(const TcxEditValue& value, bool clearModified = true);

    void pushModified() { m_modifiedStack.push_back(m_modifiedAfterEnter); }
    void popModified() {
        m_modifiedAfterEnter = m_modifiedStack.back();
        m_modifiedStack.pop_back();
    }
    void setVerified(bool value) { m_verified = value; }
    void setUserAction(bool value) { m_userAction = value; }
    bool IsDisplayTextSynchronizing() const { return m_synchronizingText; }
    void markDestroying() { m_destroying = true; }

    bool m_focusingForError = false;
    bool m_escapeConsumed = false;
    bool m_focused = false;

private:
    void FireChange();
    void FireEditValueChanged();
    bool valueDiffers(const TcxEditValue& value) const;
    lookandfeel::TcxEditStyle& editStyle(int state) const {
        return static_cast<lookandfeel::TcxEditStyle&>(m_styles[state]);
    }

    std::unique_ptr<TcxCustomEditProperties> m_properties;
    TcxEditRepositoryItem* m_repository = nullptr;
    TcxEditChangeEventsCatcher m_catcher;
    TcxEditValue m_editValue;
    TcxEditValue m_prevEditValue;
    std::vector<bool> m_modifiedStack;
    bool m_modifiedAfterEnter = false;
    bool m_verified = false;
    bool m_verifying = false;
    bool m_userAction = false;
    bool m_loading = false;
    bool m_destroying = false;
    bool m_synchronizingText = false;
    int m_suppressClick = 0;
    bool m_parentColor = false;
    bool m_parentFont = true;
    // Last, so that the styles go first: they call back into the editor.
    mutable lookandfeel::TcxContainerStyles m_styles;
};

// Sets the user-action flag for a scope (changes the user caused).
class TcxEditUserAction {
public:
    TcxEditUserAction(TcxCustomEdit& edit, bool on = true)
        : m_edit(edit), m_old(edit.m_userAction) {
        m_edit.m_userAction = on;
    }
    ~TcxEditUserAction() { m_edit.m_userAction = m_old; }
    TcxEditUserAction(const TcxEditUserAction&) = delete;
    TcxEditUserAction& operator=(const TcxEditUserAction&) = delete;

private:
    TcxCustomEdit& m_edit;
    bool m_old;
};

// Holds the change events of an editor for a scope and releases them, firing,
// on every exit path.
class TcxEditChangeEventsHold {
public:
    explicit TcxEditChangeEventsHold(TcxCustomEdit& edit) : m_edit(edit) {
        m_edit.HoldChangeEvents();
    }
    ~TcxEditChangeEventsHold() { m_edit.ReleaseChangeEvents(true); }
    TcxEditChangeEventsHold(const TcxEditChangeEventsHold&) = delete;
    TcxEditChangeEventsHold& operator=(const TcxEditChangeEventsHold&) = delete;

private:
    TcxCustomEdit& m_edit;
};
