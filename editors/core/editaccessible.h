// What a screen reader sees of an editor: one editable text object, named by
// the editor's accessible name or its label's caption, whose text and editing
// are the inner text control's. The inner control stays out of the tree; the
// text layer announces focus and text changes for the editor itself, so the
// reader meets one object wherever it lands.
// Covered by tests/app/frmmain_test.cpp and tests/e2e/accessibility_e2e_test.cpp.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class TcxCustomEdit;

namespace edit_accessible {

class EditAccessible : public QAccessibleWidget {
public:
    explicit EditAccessible(TcxCustomEdit* edit);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // The inner control is part of this object, not a child of it.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override;

protected:
    TcxCustomEdit* edit() const { return m_edit; }

private:
    // The inner control's own interface, whose text and editing this object
    // offers as its own.
    QAccessibleInterface* innerInterface() const;

    TcxCustomEdit* m_edit;
};

// The inner control's text, caret and selection changes are announced as the
// editor's own.
void announceInnerChanges(TcxCustomEdit* edit, QLineEdit* inner);
// The inner control took the focus: announces the editor as the focus, once
// the focus change is over (after the platform's word on the inner control).
void announceFocus(TcxCustomEdit* edit, QLineEdit* inner);

// The factory for QAccessible; installed once by the first editor.
QAccessibleInterface* factory(const QString& className, QObject* object);

} // namespace edit_accessible
