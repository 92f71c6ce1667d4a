// The Hebrew calendar table for the years 5343..5999 (Gregorian 1583..2239),
// read from the generated per-year table. Month 1 is Tishri; a leap year has 13
// months with the leap month 7. Covered by tests/dates/cal_hebrew.cpp and
// cal_sweep.cpp.
#pragma once

#include "dates/calendartable.h"

class TcxHebrewCalendarTable : public TcxCustomCalendarTable {
public:
    TcxHebrewCalendarTable();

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
    int ParseDay(const QString& text) const override;
    int ParseMonth(int year, const QString& text) const override;
    int ParseYear(const QString& text) const override;

    // 1..6 from the per-year table, 0 outside it.
    static int yearType(int year);

private:
    TcxEra m_baseEra;
};
