// What a screen reader sees of a drop-down editor: the editor's one text
// object (editors/core/editaccessible.h) with an action that opens and closes
// the drop-down, bound to Alt+Down, and the expandable and expanded states.
// Covered by tests/app/frmmain_test.cpp and tests/e2e/accessibility_e2e_test.cpp.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class TcxCustomDropDownEdit;

namespace dropdown_accessible {

// The factory for QAccessible; installed once by the first drop-down editor.
QAccessibleInterface* factory(const QString& className, QObject* object);

// Tells the accessibility bus that the drop-down opened or closed; on closing,
// the field that kept the focus has it again.
void notifyExpandedChanged(TcxCustomDropDownEdit* edit);

} // namespace dropdown_accessible
