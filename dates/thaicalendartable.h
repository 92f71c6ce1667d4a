// The Thai calendar table: the Buddhist era, years counted from 543 BCE; Gregorian
// months in one era. Covered by tests/dates/cal_eras.cpp and cal_sweep.cpp.
#pragma once

#include "dates/japanesecalendartable.h"

class TcxThaiCalendarTable : public TcxJapaneseCalendarTable {
public:
    TcxThaiCalendarTable();

    int CalendarId() const override;
    const TcxEra& BaseEra() const override;
    TDateTime LastDate() const override;
    TDateTime FirstDate() const override;
    int LastYear() const override;
    int FirstYear() const override;
};
