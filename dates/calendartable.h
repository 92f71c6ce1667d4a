// The base of the calendar tables: a calendar table turns a date value into an
// era-relative record of its calendar and back, and does the calendar's date
// arithmetic, range tests, month and week structure and the parsing of day, month
// and year texts. Operations without an era argument work in the base era (-1).
// Covered by tests/dates/cal_table.cpp, cal_sweep.cpp, cal_weeks.cpp and the
// per-calendar tests.
#pragma once

#include "dates/datevalue.h"
#include "dates/eradate.h"
#include "dates/eras.h"

#include <QString>

class TcxCustomCalendarTable {
public:
    TcxCustomCalendarTable();
    virtual ~TcxCustomCalendarTable();
    TcxCustomCalendarTable(const TcxCustomCalendarTable&) = delete;
    TcxCustomCalendarTable& operator=(const TcxCustomCalendarTable&) = delete;

    // Moves an era year to the era that holds it (on 1 January, or on month/day).
    virtual void RebaseEra(int& year, int& era) const;
    virtual void RebaseEra(int& year, int& era, int month, int day) const;
    // 1 solar, 2 lunar, 3 lunisolar.
    virtual int AlgorithmKind() const = 0;
    // The platform calendar identifier (platform::CAL_*).
    virtual int CalendarId() const = 0;
    virtual const TcxEra& BaseEra() const = 0;
    virtual TDateTime LastDate() const = 0;
    virtual TDateTime FirstDate() const = 0;
    virtual void ClampDate(TDateTime& x) const;
    virtual int LastYear() const = 0;
    virtual int FirstYear() const = 0;

    // Date arithmetic. An invalid starting record gives FirstDate; every result is
    // clamped into FirstDate..LastDate; the time of day carries over.
    virtual TDateTime PlusDays(const TcxEraDateTime& date, int count) const;
    virtual TDateTime PlusMonths(TDateTime x, int count) const;
    virtual TDateTime PlusMonths(const TcxEraDateTime& date, int count) const;
    virtual TDateTime PlusYears(TDateTime x, int count) const;
    virtual TDateTime PlusYears(const TcxEraDateTime& date, int count) const;
    virtual TDateTime PlusWeeks(TDateTime x, int count) const;
    virtual TDateTime PlusWeeks(const TcxEraDateTime& date, int count) const;

    virtual TcxEraDateTime Split(TDateTime x) const = 0;
    // From a Gregorian date (and time); an impossible one raises EConvertError.
    virtual TcxEraDateTime Split(int year, int month, int day) const;
    virtual TcxEraDateTime Split(int year, int month, int day, int hours, int minutes, int seconds,
                                 int milliseconds) const;

    virtual int DayNumberInYear(TDateTime x) const;
    virtual int DayNumberInYear(const TcxEraDateTime& date) const;
    virtual int MonthLength(int year, int month) const;
    virtual int MonthLength(int era, int year, int month) const = 0;
    virtual int YearLength(int year) const;
    virtual int YearLength(int era, int year) const = 0;
    // Index of the era holding a Gregorian date, -1 when none does.
    virtual int EraAt(int year) const;
    virtual int EraAt(int year, int month, int day) const;

    // The day on or before x that falls on the start day (0 Sunday .. 6 Saturday).
    virtual TDateTime WeekStart(TDateTime x) const;
    virtual TDateTime WeekStart(TDateTime x, int startDay) const;
    virtual TcxEraDateTime WeekStart(const TcxEraDateTime& date) const;
    virtual TcxEraDateTime WeekStart(const TcxEraDateTime& date, int startDay) const;
    virtual int DefaultWeekStartDay() const = 0;
    virtual int WholeWeeksInYear(int year) const = 0;
    virtual int MonthCount(int year) const;
    virtual int MonthCount(int era, int year) const = 0;
    virtual int YearPart(TDateTime x) const;
    virtual int YearPart(const TcxEraDate& date) const;
    virtual int YearPart(const TcxEraDateTime& date) const;
    // 0 Sunday .. 6 Saturday.
    virtual int DayOfWeekIndex(TDateTime x) const;
    virtual int DayOfWeekIndex(const TcxEraDateTime& date) const;
    // Rule 0 locale's choice, 1 week of the year's first day, 2 first full week,
    // 3 first week with four days in the year.
    virtual int WeekNumber(int startDay, int firstWeekRule, TDateTime x) const;
    virtual int WeekNumber(const TcxEraDateTime& date, int startDay, int firstWeekRule) const = 0;

    virtual bool IsLeapDayOf(int year, int month, int day) const;
    virtual bool IsLeapDayOf(int era, int year, int month, int day) const = 0;
    virtual bool IsLeapMonthOf(int year, int month) const;
    virtual bool IsLeapMonthOf(int era, int year, int month) const = 0;
    virtual bool IsLeapYearOf(int year) const;
    virtual bool IsLeapYearOf(int era, int year) const = 0;
    virtual bool YearInRange(int year) const;
    virtual bool YearInRange(int era, int year) const;
    virtual bool MonthInRange(int year, int month) const;
    virtual bool MonthInRange(int era, int year, int month) const;
    virtual bool DayInRange(int year, int month, int day) const;
    virtual bool DayInRange(int era, int year, int month, int day) const;
    virtual bool DateInRange(TDateTime x) const;

    virtual TDateTime Compose(const TcxEraDate& date) const;
    virtual TDateTime Compose(int year, int month, int day) const;
    virtual TDateTime Compose(int year, int month, int day, int hours, int minutes, int seconds,
                              int milliseconds) const;
    virtual TDateTime Compose(const TcxEraDateTime& date) const = 0;

    // Text to number; a text that is no number raises EConvertError.
    virtual int ParseDay(const QString& text) const;
    virtual int ParseMonth(int year, const QString& text) const;
    virtual int ParseYear(const QString& text) const;

    const TcxEras& Eras() const { return m_eras; }

protected:
    // YearShift of an era index, of the base era for -1, 0 for anything else.
    int eraYearShift(int era) const;
    // Week numbers of the lunar tables: their own year, month and weekday structure,
    // always starting on DefaultWeekStartDay.
    int ownCalendarWeekNumber(const TcxEraDateTime& date, int firstWeekRule) const;
    static int effectiveFirstWeekRule(int firstWeekRule);

    TcxEras m_eras;
};
