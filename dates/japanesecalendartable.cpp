// The Japanese era calendar. Covered by tests/dates/cal_eras.cpp and cal_sweep.cpp.
#include "dates/japanesecalendartable.h"

#include "platform/locale.h"

TcxJapaneseCalendarTable::TcxJapaneseCalendarTable() {
    // Number, first day, Gregorian year of era year 0, first and last era year.
    m_eras.add(TcxEra(1, dates::encodeDate(1868, 9, 8), 1867, 1, 45));   // Meiji
    m_eras.add(TcxEra(2, dates::encodeDate(1912, 7, 30), 1911, 1, 15));  // Taisho
    m_eras.add(TcxEra(3, dates::encodeDate(1926, 12, 25), 1925, 1, 64)); // Showa
    m_eras.add(TcxEra(4, dates::encodeDate(1989, 1, 8), 1988, 1, 31));   // Heisei
    // Reiwa began on 1 May 2019, after the table of the platform this mirrors
    // was drawn up; without it every later date would be called Heisei 31 on.
    m_eras.add(TcxEra(5, dates::encodeDate(2019, 5, 1), 2018, 1, lastReiwaYear)); // Reiwa
}

int TcxJapaneseCalendarTable::CalendarId() const {
    return platform::CAL_JAPAN;
}
const TcxEra& TcxJapaneseCalendarTable::BaseEra() const {
    return m_eras[m_eras.Count() - 1];
}
TDateTime TcxJapaneseCalendarTable::LastDate() const {
    return dates::lastGregorianDay;
}
TDateTime TcxJapaneseCalendarTable::FirstDate() const {
    return m_eras[0].StartDate();
}
int TcxJapaneseCalendarTable::LastYear() const {
    return lastReiwaYear;
}
int TcxJapaneseCalendarTable::FirstYear() const {
    return 1;
}
int TcxJapaneseCalendarTable::DefaultWeekStartDay() const {
    return 0;
}

TcxEraDateTime TcxJapaneseCalendarTable::Split(TDateTime x) const {
    TcxEraDateTime r = splitGregorian(x);
    r.Era = EraAt(r.Year, r.Month, r.Day);
    r.Year -= eraYearShift(r.Era);
    return r;
}

TDateTime TcxJapaneseCalendarTable::Compose(const TcxEraDateTime& date) const {
    if (!DayInRange(date.Era, date.Year, date.Month, date.Day))
        return FirstDate();
    TcxEraDateTime gregorian = date;
    gregorian.Year += eraYearShift(date.Era);
    return TcxGregorianCalendarTable::Compose(gregorian);
}
