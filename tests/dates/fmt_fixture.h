// Shared set-up of the format tests: a fixed locale made current (the runtime
// format settings and the controllers follow it), restored afterwards, and the
// two reference locales.
#pragma once

#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "dates/smartwords.h"
#include "platform/locale.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace fmt_test {

// Short date M/d/yyyy, 12-hour "h:mm:ss AMPM", designators AM/PM, English names.
inline platform::LocaleSettings usLocale() {
    platform::LocaleSettings l; // the defaults are English
    l.name = QStringLiteral("en_US");
    l.shortDatePattern = QStringLiteral("M/d/yyyy");
    l.longDatePattern = QStringLiteral("dddd, MMMM d, yyyy");
    l.dateSeparator = QStringLiteral("/");
    l.timeSeparator = QStringLiteral(":");
    l.amDesignator = QStringLiteral("AM");
    l.pmDesignator = QStringLiteral("PM");
    l.hourLeadingZero = false;
    l.hour24 = false;
    l.ampmPrecedesTime = false;
    l.firstDayOfWeek = 6;
    return l;
}

// Short date dd.MM.yyyy, 24-hour "hh:mm:ss", date separator ".", month names m1..m12.
inline platform::LocaleSettings dottedLocale() {
    platform::LocaleSettings l;
    l.name = QStringLiteral("xx_XX");
    l.language = QStringLiteral("xx");
    l.shortDatePattern = QStringLiteral("dd.MM.yyyy");
    l.longDatePattern = QStringLiteral("d MMMM yyyy");
    l.dateSeparator = QStringLiteral(".");
    l.timeSeparator = QStringLiteral(":");
    l.hourLeadingZero = true;
    l.hour24 = true;
    for (int i = 0; i < 12; ++i) {
        l.shortMonthNames[i] = QStringLiteral("m%1").arg(i + 1);
        l.longMonthNames[i] = QStringLiteral("month%1").arg(i + 1);
    }
    l.firstDayOfWeek = 0;
    return l;
}

class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = platform::currentLocale();
        cxResetResourceStrings();
        setUpdateFormatSettings(true);
    }
    void TearDown() override {
        setUpdateFormatSettings(true);
        platform::setCurrentLocale(m_saved);
        cxResetResourceStrings();
    }
    static void useLocale(const platform::LocaleSettings& locale) {
        platform::setCurrentLocale(locale);
    }

private:
    platform::LocaleSettings m_saved;
};

// Items as "kind:data" joined by "|", e.g. "2:M|9:|3:D".
inline QString itemsText(const TcxDateTimeFormatInfo& info) {
    QStringList parts;
    for (const auto& item : info.Items)
        parts << QStringLiteral("%1:%2").arg(item.Kind).arg(item.Data);
    return parts.join(u'|');
}

inline QString analysed(const QString& format) {
    TcxDateTimeFormatInfo info;
    TcxFormatController::AnalyseFormat(format, info);
    return itemsText(info);
}

} // namespace fmt_test

// Readable failure messages for QString comparisons.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
