// The editor's accessible interface. Covered by tests/app/frmmain_test.cpp.
#include "editors/core/editaccessible.h"

#include "editors/core/customedit.h"

#include <QAccessibleWidget>

namespace edit_accessible {
namespace {

class EditAccessible : public QAccessibleWidget {
public:
    explicit EditAccessible(TcxCustomEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText), m_edit(edit) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return m_edit->GetShownText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !m_edit->ActiveProperties().ReadOnly();
        s.readOnly = !s.editable;
        s.focused = m_edit->Focused();
        return s;
    }

private:
    TcxCustomEdit* m_edit;
};

} // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<TcxCustomEdit*>(object))
        return new EditAccessible(edit);
    return nullptr;
}

} // namespace edit_accessible
