// The calendar's colours on light and dark desktops, in every look: today's
// frame stays visible against the day cells, and everything else is drawn in
// the desktop's palette, never in a fixed colour.
#include "calendar_fixture.h"
#include "editors/date/calendarpopup.h"
#include "lookandfeel/contrast.h"
#include "lookandfeel/office11palette.h"

#include <QImage>
#include <QSet>

using calendar_test::ymd;
using lookandfeel::TRect;

namespace {

// A dark desktop palette (the colours of a common dark scheme); every role the
// system colours read differs from the classic palette's.
QPalette darkPalette() {
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, QColor(49, 54, 59));
        p.setColor(group, QPalette::WindowText, QColor(239, 240, 241));
        p.setColor(group, QPalette::Base, QColor(35, 38, 41));
        p.setColor(group, QPalette::Text, QColor(238, 239, 240));
        p.setColor(group, QPalette::Button, QColor(50, 55, 60));
        p.setColor(group, QPalette::ButtonText, QColor(237, 238, 239));
        p.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        p.setColor(group, QPalette::HighlightedText, QColor(252, 252, 252));
        p.setColor(group, QPalette::Light, QColor(70, 76, 82));
        p.setColor(group, QPalette::Midlight, QColor(60, 66, 71));
        p.setColor(group, QPalette::Dark, QColor(22, 24, 26));
        p.setColor(group, QPalette::Mid, QColor(40, 44, 48));
        p.setColor(group, QPalette::Shadow, QColor(10, 11, 12));
    }
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 116, 122));
    return p;
}

QPalette lightPalette() {
    QPalette p = calendar_test::classicPalette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, QColor(212, 208, 200));
        p.setColor(group, QPalette::WindowText, QColor(0, 0, 0));
        p.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(group, QPalette::Shadow, QColor(64, 64, 64));
    }
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    return p;
}

struct Look {
    const char* name;
    lookandfeel::TcxLookAndFeelKind kind;
};
const Look kLooks[] = {{"flat", lookandfeel::lfFlat},
                       {"standard", lookandfeel::lfStandard},
                       {"ultra-flat", lookandfeel::lfUltraFlat},
                       {"Office 11", lookandfeel::lfOffice11}};

class CalendarColours : public calendar_test::CalendarFixture {
protected:
    void TearDown() override {
        lookandfeel::recomputeOffice11Palette();
        CalendarFixture::TearDown();
    }
    // The calendar of the main window's date field, today (12 March 2008)
    // shown but not selected, drawn with the palette.
    QImage render(const QPalette& palette, lookandfeel::TcxLookAndFeelKind kind) {
        platform::pinSystemPalette(palette);
        lookandfeel::recomputeOffice11Palette(); // as a system colour change does
        calendar = std::make_unique<TcxPopupCalendar>();
        QFont font = calendar_test::calendarFont();
        // Without smoothing every text pixel is the pen's colour.
        font.setStyleStrategy(QFont::NoAntialias);
        calendar->setFont(font);
        calendar->LookAndFeel().setKind(kind);
        calendar->setDate(ymd(2008, 3, 20));
        calendar->move(300, 300);
        calendar->show();
        QImage image(calendar->size(), QImage::Format_RGB32);
        calendar->render(&image);
        return image;
    }

    std::unique_ptr<TcxPopupCalendar> calendar;
};

TEST_F(CalendarColours, TodaysFrameStandsOutOnLightAndDarkPalettes) {
    struct Case {
        const char* name;
        QPalette palette;
    };
    const Case palettes[] = {{"light", lightPalette()}, {"dark", darkPalette()}};
    for (const Case& p : palettes) {
        for (const Look& look : kLooks) {
            SCOPED_TRACE(std::string(p.name) + ", " + look.name);
            const QImage image = render(p.palette, look.kind);
            const TRect today = calendar->layout().cellRect(2, 2); // Wednesday 12 March
            const QColor frame(image.pixel(today.left, today.top));
            const QColor inside(image.pixel(today.left + 1, today.top + 1));
            const QColor base = p.palette.color(QPalette::Active, QPalette::Base);
            EXPECT_EQ(inside, base);
            EXPECT_GE(lookandfeel::contrastRatio(frame, inside), 3.0)
                << frame.name().toStdString() << " on " << inside.name().toStdString();
            // The whole ring has the one colour.
            EXPECT_EQ(QColor(image.pixel(today.right - 1, today.bottom - 1)), frame);
            if (std::string(p.name) == "light")
                EXPECT_EQ(frame, QColor(128, 0, 0)); // maroon, where it can be seen
            else
                EXPECT_EQ(frame.hslHue(), 0); // still a red
        }
    }
}

TEST_F(CalendarColours, EverythingElseFollowsThePalette) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        const QImage light = render(lightPalette(), look.kind);
        const QImage dark = render(darkPalette(), look.kind);
        ASSERT_EQ(light.size(), dark.size());
        // Every role differs between the two palettes, so a pixel of the same
        // colour in both was drawn in a fixed colour.
        QSet<QRgb> fixed;
        for (int y = 0; y < light.height(); ++y)
            for (int x = 0; x < light.width(); ++x)
                if (light.pixel(x, y) == dark.pixel(x, y))
                    fixed << light.pixel(x, y);
        QStringList names;
        for (QRgb c : fixed)
            names << QColor(c).name();
        EXPECT_TRUE(fixed.isEmpty()) << names.join(u' ').toStdString();
    }
}

} // namespace
