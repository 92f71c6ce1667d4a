// The editor's accessible interface. Covered by tests/app/frmmain_test.cpp
// and tests/e2e/accessibility_e2e_test.cpp.
#include "editors/core/editaccessible.h"

#include "editors/core/customedit.h"

#include <QLineEdit>

namespace edit_accessible {

EditAccessible::EditAccessible(TcxCustomEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText), m_edit(edit) {}

QString EditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return m_edit->GetShownText();
    return QAccessibleWidget::text(t);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !m_edit->ActiveProperties().ReadOnly();
    s.readOnly = !s.editable;
    s.focused = m_edit->Focused();
    return s;
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface) {
        if (QAccessibleInterface* inner = innerInterface())
            return inner->interface_cast(type);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* EditAccessible::innerInterface() const {
    auto* inner = m_edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return inner ? QAccessible::queryAccessibleInterface(inner) : nullptr;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<TcxCustomEdit*>(object))
        return new EditAccessible(edit);
    return nullptr;
}

} // namespace edit_accessible
