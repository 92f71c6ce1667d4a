// What a screen reader sees of the month calendar: a table named by the month
// and year it shows, with that caption, the arrows as buttons named by their
// steps, a column header with the full weekday name over each column and six
// weeks of day cells named by their full dates. A cell's action picks its day
// as Enter does. The calendar's own controls follow the cells: the date
// buttons and, in the date-and-time kind, the named time editor and clock.
// The accessible focus follows the selected day while the calendar shows.
// Covered by tests/editors_date/calendar_accessible_test.cpp,
// tests/app/frmmain_test.cpp and tests/e2e/accessibility_e2e_test.cpp.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;
class TcxCustomCalendar;

namespace calendar_accessible {

// The factory for QAccessible; installed once by the first calendar.
QAccessibleInterface* factory(const QString& className, QObject* object);

// The names of the calendar's parts that have no caption of their own, in the
// user's language.
QString previousMonthName();
QString nextMonthName();
QString previousYearName();
QString nextYearName();
QString timeEditName();
QString clockName();

// The calendar showed up: the accessible focus goes to its selected day once
// the events of the opening (the field's own focus among them) are delivered.
void notifyShown(TcxCustomCalendar* calendar);
// The selected day moved: the accessible focus follows it while the calendar
// shows.
void notifySelectedDay(TcxCustomCalendar* calendar);
// The displayed month changed: the table's name and caption follow.
void notifyMonthShown(TcxCustomCalendar* calendar);
// Tab moved the calendar's focus to one of its stops (the calendar itself, the
// time editor's inner edit or a button): the accessible focus goes there.
void notifyFocusStop(TcxCustomCalendar* calendar, QWidget* stop);

} // namespace calendar_accessible
