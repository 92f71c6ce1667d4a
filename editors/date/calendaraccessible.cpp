// The calendar's accessible table. Covered by
// tests/editors_date/calendar_accessible_test.cpp, tests/app/frmmain_test.cpp
// and tests/e2e/accessibility_e2e_test.cpp.
#include "editors/date/calendaraccessible.h"

#include "dates/datecaptions.h"
#include "dates/datetext.h"
#include "dates/localeformat.h"
#include "editors/core/editaccessible.h"
#include "editors/date/calendar.h"
#include "platform/locale.h"
#include "platform/translations.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <map>

namespace calendar_accessible {
namespace {

// The day grid is always 7 columns by 6 rows, 42 cells in all. Cell indices 0..41 run row by row,
// so index i sits in row i / 7 and column i % 7; index 15, for example, is row 2, column 1.
constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr int kCells = kRows * kColumns;
// The parts without a widget of their own, each kept under one slot: the
// caption, the four arrows (TcxCalendarLayout's arrow indices), the seven
// column headers and the day cells row by row.
constexpr int kCaptionSlot = 0;
// Slots 1..4 are reserved for the arrows even when the layout reports fewer of them. Slots above
// arrowCount are simply never listed as children.
constexpr int kArrowSlot = 1;
// kHeaderSlot works out to 5, so headers take slots 5..11. kCellSlot is then 12, so cells take
// slots 12..53 and slot 12 + i is cell i.
constexpr int kHeaderSlot = kArrowSlot + 4;
constexpr int kCellSlot = kHeaderSlot + kColumns;

// Our catalogue's text, else the English one.
QString fixedText(const char* source) {
    // The text is looked up in the "TcxCalendar" context. An empty result counts as untranslated,
    // and the source string is returned as Latin-1.
    if (QString own = platform::ownTranslation("TcxCalendar", source); !own.isEmpty())
        return own;
    return QString::fromLatin1(source);
}

// The month-and-year caption for the calendar's first shown date, counted in its date table. It
// names both the Caption part and the table when the widget has no accessible name.
QString monthShown(const TcxCustomCalendar* calendar) {
    return MonthYearText(&calendar->dates().table(), calendar->FirstDate());
}

// A day as the locale writes it in full (weekday, day, month name and year),
// counted in the calendar's own calendar system; "" for a date it does not have.
QString fullDate(const TcxCustomCalendar* calendar, TDateTime d) {
    if (!calendar->dates().isValidDate(d))
        return {};
    // The locale's long date pattern is formatted in the calendar's own table. When that gives no
    // text, the day falls back to DateToText.
    const QString& pattern = platform::currentLocale().longDatePattern;
    if (const auto text = dates::formatLocalePattern(pattern, d, calendar->dates().table()))
        return *text;
    return DateToText(false, false, true, d);
}

// The grid index 0..41 of the day the calendar shows as selected (today when
// no date is selected), -1 when that day is not in the grid.
int shownSelectedIndex(const TcxCustomCalendar* calendar) {
    // With no selection, today stands in. A selected value keeps only its day part, so a selected
    // 45010.75 against a grid start of 45000 gives i = 10, which is row 1, column 3.
    const TDateTime selected = calendar->SelectedDate();
    const TDateTime day = selected == NullDate ? TcxCalendarDates::today() : DatePart(selected);
    const double i = day - calendar->GridStart(); // whole days from the grid's first cell
    return i >= 0 && i < kCells ? int(i) : -1;
}

// Only the top-left corner is mapped to global coordinates; the size is kept. Every part reports
// its rect in screen coordinates this way.
QRect toScreen(const TcxCustomCalendar* calendar, const QRect& r) {
    return {calendar->mapToGlobal(r.topLeft()), r.size()};
}

// Declared ahead so that Part can hold a table pointer. Part's window() and parent() are defined
// once CalendarTable is complete.
class CalendarTable;

// A part of the calendar drawn by the calendar itself.
class Part : public QAccessibleInterface {
public:
    // The calendar is held through a QPointer, the table by a raw pointer. Parts are created and
    // registered by CalendarTable::part, and the table's destructor deletes them by id.
    Part(TcxCustomCalendar* calendar, CalendarTable* table, int slot)
        : m_calendar(calendar), m_table(table), m_slot(slot) {}

    int slot() const { return m_slot; }

    // The QPointer nulls itself when the calendar is destroyed, which makes every part invalid
    // from then on.
    bool isValid() const override { return !m_calendar.isNull(); }
    // A part has no QObject of its own. CalendarTable::indexOfChild therefore tells parts from
    // widgets with dynamic_cast, not through object().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // Only the invisible flag comes from the calendar's visibility here. Subclasses start from
    // this state and add their own flags.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_calendar->isVisible();
        return s;
    }

protected:
    QPointer<TcxCustomCalendar> m_calendar;
    CalendarTable* m_table;
    int m_slot;
};

// The month and year the calendar shows.
class Caption : public Part {
public:
    using Part::Part;
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? monthShown(m_calendar) : QString();
    }
    QRect rect() const override {
        const TcxCalendarLayout& layout = m_calendar->layout();
        // The month caption, widened to take in the year caption when ArrowsForYear is on.
        QRect r = layout.monthCaptionRect().toQRect();
        if (m_calendar->ArrowsForYear())
            r = r.united(layout.yearCaptionRect().toQRect());
        return toScreen(m_calendar, r);
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s = Part::state();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }
};

// A navigation arrow: a button that steps the month shown.
class ArrowButton : public Part, public QAccessibleActionInterface {
public:
    using Part::Part;
    // Slot 1 maps to arrow 0 and slot 4 to arrow 3, in TcxCalendarLayout's arrow numbering. The
    // default branch below names every arrow that is not one of the first three cases.
    int arrow() const { return m_slot - kArrowSlot; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return {};
        switch (arrow()) {
        case TcxCalendarLayout::arPrevMonth:
            return previousMonthName();
        case TcxCalendarLayout::arNextMonth:
            return nextMonthName();
        case TcxCalendarLayout::arPrevYear:
            return previousYearName();
        default:
            return nextYearName();
        }
    }
    QRect rect() const override {
        return toScreen(m_calendar, m_calendar->layout().arrowRect(arrow()).toQRect());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing steps the shown month to the arrow's target through SetFirstDate. It does nothing
    // while the calendar is disabled, and the selection is left as it was.
    void doAction(const QString& name) override {
        if (name == pressAction() && m_calendar->isEnabled())
            m_calendar->SetFirstDate(m_calendar->dates().arrowTarget(arrow()));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The full weekday name over a column.
class ColumnHeader : public Part {
public:
    using Part::Part;
    int column() const { return m_slot - kHeaderSlot; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return {};
        // The week start counts 0 for Sunday. With a week starting Monday (1), column 6 gives (1 +
        // 6) % 7 = 0, Sunday.
        const int weekday = (TcxCalendarDates::weekStart() + column()) % 7; // 0 Sunday .. 6
        return platform::currentLocale().longDayNames[size_t(weekday)];
    }
    QRect rect() const override {
        const TcxCalendarLayout& layout = m_calendar->layout();
        const int cw = layout.columnWidth();
        // The header spans one column width, starting from the day area's left edge plus column *
        // width. It sits at the grid's top and is one weekday row high.
        return toScreen(m_calendar, QRect(layout.dayArea().left + column() * cw,
                                          layout.gridRect().top, cw, layout.weekdayRowHeight()));
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }
};

// A day of the grid, named by its full date. Its action picks the day as
// Enter does; "SetFocus" only selects it, as the arrow keys do.
class DayCell : public Part,
                public QAccessibleTableCellInterface,
                public QAccessibleActionInterface {
public:
    using Part::Part;
    int index() const { return m_slot - kCellSlot; }
    // The cell's day is the grid's first day plus its index, so index 9 is nine days after the
    // first cell.
    TDateTime date() const { return m_calendar->GridStart() + index(); }
    // An unavailable cell is neither selectable nor focusable and offers no actions. That happens
    // to a grid day the calendar's date table cannot represent.
    bool isAvailable() const { return m_calendar->dates().isValidDate(date()); }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? fullDate(m_calendar, date()) : QString();
    }
    QRect rect() const override {
        return toScreen(m_calendar,
                        m_calendar->layout().cellRect(columnIndex(), rowIndex()).toQRect());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s = Part::state();
        s.selectable = isAvailable();
        s.focusable = isAvailable();
        s.selected = isSelected();
        // At most one cell reports focus: the shown-selected day (today when nothing is selected),
        // and only while the grid holds focus.
        s.focused = gridHasFocus() && shownSelectedIndex(m_calendar) == index();
        return s;
    }
    // The calendar shows and none of its own controls (the time editor, a
    // button) holds its window's focus.
    bool gridHasFocus() const {
        // The grid counts as focused when there is no focus widget, when the focus is on the
        // calendar itself, or when it is on a widget outside the calendar. It never counts while a
        // descendant of the calendar holds focus. A hidden calendar never counts.
        const QWidget* focus = m_calendar->window()->focusWidget();
        return m_calendar->isVisible() &&
               (!focus || focus == m_calendar || !m_calendar->isAncestorOf(focus));
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        const TDateTime selected = m_calendar->SelectedDate();
        // The cell compares by day part only, and NullDate selects nothing. Unlike
        // state().focused, this check has no fallback to today.
        return selected != NullDate && DatePart(selected) == date();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Row and column derive from the cell index; cell 20 is row 2, column 6.
    int columnIndex() const override { return index() % kColumns; }
    int rowIndex() const override { return index() / kColumns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override {
        // Both actions are offered only for a day the date table can represent.
        if (!isAvailable())
            return {};
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (!isAvailable() || !m_calendar->isEnabled())
            return;
        // "Press" goes through pickDay, which selects, reports and asks to close. "SetFocus" only
        // selects the day, bringing its month into view.
        if (name == pressAction())
            m_calendar->pickDay(date());
        else if (name == setFocusAction())
            m_calendar->SetSelectedDate(date(), true);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        // Only the press action lists a binding, Return, in portable text form.
        if (name == pressAction())
            return {QKeySequence(Qt::Key_Return).toString(QKeySequence::PortableText)};
        return {};
    }
};

// The calendar widget's own accessible interface, with the Table role. It creates its drawn parts
// lazily, one per slot, registers them with QAccessible, and keeps their ids in m_parts.
class CalendarTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CalendarTable(TcxCustomCalendar* calendar)
        : QAccessibleWidget(calendar, QAccessible::Table), m_calendar(calendar) {}
    ~CalendarTable() override {
        // Each part was registered, so it is freed through its id rather than deleted directly.
        for (const auto& [slot, id] : m_parts)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Children in reading order: the caption, the arrows, the weekday headers,
    // the day cells row by row, then the calendar's visible controls.
    int childCount() const override { return firstWidget() + int(widgets().size()); }
    // With 4 arrows, child 0 is the caption, 1..4 the arrows, 5..11 the headers, 12..53 the cells,
    // and 54 on the widgets. With 2 arrows the headers start at 3, the cells at 10 and the widgets
    // at 52.
    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index == 0)
            return part(kCaptionSlot);
        if (index < firstHeader())
            return part(kArrowSlot + index - 1);
        if (index < firstCell())
            return part(kHeaderSlot + index - firstHeader());
        if (index < firstWidget())
            return part(kCellSlot + index - firstCell());
        const QList<QWidget*> w = widgets();
        index -= firstWidget();
        return index < w.size() ? QAccessible::queryAccessibleInterface(w[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        // This reverses child(). An arrow slot at or above arrowCount gives -1; with 2 arrows,
        // slot 4 gives 3 < 2, false, so -1.
        if (const auto* p = dynamic_cast<const Part*>(child)) {
            const int slot = p->slot();
            if (slot == kCaptionSlot)
                return 0;
            if (slot < kHeaderSlot)
                return slot - kArrowSlot < arrowCount() ? 1 + slot - kArrowSlot : -1;
            if (slot < kCellSlot)
                return firstHeader() + slot - kHeaderSlot;
            return firstCell() + slot - kCellSlot;
        }
        // A widget child is found by its position in the current visible-widget list.
        const int w = widgets().indexOf(qobject_cast<QWidget*>(child->object()));
        return w < 0 ? -1 : firstWidget() + w;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The children are scanned in reading order and the first rect containing the screen point
        // wins. Scanning may create parts that were not yet asked for.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        // An explicitly set accessible name wins; otherwise the table is named after the month
        // shown.
        if (t == QAccessible::Name && m_calendar->accessibleName().isEmpty())
            return monthShown(m_calendar);
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return part(kCaptionSlot); }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Out-of-range rows and columns give no cell; otherwise the cell index is row * 7 +
        // column.
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
            return nullptr;
        return cell(row * kColumns + column);
    }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows; }
    QString columnDescription(int column) const override {
        if (column < 0 || column >= kColumns)
            return {};
        // A column is described by its header's full weekday name.
        return header(column)->text(QAccessible::Name);
    }
    QString rowDescription(int) const override { return {}; }
    // At most one cell is ever selected. Whole rows and columns cannot be selected, so the calls
    // below report none and refuse changes.
    int selectedCellCount() const override { return selectedIndex() < 0 ? 0 : 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const int i = selectedIndex();
        if (i < 0)
            return {};
        return {cell(i)};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* cell(int index) const { return part(kCellSlot + index); }
    QAccessibleInterface* header(int column) const { return part(kHeaderSlot + column); }

private:
    int arrowCount() const { return m_calendar->layout().arrowCount(); }
    int firstHeader() const { return 1 + arrowCount(); }
    int firstCell() const { return firstHeader() + kColumns; }
    int firstWidget() const { return firstCell() + kCells; }

    // Like shownSelectedIndex, but with no fallback to today. It gives -1 when nothing is selected
    // or the selected day lies outside the grid, so selectedCells can be empty while focus sits on
    // today's cell.
    int selectedIndex() const {
        const TDateTime d = m_calendar->SelectedDate();
        if (d == NullDate)
            return -1;
        const double i = DatePart(d) - m_calendar->GridStart();
        return i >= 0 && i < kCells ? int(i) : -1;
    }
    QList<QWidget*> widgets() const {
        QList<QWidget*> result;
        // Only direct children that are visible relative to the calendar and are not windows of
        // their own count. A hidden time editor is therefore left out of the tree.
        for (QWidget* w : m_calendar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(m_calendar) && !w->isWindow())
                result << w;
        return result;
    }
    QAccessibleInterface* part(int slot) const {
        auto it = m_parts.find(slot);
        // Parts are made on first request, from const accessors, so the map is mutable and self is
        // cast from const. The slot range picks the part's type: 0 for the caption, below 5 an
        // arrow, below 12 a header, else a cell.
        if (it == m_parts.end()) {
            auto* self = const_cast<CalendarTable*>(this);
            Part* p = nullptr;
            if (slot == kCaptionSlot)
                p = new Caption(m_calendar, self, slot);
            else if (slot < kHeaderSlot)
                p = new ArrowButton(m_calendar, self, slot);
            else if (slot < kCellSlot)
                p = new ColumnHeader(m_calendar, self, slot);
            else
                p = new DayCell(m_calendar, self, slot);
            // Registering hands the part to QAccessible in exchange for an id. Later calls look
            // the interface up by that id.
            it = m_parts.emplace(slot, QAccessible::registerAccessibleInterface(p)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    TcxCustomCalendar* m_calendar;
    mutable std::map<int, QAccessible::Id> m_parts;
};

QWindow* Part::window() const {
    return m_table->window();
}

QAccessibleInterface* Part::parent() const {
    return m_table;
}

// Each cell has exactly one header cell: the header over its column.
QList<QAccessibleInterface*> DayCell::columnHeaderCells() const {
    return {m_table->header(columnIndex())};
}

QAccessibleInterface* DayCell::table() const {
    return m_table;
}

// The time editor of the date-and-time kind: one text object named by what it
// holds. The date kind keeps it hidden, out of the tree; it then offers no
// text, so that the bridge passes none of its text changes on.
class TimeEditAccessible : public edit_accessible::EditAccessible {
public:
    // The owner calendar is kept so that the offered interfaces can follow its kind.
    TimeEditAccessible(TcxCustomEdit* edit, TcxCustomCalendar* calendar)
        : EditAccessible(edit), m_calendar(calendar) {}

    QString text(QAccessible::Text t) const override {
        // The editor is named "Time" unless it was given an accessible name.
        if (t == QAccessible::Name && edit()->accessibleName().isEmpty())
            return timeEditName();
        return EditAccessible::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Outside the date-and-time kind, both text interfaces are withheld. Other interface types
        // still pass to the base class.
        const bool text =
            type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface;
        if (text && m_calendar->Kind() != ckDateTime)
            return nullptr;
        return EditAccessible::interface_cast(type);
    }

private:
    TcxCustomCalendar* m_calendar;
};

// The clock beside the time editor: a picture of the time (the bridge has no
// clock role), named by what it is.
class ClockAccessible : public QAccessibleWidget {
public:
    // The clock is exposed with the Graphic role.
    explicit ClockAccessible(TcxClock* clock) : QAccessibleWidget(clock, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return clockName();
        return QAccessibleWidget::text(t);
    }
};

CalendarTable* tableOf(TcxCustomCalendar* calendar) {
    // queryAccessibleInterface goes through the registered factories. The cast gives null if the
    // calendar's interface is not a CalendarTable.
    return dynamic_cast<CalendarTable*>(QAccessible::queryAccessibleInterface(calendar));
}

void sendFocus(QAccessibleInterface* target) {
    // A null target sends nothing.
    if (!target)
        return;
    QAccessibleEvent event(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// A calendar gets a CalendarTable. Beyond that, only the calendar's direct children are handled
// here, and any other child gets null.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* calendar = qobject_cast<TcxCustomCalendar*>(object))
        return new CalendarTable(calendar);
    // The time part's own objects; a time editor or clock elsewhere is left to
    // the other factories.
    if (!object || !qobject_cast<TcxCustomCalendar*>(object->parent()))
        return nullptr;
    // A plain cast, since the qobject_cast above has already matched the parent.
    auto* owner = static_cast<TcxCustomCalendar*>(object->parent());
    // The editor is asked for while its base classes are still being built,
    // before it is a TcxTimeEdit: the calendar's one editor is its time editor.
    if (auto* time = qobject_cast<TcxCustomEdit*>(object))
        return new TimeEditAccessible(time, owner);
    // The clock is matched only as a direct child of a calendar, like the editor above.
    if (auto* clock = qobject_cast<TcxClock*>(object))
        return new ClockAccessible(clock);
    return nullptr;
}

QString previousMonthName() {
    // QT_TRANSLATE_NOOP marks the string for extraction. fixedText translates it at run time.
    return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Previous month"));
}

QString nextMonthName() {
    return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Next month"));
}

QString previousYearName() {
    return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Previous year"));
}

QString nextYearName() {
    return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Next year"));
}

QString timeEditName() {
    return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Time"));
}

QString clockName() {
    return fixedText(QT_TRANSLATE_NOOP("TcxCalendar", "Clock"));
}

// The call is queued with the calendar as its context object. If the calendar is destroyed before
// the event is processed, the call never runs.
void notifyShown(TcxCustomCalendar* calendar) {
    if (!QAccessible::isActive())
        return;
    // The field keeps the application's focus and announces it queued; the
    // day comes after it, so that the reader lands on the day.
    QMetaObject::invokeMethod(
        calendar, [calendar] { notifySelectedDay(calendar); }, Qt::QueuedConnection);
}

void notifySelectedDay(TcxCustomCalendar* calendar) {
    // A hidden calendar announces nothing.
    if (!QAccessible::isActive() || !calendar->isVisible())
        return;
    CalendarTable* table = tableOf(calendar);
    if (!table)
        return;
    // Focus goes to the shown-selected day's cell. When that day is off the grid, the whole table
    // takes focus instead.
    const int i = shownSelectedIndex(calendar);
    sendFocus(i < 0 ? static_cast<QAccessibleInterface*>(table) : table->cell(i));
}

void notifyMonthShown(TcxCustomCalendar* calendar) {
    if (!QAccessible::isActive())
        return;
    CalendarTable* table = tableOf(calendar);
    if (!table)
        return;
    // Two name changes are sent: the table's, which follows the month when unnamed, and the
    // caption's.
    QAccessibleEvent named(table, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent caption(table->caption(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&caption);
}

void notifyFocusStop(TcxCustomCalendar* calendar, QWidget* stop) {
    if (!QAccessible::isActive() || !calendar->isVisible())
        return;
    // When the calendar itself becomes the stop, the selected day takes focus instead of the
    // table.
    if (stop == calendar) {
        notifySelectedDay(calendar);
        return;
    }
    // The time editor's inner edit is part of the time editor's one object.
    QWidget* target = stop == calendar->timeEdit()->innerEdit() ? calendar->timeEdit() : stop;
    sendFocus(QAccessible::queryAccessibleInterface(target));
}

} // namespace calendar_accessible
