// The drop-down calendar of a locale whose formatter writes its own digits
// (ar_EG): day numbers, week numbers, the year and the date-and-time title
// are painted in those digits. Each render is compared with one of the same
// locale given Latin digits: the numbers differ, the weekday letters do not.
#include "calendar_fixture.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/calendarstrings.h"

#include <QImage>
#include <gtest/gtest.h>

using calendar_test::ymd;
using lookandfeel::TRect;

namespace {

class CalendarDigits : public calendar_test::CalendarFixture {
protected:
    void TearDown() override {
        cxResetCalendarStrings();
        CalendarFixture::TearDown();
    }
    struct Render {
        QImage image;
        TRect weekNumber, day, year, letters, title;
    };
    static Render render(TcxCalendarKind kind) {
        TcxPopupCalendar cal;
        cal.setFont(calendar_test::calendarFont());
        cal.setWeekNumbers(true);
        cal.setKind(kind);
        cal.setDate(ymd(2008, 3, 12) + 0.4375);
        cal.show();
        const auto& l = cal.layout();
        return {cal.grab().toImage(), l.weekNumberRect(1),    l.cellRect(3, 2),
                l.yearCaptionRect(),  l.weekdayLetterRect(2), l.titleRect()};
    }
    static QImage part(const QImage& image, const TRect& r) { return image.copy(r.toQRect()); }
};

TEST_F(CalendarDigits, NumbersArePaintedInTheLocalesDigits) {
    useLocale("ar_EG");
    ASSERT_NE(platform::currentLocale().digits, QStringLiteral("0123456789"));
    const Render own = render(ckDate);
    platform::LocaleSettings latin = platform::currentLocale();
    latin.digits = QStringLiteral("0123456789");
    platform::setCurrentLocale(latin);
    const Render plain = render(ckDate);
    ASSERT_EQ(own.letters.toQRect(), plain.letters.toQRect());
    ASSERT_EQ(own.weekNumber.toQRect(), plain.weekNumber.toQRect());
    ASSERT_EQ(own.day.toQRect(), plain.day.toQRect());
    EXPECT_EQ(part(own.image, own.letters), part(plain.image, plain.letters)) << "weekday letter";
    EXPECT_NE(part(own.image, own.weekNumber), part(plain.image, plain.weekNumber));
    EXPECT_NE(part(own.image, own.day), part(plain.image, plain.day));
    EXPECT_NE(part(own.image, own.title), part(plain.image, plain.title)) << "month and year";
}

TEST_F(CalendarDigits, TheDateAndTimeTitleIsInTheLocalesDigits) {
    useLocale("ar_EG");
    const Render own = render(ckDateTime);
    platform::LocaleSettings latin = platform::currentLocale();
    latin.digits = QStringLiteral("0123456789");
    platform::setCurrentLocale(latin);
    const Render plain = render(ckDateTime);
    EXPECT_NE(part(own.image, own.title), part(plain.image, plain.title));
}

} // namespace
