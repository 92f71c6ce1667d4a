// The Gregorian calendar table, and the base of the era calendars that keep the
// Gregorian months and leap years. Covered by tests/dates/cal_table.cpp,
// cal_weeks.cpp and cal_sweep.cpp.
#pragma once

#include "dates/calendartable.h"

#include <cstdint>

class TcxGregorianCalendarTable : public TcxCustomCalendarTable {
public:
    TcxGregorianCalendarTable();

    using TcxCustomCalendarTable::Compose;
    using TcxCustomCalendarTable::IsLeapDayOf;
    using TcxCustomCalendarTable::IsLeapMonthOf;
    using TcxCustomCalendarTable::IsLeapYearOf;
    using TcxCustomCalendarTable::MonthCount;
    using TcxCustomCalendarTable::MonthLength;
    using TcxCustomCalendarTable::Split;
    using TcxCustomCalendarTable::WeekNumber;
    using TcxCustomCalendarTable::YearLength;

    int AlgorithmKind() const override;
    int CalendarId() const override;
    const TcxEra& BaseEra() const override;
    TDateTime LastDate() const override;
    TDateTime FirstDate() const override;
    int LastYear() const override;
    int FirstYear() const override;
    TcxEraDateTime Split(TDateTime x) const override;
    int MonthLength(int era, int year, int month) const override;
    int YearLength(int era, int year) const override;
    int DefaultWeekStartDay() const override;
    int WholeWeeksInYear(int year) const override;
    int MonthCount(int era, int year) const override;
    int WeekNumber(const TcxEraDateTime& date, int startDay, int firstWeekRule) const override;
    bool IsLeapDayOf(int era, int year, int month, int day) const override;
    bool IsLeapMonthOf(int era, int year, int month) const override;
    bool IsLeapYearOf(int era, int year) const override;
    TDateTime Compose(const TcxEraDateTime& date) const override;

    // The platform identifier of the Gregorian variant (1, 2, 9..12).
    std::uint8_t CalendarSubtype() const { return m_calendarSubtype; }
    void setCalendarSubtype(std::uint8_t subtype) { m_calendarSubtype = subtype; }

protected:
    // Gregorian year, month, day and time of x, for the era tables.
    static TcxEraDateTime splitGregorian(TDateTime x);

private:
    TcxEra m_baseEra;
    std::uint8_t m_calendarSubtype = 1;
};
