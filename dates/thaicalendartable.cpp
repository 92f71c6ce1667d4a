// The Thai calendar table. Covered by tests/dates/cal_eras.cpp and cal_sweep.cpp.
#include "dates/thaicalendartable.h"

#include "platform/locale.h"

TcxThaiCalendarTable::TcxThaiCalendarTable() : TcxJapaneseCalendarTable(OwnEras{}) {
    // Number, first day, Gregorian year of era year 0, first and last era year.
    m_eras.add(TcxEra(0, dates::encodeDate(1, 1, 1), -543, 544, 10542)); // Buddhist era: 543 BCE
}

int TcxThaiCalendarTable::CalendarId() const {
    return platform::CAL_THAI;
}
const TcxEra& TcxThaiCalendarTable::BaseEra() const {
    return m_eras[0];
}
TDateTime TcxThaiCalendarTable::LastDate() const {
    return dates::lastGregorianDay;
}
TDateTime TcxThaiCalendarTable::FirstDate() const {
    return BaseEra().StartDate();
}
int TcxThaiCalendarTable::LastYear() const {
    return BaseEra().LastEraYear();
}
int TcxThaiCalendarTable::FirstYear() const {
    return BaseEra().FirstEraYear();
}
