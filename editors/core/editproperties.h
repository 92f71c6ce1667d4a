// The settings object of an editor: nested update brackets that announce one
// change per outermost bracket, the assigned-values rule for settings whose
// default comes from the editor's source of defaults, the published settings
// of every editor and the events that the settings carry. The layered
// validation step (CheckDisplayValue) and the display step
// (FormatDisplayValue) live here; descendants add their layers.
// Covered by tests/editors_core/editcore_properties_test.cpp and
// tests/editors_core/editcore_edit_test.cpp.
#pragma once

#include "editors/core/editvalue.h"

#include <QKeySequence>
#include <QString>
#include <functional>
#include <memory>

class TcxCustomEdit;
class TcxCustomEditProperties;

// Where settings without an assigned value take their default. A standalone
// editor's source answers: not read-only, data available, no formats, every
// character valid, no length limit.
class IcxEditDefaultValuesProvider {
public:
    virtual ~IcxEditDefaultValuesProvider() = default;
    virtual bool DefaultReadOnly() const = 0;
    virtual bool IsDataAvailable() const = 0;
    virtual int DefaultMaxLength() const = 0;
    virtual bool IsValidChar(QChar c) const = 0;
    virtual QString DefaultDisplayFormat() const = 0;
};

class TcxStandaloneEditDefaultValuesProvider : public IcxEditDefaultValuesProvider {
public:
    bool DefaultReadOnly() const override { return false; }
    bool IsDataAvailable() const override { return true; }
    int DefaultMaxLength() const override { return 0; }
    bool IsValidChar(QChar) const override { return true; }
    QString DefaultDisplayFormat() const override { return {}; }
    static const TcxStandaloneEditDefaultValuesProvider& instance();
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TcxEditVertAlignment { taTopJustify, taBottomJustify, taVCenter };

struct TcxEditAlignment {
    TAlignment Horz = taLeftJustify;
    TcxEditVertAlignment Vert = taTopJustify;
    bool operator==(const TcxEditAlignment&) const = default;
};

// What the settings let the user do with the text.
enum TcxEditEditingStyle { esEdit, esEditList, esFixedList, esNoEdit };

// The assigned flags of settings with a computed default. Clearing a flag
// announces a change of the owning settings.
class TcxCustomEditPropertiesValues {
public:
    explicit TcxCustomEditPropertiesValues(TcxCustomEditProperties& owner) : m_owner(owner) {}
    virtual ~TcxCustomEditPropertiesValues() = default;

    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool assigned) { setFlag(m_readOnly, assigned); }
    // Clears every flag.
    virtual void RestoreDefaults();
    virtual void Assign(const TcxCustomEditPropertiesValues& source);

protected:
    void setFlag(bool& flag, bool assigned);
    TcxCustomEditProperties& m_owner;

private:
    bool m_readOnly = false;
};

class TcxCustomEditProperties {
public:
    using NotifyEvent = std::function<void(TcxCustomEdit* sender)>;
    using ValidateEvent = std::function<void(TcxCustomEdit* sender, QString& displayValue,
                                             QString& errorText, bool& error)>;

    TcxCustomEditProperties();
    virtual ~TcxCustomEditProperties();
    TcxCustomEditProperties(const TcxCustomEditProperties&) = delete;
    TcxCustomEditProperties& operator=(const TcxCustomEditProperties&) = delete;

    // Update brackets: a change inside one is announced once, when the
    // outermost bracket closes.
    void BeginUpdate();
    void EndUpdate(bool announce = true);
    int UpdateCount() const { return m_updateCount; }
    // Announces a change (or remembers it inside a bracket).
    void Changed();
    // The editor told of changes; none for settings that serve no editor.
    void setOwner(TcxCustomEdit* owner) { m_owner = owner; }
    TcxCustomEdit* Owner() const { return m_owner; }
    // Told of changes of settings that serve several editors (a shared holder's).
    void setChangeListener(std::function<void()> listener) {
        m_changeListener = std::move(listener);
    }
    // Copies the settings (and the assigned flags) inside one update.
    virtual void Assign(const TcxCustomEditProperties& source);

    const IcxEditDefaultValuesProvider& DefaultValuesProvider() const;
    void setDefaultValuesProvider(const IcxEditDefaultValuesProvider* provider);
    virtual TcxCustomEditPropertiesValues& AssignedValues() { return *m_assignedValues; }
    const TcxCustomEditPropertiesValues& AssignedValues() const { return *m_assignedValues; }

    // Settings.
    TcxEditAlignment Alignment() const { return m_alignment; }
    void setAlignment(TcxEditAlignment value) { set(m_alignment, value); }
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool value) { set(m_autoSelect, value); }
    bool BeepOnError() const { return m_beepOnError; }
    void setBeepOnError(bool value) { set(m_beepOnError, value); }
    QKeySequence ClearKey() const { return m_clearKey; }
    void setClearKey(const QKeySequence& value) { set(m_clearKey, value); }
    QKeySequence ClickKey() const { return m_clickKey; }
    void setClickKey(const QKeySequence& value) { set(m_clickKey, value); }
    bool ImmediatePost() const { return m_immediatePost; }
    void setImmediatePost(bool value) { set(m_immediatePost, value); }
    bool MouseWheel() const { return m_mouseWheel; }
    void setMouseWheel(bool value) { set(m_mouseWheel, value); }
    // Assigned-value rule: the stored value when assigned, else the default.
    bool ReadOnly() const;
    void setReadOnly(bool value);
    bool UseLeftAlignmentOnEditing() const { return m_useLeftAlignmentOnEditing; }
    void setUseLeftAlignmentOnEditing(bool value) { set(m_useLeftAlignmentOnEditing, value); }
    bool ValidateOnEnter() const { return m_validateOnEnter; }
    void setValidateOnEnter(bool value) { set(m_validateOnEnter, value); }

    // Events (the editor's own settings fire first, then a shared holder's).
    NotifyEvent OnChange;
    NotifyEvent OnEditValueChanged;
    ValidateEvent OnValidate;

    // Answers the layers give.
    virtual TcxEditEditingStyle EditingStyle() const { return esEdit; }
    // Whether the settings compare edit values before announcing a change.
    virtual bool CompareEditValue() const { return false; }
    // Whether the shown text is the source of OnChange (text editors).
    virtual bool TextIsChangeSource() const { return false; }
    // Whether the settings validate the shown text at commit points.
    virtual bool ValidatesText() const { return false; }
    // Whether the editor may change its value.
    bool CanModify() const { return !ReadOnly() && DefaultValuesProvider().IsDataAvailable(); }

    // The text shown for an edit value.
    virtual QString FormatDisplayValue(const TcxEditValue& value, bool focused) const;
    // Validation of the shown text, layer by layer; the base layer gives the
    // default error text and runs the OnValidate handler.
    virtual void CheckDisplayValue(QString& displayValue, QString& errorText, TcxCustomEdit& editor,
                                   bool& error);
    // Runs the OnValidate handler; true when it changed the display value.
    bool DoValidate(TcxCustomEdit& editor, QString& displayValue, QString& errorText,
                    bool& error) const;
    // Whether an OnValidate handler is assigned for the editor.
    static bool HasValidateHandler(const TcxCustomEdit& editor);

protected:
    // Runs before a change is passed to the editor (outside any bracket).
    virtual void BeforeAnnounce() {}
    // For descendants that publish a values object with more flags.
    void setAssignedValues(std::unique_ptr<TcxCustomEditPropertiesValues> values);
    // Reads the default when the value store provides one.
    template <class T> void set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }
    void setDefaultValidateOnEnter(bool value) { m_validateOnEnter = value; }

private:
    TcxCustomEdit* m_owner = nullptr;
    std::function<void()> m_changeListener;
    const IcxEditDefaultValuesProvider* m_provider = nullptr;
    std::unique_ptr<TcxCustomEditPropertiesValues> m_assignedValues;
    int m_updateCount = 0;
    bool m_changedInUpdate = false;

    TcxEditAlignment m_alignment;
    bool m_autoSelect = true;
    bool m_beepOnError = false;
    QKeySequence m_clearKey;
    QKeySequence m_clickKey{Qt::CTRL | Qt::Key_Return};
    bool m_immediatePost = false;
    bool m_mouseWheel = true;
    bool m_readOnly = false;
    bool m_useLeftAlignmentOnEditing = false;
    bool m_validateOnEnter = false;
};

// Holds update brackets open for a scope.
class TcxPropertiesUpdate {
public:
    explicit TcxPropertiesUpdate(TcxCustomEditProperties& p) : m_p(p) { m_p.BeginUpdate(); }
    ~TcxPropertiesUpdate() { m_p.EndUpdate(); }
    TcxPropertiesUpdate(const TcxPropertiesUpdate&) = delete;
    TcxPropertiesUpdate& operator=(const TcxPropertiesUpdate&) = delete;

private:
    TcxCustomEditProperties& m_p;
};

// The string form of an edit value (null and Booleans as the platform gives them).
QString editValueToString(const TcxEditValue& value);
