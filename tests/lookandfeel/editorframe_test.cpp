// Editor frame and button geometry: the date field of the main window (121 x 21
// with a 17-pixel button), border colours, button layout marks, and the
// ultra-flat button in its states rendered into an image.
#include "lookandfeel/editorframe.h"
#include "lookandfeel/ultraflatpainter.h"
#include "testpalette.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace lookandfeel;
using namespace platform;

namespace {
// Passed as the style's own border colour. Among these cases, only the single style returns it.
constexpr TColor kFrameRed = rgbColor(255, 0, 0);

// Only the palette is pinned; none of these tests reads the Office 11 palette.
class EditorFrameTest : public ::testing::Test {
protected:
    void SetUp() override { pinTestPalette(); }
    void TearDown() override { resetSystemPalette(); }
};

TEST_F(EditorFrameTest, InnerRectByBorderSettings) {
    const TRect b{0, 0, 121, 21};
    // With the fourth argument true, the ultra-flat border takes 2 pixels per side; with it false,
    // 1 pixel.
    EXPECT_EQ(editorInnerRect(b, ebsUltraFlat, cxBordersAll, true, false), (TRect{2, 2, 119, 19}));
    EXPECT_EQ(editorInnerRect(b, ebsUltraFlat, cxBordersAll, false, false), (TRect{1, 1, 120, 20}));
    // A 3D border with only the left and top edges insets those two sides by 2 and leaves right
    // and bottom at the bounds.
    EXPECT_EQ(editorInnerRect(b, ebs3D, {bLeft, bTop}, false, false), (TRect{2, 2, 121, 21}));
    // No border with a shadow: no inset, but 3 pixels come off the right and bottom, so 121 x 21
    // becomes {0, 0, 118, 18}.
    EXPECT_EQ(editorInnerRect(b, ebsNone, cxBordersAll, false, true), (TRect{0, 0, 118, 18}));
}

TEST_F(EditorFrameTest, BorderColour) {
    // Ultra-flat gives shadow by default. A set first or fourth flag gives highlight. The second
    // flag gives highlight only while the third is also set, as the next two cases show.
    EXPECT_EQ(editorBorderColor(ebsUltraFlat, kFrameRed, false, false, true, false), clBtnShadow);
    EXPECT_EQ(editorBorderColor(ebsUltraFlat, kFrameRed, true, false, true, false), clHighlight);
    EXPECT_EQ(editorBorderColor(ebsUltraFlat, kFrameRed, false, true, true, false), clHighlight);
    EXPECT_EQ(editorBorderColor(ebsUltraFlat, kFrameRed, false, true, false, false), clBtnShadow);
    EXPECT_EQ(editorBorderColor(ebsUltraFlat, kFrameRed, false, false, true, true), clHighlight);
    // The single style ignores every flag and returns the colour it was given.
    EXPECT_EQ(editorBorderColor(ebsSingle, kFrameRed, true, true, true, false), kFrameRed);
}

TEST_F(EditorFrameTest, ButtonLayoutAndMarks) {
    const TRect inner{2, 2, 119, 19};
    auto one = layoutEditButtons(inner, {{17, false}});
    ASSERT_EQ(one.size(), 1u);
    // A lone button ends at the inner right edge: 119 - 17 = 102.
    EXPECT_EQ(one[0].bounds, (TRect{102, 2, 119, 19}));
    EXPECT_TRUE(one[0].leftmost && one[0].rightmost);

    // Right-side buttons are stacked inward from the right edge, last entry outermost: [1] is 20
    // wide at 99 to 119 and [0] is 10 wide at 89 to 99. The left-side button starts at the inner
    // left edge.
    auto three = layoutEditButtons(inner, {{10, false}, {20, false}, {15, true}});
    EXPECT_EQ(three[1].bounds, (TRect{99, 2, 119, 19}));
    EXPECT_EQ(three[0].bounds, (TRect{89, 2, 99, 19}));
    EXPECT_EQ(three[2].bounds, (TRect{2, 2, 17, 19}));
    // The marks are set per side. The lone left button carries both, while each right-side button
    // carries only the mark of its own end.
    EXPECT_TRUE(three[1].rightmost && !three[1].leftmost);
    EXPECT_TRUE(three[0].leftmost && !three[0].rightmost);
    EXPECT_TRUE(three[2].leftmost && three[2].rightmost);

    // A button that does not fit is cut to the space left.
    auto cut = layoutEditButtons({0, 0, 30, 10}, {{20, false}, {20, false}});
    EXPECT_EQ(cut[0].bounds, (TRect{0, 0, 10, 10}));
}

TEST_F(EditorFrameTest, DateEditButtonGeometryByState) {
    const TRect inner{2, 2, 119, 19};
    const EditButtonSlot slot = layoutEditButtons(inner, {{17, false}})[0];
    // The fifth argument is transparency and the sixth is whether the editor has a border, as the
    // transparent and bare cases below vary them.
    const auto normal =
        ultraFlatButtonGeometry(slot, inner, ebpsNormal, clWindow, false, true, false);
    // Normal: the fill insets the bounds by 1 and the content by one more across. The ring takes
    // the editor colour passed in, clWindow.
    EXPECT_EQ(normal.fillRect, (TRect{103, 3, 118, 18}));
    EXPECT_EQ(normal.contentRect, (TRect{104, 3, 117, 18}));
    EXPECT_EQ(normal.frameColor, clWindow);
    EXPECT_EQ(normal.fillColor, clBtnFace);
    // The arrow rectangle spans the whole button across and the content rows down.
    EXPECT_EQ(dropDownArrowRect(slot.bounds, normal.contentRect), (TRect{102, 3, 119, 18}));

    const auto transparent =
        ultraFlatButtonGeometry(slot, inner, ebpsNormal, clWindow, true, true, false);
    // Transparent: no ring colour (clDefault), and the fill takes the editor colour.
    EXPECT_EQ(transparent.frameColor, clDefault);
    EXPECT_EQ(transparent.fillColor, clWindow);

    const auto hot = ultraFlatButtonGeometry(slot, inner, ebpsHot, clWindow, false, true, false);
    EXPECT_EQ(hot.fillColor, TcxUltraFlatLookAndFeelPainter::hotBlend());
    EXPECT_EQ(hot.frameColor, clDefault);
    // Hot: a one-pixel separator on the left, no right line, and a fill that runs to the rest of
    // the bounds. The content rectangle does not move.
    EXPECT_EQ(hot.leftLine, (TRect{102, 2, 103, 19}));
    EXPECT_TRUE(hot.rightLine.isEmpty());
    EXPECT_EQ(hot.fillRect, (TRect{103, 2, 119, 19}));
    EXPECT_EQ(hot.contentRect, (TRect{104, 3, 117, 18}));
    // The arrow keeps its place when pressed.
    const auto pressed =
        ultraFlatButtonGeometry(slot, inner, ebpsPressed, clWindow, false, true, false);
    EXPECT_EQ(pressed.fillColor, TcxUltraFlatLookAndFeelPainter::pressedBlend());
    EXPECT_EQ(dropDownArrowRect(slot.bounds, pressed.contentRect),
              dropDownArrowRect(slot.bounds, normal.contentRect));
    // Without an editor border a hot button gets a full highlight frame.
    const auto bare = ultraFlatButtonGeometry(slot, inner, ebpsHot, clWindow, false, false, false);
    // With no editor border, the hot button has no edge to lean on, so it gets a full highlight
    // ring and its fill goes back to the 1-pixel inset.
    EXPECT_EQ(bare.frameColor, clHighlight);
    EXPECT_EQ(bare.fillRect, (TRect{103, 3, 118, 18}));
}

TEST_F(EditorFrameTest, DateEditButtonRendered) {
    const TRect inner{2, 2, 119, 19};
    const EditButtonSlot slot = layoutEditButtons(inner, {{17, false}})[0];
    // Paints only the button, enabled unless the state is disabled, into an image pre-filled with
    // an unpainted-marker colour.
    const auto draw = [&](TcxEditButtonPaintState state) {
        QImage img(121, 21, QImage::Format_RGB32);
        img.fill(QColor(255, 0, 255));
        QPainter p(&img);
        paintUltraFlatDropDownButton(
            p, ultraFlatButtonGeometry(slot, inner, state, clWindow, false, true, false),
            slot.bounds, state != ebpsDisabled);
        return img;
    };
    const QImage normal = draw(ebpsNormal);
    EXPECT_EQ(normal.pixelColor(102, 10), colorToRgb(clWindow)); // ring
    EXPECT_EQ(normal.pixelColor(103, 3), colorToRgb(clBtnFace));
    // The 7 x 4 arrow on rows 9 to 12, centred on column 110.
    const int widths[] = {7, 5, 3, 1};
    // Half the row width, rounded down, gives the reach from column 110, so row 9 covers 107 to
    // 113 and row 12 only 110. The scan margins catch stray pixels.
    for (int y = 8; y <= 13; ++y)
        for (int x = 105; x <= 115; ++x) {
            const bool in = y >= 9 && y <= 12 && std::abs(x - 110) <= widths[y - 9] / 2;
            EXPECT_EQ(normal.pixelColor(x, y), colorToRgb(in ? clBtnText : clBtnFace))
                << x << "," << y;
        }
    const QImage pressed = draw(ebpsPressed);
    // Pressed: a highlight separator, a pressed-blend fill up to the corner (118, 2), and an arrow
    // ending on row 12.
    EXPECT_EQ(pressed.pixelColor(102, 10), colorToRgb(clHighlight)); // separator
    EXPECT_EQ(pressed.pixelColor(118, 2),
              colorToRgb(TcxUltraFlatLookAndFeelPainter::pressedBlend()));
    EXPECT_EQ(pressed.pixelColor(110, 12), colorToRgb(clBtnText));
    EXPECT_EQ(pressed.pixelColor(110, 13),
              colorToRgb(TcxUltraFlatLookAndFeelPainter::pressedBlend()));
    // Disabled: the shadow arrow lies over the highlight one, which shows one
    // pixel right and down.
    const QImage disabled = draw(ebpsDisabled);
    // The highlight copy is shifted by (1, 1). Its row 9 (107 to 113) lands on row 10 as 108 to
    // 114, so (114, 10) shows past the shadow arrow's row 10 (108 to 112).
    EXPECT_EQ(disabled.pixelColor(110, 12), colorToRgb(clBtnShadow));
    EXPECT_EQ(disabled.pixelColor(111, 13), colorToRgb(clBtnHighlight));
    EXPECT_EQ(disabled.pixelColor(114, 10), colorToRgb(clBtnHighlight));
}

} // namespace
