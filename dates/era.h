// One era of a calendar table: where it starts and how its years map onto
// Gregorian years. Covered by tests/dates/cal_eras.cpp and cal_factory.cpp.
#pragma once

#include "dates/datevalue.h"

class TcxEra {
public:
    TcxEra(int number, TDateTime startDate, int yearShift, int firstEraYear, int lastEraYear)
        : m_number(number), m_lastEraYear(lastEraYear), m_firstEraYear(firstEraYear),
          m_startDate(startDate), m_yearShift(yearShift) {}

    void Assign(const TcxEra& source) { *this = source; }

    // The platform's number of the era, -1 for an implicit one.
    int Number() const { return m_number; }
    int LastEraYear() const { return m_lastEraYear; }
    int FirstEraYear() const { return m_firstEraYear; }
    TDateTime StartDate() const { return m_startDate; }
    // Gregorian year = era year + YearShift.
    int YearShift() const { return m_yearShift; }

private:
    int m_number;
    int m_lastEraYear;
    int m_firstEraYear;
    TDateTime m_startDate;
    int m_yearShift;
};
