// The Taiwan calendar table. Covered by tests/dates/cal_eras.cpp and cal_sweep.cpp.
#include "dates/taiwancalendartable.h"

#include "platform/locale.h"

TcxTaiwanCalendarTable::TcxTaiwanCalendarTable() : TcxJapaneseCalendarTable(OwnEras{}) {
    // Number, first day, Gregorian year of era year 0, first and last era year.
    m_eras.add(TcxEra(1, dates::encodeDate(1912, 1, 1), 1911, 1, 8088)); // Minguo 1 = 1912
}

int TcxTaiwanCalendarTable::CalendarId() const {
    return platform::CAL_TAIWAN;
}
const TcxEra& TcxTaiwanCalendarTable::BaseEra() const {
    return m_eras[0];
}
TDateTime TcxTaiwanCalendarTable::LastDate() const {
    return dates::lastGregorianDay;
}
TDateTime TcxTaiwanCalendarTable::FirstDate() const {
    return BaseEra().StartDate();
}
int TcxTaiwanCalendarTable::LastYear() const {
    return BaseEra().LastEraYear();
}
int TcxTaiwanCalendarTable::FirstYear() const {
    return BaseEra().FirstEraYear();
}
