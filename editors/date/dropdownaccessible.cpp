// The drop-down editor's accessible interface. Covered by
// tests/app/frmmain_test.cpp and tests/e2e/accessibility_e2e_test.cpp.
#include "editors/date/dropdownaccessible.h"

#include "editors/core/editaccessible.h"
#include "editors/date/dropdownedit.h"

#include <QKeySequence>

namespace dropdown_accessible {
namespace {

class DropDownEditAccessible : public edit_accessible::EditAccessible {
public:
    explicit DropDownEditAccessible(TcxCustomDropDownEdit* edit)
        : EditAccessible(edit), m_dropDown(edit) {}

    QAccessible::State state() const override {
        QAccessible::State s = EditAccessible::state();
        s.expandable = true;
        s.expanded = m_dropDown->DroppedDown();
        return s;
    }
    QStringList actionNames() const override {
        return EditAccessible::actionNames() << showMenuAction();
    }
    void doAction(const QString& name) override {
        if (name != showMenuAction()) {
            EditAccessible::doAction(name);
            return;
        }
        if (!m_dropDown->isEnabled())
            return;
        // As the keyboard does it: the field takes the focus, then opens.
        if (!m_dropDown->DroppedDown() && !m_dropDown->Focused())
            m_dropDown->setFocus(Qt::OtherFocusReason);
        m_dropDown->SetDroppedDown(!m_dropDown->DroppedDown());
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == showMenuAction())
            return {QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::PortableText)};
        return EditAccessible::keyBindingsForAction(name);
    }

private:
    TcxCustomDropDownEdit* m_dropDown;
};

} // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<TcxCustomDropDownEdit*>(object))
        return new DropDownEditAccessible(edit);
    return nullptr;
}

void notifyExpandedChanged(TcxCustomDropDownEdit* edit) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.expanded = true;
    QAccessibleStateChangeEvent event(edit, changed);
    QAccessible::updateAccessibility(&event);
    // The reader's focus was in the drop-down, while the field kept the
    // application's focus and so announces nothing itself: it comes back here.
    if (!edit->DroppedDown() && edit->Focused()) {
        QAccessibleEvent focus(edit, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace dropdown_accessible
