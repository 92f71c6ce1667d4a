// libFuzzer target of the date text conversions: the first byte picks one of a
// few fixed ICU locales (Gregorian and era, lunar and lunisolar calendars), the
// rest is UTF-8 text for TextToDateSmart and TryTextToDate. Today is fixed.
// Every answer must be the null date or a date of years 1..9999, and its
// display text must not fail.
#include "harness.h"

#include "dates/datetext.h"
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "platform/clock.h"
#include "platform/locale.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// 0001-01-01 and 10000-01-01 as day numbers.
constexpr double firstDay = -693593.0;
constexpr double endOfDays = 2958466.0;

const char* const localeIds[] = {"ro_RO",
                                 "en_US",
                                 "hu_HU",
                                 "ko_KR",
                                 "zh_CN",
                                 "fr_FR",
                                 "ja_JP@calendar=japanese",
                                 "th_TH",
                                 "he_IL@calendar=hebrew",
                                 "ar_SA"};
constexpr std::size_t localeCount = sizeof(localeIds) / sizeof(localeIds[0]);

platform::LocalDateTime fixedNow() {
    platform::LocalDateTime t;
    t.year = 2008;
    t.month = 3;
    t.day = 12;
    t.hour = 10;
    t.minute = 20;
    return t;
}

const std::vector<platform::LocaleSettings>& locales() {
    static const std::vector<platform::LocaleSettings> all = [] {
        platform::setClock(fixedNow);
        std::vector<platform::LocaleSettings> v;
        for (const char* id : localeIds)
            v.push_back(platform::LocaleSettings::fromIcu(QString::fromLatin1(id)));
        return v;
    }();
    return all;
}

void useLocale(std::size_t index) {
    static std::size_t current = localeCount;
    if (index == current)
        return;
    current = index;
    platform::setCurrentLocale(locales()[index]);
    readFormatSettings();
    GlobalFormatController()->refresh();
}

void check(bool ok, const char* what, const QString& text, double value) {
    if (!ok)
        fuzz::fail(what, text + QStringLiteral(" -> ") + QString::number(value, 'g', 17));
}

bool inRange(double x) {
    return std::isfinite(x) && std::trunc(x) >= firstDay && std::trunc(x) < endOfDays;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    if (in.atEnd())
        return 0;
    useLocale(in.byte() % localeCount);
    const QString text = in.restAsUtf8();

    const double smart = TextToDateSmart(text);
    check(smart == NullDate || inRange(smart), "TextToDateSmart", text, smart);
    DateToText(false, false, false, smart);

    double plain = 0;
    const bool ok = TryTextToDate(text, plain);
    check(ok ? inRange(plain) : plain == NullDate, "TryTextToDate", text, plain);
    if (ok) {
        DateToText(false, false, false, plain);
        DateToText(true, true, false, plain);
    }
    return 0;
}
