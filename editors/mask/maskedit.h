// The masked editor: a text editor whose typing, deletion, caret moves and
// pastes pass through a mask mode (classic, regular expression, or regular
// expression with literal completion), and its settings: MaskKind, EditMask
// (tried on a temporary mode first, so a mask that does not compile raises
// and leaves the old one in force), CaseInsensitive, IgnoreMaskBlank and
// AlwaysShowBlanksAndLiterals. While a mask is in use MaxLength is 0 and the
// mask layer of the validation reports "The edit value is invalid" for a text
// that does not fit. A locale change gives the mask to the mode again. The
// modes and the line-edit adapter are
// editors/mask/maskedit*mode.h and masklineeditadapter.h.
// Covered by tests/editors_text/maskedit_test.cpp; the classic caret keys and
// the unfocused text in a field also by tests/editors_date/dateedit_datetime_test.cpp.
#pragma once

#include "dates/formatcontroller.h"
#include "editors/mask/maskeditcustommode.h"
#include "editors/text/textedit.h"

#include <cstdint>
#include <memory>

class TcxMaskLineEditAdapter;

class TcxCustomMaskEditProperties : public TcxCustomTextEditProperties {
public:
    TcxCustomMaskEditProperties();
    ~TcxCustomMaskEditProperties() override;

    TcxEditMaskKind MaskKind() const { return m_maskKind; }
    void setMaskKind(TcxEditMaskKind value);
    QString EditMask() const { return m_editMask; }
    // Raises EcxMaskEditError for a regular expression that does not compile;
    // the previous mask then stays and nothing is announced.
    void setEditMask(const QString& value);
    // Forced on while CharCase converts the text.
    bool CaseInsensitive() const { return m_caseInsensitive || CharCase() != ecNormal; }
    void setCaseInsensitive(bool value) { set(m_caseInsensitive, value); }
    bool IgnoreMaskBlank() const { return m_ignoreMaskBlank; }
    void setIgnoreMaskBlank(bool value) { set(m_ignoreMaskBlank, value); }
    bool AlwaysShowBlanksAndLiterals() const { return m_alwaysShowBlanksAndLiterals; }
    void setAlwaysShowBlanksAndLiterals(bool value) { set(m_alwaysShowBlanksAndLiterals, value); }

    bool IsMasked() const { return TcxMaskEditCustomMode::maskInUse(m_editMask); }
    // 0 while a mask is in use.
    int MaxLength() const override;
    // The text of an empty input under the current mask.
    QString EmptyString() const;

    // The mode class of each kind (a descendant may name its own).
    virtual std::unique_ptr<TcxMaskEditCustomMode> CreateMode(TcxEditMaskKind kind,
                                                              IcxMaskTextTarget* editor) const;
    // A mode of the current kind and mask with the current switches.
    std::unique_ptr<TcxMaskEditCustomMode> MakeConfiguredMode(IcxMaskTextTarget* editor) const;

    QString FormatDisplayValue(const TcxEditValue& value, bool focused) const override;
    void CheckDisplayValue(QString& displayValue, QString& errorText, TcxCustomEdit& editor,
                           bool& error) override;
    void Assign(const TcxCustomEditProperties& source) override;

protected:
    // Sets kind and mask together without trying (the owner's own masks).
    void setMaskDirect(TcxEditMaskKind kind, const QString& mask);
    // A kind changed between the classic and a regular-expression kind
    // clears the mask text, unless the mask was set in the same update.
    void BeforeAnnounce() override;

private:
    TcxMaskEditCustomMode& formattingMode() const;

    TcxEditMaskKind m_maskKind = emkStandard;
    QString m_editMask;
    // A kind change not announced yet, with the kind before it, and whether
    // the mask text was set in the update being announced.
    bool m_kindChange = false;
    TcxEditMaskKind m_kindBefore = emkStandard;
    bool m_maskSetInUpdate = false;
    bool m_caseInsensitive = true;
    bool m_ignoreMaskBlank = false;
    bool m_alwaysShowBlanksAndLiterals = false;
    mutable std::unique_ptr<TcxMaskEditCustomMode> m_formatMode;
    mutable TcxEditMaskKind m_formatKind = emkStandard;
    mutable QString m_formatMask;
    mutable std::uint64_t m_formatGeneration = 0;
};

class TcxCustomMaskEdit : public TcxCustomTextEdit, private IcxFormatControllerListener {
    Q_OBJECT
public:
    explicit TcxCustomMaskEdit(QWidget* parent = nullptr);
    ~TcxCustomMaskEdit() override;

    TcxCustomMaskEditProperties& Properties() {
        return static_cast<TcxCustomMaskEditProperties&>(TcxCustomEdit::Properties());
    }
    const TcxCustomMaskEditProperties& Properties() const {
        return static_cast<const TcxCustomMaskEditProperties&>(TcxCustomEdit::Properties());
    }
    TcxCustomMaskEditProperties& ActiveProperties() const {
        return static_cast<TcxCustomMaskEditProperties&>(TcxCustomEdit::ActiveProperties());
    }

    // The mode serving the inner edit; none without a mask.
    TcxMaskEditCustomMode* maskMode() const;
    bool MaskInUse() const;

    // Cut, paste, delete, undo and redo go through the mask while one is in use.
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    void ClearSelection() override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    void Undo() override;
    void Redo() override;

protected:
    TcxCustomMaskEdit(QWidget* parent, std::unique_ptr<TcxCustomMaskEditProperties> properties);

    void SelectAll() override;
    void SetShownText(const QString& text) override;
    // The classic mask shows its caret as a one-character selection: plain
    // Left and Right move it through the mode instead of collapsing it.
    bool KeyDown(QKeyEvent* event) override;
    // Whether a text stored into the editor passes through the mask (a
    // descendant may show its unfocused text as it is).
    virtual bool ShownTextThroughMask() const { return true; }
    TcxEditValue ParseDisplayValue(const QString& text, bool focused) override;
    void ApplyTextSettings() override;
    // Rebuilds the mode when the settings' kind, mask or switches changed.
    void SyncMode(bool force);
    void initMask();
    // Dates and times show the digits of the locale's own formatter and keep
    // the locale's direction (see platform::ShownForm); other masks show their
    // text as it is.
    void SetShowsLocaleForm(bool value);

private:
    // A locale change: the mask is read again (a classic mask takes the new
    // separators), unless the settings' own change already rebuilt the mode.
    void FormatChanged() override;

    void SyncTextForm();

    TcxMaskLineEditAdapter* m_adapter = nullptr;
    bool m_showsLocaleForm = false;
    // The format settings' generation the mode was built with.
    std::uint64_t m_modeGeneration = 0;
    TcxEditMaskKind m_modeKind = emkStandard;
    QString m_modeMask;
    bool m_modeCase = true;
    TEditCharCase m_modeCharCase = ecNormal;
};

class TcxMaskEdit : public TcxCustomMaskEdit {
    Q_OBJECT
public:
    using TcxCustomMaskEdit::TcxCustomMaskEdit;
};
