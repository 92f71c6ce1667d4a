// The masked editor and its settings. Covered by tests/editors_text/maskedit_test.cpp.
#include "editors/mask/maskedit.h"

#include "dates/formatsettings.h"
#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/maskeditregexprmode.h"
#include "editors/mask/maskeditstandardmode.h"
#include "editors/mask/masklineeditadapter.h"
#include "platform/locale.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalBlocker>

TcxCustomMaskEditProperties::TcxCustomMaskEditProperties() {
    setDefaultValidateOnEnter(true);
}

TcxCustomMaskEditProperties::~TcxCustomMaskEditProperties() = default;

std::unique_ptr<TcxMaskEditCustomMode>
TcxCustomMaskEditProperties::CreateMode(TcxEditMaskKind kind, IcxMaskTextTarget* editor) const {
    switch (kind) {
    case emkRegExpr:
        return std::make_unique<TcxMaskEditRegExprMode>(editor);
    case emkRegExprEx:
        return std::make_unique<TcxMaskEditRegExprExMode>(editor);
    case emkStandard:
        break;
    }
    return std::make_unique<TcxMaskEditStandardMode>(editor);
}

std::unique_ptr<TcxMaskEditCustomMode>
TcxCustomMaskEditProperties::MakeConfiguredMode(IcxMaskTextTarget* editor) const {
    auto mode = CreateMode(m_maskKind, editor);
    mode->setCaseInsensitive(CaseInsensitive());
    mode->setIgnoreMaskBlank(m_ignoreMaskBlank);
    mode->setBeepOnError(BeepOnError());
    mode->ModeSetMask(m_editMask);
    return mode;
}

void TcxCustomMaskEditProperties::setMaskKind(TcxEditMaskKind value) {
    if (m_maskKind == value)
        return;
    BeginUpdate();
    if (!m_kindChange) {
        // What the mask text does with the new kind is settled when the
        // change is announced: a mask set in the same update stays.
        m_kindChange = true;
        m_kindBefore = m_maskKind;
    }
    m_maskKind = value;
    Changed();
    EndUpdate();
}

void TcxCustomMaskEditProperties::BeforeAnnounce() {
    TcxCustomTextEditProperties::BeforeAnnounce();
    const bool maskSet = m_maskSetInUpdate;
    m_maskSetInUpdate = false;
    if (!m_kindChange)
        return;
    m_kindChange = false;
    // Between the classic kind and a regular-expression kind the mask text
    // does not carry over.
    if ((m_kindBefore == emkStandard) != (m_maskKind == emkStandard) && !maskSet)
        m_editMask.clear();
}

void TcxCustomMaskEditProperties::setEditMask(const QString& value) {
    if (m_editMask == value)
        return;
    // Tried on a temporary mode: a mask that does not compile raises here,
    // before anything changed.
    CreateMode(m_maskKind, nullptr)->ModeSetMask(value);
    m_editMask = value;
    m_maskSetInUpdate = UpdateCount() > 0;
    Changed();
}

void TcxCustomMaskEditProperties::setMaskDirect(TcxEditMaskKind kind, const QString& mask) {
    m_kindChange = false;
    m_maskSetInUpdate = false;
    if (m_maskKind == kind && m_editMask == mask)
        return;
    m_maskKind = kind;
    m_editMask = mask;
    Changed();
}

int TcxCustomMaskEditProperties::MaxLength() const {
    return IsMasked() ? 0 : TcxCustomTextEditProperties::MaxLength();
}

TcxMaskEditCustomMode& TcxCustomMaskEditProperties::formattingMode() const {
    // A locale change gives a classic mask other separators.
    if (!m_formatMode || m_formatKind != m_maskKind || m_formatMask != m_editMask ||
        m_formatGeneration != formatSettingsGeneration()) {
        m_formatMode.reset();
        m_formatMode = MakeConfiguredMode(nullptr);
        m_formatKind = m_maskKind;
        m_formatMask = m_editMask;
        m_formatGeneration = formatSettingsGeneration();
    }
    m_formatMode->setCaseInsensitive(CaseInsensitive());
    m_formatMode->setIgnoreMaskBlank(m_ignoreMaskBlank);
    return *m_formatMode;
}

QString TcxCustomMaskEditProperties::EmptyString() const {
    return IsMasked() ? formattingMode().EmptyMaskText() : QString();
}

QString TcxCustomMaskEditProperties::FormatDisplayValue(const TcxEditValue& value,
                                                        bool focused) const {
    const QString text = TcxCustomTextEditProperties::FormatDisplayValue(value, focused);
    if (!IsMasked())
        return text;
    TcxMaskEditCustomMode& mode = formattingMode();
    if (focused || m_maskKind != emkStandard || m_alwaysShowBlanksAndLiterals)
        return mode.FormatThroughMask(text, focused);
    return mode.DisplayWithoutBlanks(text, focused);
}

void TcxCustomMaskEditProperties::CheckDisplayValue(QString& displayValue, QString& errorText,
                                                    TcxCustomEdit& editor, bool& error) {
    if (!error && IsMasked()) {
        auto* masked = dynamic_cast<TcxCustomMaskEdit*>(&editor);
        TcxMaskEditCustomMode* mode = masked ? masked->maskMode() : nullptr;
        error = !(mode ? mode->TextFitsMask(displayValue)
                       : formattingMode().TextFitsMask(displayValue));
        if (error)
            errorText = QCoreApplication::translate("TcxEdit", "The edit value is invalid");
    }
    TcxCustomTextEditProperties::CheckDisplayValue(displayValue, errorText, editor, error);
}

void TcxCustomMaskEditProperties::Assign(const TcxCustomEditProperties& source) {
    TcxPropertiesUpdate update(*this);
    TcxCustomTextEditProperties::Assign(source);
    if (auto* s = dynamic_cast<const TcxCustomMaskEditProperties*>(&source)) {
        m_kindChange = false;
        m_maskSetInUpdate = false;
        m_maskKind = s->m_maskKind;
        m_editMask = s->m_editMask;
        m_caseInsensitive = s->m_caseInsensitive;
        m_ignoreMaskBlank = s->m_ignoreMaskBlank;
        m_alwaysShowBlanksAndLiterals = s->m_alwaysShowBlanksAndLiterals;
    }
}

TcxCustomMaskEdit::TcxCustomMaskEdit(QWidget* parent)
    : TcxCustomMaskEdit(parent, std::make_unique<TcxCustomMaskEditProperties>()) {}

TcxCustomMaskEdit::TcxCustomMaskEdit(QWidget* parent,
                                     std::unique_ptr<TcxCustomMaskEditProperties> properties)
    : TcxCustomTextEdit(parent, std::move(properties)) {
    m_adapter = new TcxMaskLineEditAdapter(innerEdit());
    m_adapter->setShownForm(&TextForm());
    // The editor's own key handling (drop-down keys, editing permission,
    // Enter, Escape) runs before the mask's.
    putKeyFilterFirst();
    initMask();
    GlobalFormatController()->AddListener(this);
}

TcxCustomMaskEdit::~TcxCustomMaskEdit() {
    GlobalFormatController()->RemoveListener(this);
}

void TcxCustomMaskEdit::FormatChanged() {
    if (m_modeGeneration != formatSettingsGeneration())
        SyncMode(true);
}

void TcxCustomMaskEdit::initMask() {
    SyncMode(true);
}

TcxMaskEditCustomMode* TcxCustomMaskEdit::maskMode() const {
    return m_adapter ? m_adapter->mode() : nullptr;
}

bool TcxCustomMaskEdit::MaskInUse() const {
    return m_adapter && m_adapter->maskInUse();
}

void TcxCustomMaskEdit::SetShowsLocaleForm(bool value) {
    m_showsLocaleForm = value;
    SyncTextForm();
}

void TcxCustomMaskEdit::SyncTextForm() {
    SetTextForm(m_showsLocaleForm ? platform::ShownForm::ofLocale(platform::currentLocale())
                                  : platform::ShownForm());
}

void TcxCustomMaskEdit::SyncMode(bool force) {
    if (!m_adapter)
        return;
    SyncTextForm();
    const TcxCustomMaskEditProperties& p = ActiveProperties();
    const bool changed = force || !maskMode() || m_modeKind != p.MaskKind() ||
                         m_modeMask != p.EditMask() || m_modeCharCase != p.CharCase();
    if (changed) {
        std::unique_ptr<TcxMaskEditCustomMode> mode;
        try {
            mode = p.MakeConfiguredMode(m_adapter);
        } catch (const EcxMaskEditError&) {
            // A mask the settings took always compiles; an unreadable one
            // leaves the input unmasked rather than the editor unusable.
            mode.reset();
        }
        m_modeGeneration = formatSettingsGeneration();
        m_modeKind = p.MaskKind();
        m_modeMask = p.EditMask();
        m_modeCharCase = p.CharCase();
        m_modeCase = p.CaseInsensitive();
        const bool masked = mode && TcxMaskEditCustomMode::maskInUse(mode->mask());
        m_adapter->setMode(masked ? std::move(mode) : nullptr);
        if (masked) {
            // The shown text follows the new mask.
            pushModified();
            const QString shown = ModifiedAfterEnter()
                                      ? maskMode()->FormatThroughMask(GetShownText(), true)
                                      : p.FormatDisplayValue(EditValue(), Focused());
            SetShownText(shown);
            popModified();
            maskMode()->SyncModeValue();
        }
        return;
    }
    if (TcxMaskEditCustomMode* mode = maskMode()) {
        mode->setCaseInsensitive(p.CaseInsensitive());
        mode->setIgnoreMaskBlank(p.IgnoreMaskBlank());
        mode->setBeepOnError(p.BeepOnError());
    }
}

void TcxCustomMaskEdit::ApplyTextSettings() {
    TcxCustomTextEdit::ApplyTextSettings();
    SyncMode(false);
}

bool TcxCustomMaskEdit::KeyDown(QKeyEvent* event) {
    const bool plainArrow =
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    TcxMaskEditCustomMode* mode = maskMode();
    // The classic mask moves its one-character caret itself: the text
    // editor's own Left/Right handling, which collapses the selection first, is
    // skipped on purpose.
    if (plainArrow && mode && mode->MaskKindOf() == emkStandard)
        return TcxCustomEdit::KeyDown(event); // NOLINT(bugprone-parent-virtual-call)
    return TcxCustomTextEdit::KeyDown(event);
}

void TcxCustomMaskEdit::SelectAll() {
    if (TcxMaskEditCustomMode* mode = maskMode(); mode && MaskInUse())
        mode->PrepareSelectAll();
    TcxCustomTextEdit::SelectAll();
}

void TcxCustomMaskEdit::SetShownText(const QString& text) {
    // The unfocused display of a classic mask, as FormatDisplayValue made it,
    // shows its blanks as spaces: the mask would put the blank characters
    // back, so it is stored as it is.
    const bool unfocusedDisplay = IsDisplayTextSynchronizing() && !Focused() && maskMode() &&
                                  maskMode()->MaskKindOf() == emkStandard &&
                                  !ActiveProperties().AlwaysShowBlanksAndLiterals();
    if (!MaskInUse() || (ShownTextThroughMask() && !unfocusedDisplay)) {
        TcxCustomTextEdit::SetShownText(text);
        return;
    }
    if (GetShownText() == text)
        return;
    // The mode learns of the new text before the control holds it: a mode
    // that finds its own text stored from outside would put it through the
    // mask again.
    maskMode()->SetModeText(text);
    {
        // The adapter would pass the text through the mask: it is kept out.
        const QSignalBlocker block(innerEdit());
        InnerTextEdit()->SetEditValueText(text);
    }
    ShowTextFromStart();
    TextChanged();
}

TcxEditValue TcxCustomMaskEdit::ParseDisplayValue(const QString& text, bool focused) {
    if (MaskInUse())
        return maskMode()->DisplayWithoutBlanks(text, focused);
    return TcxCustomTextEdit::ParseDisplayValue(text, focused);
}

void TcxCustomMaskEdit::CutToClipboard() {
    if (!MaskInUse() || innerEdit()->isReadOnly()) {
        TcxCustomTextEdit::CutToClipboard();
        return;
    }
    // Unfocused, the cut is the program's; focused, the user's, as far as the
    // editor may be changed.
    const bool focused = innerEdit()->hasFocus();
    TcxEditUserAction user(*this, focused);
    if (!innerEdit()->hasSelectedText() || (focused && !RequestEditing()))
        return;
    m_adapter->cut();
}

void TcxCustomMaskEdit::PasteFromClipboard() {
    if (!MaskInUse()) {
        TcxCustomTextEdit::PasteFromClipboard();
        return;
    }
    const bool focused = innerEdit()->hasFocus();
    TcxEditUserAction user(*this, focused);
    if (QGuiApplication::clipboard()->text().isEmpty() || (focused && !RequestEditing()))
        return;
    m_adapter->paste();
}

void TcxCustomMaskEdit::ClearSelection() {
    if (!MaskInUse()) {
        TcxCustomTextEdit::ClearSelection();
        return;
    }
    TcxEditUserAction user(*this);
    if (innerEdit()->hasSelectedText() && RequestEditing())
        m_adapter->deleteSelection();
}

bool TcxCustomMaskEdit::CanUndo() const {
    return m_adapter->canUndo();
}

bool TcxCustomMaskEdit::CanRedo() const {
    return m_adapter->canRedo();
}

void TcxCustomMaskEdit::Undo() {
    TcxEditUserAction user(*this);
    if (CanUndo() && RequestEditing())
        m_adapter->undo();
}

void TcxCustomMaskEdit::Redo() {
    TcxEditUserAction user(*this);
    if (CanRedo() && RequestEditing())
        m_adapter->redo();
}
