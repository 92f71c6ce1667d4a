// What a screen reader sees of the month calendar: a table of six weeks by
// seven days whose cells are named by their dates (the selected one marked
// selected), followed by the calendar's buttons, which speak their captions.
// Covered by tests/app/frmmain_test.cpp
// (MainWindowTest.EveryControlHasAnAccessibleNameAndRole).
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace calendar_accessible {

// The factory for QAccessible; installed once by the first calendar.
QAccessibleInterface* factory(const QString& className, QObject* object);

} // namespace calendar_accessible
