// The calendar's clock: Time keeps the fraction and repaints only on a change,
// and the hands of 10:30 in the ultra-flat look.
#include "calendar_fixture.h"
#include "editors/date/clock.h"

#include <QImage>
#include <QPixmap>

using calendar_test::CalendarFixture;

namespace {

class Clock : public CalendarFixture {};

QColor at(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

} // namespace

TEST_F(Clock, TimeKeepsTheFraction) {
    TcxClock clock;
    clock.setTime(39448.4375);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.4375);
    clock.setTime(-2.25);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.25);
    EXPECT_EQ(clock.Color(), platform::clWindow);
    EXPECT_EQ(clock.MinuteDotColor(), platform::clWindow);
}

TEST_F(Clock, HandsAtHalfPastTenInTheUltraFlatLook) {
    TcxClock clock;
    clock.LookAndFeel().setKind(lookandfeel::lfUltraFlat);
    clock.resize(61, 61);
    clock.setTime(10.5 / 24);
    const QImage img = clock.grab().toImage();
    const QColor teal(0, 128, 128);
    const QColor red(255, 0, 0);
    const QColor face = platform::colorToRgb(platform::clWindow);
    // Centre (30, 30), radii 28.5: the minute hand points down, the second
    // hand up, and the hour hand half-way between ten and eleven, up and left.
    EXPECT_EQ(at(img, 30, 50), teal);
    EXPECT_EQ(at(img, 30, 12), red);
    EXPECT_EQ(at(img, 20, 20), teal);
    EXPECT_EQ(at(img, 40, 20), face); // no hand toward two o'clock
    EXPECT_EQ(at(img, 45, 30), face); // nor toward three
    EXPECT_EQ(at(img, 30, 2), teal);  // the twelve o'clock dot
    // Half a minute past ten: the minute hand points up, the second hand down.
    clock.setTime((10 * 3600 + 30) / 86400.0);
    const QImage ten = clock.grab().toImage();
    EXPECT_EQ(at(ten, 30, 12), teal);
    EXPECT_EQ(at(ten, 30, 50), red);
}
