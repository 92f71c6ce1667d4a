// The Korean calendar table. Covered by tests/dates/cal_eras.cpp and cal_sweep.cpp.
#include "dates/koreancalendartable.h"

#include "platform/locale.h"

TcxKoreanCalendarTable::TcxKoreanCalendarTable() : TcxJapaneseCalendarTable(OwnEras{}) {
    // Number, first day, Gregorian year of era year 0, first and last era year.
    m_eras.add(TcxEra(0, dates::encodeDate(1, 1, 1), -2333, 2334, 12332)); // Dangi: 2333 BCE
}

int TcxKoreanCalendarTable::CalendarId() const {
    return platform::CAL_KOREA;
}
const TcxEra& TcxKoreanCalendarTable::BaseEra() const {
    return m_eras[0];
}
TDateTime TcxKoreanCalendarTable::LastDate() const {
    return dates::lastGregorianDay;
}
TDateTime TcxKoreanCalendarTable::FirstDate() const {
    return BaseEra().StartDate();
}
int TcxKoreanCalendarTable::LastYear() const {
    return BaseEra().LastEraYear();
}
int TcxKoreanCalendarTable::FirstYear() const {
    return BaseEra().FirstEraYear();
}
