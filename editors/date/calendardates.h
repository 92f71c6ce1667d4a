// The dates of the month calendar: the displayed month (its first day), the
// selected date, the 6 x 7 grid of days with the locale's week start, the
// arrow steps and the keyboard moves. Plain state over the current calendar
// system's table; the widget asks it and repaints.
// Covered by tests/editors_date/calendar_dates_test.cpp.
#pragma once

#include "dates/calendartable.h"
#include "dates/datevalue.h"

#include <Qt>
#include <memory>
#include <optional>

class TcxCalendarDates {
public:
    // Starts on today: selected date today, first date the first of its month.
    TcxCalendarDates();
    ~TcxCalendarDates();
    TcxCalendarDates(const TcxCalendarDates&) = delete;
    TcxCalendarDates& operator=(const TcxCalendarDates&) = delete;

    // Takes the current locale's calendar table again (after a settings change).
    void resetTable();
    const TcxCustomCalendarTable& table() const { return *m_table; }

    // Today at midnight, from the platform clock.
    static TDateTime today();
    // The first day of the week, 0 Sunday .. 6 Saturday, read at each call.
    static int weekStart();

    TDateTime firstDate() const { return m_firstDate; }
    TDateTime selectedDate() const { return m_selectedDate; }

    // Shows the month of d. Ignores dates the table rejects. True when the
    // first date changed.
    bool setFirstDate(TDateTime d);
    // Selects d (NullDate clears), bringing its month into view when asked.
    // Ignores d when it is the selected date or a date the table rejects.
    // True when the selected date changed.
    bool setSelectedDate(TDateTime d, bool bringIntoView);

    // Position 0..6 of d in its week counted from the week start.
    int column(TDateTime d) const;
    // The first and last dates of the grid. A month that starts on the first
    // day of the week begins in the second row, unless it is the first month
    // the calendar system has.
    TDateTime gridStart() const;
    TDateTime gridEnd() const;
    TDateTime cellDate(int col, int row) const;
    TDateTime lastDayOfMonth() const;
    bool isInDisplayedMonth(TDateTime d) const;
    // Whether the calendar system has the date (the grid may run past its ends).
    bool isValidDate(TDateTime d) const;

    // Steps the displayed month: 0 previous month, 1 next month, 2 previous
    // year, 3 next year (the arrow indices of TcxCalendarLayout).
    void stepArrow(int arrow);
    // The first date an arrow step leads to.
    TDateTime arrowTarget(int arrow) const;

    // The date a navigation key selects, or nothing for keys that do not
    // navigate. Up and Down with exactly Alt do not navigate (they close).
    // With no date selected no key navigates: there is nothing to move from.
    std::optional<TDateTime> navigationTarget(int key, Qt::KeyboardModifiers modifiers) const;

private:
    TDateTime firstOfMonth(TDateTime d) const;

    std::unique_ptr<TcxCustomCalendarTable> m_table;
    TDateTime m_firstDate = NullDate;
    TDateTime m_selectedDate = NullDate;
};
