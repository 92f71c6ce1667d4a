// The editor's accessible interface. Covered by tests/app/frmmain_test.cpp
// and tests/e2e/accessibility_e2e_test.cpp.
#include "editors/core/editaccessible.h"

#include "editors/core/customedit.h"

#include <QLineEdit>
#include <memory>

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

void announceInnerChanges(TcxCustomEdit* edit, QLineEdit* inner) {
    auto told = std::make_shared<QString>(inner->text());
    QObject::connect(inner, &QLineEdit::textChanged, edit, [edit, told](const QString& text) {
        if (QAccessible::isActive()) {
            QAccessibleTextUpdateEvent event(edit, 0, *told, text);
            QAccessible::updateAccessibility(&event);
        }
        *told = text;
    });
    QObject::connect(inner, &QLineEdit::cursorPositionChanged, edit, [edit](int, int position) {
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent event(edit, position);
            QAccessible::updateAccessibility(&event);
        }
    });
    QObject::connect(inner, &QLineEdit::selectionChanged, edit, [edit, inner] {
        if (QAccessible::isActive()) {
            const int start = inner->selectionStart();
            QAccessibleTextSelectionEvent event(edit, start,
                                                start < 0 ? -1 : start + inner->selectionLength());
            QAccessible::updateAccessibility(&event);
        }
    });
}

void announceFocus(TcxCustomEdit* edit, QLineEdit* inner) {
    if (!QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        edit,
        [edit, inner] {
            if (!inner->hasFocus())
                return;
            QAccessibleEvent focus(edit, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<TcxCustomEdit*>(object))
        return new EditAccessible(edit);
    return nullptr;
}

} // namespace edit_accessible
