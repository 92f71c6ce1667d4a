// The masked editor and its settings. Covered by tests/editors_text/maskedit_test.cpp.
#include "editors/mask/maskedit.h"

#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/maskeditregexprmode.h"
#include "editors/mask/maskeditstandardmode.h"
#include "editors/mask/masklineeditadapter.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>

#include <functional>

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
    // Between the classic kind and a regular-expression kind the mask text
    // does not carry over.
    if ((m_maskKind == emkStandard) != (value == emkStandard))
        m_editMask.clear();
    m_maskKind = value;
    Changed();
    EndUpdate();
}

void TcxCustomMaskEditProperties::setEditMask(const QString& value) {
    if (m_editMask == value)
        return;
    // Tried on a temporary mode: a mask that does not compile raises here,
    // before anything changed.
    CreateMode(m_maskKind, nullptr)->ModeSetMask(value);
    m_editMask = value;
    Changed();
}

void TcxCustomMaskEditProperties::setMaskDirect(TcxEditMaskKind kind, const QString& mask) {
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
    if (!m_formatMode || m_formatKind != m_maskKind || m_formatMask != m_editMask) {
        m_formatMode.reset();
        m_formatMode = MakeConfiguredMode(nullptr);
        m_formatKind = m_maskKind;
        m_formatMask = m_editMask;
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
    // The editor's own key handling (drop-down keys, editing permission,
    // Enter, Escape) runs before the mask's.
    putKeyFilterFirst();
    initMask();
    // The line edit's own menu would undo, cut and paste around the mask: its
    // entries go through the editor instead.
    innerEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(innerEdit(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showContextMenu(at); });
}

QMenu* TcxCustomMaskEdit::createContextMenu() {
    QMenu* menu = innerEdit()->createStandardContextMenu();
    if (!MaskInUse())
        return menu;
    // The entries are known by their texts (the line edit gives them no names).
    const auto is = [](const QAction* action, const char* text) {
        return action->text().section(QLatin1Char('\t'), 0, 0) ==
               QCoreApplication::translate("QLineEdit", text);
    };
    for (QAction* action : menu->actions()) {
        std::function<void()> run;
        if (is(action, "&Undo")) {
            action->setEnabled(m_adapter->canUndo());
            run = [this] {
                TcxEditUserAction user(*this);
                m_adapter->undo();
            };
        } else if (is(action, "&Redo")) {
            action->setEnabled(m_adapter->canRedo());
            run = [this] {
                TcxEditUserAction user(*this);
                m_adapter->redo();
            };
        } else if (is(action, "Cu&t")) {
            run = [this] { CutToClipboard(); };
        } else if (is(action, "&Paste")) {
            run = [this] { PasteFromClipboard(); };
        } else {
            continue;
        }
        action->disconnect();
        connect(action, &QAction::triggered, this, std::move(run));
    }
    return menu;
}

void TcxCustomMaskEdit::showContextMenu(const QPoint& at) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(innerEdit()->mapToGlobal(at));
}

TcxCustomMaskEdit::~TcxCustomMaskEdit() = default;

void TcxCustomMaskEdit::initMask() {
    SyncMode(true);
}

TcxMaskEditCustomMode* TcxCustomMaskEdit::maskMode() const {
    return m_adapter ? m_adapter->mode() : nullptr;
}

bool TcxCustomMaskEdit::MaskInUse() const {
    return m_adapter && m_adapter->maskInUse();
}

void TcxCustomMaskEdit::SyncMode(bool force) {
    if (!m_adapter)
        return;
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
    if (!MaskInUse() || ShownTextThroughMask()) {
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
        innerEdit()->setText(text);
    }
    TextChanged();
}

TcxEditValue TcxCustomMaskEdit::ParseDisplayValue(const QString& text, bool focused) {
    if (MaskInUse())
        return maskMode()->DisplayWithoutBlanks(text, focused);
    return TcxCustomTextEdit::ParseDisplayValue(text, focused);
}

void TcxCustomMaskEdit::CutToClipboard() {
    if (!MaskInUse()) {
        TcxCustomTextEdit::CutToClipboard();
        return;
    }
    TcxEditUserAction user(*this);
    m_adapter->cut();
}

void TcxCustomMaskEdit::PasteFromClipboard() {
    if (!MaskInUse()) {
        TcxCustomTextEdit::PasteFromClipboard();
        return;
    }
    TcxEditUserAction user(*this);
    m_adapter->paste();
}
