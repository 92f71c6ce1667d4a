// Calendar table creation. Covered by tests/dates/cal_factory.cpp.
#include "dates/calendars.h"

#include "dates/gregoriancalendartable.h"
#include "dates/hebrewcalendartable.h"
#include "dates/hijricalendartable.h"
#include "dates/japanesecalendartable.h"
#include "dates/koreancalendartable.h"
#include "dates/taiwancalendartable.h"
#include "dates/thaicalendartable.h"
#include "platform/locale.h"

namespace {

bool isGregorianId(int id) {
    return id == 1 || id == 2 || (id >= 9 && id <= 12);
}

} // namespace

std::unique_ptr<TcxCustomCalendarTable> CreateCalendarTable(int calendarId) {
    switch (calendarId) {
    case platform::CAL_JAPAN:
        return std::make_unique<TcxJapaneseCalendarTable>();
    case platform::CAL_TAIWAN:
        return std::make_unique<TcxTaiwanCalendarTable>();
    case platform::CAL_KOREA:
        return std::make_unique<TcxKoreanCalendarTable>();
    case platform::CAL_HIJRI:
        return std::make_unique<TcxHijriCalendarTable>();
    case platform::CAL_THAI:
        return std::make_unique<TcxThaiCalendarTable>();
    case platform::CAL_HEBREW:
        return std::make_unique<TcxHebrewCalendarTable>();
    default: {
        auto table = std::make_unique<TcxGregorianCalendarTable>();
        table->setCalendarSubtype(
            static_cast<std::uint8_t>(isGregorianId(calendarId) ? calendarId : 1));
        return table;
    }
    }
}

std::unique_ptr<TcxCustomCalendarTable> CreateLocaleCalendarTable() {
    return CreateCalendarTable(platform::currentLocale().calendarType);
}

bool IsGregorianCalendar(const TcxCustomCalendarTable* table) {
    if (table == nullptr)
        return isGregorianId(CreateLocaleCalendarTable()->CalendarId());
    return isGregorianId(table->CalendarId());
}
