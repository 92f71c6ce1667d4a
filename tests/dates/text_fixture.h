// Shared set-up of the date text tests: today fixed at Wednesday 12 March 2008,
// 10:20:30.400, a locale made current for the runtime settings and the format
// controller, everything restored afterwards.
#pragma once

#include "dates/datevalue.h"
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "dates/smartwords.h"
#include "platform/clock.h"
#include "platform/locale.h"

#include <gtest/gtest.h>

#include <QString>

namespace text_test {

constexpr TDateTime wednesday12March2008 = 39519.0;

inline platform::LocalDateTime fixedNow() {
    platform::LocalDateTime t;
    t.year = 2008;
    t.month = 3;
    t.day = 12;
    t.hour = 10;
    t.minute = 20;
    t.second = 30;
    t.millisecond = 400;
    return t;
}

// Short date dd.MM.yyyy, 24-hour HH:mm:ss, English names, week from Monday,
// two-digit years 1930..2029.
inline platform::LocaleSettings dottedLocale() {
    platform::LocaleSettings l;
    l.name = QStringLiteral("en_GB");
    l.shortDatePattern = QStringLiteral("dd.MM.yyyy");
    l.longDatePattern = QStringLiteral("dddd, d MMMM yyyy");
    l.shortTimePattern = QStringLiteral("HH:mm");
    l.longTimePattern = QStringLiteral("HH:mm:ss");
    l.yearMonthPattern = QStringLiteral("MMMM yyyy");
    l.dateSeparator = QStringLiteral(".");
    l.timeSeparator = QStringLiteral(":");
    l.hourLeadingZero = true;
    l.hour24 = true;
    l.firstDayOfWeek = 0; // Monday
    l.twoDigitYearMax = {{platform::CAL_GREGORIAN, 2029}};
    return l;
}

inline TDateTime ymd(int year, int month, int day) {
    return dates::encodeDate(year, month, day);
}

inline TDateTime ymdhm(int year, int month, int day, int hour, int minute, int second = 0) {
    return dates::joinDayAndTime(dates::dayNumber(ymd(year, month, day)),
                                 dates::encodeTime(hour, minute, second, 0));
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = platform::currentLocale();
        platform::setClock(fixedNow);
        cxResetResourceStrings();
        useLocale(dottedLocale());
    }
    void TearDown() override {
        platform::setClock({});
        cxResetResourceStrings();
        useLocale(m_saved);
    }
    static void useLocale(const platform::LocaleSettings& locale) {
        platform::setCurrentLocale(locale);
    }
    // A real locale read from ICU on the fixed day (its two-digit-year window
    // depends on today).
    static void useIcuLocale(const char* id) {
        useLocale(platform::LocaleSettings::fromIcu(QString::fromUtf8(id)));
    }

private:
    platform::LocaleSettings m_saved;
};

} // namespace text_test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
