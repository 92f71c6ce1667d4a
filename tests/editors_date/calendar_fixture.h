// Shared set-up of the calendar tests: a named ICU locale made current for the
// runtime settings and the format controller, today fixed at Wednesday
// 12 March 2008, a pinned palette with the classic desktop colours and the
// calendar font pinned to DejaVu Sans at 11 pixels. Everything is restored.
#pragma once

#include "dates/datevalue.h"
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/syscolors.h"

#include <QFont>
#include <QPalette>
#include <gtest/gtest.h>

namespace calendar_test {

inline TDateTime ymd(int year, int month, int day) {
    return dates::encodeDate(year, month, day);
}

inline const TDateTime wednesday12March2008 = ymd(2008, 3, 12);

inline QFont calendarFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

inline QPalette classicPalette() {
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Button, QColor(212, 208, 200));  // clBtnFace
        p.setColor(group, QPalette::Highlight, QColor(10, 36, 106)); // clHighlight
        p.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        p.setColor(group, QPalette::Base, QColor(255, 255, 255));  // clWindow
        p.setColor(group, QPalette::Dark, QColor(128, 128, 128));  // clBtnShadow
        p.setColor(group, QPalette::ButtonText, QColor(0, 0, 0));  // clBtnText
        p.setColor(group, QPalette::Light, QColor(255, 255, 254)); // clBtnHighlight
        p.setColor(group, QPalette::Text, QColor(1, 1, 1));        // clWindowText
    }
    return p;
}

class CalendarFixture : public ::testing::Test {
protected:
    // ro_RO: weeks start on Monday; en_US: on Sunday.
    void useLocale(const char* icuId) {
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu(QString::fromLatin1(icuId)));
    }
    void SetUp() override {
        m_saved = platform::currentLocale();
        useLocale("ro_RO");
        platform::setClock([] {
            platform::LocalDateTime t;
            t.year = 2008;
            t.month = 3;
            t.day = 12;
            t.hour = 10;
            t.minute = 20;
            return t;
        });
        platform::pinSystemPalette(classicPalette());
    }
    void TearDown() override {
        platform::resetSystemPalette();
        platform::setClock({});
        platform::setCurrentLocale(m_saved);
    }

private:
    platform::LocaleSettings m_saved;
};

} // namespace calendar_test
