// The Hijri (tabular Islamic) calendar table: twelve lunar months, 11 leap years
// in each 30-year cycle. Covered by tests/dates/cal_hijri.cpp and cal_sweep.cpp.
#pragma once

#include "dates/calendartable.h"

#include <cstdint>

class TcxHijriCalendarTable : public TcxCustomCalendarTable {
public:
    TcxHijriCalendarTable();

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
    int ParseMonth(int year, const QString& text) const override;

private:
    std::int64_t dayNumberInYear(const TcxEraDateTime& date) const;

    TcxEra m_baseEra;
};
