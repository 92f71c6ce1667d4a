// The Taiwan calendar table: the Minguo calendar, years counted from 1912; Gregorian
// months in one era. Covered by tests/dates/cal_eras.cpp and cal_sweep.cpp.
#pragma once

#include "dates/japanesecalendartable.h"

class TcxTaiwanCalendarTable : public TcxJapaneseCalendarTable {
public:
    TcxTaiwanCalendarTable();

    int CalendarId() const override;
    const TcxEra& BaseEra() const override;
    TDateTime LastDate() const override;
    TDateTime FirstDate() const override;
    int LastYear() const override;
    int FirstYear() const override;
};
