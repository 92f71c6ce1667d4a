// Settings of an editor: update brackets, assigned values, the base layers of
// display and validation. Covered by tests/editors_core/editcore_properties_test.cpp.
#include "editors/core/editproperties.h"

#include "editors/core/customedit.h"

#include <QCoreApplication>
#include <QLocale>

const TcxStandaloneEditDefaultValuesProvider& TcxStandaloneEditDefaultValuesProvider::instance() {
    static const TcxStandaloneEditDefaultValuesProvider provider{};
    return provider;
}

void TcxCustomEditPropertiesValues::setFlag(bool& flag, bool assigned) {
    if (flag == assigned)
        return;
    flag = assigned;
    // Only clearing is announced here: assigning goes through the setting's
    // own setter, which announces the new value.
    if (!assigned)
        m_owner.Changed();
}

void TcxCustomEditPropertiesValues::RestoreDefaults() {
    m_owner.BeginUpdate();
    setReadOnly(false);
    m_owner.EndUpdate();
}

void TcxCustomEditPropertiesValues::Assign(const TcxCustomEditPropertiesValues& source) {
    m_readOnly = source.m_readOnly;
}

TcxCustomEditProperties::TcxCustomEditProperties()
    : m_assignedValues(std::make_unique<TcxCustomEditPropertiesValues>(*this)) {}

TcxCustomEditProperties::~TcxCustomEditProperties() = default;

void TcxCustomEditProperties::setAssignedValues(
    std::unique_ptr<TcxCustomEditPropertiesValues> values) {
    m_assignedValues = std::move(values);
}

void TcxCustomEditProperties::BeginUpdate() {
    if (m_updateCount++ == 0)
        m_changedInUpdate = false;
}

void TcxCustomEditProperties::EndUpdate(bool announce) {
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0 && m_changedInUpdate && announce) {
        m_changedInUpdate = false;
        Changed();
    }
}

void TcxCustomEditProperties::Changed() {
    if (m_updateCount > 0) {
        m_changedInUpdate = true;
        return;
    }
    BeforeAnnounce();
    if (m_owner)
        m_owner->PropertiesChanged();
    if (m_changeListener)
        m_changeListener();
}

void TcxCustomEditProperties::Assign(const TcxCustomEditProperties& s) {
    TcxPropertiesUpdate update(*this);
    m_alignment = s.m_alignment;
    m_autoSelect = s.m_autoSelect;
    m_beepOnError = s.m_beepOnError;
    m_clearKey = s.m_clearKey;
    m_clickKey = s.m_clickKey;
    m_immediatePost = s.m_immediatePost;
    m_mouseWheel = s.m_mouseWheel;
    m_readOnly = s.m_readOnly;
    m_useLeftAlignmentOnEditing = s.m_useLeftAlignmentOnEditing;
    m_validateOnEnter = s.m_validateOnEnter;
    m_assignedValues->Assign(*s.m_assignedValues);
    OnChange = s.OnChange;
    OnEditValueChanged = s.OnEditValueChanged;
    OnValidate = s.OnValidate;
    Changed();
}

const IcxEditDefaultValuesProvider& TcxCustomEditProperties::DefaultValuesProvider() const {
    return m_provider ? *m_provider : TcxStandaloneEditDefaultValuesProvider::instance();
}

void TcxCustomEditProperties::setDefaultValuesProvider(
    const IcxEditDefaultValuesProvider* provider) {
    m_provider = provider;
    Changed();
}

bool TcxCustomEditProperties::ReadOnly() const {
    return m_assignedValues->ReadOnly() ? m_readOnly : DefaultValuesProvider().DefaultReadOnly();
}

void TcxCustomEditProperties::setReadOnly(bool value) {
    if (m_assignedValues->ReadOnly() && m_readOnly == value)
        return;
    BeginUpdate();
    m_readOnly = value;
    m_assignedValues->setReadOnly(true);
    Changed();
    EndUpdate();
}

QString TcxCustomEditProperties::FormatDisplayValue(const TcxEditValue& value, bool) const {
    return editValueToString(value);
}

bool TcxCustomEditProperties::DoValidate(TcxCustomEdit& editor, QString& displayValue,
                                         QString& errorText, bool& error) const {
    const QString before = displayValue;
    // The editor's own handler first, then a shared holder's.
    const TcxCustomEditProperties& own = editor.Properties();
    if (own.OnValidate)
        own.OnValidate(&editor, displayValue, errorText, error);
    const TcxCustomEditProperties& active = editor.ActiveProperties();
    if (&active != &own && active.OnValidate)
        active.OnValidate(&editor, displayValue, errorText, error);
    return displayValue != before;
}

bool TcxCustomEditProperties::HasValidateHandler(const TcxCustomEdit& editor) {
    return editor.Properties().OnValidate || editor.ActiveProperties().OnValidate;
}

void TcxCustomEditProperties::CheckDisplayValue(QString& displayValue, QString& errorText,
                                                TcxCustomEdit& editor, bool& error) {
    if (errorText.isEmpty())
        errorText = QCoreApplication::translate(
            "TcxEdit", "Invalid input value. Use escape key to abandon changes");
    DoValidate(editor, displayValue, errorText, error);
}

QString editValueToString(const TcxEditValue& value) {
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, TcxDateValue>)
                return QString::number(v.value, 'g', 15);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return QString::number(v);
            else if constexpr (std::is_same_v<T, double>)
                return QString::number(v, 'g', 15);
            else
                return v ? QStringLiteral("True") : QStringLiteral("False");
        },
        value);
}
