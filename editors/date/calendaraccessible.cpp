// The calendar's accessible table. Covered by tests/app/frmmain_test.cpp.
#include "editors/date/calendaraccessible.h"

#include "dates/datetext.h"
#include "editors/date/calendar.h"

#include <QAccessibleWidget>
#include <map>

namespace calendar_accessible {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 6;

class CalendarTable;

class DayCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    DayCell(TcxCustomCalendar* calendar, CalendarTable* table, int row, int col)
        : m_calendar(calendar), m_table(table), m_row(row), m_col(col) {}

    TDateTime date() const { return m_calendar->GridStart() + m_row * kColumns + m_col; }

    // QAccessibleInterface
    bool isValid() const override { return m_calendar != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return DateToText(false, false, true, date());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect r = m_calendar->layout().cellRect(m_col, m_row).toQRect();
        return QRect(m_calendar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.selected = isSelected();
        s.invisible = !m_calendar->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        return m_calendar->SelectedDate() != NullDate &&
               int(m_calendar->SelectedDate() - m_calendar->GridStart()) ==
                   m_row * kColumns + m_col;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TcxCustomCalendar* m_calendar;
    CalendarTable* m_table;
    int m_row;
    int m_col;
};

class CalendarTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CalendarTable(TcxCustomCalendar* calendar)
        : QAccessibleWidget(calendar, QAccessible::Table), m_calendar(calendar) {}
    ~CalendarTable() override {
        for (const auto& [index, id] : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Children: the day cells row by row, then the visible buttons.
    int childCount() const override { return kRows * kColumns + int(buttons().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index < kRows * kColumns)
            return cell(index / kColumns, index % kColumns);
        const QList<QWidget*> b = buttons();
        index -= kRows * kColumns;
        return index < b.size() ? QAccessible::queryAccessibleInterface(b[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (auto* c = dynamic_cast<const DayCell*>(child))
            return c->rowIndex() * kColumns + c->columnIndex();
        const int b = buttons().indexOf(qobject_cast<QWidget*>(child->object()));
        return b < 0 ? -1 : kRows * kColumns + b;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && m_calendar->accessibleName().isEmpty())
            return DateToText(false, false, true, m_calendar->FirstDate());
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
            return nullptr;
        return cell(row, column);
    }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return selectedIndex() < 0 ? 0 : 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const int i = selectedIndex();
        if (i < 0)
            return {};
        return {cell(i / kColumns, i % kColumns)};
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

private:
    int selectedIndex() const {
        const TDateTime d = m_calendar->SelectedDate();
        if (d == NullDate)
            return -1;
        const int i = int(d - m_calendar->GridStart());
        return i >= 0 && i < kRows * kColumns ? i : -1;
    }
    QList<QWidget*> buttons() const {
        QList<QWidget*> result;
        for (QWidget* w : m_calendar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(m_calendar) && !w->isWindow())
                result << w;
        return result;
    }
    QAccessibleInterface* cell(int row, int col) const {
        const int index = row * kColumns + col;
        auto it = m_cells.find(index);
        if (it == m_cells.end()) {
            auto* c = new DayCell(m_calendar, const_cast<CalendarTable*>(this), row, col);
            it = m_cells.emplace(index, QAccessible::registerAccessibleInterface(c)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    TcxCustomCalendar* m_calendar;
    mutable std::map<int, QAccessible::Id> m_cells;
};

QWindow* DayCell::window() const {
    return m_table->window();
}

QAccessibleInterface* DayCell::parent() const {
    return m_table;
}

QAccessibleInterface* DayCell::table() const {
    return m_table;
}

} // namespace

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* calendar = qobject_cast<TcxCustomCalendar*>(object))
        return new CalendarTable(calendar);
    return nullptr;
}

} // namespace calendar_accessible
