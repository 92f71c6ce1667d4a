// The editor core: edit value, change events, the validation pipeline, the
// keys and the focus cycle. Covered by tests/editors_core/editcore_edit_test.cpp.
#include "editors/core/customedit.h"

#include "editors/core/editaccessible.h"
#include "editors/core/editrepository.h"
#include "platform/abort.h"
#include "platform/feedback.h"
#include "platform/inputtext.h"

#include <QAccessible>
#include <QKeyEvent>
#include <stdexcept>
#include <typeinfo>

// Only the outermost hold clears the pending marks, so a request made under any inner hold
// survives until the outermost Release.
void TcxEditChangeEventsCatcher::Hold() {
    if (m_depth == 0) {
        m_change = false;
        m_editValueChanged = false;
    }
    ++m_depth;
}

// An unmatched Release is ignored. Only the release that brings the depth to zero fires, and only
// with fire set while the editor is neither loading nor being destroyed; otherwise the marks stay
// set until the next outermost Hold clears them. OnChange fires before OnEditValueChanged, and
// each mark is cleared before its event fires.
void TcxEditChangeEventsCatcher::Release(bool fire) {
    if (m_depth == 0)
        return;
    if (--m_depth > 0 || !fire || m_edit.IsLoading() || m_edit.IsDestroying())
        return;
    if (m_change) {
        m_change = false;
        m_edit.FireChange();
    }
    if (m_editValueChanged) {
        m_editValueChanged = false;
        m_edit.FireEditValueChanged();
    }
}

// Outside any hold the event fires at once, or, while loading or destroying, is dropped rather
// than deferred.
void TcxEditChangeEventsCatcher::RequestChange() {
    if (m_depth > 0)
        m_change = true;
    else if (!m_edit.IsLoading() && !m_edit.IsDestroying())
        m_edit.FireChange();
}

void TcxEditChangeEventsCatcher::RequestEditValueChanged() {
    if (m_depth > 0)
        m_editValueChanged = true;
    else if (!m_edit.IsLoading() && !m_edit.IsDestroying())
        m_edit.FireEditValueChanged();
}

namespace {
// Factory the styles container calls for each state, so every state style is a TcxEditStyle, which
// editStyle's downcast relies on.
std::unique_ptr<lookandfeel::TcxContainerStyle>
newEditStyle(lookandfeel::IcxContainerStyleOwner* owner, int state,
             lookandfeel::TcxContainerStyle* parent) {
    return std::make_unique<lookandfeel::TcxEditStyle>(owner, state, parent);
}
} // namespace

TcxCustomEdit::TcxCustomEdit(QWidget* parent, std::unique_ptr<TcxCustomEditProperties> properties)
    : QWidget(parent), m_properties(std::move(properties)), m_catcher(*this),
      m_styles(this, &newEditStyle) {
    // Screen readers see an editable text named by its label.
    static const bool accessible = (QAccessible::installFactory(&edit_accessible::factory), true);
    Q_UNUSED(accessible);
    m_properties->setOwner(this);
}

// m_destroying is set first, so that setRepositoryItem, FocusExit and the catcher skip their work
// on a dying editor; leaving the holder's listeners stops its calls back into the editor.
TcxCustomEdit::~TcxCustomEdit() {
    m_destroying = true;
    m_properties->setOwner(nullptr);
    if (m_repository)
        m_repository->RemoveListener(this);
}

// Uses m_focused, the editor's own focus flag, rather than Qt's focus state.
const lookandfeel::TcxEditStyle& TcxCustomEdit::ActiveStyle() const {
    const int state = lookandfeel::TcxContainerStyles::activeStyleState(
        isEnabled(), m_focused, Style().HotTrack(), MouseOver());
    return editStyle(state);
}

void TcxCustomEdit::setParentColor(bool value) {
    if (value == m_parentColor)
        return;
    m_parentColor = value;
    StyleChanged();
}

// Only the styles are told; they read parentFont and inheritedFont back through the owner
// interface.
void TcxCustomEdit::setParentFont(bool value) {
    if (value == m_parentFont)
        return;
    m_parentFont = value;
    Style().inheritedFontChanged();
}

// Empty when the option is off or there is no parent; otherwise the parent's palette colour for
// its background role, as an RGB value without alpha.
std::optional<platform::TColor> TcxCustomEdit::parentColor() const {
    const QWidget* parent = parentWidget();
    if (!m_parentColor || !parent)
        return std::nullopt;
    const QColor c = parent->palette().color(parent->backgroundRole());
    return platform::rgbColor(c.red(), c.green(), c.blue());
}

std::optional<QFont> TcxCustomEdit::inheritedFont() const {
    return font();
}

// A font change matters only while the font is inherited. Enabling and palette changes can switch
// the active style or the parent colour, so both go through StyleChanged. The base handler still
// runs for every event.
void TcxCustomEdit::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        if (m_parentFont)
            Style().inheritedFontChanged();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        StyleChanged();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// A holder's settings replace the editor's own as a whole, not value by value.
TcxCustomEditProperties& TcxCustomEdit::ActiveProperties() const {
    return m_repository ? m_repository->Properties() : *m_properties;
}

// The class check runs before any state changes, so a refused holder leaves the old one attached.
// The listener moves from the old holder to the new, then PropertiesChanged clears the verified
// flag so the next check runs under the new settings.
void TcxCustomEdit::setRepositoryItem(TcxEditRepositoryItem* item) {
    if (item == m_repository)
        return;
    // The editor's layers read the active settings as their own class.
    if (item) {
        const TcxCustomEditProperties& offered = item->Properties();
        const TcxCustomEditProperties& own = *m_properties;
        // typeid compares exact dynamic types, so a settings class derived from the editor's own
        // is refused as well.
        if (typeid(offered) != typeid(own))
            throw std::invalid_argument("the holder's settings do not fit this editor");
    }
    if (m_repository)
        m_repository->RemoveListener(this);
    m_repository = item;
    if (m_repository)
        m_repository->AddListener(this);
    if (!m_destroying)
        PropertiesChanged();
}

// The editor's own handler runs first, then the holder's; both run when both are set.
void TcxCustomEdit::FireChange() {
    if (m_properties->OnChange)
        m_properties->OnChange(this);
    if (m_repository && m_repository->Properties().OnChange)
        m_repository->Properties().OnChange(this);
}

void TcxCustomEdit::FireEditValueChanged() {
    if (m_properties->OnEditValueChanged)
        m_properties->OnEditValueChanged(this);
    if (m_repository && m_repository->Properties().OnEditValueChanged)
        m_repository->Properties().OnEditValueChanged(this);
}

bool TcxCustomEdit::valueDiffers(const TcxEditValue& value) const {
    return !(value == m_editValue);
}

// The guard decrements m_suppressClick on every exit, throws included. A user write must pass
// RequestEditing; ApplyEditValue asks again, but by then the modified flag is set, so the second
// check returns true without firing OnEditing twice.
void TcxCustomEdit::setEditValue(const TcxEditValue& value) {
    ++m_suppressClick;
    struct Restore {
        int& n;
        ~Restore() { --n; }
    } restore{m_suppressClick};
    if (!m_userAction || RequestEditing())
        ApplyEditValue(value);
}

// differs is computed before storing, since afterwards the values would compare equal; with
// CompareEditValue off no change event is requested at all. The hook sees the new value before
// m_editValue takes it.
void TcxCustomEdit::ApplyEditValue(const TcxEditValue& value) {
    if (m_userAction && !RequestEditing())
        return;
    const bool differs = ActiveProperties().CompareEditValue() && valueDiffers(value);
    StoreEditValueHook(value);
    m_editValue = value;
    RefreshDisplayText();
    if (m_userAction) {
        m_modifiedAfterEnter = true;
        m_verified = false;
    } else {
        m_modifiedAfterEnter = false;
    }
    if (differs) {
        m_catcher.RequestEditValueChanged();
        // When the text is the change source, OnChange is left to TextChanged, which requests it
        // on each text-change notification.
        if (!ActiveProperties().TextIsChangeSource())
            m_catcher.RequestChange();
    }
}

// The same change detection as ApplyEditValue, but with no text rebuild and no RequestEditing
// check.
void TcxCustomEdit::SetEditValueFromPipeline(const TcxEditValue& value, bool clearModified) {
    const bool differs = ActiveProperties().CompareEditValue() && valueDiffers(value);
    StoreEditValueHook(value);
    m_editValue = value;
    if (clearModified)
        m_modifiedAfterEnter = false;
    if (differs) {
        m_catcher.RequestEditValueChanged();
        if (!ActiveProperties().TextIsChangeSource())
            m_catcher.RequestChange();
    }
}

// The modified flag is saved and restored around the write, and m_synchronizingText is set, so the
// TextChanged this write triggers does not mark the editor modified; both are undone on a throw
// too.
void TcxCustomEdit::RefreshDisplayText() {
    const QString text = ActiveProperties().FormatDisplayValue(m_editValue, m_focused);
    pushModified();
    m_synchronizingText = true;
    try {
        SetShownText(text);
    } catch (...) {
        m_synchronizingText = false;
        popModified();
        throw;
    }
    m_synchronizingText = false;
    popModified();
}

// The hold makes OnChange fire once when this scope ends, or later under an outer hold. Only a
// change while focused and not from RefreshDisplayText counts as an edit.
void TcxCustomEdit::TextChanged() {
    TcxEditChangeEventsHold held(*this);
    if (m_focused && !m_synchronizingText) {
        m_modifiedAfterEnter = true;
        m_verified = false;
    }
    m_catcher.RequestChange();
}

// esNoEdit refuses even a modified editor; a modified one is allowed without asking again;
// otherwise CanModify, then OnEditing, which can clear canEdit. A yes marks the editor modified
// and unverified, so OnEditing is asked again only after the modified flag is cleared.
bool TcxCustomEdit::RequestEditing() {
    TcxCustomEditProperties& p = ActiveProperties();
    if (p.EditingStyle() == esNoEdit)
        return false;
    if (m_modifiedAfterEnter)
        return true;
    if (!p.CanModify())
        return false;
    bool canEdit = true;
    if (OnEditing)
        OnEditing(this, canEdit);
    if (canEdit) {
        m_modifiedAfterEnter = true;
        m_verified = false;
    }
    return canEdit;
}

// Ignores the focus state and takes the text itself as the value.
TcxEditValue TcxCustomEdit::ParseDisplayValue(const QString& text, bool) {
    return text;
}

// The modified flag survives both writes through the push and pop. For a program action the value
// is parsed from GetShownText after the write, not from displayValue.
void TcxCustomEdit::StoreVerifiedText(const QString& displayValue) {
    pushModified();
    try {
        SetShownText(displayValue);
        if (!m_userAction)
            SetEditValueFromPipeline(ParseDisplayValue(GetShownText(), m_focused));
    } catch (...) {
        popModified();
        throw;
    }
    popModified();
}

// Nothing typed since entering, or already verified, counts as valid with no check. The guard
// holds m_verifying only for this call, throws included.
bool TcxCustomEdit::VerifyEdit(bool raiseError) {
    if (!m_modifiedAfterEnter || m_verified)
        return true;
    struct Verifying {
        bool& flag;
        explicit Verifying(bool& f) : flag(f) { flag = true; }
        ~Verifying() { flag = false; }
    } verifying(m_verifying);

    QString displayValue = GetShownText();
    QString errorText;
    bool error = false;
    TcxCustomEditProperties& p = ActiveProperties();
    // CheckDisplayValue may rewrite displayValue and set error and errorText.
    if (p.ValidatesText())
        p.CheckDisplayValue(displayValue, errorText, *this, error);
    if (error) {
        // The corrected text stays in the editor, selected, also while the
        // raised error passes.
        auto correct = [&] {
            if (displayValue != GetShownText())
                SetShownText(displayValue);
            if (isVisible()) {
                SelectAll();
                update();
            }
        };
        // ReportInputError with abortIfEmpty throws on every path, so with raiseError the
        // corrected text is put back in the catch and the false return is reached only without
        // raiseError.
        if (raiseError) {
            try {
                ReportInputError(errorText, true);
            } catch (...) {
                correct();
                throw;
            }
        }
        correct();
        return false;
    }
    // A user action the editor refuses counts as valid without storing anything.
    if (m_userAction && !RequestEditing())
        return true;
    StoreVerifiedText(displayValue);
    // While focused the modified flag stays set after storing, so Escape can still revert.
    if (!m_focused)
        m_modifiedAfterEnter = false;
    m_verified = true;
    return true;
}

bool TcxCustomEdit::CanFocusEditor() const {
    return isVisible() && isEnabled() && window()->isVisible();
}

// An editor that cannot take the focus is marked verified so the same text is not checked again.
// Otherwise m_focusingForError makes FocusEnter and FocusExit during FocusEditor return early, so
// m_focused is set by hand. A message throws EcxEditValidationError; an empty one throws EAbort
// only with abortIfEmpty, else returns.
void TcxCustomEdit::ReportInputError(const QString& errorText, bool abortIfEmpty) {
    if (!CanFocusEditor()) {
        m_verified = true;
    } else {
        if (!m_focused) {
            m_focusingForError = true;
            FocusEditor();
            m_focusingForError = false;
            m_focused = true;
        }
        SelectAll();
    }
    if (ActiveProperties().BeepOnError())
        platform::beep();
    if (!errorText.isEmpty())
        throw EcxEditValidationError(errorText);
    if (abortIfEmpty)
        throw platform::EAbort();
}

// The check runs with the user-action flag off, so VerifyEdit stores the text without asking
// RequestEditing.
void TcxCustomEdit::CommitEditValue(bool checkFirst) {
    if (checkFirst) {
        TcxEditUserAction noUser(*this, false);
        if (!VerifyEdit(true))
            return;
    }
    // A standalone editor's value store keeps nothing of its own.
}

// The hold makes the events requested while storing fire once, as the function returns.
bool TcxCustomEdit::CommitPendingEdit() {
    if (!m_modifiedAfterEnter)
        return true;
    TcxEditUserAction noUser(*this, false);
    TcxEditChangeEventsHold held(*this);
    if (!VerifyEdit(true))
        return false;
    CommitEditValue(false);
    return true;
}

// Acts only while modified and editable. The value saved at focus entry is applied as a program
// change under a hold, so its events fire once when the revert ends, after the text is selected.
void TcxCustomEdit::RevertEdit() {
    if (!m_modifiedAfterEnter || ActiveProperties().EditingStyle() == esNoEdit)
        return;
    TcxEditChangeEventsHold held(*this);
    m_modifiedAfterEnter = false;
    {
        TcxEditUserAction program(*this, false);
        ApplyEditValue(m_prevEditValue);
    }
    SelectAll();
    if (ActiveProperties().ImmediatePost() && m_modifiedAfterEnter)
        CommitEditValue(false);
}

bool TcxCustomEdit::IsTextModifyingKey(const QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace || platform::isPlainTyping(*event))
        return true;
    // Undo and redo put back text the user typed, and the line-deleting
    // shortcuts of the desktop's key scheme delete it: all of them change the
    // text as typing does.
    static const QKeySequence::StandardKey changing[] = {
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
    };
    for (QKeySequence::StandardKey k : changing) {
        if (platform::matchesStandardKey(*event, k))
            return true;
    }
    // The masked editors take these for undo and redo under every key scheme.
    const Qt::KeyboardModifiers chord =
        mods & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // The mask keeps only Ctrl, Shift and Alt, so Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y match whatever
    // Meta state comes with them.
    if ((key == Qt::Key_Z &&
         (chord == Qt::ControlModifier || chord == (Qt::ControlModifier | Qt::ShiftModifier))) ||
        (key == Qt::Key_Y && chord == Qt::ControlModifier))
        return true;
    // Printable text typed without Ctrl or Meta counts; Alt alone does not exclude it.
    return !(mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
           platform::isPrintableText(event->text());
}

bool TcxCustomEdit::KeyDown(QKeyEvent* event) {
    TcxCustomEditProperties& p = ActiveProperties();
    const QKeySequence pressed(event->keyCombination());
    // An empty ClearKey turns the shortcut off. Clearing writes an empty value as a user action
    // that RequestEditing may refuse; the editor is marked verified and the key consumed either
    // way.
    if (!p.ClearKey().isEmpty() && pressed == p.ClearKey()) {
        TcxEditChangeEventsHold held(*this);
        {
            TcxEditUserAction user(*this);
            setEditValue(std::monostate{});
            m_verified = true;
        }
        return true;
    }
    // A text-changing key the editor refuses is swallowed, so the inner control never receives it.
    if (IsTextModifyingKey(event) && !RequestEditing())
        return true;
    const int key = event->key();
    // With ValidateOnEnter off Enter passes on; otherwise it is consumed, and an invalid text
    // raises from VerifyEdit here.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!p.ValidateOnEnter())
            return false;
        TcxEditChangeEventsHold held(*this);
        if (VerifyEdit(true) && m_modifiedAfterEnter)
            CommitEditValue(false);
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (!m_modifiedAfterEnter || p.EditingStyle() == esNoEdit)
            return false;
        {
            TcxEditChangeEventsHold held(*this);
            RevertEdit();
        }
        m_escapeConsumed = true;
        return true;
    }
    return false;
}

// m_focused is set before RefreshDisplayText so the focused display format is used.
// m_prevEditValue, the Escape target, is saved only for editable settings, and the cycle starts
// unmodified on both the normal and the throwing path.
void TcxCustomEdit::FocusEnter() {
    if (m_focusingForError)
        return;
    m_focused = true;
    pushModified();
    try {
        DoEnter();
        RefreshDisplayText();
        if (ActiveProperties().EditingStyle() != esNoEdit)
            m_prevEditValue = m_editValue;
    } catch (...) {
        popModified();
        m_modifiedAfterEnter = false;
        throw;
    }
    popModified();
    m_modifiedAfterEnter = false;
}

// m_focused is cleared before verifying and refreshing, so the unfocused format is used. Events
// are held across verify and commit and released with firing on every path, so events already
// requested still fire when a refused text raises; DoExit then never runs.
void TcxCustomEdit::FocusExit() {
    if (m_focusingForError || m_destroying)
        return;
    TcxEditUserAction noUser(*this, false);
    m_focused = false;
    pushModified();
    HoldChangeEvents();
    try {
        VerifyEdit(true);
    } catch (...) {
        // The focus is back in the editor; the pending events still fire.
        popModified();
        ReleaseChangeEvents(true);
        throw;
    }
    try {
        if (m_modifiedAfterEnter)
            CommitEditValue(false);
    } catch (...) {
        popModified();
        ReleaseChangeEvents(true);
        throw;
    }
    ReleaseChangeEvents(true);
    RefreshDisplayText();
    update();
    popModified();
    DoExit();
    m_modifiedAfterEnter = false;
}

void TcxCustomEdit::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TcxCustomEdit::DoExit() {
    if (OnExit)
        OnExit(this);
}

void TcxCustomEdit::BeginLoading() {
    m_loading = true;
}

// The Hold, at depth zero, clears marks left from holds during loading; Release(false) then ends
// it without firing.
void TcxCustomEdit::EndLoading() {
    HoldChangeEvents();
    m_loading = false;
    ReleaseChangeEvents(false);
}

// Changed settings make the next VerifyEdit check the text again.
void TcxCustomEdit::PropertiesChanged() {
    m_verified = false;
    update();
}
