// The Japanese era calendar (Meiji, Taisho, Showa, Heisei, Reiwa), and the base of the
// one-era Taiwan, Korean and Thai tables: Gregorian months and leap years, years
// counted within eras. Covered by tests/dates/cal_eras.cpp and cal_sweep.cpp.
#pragma once

#include "dates/gregoriancalendartable.h"

class TcxJapaneseCalendarTable : public TcxGregorianCalendarTable {
public:
    TcxJapaneseCalendarTable();

    // Reiwa 7981 is 9999, the last year of the date values.
    static constexpr int lastReiwaYear = 9999 - 2018;

    using TcxGregorianCalendarTable::Compose;
    using TcxGregorianCalendarTable::Split;

    int CalendarId() const override;
    const TcxEra& BaseEra() const override;
    TDateTime LastDate() const override;
    TDateTime FirstDate() const override;
    int LastYear() const override;
    int FirstYear() const override;
    int DefaultWeekStartDay() const override;
    TcxEraDateTime Split(TDateTime x) const override;
    TDateTime Compose(const TcxEraDateTime& date) const override;

protected:
    // For the one-era tables, which bring their own era list.
    struct OwnEras {};
    explicit TcxJapaneseCalendarTable(OwnEras) {}
};
