// Painter answers per look (flat, standard, ultra-flat, Office 11, themed),
// the shared arrow, shadow and clock rules, and button frames rendered into
// small images.
#include "lookandfeel/flatpainter.h"
#include "lookandfeel/office11painter.h"
#include "lookandfeel/office11palette.h"
#include "lookandfeel/standardpainter.h"
#include "lookandfeel/ultraflatpainter.h"
#include "lookandfeel/visualthemes.h"
#include "lookandfeel/winxppainter.h"
#include "testpalette.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace lookandfeel;
using namespace platform;

namespace {

// Any pixel still this colour after drawing was left untouched by the painter, so tests can see
// exactly where painting stopped.
const QColor kBackdrop(255, 0, 255);

// Renders into a fresh image filled with a colour no painter uses.
QImage render(int w, int h, const std::function<void(QPainter&)>& draw) {
    // RGB32 stores no alpha, so every pixel read back compares as an opaque colour against the
    // expected QColor values.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kBackdrop);
    QPainter p(&img);
    draw(p);
    // Painting is ended before the image is returned, so it is no longer an active paint device
    // when the caller reads its pixels.
    p.end();
    return img;
}

// Shorthand used by every pixel check below.
QColor px(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}
// Each test sees the pinned test palette. The Office 11 palette is recomputed after every system
// palette change so its colours match the palette in effect. TearDown also clears the visual theme
// settings, which one test turns on.
class PaintersTest : public ::testing::Test {
protected:
    void SetUp() override {
        pinTestPalette();
        recomputeOffice11Palette();
    }
    void TearDown() override {
        resetSystemPalette();
        recomputeOffice11Palette();
        setVisualThemesForTesting({});
    }
};

// Worked example: a 17 x 15 rectangle pointing down puts the tip at (8, 9) and the base on row 6
// from x 5 to x 11. Up and down flip the rows; left and right use columns.
TEST(ArrowPoints, SitInTheMiddleOfTheirRectangleForEachDirection) {
    using P = TcxArrowPoints;
    // One arrow case: the input rectangle, whether the arrow is squared to the shorter side, the
    // direction, and the three points expected in order.
    const struct {
        TRect rect;
        bool proportional;
        TcxArrowPointing pointing;
        P points;
    } cases[] = {
        {{0, 0, 17, 15}, true, apDown, P{QPoint(11, 6), QPoint(8, 9), QPoint(5, 6)}},
        {{0, 0, 17, 15}, true, apUp, P{QPoint(5, 9), QPoint(8, 6), QPoint(11, 9)}},
        {{0, 0, 16, 16}, false, apLeft, P{QPoint(9, 11), QPoint(6, 8), QPoint(9, 5)}},
        {{0, 0, 16, 16}, false, apRight, P{QPoint(6, 5), QPoint(9, 8), QPoint(6, 11)}},
        // Taller than wide: proportional squares it vertically.
        {{0, 0, 15, 17}, true, apDown, P{QPoint(10, 7), QPoint(7, 10), QPoint(4, 7)}},
        // The arrow rectangle of the main window's date field.
        {{102, 3, 119, 18}, true, apDown, P{QPoint(113, 9), QPoint(110, 12), QPoint(107, 9)}},
    };
    // The direction is streamed on failure, so a broken case can be identified.
    for (const auto& c : cases)
        EXPECT_EQ(TcxCustomLookAndFeelPainter::ArrowPoints(c.rect, 0, c.proportional, c.pointing),
                  c.points)
            << c.pointing;
    // A given size overrides the computed one.
    EXPECT_EQ(TcxCustomLookAndFeelPainter::ArrowPoints({0, 0, 16, 16}, 2, false, apUp),
              (P{QPoint(6, 8), QPoint(7, 7), QPoint(8, 8)}));
}

// A 17 x 15 down arrow must cover rows 6 to 9 only, with no outline and no anti-aliased edge.
// Every pixel outside those rows stays backdrop.
TEST_F(PaintersTest, ArrowIsAFilledTriangleOfWholeRows) {
    const QImage img = render(17, 15, [](QPainter& p) {
        TcxStandardLookAndFeelPainter::instance()->PaintArrow(p, {0, 0, 17, 15}, clBtnText, apDown);
    });
    // Row widths from the base (row 6) to the tip (row 9), each centred on column 8.
    const int widths[] = {7, 5, 3, 1};
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 17; ++x) {
            // Example: on row 7 the width is 5, so |x - 8| <= 2 and columns 6 to 10 are filled.
            const bool inside = y >= 6 && y <= 9 && std::abs(x - 8) <= widths[y - 6] / 2;
            EXPECT_EQ(px(img, x, y), inside ? colorToRgb(clBtnText) : kBackdrop) << x << "," << y;
        }
    }
}

// Hot and pressed fills are blends of face, highlight and window colours taken from the live
// system palette, so each case pins a palette before asking.
TEST_F(PaintersTest, UltraFlatBlendsFollowTheSystemColours) {
    // Only the active Button, Highlight and Base roles are overridden on top of the test palette
    // before it is pinned.
    const auto pin = [](QColor face, QColor highlight, QColor window) {
        QPalette p = testPalette();
        p.setColor(QPalette::Active, QPalette::Button, face);
        p.setColor(QPalette::Active, QPalette::Highlight, highlight);
        p.setColor(QPalette::Active, QPalette::Base, window);
        pinSystemPalette(p);
    };
    const QColor white(255, 255, 255);
    const struct {
        QColor face, highlight, window;
        TColor hot, pressed;
    } cases[] = {
        {{212, 208, 200}, {10, 36, 106}, white, rgbColor(183, 191, 212), rgbColor(136, 147, 177)},
        {{236, 233, 216}, {49, 106, 197}, white, rgbColor(194, 211, 239), rgbColor(157, 182, 219)},
        // A black or white face gives the highlight colour itself.
        {{0, 0, 0}, {49, 106, 197}, white, rgbColor(49, 106, 197), rgbColor(49, 106, 197)},
        {white, {49, 106, 197}, white, rgbColor(49, 106, 197), rgbColor(49, 106, 197)},
        // Negative sums clamp to 0, sums above 255 to 255.
        {{100, 100, 100}, {0, 0, 0}, {0, 0, 0}, rgbColor(0, 0, 0), rgbColor(14, 14, 14)},
        {{1, 1, 1}, white, white, rgbColor(255, 255, 255), rgbColor(214, 214, 214)},
    };
    const auto* painter = TcxUltraFlatLookAndFeelPainter::instance();
    for (const auto& c : cases) {
        pin(c.face, c.highlight, c.window);
        EXPECT_EQ(painter->ButtonFillColor(cxbsHot), c.hot) << c.face.name().toStdString();
        EXPECT_EQ(painter->ButtonFillColor(cxbsPressed), c.pressed) << c.face.name().toStdString();
        // The normal state ignores the pinned colours in every case and returns clBtnFace.
        EXPECT_EQ(painter->ButtonFillColor(cxbsNormal), clBtnFace);
    }
}

// Per-painter numbers: style code, frame width in the default state versus all other states,
// caption shift when pressed, and whether hot tracking is on. Default frame colour and header text
// colour are the same for all six painters.
TEST_F(PaintersTest, MetricsPerPainter) {
    const struct {
        TcxLookAndFeelPainterClass painter;
        int styleCode, frameDefault, frameOther, contentShift;
        bool hotTracks;
    } cases[] = {
        {TcxCustomLookAndFeelPainter::instance(), 1, 0, 0, 0, false},
        {TcxStandardLookAndFeelPainter::instance(), 1, 3, 2, 1, false},
        {TcxFlatLookAndFeelPainter::instance(), 0, 2, 1, 1, false},
        {TcxUltraFlatLookAndFeelPainter::instance(), 2, 2, 1, 0, true},
        {TcxOffice11LookAndFeelPainter::instance(), 4, 2, 1, 0, true},
        {TcxWinXPLookAndFeelPainter::instance(), 3, 2, 2, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.painter->StyleCode(), c.styleCode);
        EXPECT_EQ(c.painter->ButtonFrameWidth(cxbsDefault), c.frameDefault) << c.styleCode;
        for (auto s : {cxbsNormal, cxbsHot, cxbsPressed, cxbsDisabled})
            EXPECT_EQ(c.painter->ButtonFrameWidth(s), c.frameOther) << c.styleCode;
        EXPECT_EQ(c.painter->ButtonContentShift(), c.contentShift) << c.styleCode;
        EXPECT_EQ(c.painter->ButtonHotTracks(), c.hotTracks) << c.styleCode;
        EXPECT_EQ(c.painter->DefaultFrameColor(), clDefault);
        EXPECT_EQ(c.painter->HeaderTextColor(), clBtnText);
    }
    const auto* base = TcxCustomLookAndFeelPainter::instance();
    const auto* ultra = TcxUltraFlatLookAndFeelPainter::instance();
    // The base painter insets the focus frame by 4 on each side. The ultra-flat painter insets by
    // 3.
    EXPECT_EQ(base->ButtonFocusFrame({0, 0, 20, 20}), (TRect{4, 4, 16, 16}));
    EXPECT_EQ(ultra->ButtonFocusFrame({0, 0, 20, 20}), (TRect{3, 3, 17, 17}));
    // Insetting a 6-wide rectangle by 3 leaves no width (6 - 2 * 3 = 0), so the rectangle comes
    // back whole.
    EXPECT_EQ(ultra->ButtonFocusFrame({0, 0, 6, 20}), (TRect{0, 0, 6, 20}));
}

// Caption and fill colours per state. A colour passed in wins for some states and is overridden
// for others.
TEST_F(PaintersTest, ColoursPerPainter) {
    const auto* base = TcxCustomLookAndFeelPainter::instance();
    const auto* ultra = TcxUltraFlatLookAndFeelPainter::instance();
    const auto* office = TcxOffice11LookAndFeelPainter::instance();
    const TcxOffice11Palette& pal = office11Palette();
    // clDefault resolves to clBtnText. For hot, a given colour is returned as is, but disabled
    // always gives clBtnShadow.
    EXPECT_EQ(base->ButtonCaptionColor(cxbsNormal, clDefault), clBtnText);
    EXPECT_EQ(base->ButtonCaptionColor(cxbsHot, clWindow), clWindow);
    EXPECT_EQ(base->ButtonCaptionColor(cxbsDisabled, clWindow), clBtnShadow);
    // Pressed ultra-flat captions use clHighlightText even when a colour is passed.
    EXPECT_EQ(ultra->ButtonCaptionColor(cxbsPressed, clWindow), clHighlightText);
    EXPECT_EQ(ultra->ButtonCaptionColor(cxbsNormal, clWindow), clWindow);
    EXPECT_EQ(ultra->SelectionFillColor(), clHighlight);
    EXPECT_EQ(ultra->SelectionTextColor(), clHighlightText);
    EXPECT_EQ(ultra->HeaderFillColor(), clBtnFace);

    EXPECT_EQ(office->HeaderFillColor(), pal.headerColor);
    EXPECT_EQ(office->SelectionFillColor(), pal.selectionColor);
    EXPECT_EQ(office->SelectionTextColor(), clWindowText);
    EXPECT_EQ(office->ButtonFillColor(cxbsNormal), pal.buttonNormalColor);
    EXPECT_EQ(office->ButtonFillColor(cxbsDefault), pal.buttonNormalColor);
    EXPECT_EQ(office->ButtonFillColor(cxbsHot), pal.buttonHotColor);
    EXPECT_EQ(office->ButtonFillColor(cxbsPressed), pal.buttonPressedColor);
    EXPECT_EQ(office->ButtonFillColor(cxbsDisabled), clBtnFace);
    EXPECT_EQ(office->ButtonCaptionColor(cxbsPressed, clDefault), clHighlightText);
    EXPECT_EQ(office->ButtonCaptionColor(cxbsNormal, clWindow), pal.captionColor);
    EXPECT_EQ(office->ButtonCaptionColor(cxbsDisabled, clDefault), pal.disabledCaptionColor);
    // With the standard colour scheme theme on, the Office 11 pressed caption falls back to the
    // palette caption colour instead of clHighlightText.
    setVisualThemesForTesting({.standardColorScheme = true});
    EXPECT_EQ(office->ButtonCaptionColor(cxbsPressed, clDefault), pal.captionColor);
}

// Rings of a 12 x 10 button frame, outermost first: the colour of the top-left
// pixel and of the bottom-right pixel of each ring, then what lies inside.
struct FrameCase {
    TcxLookAndFeelPainterClass painter;
    TcxButtonState state;
    // One pair per ring, outermost first. The number of pairs is the number of rings the frame
    // must draw.
    std::vector<std::pair<TColor, TColor>> rings;
};

// Each frame is drawn into a 12 x 10 image with no fill, then checked ring by ring from the
// outside in.
TEST_F(PaintersTest, ButtonFramesPerPainterAndState) {
    const TColor hl = clHighlight;
    const TcxOffice11Palette& pal = office11Palette();
    const auto* std_ = TcxStandardLookAndFeelPainter::instance();
    const auto* flat = TcxFlatLookAndFeelPainter::instance();
    const auto* ultra = TcxUltraFlatLookAndFeelPainter::instance();
    const auto* office = TcxOffice11LookAndFeelPainter::instance();
    const FrameCase cases[] = {
        {std_,
         cxbsDefault,
         {{clBlack, clBlack}, {clBtnHighlight, cl3DDkShadow}, {cl3DLight, clBtnShadow}}},
        {std_, cxbsPressed, {{clBlack, clBlack}, {clBtnShadow, clBtnShadow}}},
        {std_, cxbsNormal, {{clBtnHighlight, cl3DDkShadow}, {cl3DLight, clBtnShadow}}},
        {flat, cxbsDefault, {{clBlack, clBlack}, {clBtnHighlight, clBtnShadow}}},
        {flat, cxbsPressed, {{clBtnShadow, clBtnHighlight}}},
        {flat, cxbsHot, {{clBtnHighlight, clBtnShadow}}},
        {ultra, cxbsDefault, {{clWindowFrame, clWindowFrame}, {clWindowFrame, clWindowFrame}}},
        {ultra, cxbsPressed, {{hl, hl}}},
        {ultra, cxbsHot, {{hl, hl}}},
        {ultra, cxbsNormal, {{clBtnText, clBtnText}}},
        {ultra, cxbsDisabled, {{clBtnShadow, clBtnShadow}}},
        {office, cxbsDefault, {{clWindowFrame, clWindowFrame}, {clWindowFrame, clWindowFrame}}},
        {office, cxbsPressed, {{pal.borderColor, pal.borderColor}}},
        {office, cxbsHot, {{pal.borderColor, pal.borderColor}}},
        {office, cxbsNormal, {{clBtnText, clBtnText}}},
        {office, cxbsDisabled, {{pal.disabledBorderColor, pal.disabledBorderColor}}},
    };
    for (const auto& c : cases) {
        const QImage img = render(12, 10, [&](QPainter& p) {
            c.painter->PaintButtonFrame(p, {0, 0, 12, 10}, c.state);
        });
        // The ring index doubles as its inset from every edge.
        int i = 0;
        for (const auto& [topLeft, bottomRight] : c.rings) {
            const std::string where = std::to_string(c.painter->StyleCode()) + "/" +
                                      std::to_string(c.state) + " ring " + std::to_string(i);
            // Top-left corner of the ring and the middle of its left column.
            EXPECT_EQ(px(img, i, i), colorToRgb(topLeft)) << where;
            EXPECT_EQ(px(img, i, 5), colorToRgb(topLeft)) << where;
            EXPECT_EQ(px(img, 11 - i, 9 - i), colorToRgb(bottomRight)) << where;
            // The top-right and bottom-left corners take the bottom-right colour, so the right
            // column and bottom row are drawn over the top row and left column.
            EXPECT_EQ(px(img, 11 - i, i), colorToRgb(bottomRight)) << where; // right column owns it
            EXPECT_EQ(px(img, i, 9 - i), colorToRgb(bottomRight)) << where;  // bottom row owns it
            ++i;
        }
        // One pixel inside the last ring must still be backdrop, which shows PaintButtonFrame
        // draws rings only and no fill.
        EXPECT_EQ(px(img, i, i), kBackdrop) << c.painter->StyleCode() << "/" << c.state;
        // Rings drawn never exceed the frame width the painter reports. Example: standard default
        // draws 3 rings with a width of 3, and standard pressed draws 2 with a width of 2.
        EXPECT_LE(i, c.painter->ButtonFrameWidth(c.state));
    }
}

// PaintButton draws the frame, then fills from the inset given by the frame width for the state.
TEST_F(PaintersTest, PaintButtonFillsInsideTheFrameWidth) {
    const auto* ultra = TcxUltraFlatLookAndFeelPainter::instance();
    // Default state: two frames, fill from the third pixel.
    QImage img = render(12, 10, [&](QPainter& p) {
        ultra->PaintButton(p, {0, 0, 12, 10}, cxbsDefault, clDefault, clDefault, true);
        // The pen left behind is the caption colour. It is checked inside the callback because the
        // painter no longer exists once render returns.
        EXPECT_EQ(p.pen().color(), colorToRgb(clBtnText));
    });
    EXPECT_EQ(px(img, 1, 1), colorToRgb(clWindowFrame));
    // Default has a frame width of 2, so the fill starts at (2, 2) and ends at (9, 7), which is 12
    // - 3 and 10 - 3.
    EXPECT_EQ(px(img, 2, 2), colorToRgb(clBtnFace));
    EXPECT_EQ(px(img, 9, 7), colorToRgb(clBtnFace));
    // Hot: one frame, blend H inside; a fill colour given wins.
    img = render(12, 10, [&](QPainter& p) {
        ultra->PaintButton(p, {0, 0, 12, 10}, cxbsHot, clDefault, clDefault, true);
    });
    EXPECT_EQ(px(img, 0, 0), colorToRgb(clHighlight));
    // Hot has a frame width of 1, so the hot blend starts at (1, 1).
    EXPECT_EQ(px(img, 1, 1), colorToRgb(TcxUltraFlatLookAndFeelPainter::hotBlend()));
    img = render(12, 10, [&](QPainter& p) {
        ultra->PaintButton(p, {0, 0, 12, 10}, cxbsPressed, clWindow, clDefault, false);
        EXPECT_EQ(p.pen().color(), colorToRgb(clHighlightText));
    });
    // With clWindow passed as the fill colour for the pressed state, that colour, not the
    // highlight frame, ends up at (0, 0).
    EXPECT_EQ(px(img, 0, 0), colorToRgb(clWindow));
}

// The shadow of rect (2, 2)–(12, 12) lies past its right and bottom edges, starting 3 pixels in
// from the opposite corners and reaching column 14 and row 14.
TEST_F(PaintersTest, ContainerShadowLiesOutsideAndIsClippedOut) {
    const QImage img = render(20, 20, [](QPainter& p) {
        TcxCustomLookAndFeelPainter::PaintContainerShadow(p, {2, 2, 12, 12});
        // The white fill over the whole image only leaves the shadow intact if
        // PaintContainerShadow leaves the shadow area clipped out of the painter.
        p.fillRect(QRect(0, 0, 20, 20), Qt::white); // must leave the shadow alone
    });
    const QColor shadow = colorToRgb(clBtnShadow);
    EXPECT_EQ(px(img, 5, 12), shadow); // bottom strip starts at L + 3
    EXPECT_EQ(px(img, 4, 12), Qt::white);
    EXPECT_EQ(px(img, 11, 14), shadow);
    EXPECT_EQ(px(img, 12, 5), shadow); // right strip starts at T + 3
    EXPECT_EQ(px(img, 12, 4), Qt::white);
    EXPECT_EQ(px(img, 14, 14), shadow); // corner
    EXPECT_EQ(px(img, 15, 14), Qt::white);
    EXPECT_EQ(px(img, 11, 11), Qt::white); // inside untouched by the shadow
}

// The time is a fraction of a day: 0.5 is noon and 0.125 is 03:00. The second hand is red and
// drawn over the teal hour and minute hands.
TEST_F(PaintersTest, ClockHandsAndDots) {
    const QColor teal(0, 128, 128);
    const auto clock = [](double time) {
        return render(61, 61, [time](QPainter& p) {
            TcxCustomLookAndFeelPainter::instance()->PaintClock(p, {0, 0, 61, 61}, clWindow, time);
        });
    };
    // Thirty seconds as a fraction of a day, enough to turn the second hand from up to down.
    const double halfMinute = 30.0 / 86400;
    const QColor red(255, 0, 0);
    // Centre (30, 30), radii 28.5. At noon every hand points up.
    QImage noon = clock(0.5);
    // At noon all hands point up, so (30, 8) shows the red second hand on top, and nothing lies
    // below or to the right of the centre.
    EXPECT_EQ(px(noon, 30, 8), red);
    EXPECT_EQ(px(noon, 30, 45), colorToRgb(clWindow));
    EXPECT_EQ(px(noon, 45, 30), colorToRgb(clWindow));
    // Half a minute later the second hand points down, uncovering the minute
    // hand (0.85 of the radius) that still points up.
    noon = clock(0.5 + halfMinute);
    // Row 12 is within 0.85 of the radius above the centre, so the minute hand is visible there
    // once the second hand has moved away.
    EXPECT_EQ(px(noon, 30, 12), teal);
    EXPECT_EQ(px(noon, 30, 45), red);
    // Dots: the 3 o'clock dot at (58, 30) (58.5 rounds to even): teal centre,
    // aqua left column, button-text bottom row.
    EXPECT_EQ(px(noon, 58, 30), teal);
    EXPECT_EQ(px(noon, 57, 30), QColor(0, 255, 255));
    EXPECT_EQ(px(noon, 59, 31), colorToRgb(clBtnText));
    // 30 - 28.5 = 1.5 rounds to 2, giving the 12 o'clock dot row.
    EXPECT_EQ(px(noon, 30, 2), teal); // 12 o'clock dot
    // A non-hour position has no dot.
    EXPECT_EQ(px(noon, 33, 2), colorToRgb(clWindow));

    // At 03:00:30 the hour hand points right while the minute hand has barely left 12. Left of the
    // centre stays empty.
    QImage three = clock(0.125 + halfMinute); // 03:00:30
    EXPECT_EQ(px(three, 45, 30), teal);       // hour hand points right
    EXPECT_EQ(px(three, 30, 12), teal);       // minute hand still up
    EXPECT_EQ(px(three, 15, 30), colorToRgb(clWindow));
}

} // namespace
