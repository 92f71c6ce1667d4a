// Test helpers of the calendar table tests: a fixture that pins the locale, and
// Gregorian dates as date values.
#pragma once

#include "dates/datevalue.h"
#include "platform/locale.h"

#include <gtest/gtest.h>

namespace caltest {

// Every calendar test starts from the same locale and leaves it as it found it.
class LocaleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = platform::currentLocale();
        platform::setCurrentLocale(englishLocale());
    }
    void TearDown() override { platform::setCurrentLocale(m_saved); }

    static platform::LocaleSettings englishLocale() {
        platform::LocaleSettings s;
        const char* longNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
        for (int i = 0; i < 12; ++i) {
            s.longMonthNames[i] = QString::fromLatin1(longNames[i]);
            s.shortMonthNames[i] = s.longMonthNames[i].left(3);
        }
        s.calendarType = platform::CAL_GREGORIAN;
        s.firstWeekOfYear = 0;
        return s;
    }

    static void setLocale(const platform::LocaleSettings& s) { platform::setCurrentLocale(s); }

private:
    platform::LocaleSettings m_saved;
};

inline TDateTime ymd(int year, int month, int day) {
    return dates::encodeDate(year, month, day);
}

inline TDateTime ymdt(int year, int month, int day, int h, int mi, int s = 0, int ms = 0) {
    return dates::joinDayAndTime(static_cast<std::int64_t>(ymd(year, month, day)),
                                 dates::encodeTime(h, mi, s, ms));
}

} // namespace caltest
