// What a screen reader sees of an editor: an editable text whose name is the
// editor's accessible name or its label's caption and whose value is the text
// it shows. Covered by tests/app/frmmain_test.cpp
// (MainWindowTest.EveryControlHasAnAccessibleNameAndRole).
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace edit_accessible {

// The factory for QAccessible; installed once by the first editor.
QAccessibleInterface* factory(const QString& className, QObject* object);

} // namespace edit_accessible
