// Push button painting through its painter: the painter swap for the Office
// 11 look, the state from the draw flags, colour fallbacks, the draw-params
// event, and rendered frames, fills, captions and the focus rectangle with
// the classic test palette pinned.
#include "lookandfeel/office11painter.h"
#include "lookandfeel/pushbuttonpaint.h"
#include "lookandfeel/standardpainter.h"
#include "lookandfeel/ultraflatpainter.h"
#include "lookandfeel/visualthemes.h"
#include "lookandfeel/winxppainter.h"
#include "testpalette.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace lookandfeel;
using namespace platform;

namespace {
// Pixels still this colour were not painted by paintPushButton.
const QColor kPushUntouched(255, 0, 255);
// Fixed colours that differ from every pinned palette colour, so pixels and colour pairs can be
// traced to a setting.
constexpr TColor kPushRed = rgbColor(255, 0, 0);
constexpr TColor kGreen = rgbColor(0, 255, 0);
constexpr TColor kBlue = rgbColor(0, 0, 255);

// Only the palette is pinned here. The themes are reset in TearDown because some tests turn them
// on.
class PushButtonPaintTest : public ::testing::Test {
protected:
    void SetUp() override { pinTestPalette(); }
    void TearDown() override {
        resetSystemPalette();
        setVisualThemesForTesting({});
    }

    // The 60 x 20 rectangle matches the image made by render. The caption is drawn in
    // clWindowText, so its pixels can be found by that colour alone.
    static PushButtonPaintInfo button(TcxLookAndFeelPainterClass painter, QString caption = {}) {
        PushButtonPaintInfo info;
        info.rect = {0, 0, 60, 20};
        info.lookPainter = painter;
        info.caption = std::move(caption);
        info.font.font.setPixelSize(12);
        // Whole pixels only, so caption colours can be compared exactly.
        info.font.font.setStyleStrategy(QFont::NoAntialias);
        info.font.Color = clWindowText;
        return info;
    }
    // The image is the same size as the button rectangle, so pixel (0, 0) is the button's outer
    // corner.
    static QImage render(const PushButtonPaintInfo& info) {
        QImage img(60, 20, QImage::Format_RGB32);
        img.fill(kPushUntouched);
        QPainter p(&img);
        paintPushButton(p, info);
        return img;
    }
    // The bounding box of the pixels in the colour.
    static QRect pixelsOf(const QImage& img, const QColor& c, QRect area = {}) {
        if (area.isNull())
            area = img.rect();
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (img.pixelColor(x, y) == c)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

// pushButtonPainter never hands out the Office 11 painter. It gives the standard painter, or the
// themed painter when themes are set as here. Other painters map to themselves.
TEST_F(PushButtonPaintTest, Office11LookGivesWayToThemedOrStandard) {
    const auto* office11 = TcxOffice11LookAndFeelPainter::instance();
    EXPECT_EQ(pushButtonPainter(office11), TcxStandardLookAndFeelPainter::instance());
    setVisualThemesForTesting({true, true, false});
    EXPECT_EQ(pushButtonPainter(office11), TcxWinXPLookAndFeelPainter::instance());
    EXPECT_EQ(pushButtonPainter(TcxUltraFlatLookAndFeelPainter::instance()),
              TcxUltraFlatLookAndFeelPainter::instance());

    // Drawn: the standard painter's raised frame, not the Office 11 outline.
    setVisualThemesForTesting({});
    // Drawn, the Office 11 look shows the standard raised frame: highlight on the left, dark
    // shadow on the right, face inside.
    const QImage img = render(button(office11));
    EXPECT_EQ(img.pixelColor(0, 5), colorToRgb(clBtnHighlight));
    EXPECT_EQ(img.pixelColor(59, 5), colorToRgb(cl3DDkShadow));
    EXPECT_EQ(img.pixelColor(2, 5), colorToRgb(clBtnFace));
}

// The cases fix the precedence: disabled beats selected, selected beats hot, and hot beats focused
// on hot-tracking painters. Focused or an active default gives the default state; isDefault does
// so only at design time.
TEST_F(PushButtonPaintTest, StateFromTheDrawFlags) {
    const auto* ultra = TcxUltraFlatLookAndFeelPainter::instance();
    const auto* standard = TcxStandardLookAndFeelPainter::instance();
    struct Case {
        const char* name;
        PushButtonDrawFlags flags;
        TcxLookAndFeelPainterClass painter;
        TcxButtonState state;
    };
    // Default flags, used as the plain enabled case.
    PushButtonDrawFlags f;
    // Builds flags from the defaults with one change applied, so each case states only what
    // differs.
    const auto with = [](auto change) {
        PushButtonDrawFlags x;
        change(x);
        return x;
    };
    // Example: "speed button down" needs both the group index and down. "plain button down" has
    // down and mouseHeld but no group index, and stays normal under the standard painter.
    const Case cases[] = {
        {"plain", f, ultra, cxbsNormal},
        {"disabled wins", with([](auto& x) { x.enabled = false, x.itemSelected = true; }), ultra,
         cxbsDisabled},
        {"selected", with([](auto& x) { x.itemSelected = true, x.mouseOver = true; }), ultra,
         cxbsPressed},
        {"hot", with([](auto& x) { x.mouseOver = true, x.itemFocused = true; }), ultra, cxbsHot},
        {"no hot tracking", with([](auto& x) { x.mouseOver = true; }), standard, cxbsNormal},
        {"focused", with([](auto& x) { x.itemFocused = true; }), ultra, cxbsDefault},
        {"default at design time", with([](auto& x) { x.isDefault = true, x.designTime = true; }),
         ultra, cxbsDefault},
        {"default at run time", with([](auto& x) { x.isDefault = true; }), ultra, cxbsNormal},
        {"active default", with([](auto& x) { x.activeDefault = true; }), ultra, cxbsDefault},
        {"focus-less never default",
         with([](auto& x) { x.canFocus = false, x.itemFocused = true; }), standard, cxbsNormal},
        {"speed button down", with([](auto& x) { x.hasGroupIndex = true, x.down = true; }),
         standard, cxbsPressed},
        {"speed button held",
         with([](auto& x) { x.canFocus = false, x.mouseOver = true, x.mouseHeld = true; }), ultra,
         cxbsPressed},
        {"plain button down", with([](auto& x) { x.down = true, x.mouseHeld = true; }), standard,
         cxbsNormal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pushButtonState(c.flags, c.painter), c.state) << c.name;
}

// pushButtonColors returns (fill, text). An unset slot gives clDefault. Pressed uses the default
// pair; disabled uses the normal fill with the default text.
TEST_F(PushButtonPaintTest, ColourFallbacks) {
    PushButtonColors c;
    EXPECT_EQ(pushButtonColors(c, cxbsHot), std::make_pair(clDefault, clDefault));
    c[cxbcDefault] = kPushRed;
    c[cxbcDefaultText] = kGreen;
    EXPECT_EQ(pushButtonColors(c, cxbsPressed), std::make_pair(kPushRed, kGreen));
    c[cxbcNormal] = kBlue;
    EXPECT_EQ(pushButtonColors(c, cxbsDisabled), std::make_pair(kBlue, kGreen));
    EXPECT_EQ(pushButtonColors(c, cxbsDefault), std::make_pair(kPushRed, kGreen));
    c[cxbcHot] = kGreen;
    c[cxbcHotText] = kPushRed;
    EXPECT_EQ(pushButtonColors(c, cxbsHot), std::make_pair(kGreen, kPushRed));
    // Normal text is unset, so the normal state pairs the blue normal fill with the green default
    // text.
    EXPECT_EQ(pushButtonColors(c, cxbsNormal), std::make_pair(kBlue, kGreen));
}

// Caption buttons under the ultra-flat painter, state by state, with the caption position from the
// normal state as the reference.
TEST_F(PushButtonPaintTest, CalendarButtonsUnderTheUltraFlatPainter) {
    const auto* ultra = TcxUltraFlatLookAndFeelPainter::instance();
    auto info = button(ultra, "Today");

    QImage img = render(info);
    // Normal: a one-pixel clBtnText frame with face fill inside it.
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clBtnText));
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(clBtnFace));
    EXPECT_FALSE(pixelsOf(img, colorToRgb(clWindowText)).isEmpty());
    const QRect normalCaption = pixelsOf(img, colorToRgb(clWindowText));
    EXPECT_TRUE(QRect(2, 2, 56, 16).contains(normalCaption));

    // Focused: a double clWindowFrame frame and the dotted focus rectangle
    // inset by 3, while the caption stays where it was.
    info.flags.itemFocused = true;
    EXPECT_EQ(pixelsOf(render(info), colorToRgb(clWindowText)), normalCaption);
    info.focused = true;
    img = render(info);
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clWindowFrame));
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(clWindowFrame));
    EXPECT_EQ(img.pixelColor(2, 2), colorToRgb(clBtnFace));
    // The focus rectangle inverts the face (212, 208, 200). It is dotted, so it alternates on row
    // 3 from (3, 3) and ends at (56, 16), 3 in from the bottom-right corner (59, 19).
    const QColor inverted(255 - 212, 255 - 208, 255 - 200);
    EXPECT_EQ(img.pixelColor(3, 3), inverted);
    EXPECT_EQ(img.pixelColor(4, 3), colorToRgb(clBtnFace));
    EXPECT_EQ(img.pixelColor(5, 3), inverted);
    EXPECT_EQ(img.pixelColor(56, 16), inverted);
    // No focus rectangle while the drop-down menu is shown.
    info.dropDownMenuShown = true;
    EXPECT_EQ(render(info).pixelColor(3, 3), colorToRgb(clBtnFace));
    // Flags are reset so the hot case starts from the normal state.
    info.dropDownMenuShown = false;
    info.focused = false;
    info.flags.itemFocused = false;

    info.flags.mouseOver = true;
    img = render(info);
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clHighlight));
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(TcxUltraFlatLookAndFeelPainter::hotBlend()));

    info.flags.itemSelected = true;
    img = render(info);
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clHighlight));
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(TcxUltraFlatLookAndFeelPainter::pressedBlend()));
    // The ultra-flat content shift is 0, so the pressed caption, now clHighlightText, stays in
    // place.
    EXPECT_EQ(pixelsOf(img, colorToRgb(clHighlightText)), normalCaption);

    info.flags = {};
    info.flags.enabled = false;
    img = render(info);
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clBtnShadow));
    // Embossed: the shadow caption over a highlight copy one pixel right and down.
    EXPECT_EQ(pixelsOf(img, colorToRgb(clBtnShadow), QRect(1, 1, 58, 18)), normalCaption);
    EXPECT_EQ(pixelsOf(img, colorToRgb(clBtnHighlight)).bottomRight(),
              normalCaption.bottomRight() + QPoint(1, 1));
}

// The standard painter shifts content by 1 when pressed, and the caption moves by exactly (1, 1).
TEST_F(PushButtonPaintTest, PressedCaptionShiftsByTheContentShift) {
    auto info = button(TcxStandardLookAndFeelPainter::instance(), "Clear");
    const QRect normal = pixelsOf(render(info), colorToRgb(clWindowText));
    ASSERT_FALSE(normal.isEmpty());
    info.flags.itemSelected = true;
    const QImage pressed = render(info);
    EXPECT_EQ(pixelsOf(pressed, colorToRgb(clWindowText)), normal.translated(1, 1));
    // The pressed frame is a black outer ring over a clBtnShadow ring.
    EXPECT_EQ(pressed.pixelColor(0, 0), colorToRgb(clBlack));
    EXPECT_EQ(pressed.pixelColor(1, 1), colorToRgb(clBtnShadow));
}

// Assigned normal colours are used first. The draw-params event can then replace the fill and the
// font colour for the state it is given.
TEST_F(PushButtonPaintTest, AssignedColoursAndTheDrawParamsEvent) {
    auto info = button(TcxUltraFlatLookAndFeelPainter::instance(), "Now");
    info.colors[cxbcNormal] = kBlue;
    info.colors[cxbcNormalText] = kPushRed;
    QImage img = render(info);
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(kBlue));
    EXPECT_FALSE(pixelsOf(img, colorToRgb(kPushRed)).isEmpty());

    // The value starts as disabled, so a match on normal shows the event ran and was told the
    // state.
    TcxButtonState seen = cxbsDisabled;
    info.onGetDrawParams = [&](TcxButtonState state, TColor& color, TFont& font) {
        seen = state;
        color = kGreen;
        font.Color = kBlue;
    };
    img = render(info);
    EXPECT_EQ(seen, cxbsNormal);
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(kGreen));
    // The event's font colour replaces the assigned text colour entirely: no red caption pixels
    // remain.
    EXPECT_TRUE(pixelsOf(img, colorToRgb(kPushRed)).isEmpty());
    EXPECT_FALSE(pixelsOf(img, colorToRgb(kBlue)).isEmpty());
}

} // namespace
