// Calendar dates and navigation. Covered by tests/editors_date/calendar_dates_test.cpp.
#include "editors/date/calendardates.h"

#include "dates/calendars.h"
#include "dates/formatcontroller.h"
#include "platform/clock.h"

#include <cmath>

// The table is created in the initializer list because the body's firstOfMonth splits and composes
// through it. The selected date starts at today with no time part, and the displayed month is the
// month of that date.
TcxCalendarDates::TcxCalendarDates() : m_table(CreateLocaleCalendarTable()) {
    m_selectedDate = today();
    m_firstDate = firstOfMonth(m_selectedDate);
}

TcxCalendarDates::~TcxCalendarDates() = default;

// Only the table is replaced. The first and selected dates stay as they were and are not realigned
// to the new table's months.
void TcxCalendarDates::resetTable() {
    m_table = CreateLocaleCalendarTable();
}

// Only year, month and day are encoded, so the result has no time part.
TDateTime TcxCalendarDates::today() {
    const platform::LocalDateTime now = platform::now();
    return dates::encodeDate(now.year, now.month, now.day);
}

int TcxCalendarDates::weekStart() {
    return GlobalFormatController()->WeekStartDay();
}

// Splits the date part into the table's era fields, sets the day to 1 and clears the time, then
// composes again. This way a month starts where the table's own calendar system says it does, not
// where the Gregorian month would.
TDateTime TcxCalendarDates::firstOfMonth(TDateTime d) const {
    TcxEraDateTime r = m_table->Split(DatePart(d));
    r.Day = 1;
    r.Hours = r.Minutes = r.Seconds = 0;
    r.Milliseconds = 0;
    return m_table->Compose(r);
}

bool TcxCalendarDates::isValidDate(TDateTime d) const {
    // isfinite rejects NaN and infinities before the table is asked about its range.
    return std::isfinite(d) && m_table->DateInRange(d);
}

bool TcxCalendarDates::setFirstDate(TDateTime d) {
    if (!isValidDate(d))
        return false;
    // Normalising to the first day makes every day of the same month compare equal here. Callers
    // then see true only when the displayed month really changes.
    const TDateTime first = firstOfMonth(d);
    if (first == m_firstDate)
        return false;
    m_firstDate = first;
    return true;
}

bool TcxCalendarDates::setSelectedDate(TDateTime d, bool bringIntoView) {
    // NullDate skips the validity check, so clearing is always accepted unless nothing is selected
    // already.
    if (d == m_selectedDate || (d != NullDate && !isValidDate(d)))
        return false;
    m_selectedDate = d;
    if (bringIntoView && d != NullDate)
        setFirstDate(DatePart(d));
    return true;
}

int TcxCalendarDates::column(TDateTime d) const {
    // dayOfWeekIndex: 0 Sunday .. 6 Saturday; the result is 0..6.
    return (dates::dayOfWeekIndex(d) - weekStart() + 14) % 7;
}

TDateTime TcxCalendarDates::gridStart() const {
    // Goes back col days to the week start. Example: a month beginning on a Wednesday with a
    // Monday week start has col 2, so the grid opens two days earlier.
    const int col = column(m_firstDate);
    TDateTime start = m_firstDate - col;
    // A month beginning in column 0 gets a whole leading week, except at the table's first date,
    // where no earlier week is taken.
    if (col == 0 && m_firstDate > m_table->FirstDate())
        start -= 7;
    return start;
}

TDateTime TcxCalendarDates::gridEnd() const {
    const TcxEraDateTime r = m_table->Split(m_firstDate);
    const int days = m_table->MonthLength(r.Era, r.Year, r.Month); // 28..31 or the lunar lengths
    const int col = column(m_firstDate);
    // The grid holds 42 cells. lastDay + 42 - days is first + 41, less the leading days (col, or 7
    // when col is 0). Example: a 30-day month in column 3 ends at lastDay + 9.
    return lastDayOfMonth() + 42 - days - col - (col == 0 ? 7 : 0);
}

TDateTime TcxCalendarDates::cellDate(int col, int row) const {
    // Cells run row by row, seven per row. Nothing is range-checked, so the result can lie outside
    // the table's dates.
    return gridStart() + 7 * row + col;
}

TDateTime TcxCalendarDates::lastDayOfMonth() const {
    const TcxEraDateTime r = m_table->Split(m_firstDate);
    return m_firstDate + m_table->MonthLength(r.Era, r.Year, r.Month) - 1;
}

bool TcxCalendarDates::isInDisplayedMonth(TDateTime d) const {
    return d >= m_firstDate && d <= lastDayOfMonth();
}

TDateTime TcxCalendarDates::arrowTarget(int arrow) const {
    switch (arrow) {
    case 0:
        return m_table->PlusMonths(m_firstDate, -1);
    case 1:
        return m_table->PlusMonths(m_firstDate, 1);
    case 2:
        return m_table->PlusYears(m_firstDate, -1);
    case 3:
        return m_table->PlusYears(m_firstDate, 1);
    default:
        return m_firstDate;
    }
}

// A target outside the table's range is dropped by setFirstDate, and the month stays.
void TcxCalendarDates::stepArrow(int arrow) {
    setFirstDate(arrowTarget(arrow));
}

std::optional<TDateTime> TcxCalendarDates::navigationTarget(int key,
                                                            Qt::KeyboardModifiers modifiers) const {
    const TDateTime s = m_selectedDate;
    if (s == NullDate)
        return std::nullopt;
    // The keypad flag is removed so that keypad keys act like the main ones. The comparisons below
    // need exactly one modifier.
    const Qt::KeyboardModifiers shift = modifiers & ~Qt::KeypadModifier;
    const bool ctrl = shift == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        return s - 1;
    case Qt::Key_Right:
        return s + 1;
    case Qt::Key_Up:
        if (shift == Qt::AltModifier)
            return std::nullopt;
        return s - 7;
    case Qt::Key_Down:
        if (shift == Qt::AltModifier)
            return std::nullopt;
        return s + 7;
    case Qt::Key_PageUp:
        return m_table->PlusMonths(s, -1);
    case Qt::Key_PageDown:
        return m_table->PlusMonths(s, 1);
    case Qt::Key_Home:
        // Ctrl+Home goes to the first of the month: day 5 gives s - 4.
        if (ctrl)
            return s - (m_table->Split(s).Day - 1);
        // Home goes to the start of the week row: column 3 gives s - 3.
        return s - column(s);
    case Qt::Key_End:
        if (ctrl) {
            const TcxEraDateTime r = m_table->Split(s);
            // Ctrl+End goes to the month's last day: day 20 of a 31-day month gives s + 11.
            return s + (m_table->MonthLength(r.Era, r.Year, r.Month) - r.Day);
        }
        // End goes to the end of the week row: column 2 gives s + 4.
        return s + 6 - column(s);
    default:
        return std::nullopt;
    }
}
