// Editor buttons of every style (strokes, fill and content rectangles per
// state, rendered pixels) and the editor frame steps by border style, with the
// classic test palette pinned.
#include "lookandfeel/editorbuttons.h"
#include "lookandfeel/office11palette.h"
#include "lookandfeel/ultraflatpainter.h"
#include "testpalette.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace lookandfeel;
using namespace platform;

namespace {
// Border colour for FramesByBorderStyle. The thick and single styles paint with it, while the 3D
// and flat styles ignore it and use system colours, as the checks there show.
constexpr TColor kRed = rgbColor(255, 0, 0);
// Every image is filled with this colour before painting. A pixel that still has it was never
// painted, which is how the tests show that a transparent part or a dropped ring was left alone.
const QColor kUntouched(255, 0, 255);

// SetUp pins the test palette first and then recomputes the Office 11 palette, so the Office 11
// colours come from the pinned colours rather than the earlier ones. TearDown restores the system
// palette and recomputes again, so later tests do not see colours left over from this one.
class EditorButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pinTestPalette();
        recomputeOffice11Palette();
    }
    void TearDown() override {
        resetSystemPalette();
        recomputeOffice11Palette();
    }

    // This is the inner rectangle of a 121 x 21 ultra-flat editor with all borders.
    // EditorFrameTest gets the same rectangle from editorInnerRect. Rectangles here end one past
    // their last pixel.
    const TRect inner{2, 2, 119, 19};
    // Lays out one 17-pixel button on the right side, where false means right. It lands flush with
    // the inner right edge, at {119 - 17 = 102, 2, 119, 19}.
    EditButtonSlot single() const { return layoutEditButtons(inner, {{17, false}})[0]; }

    // The image matches the editor bounds, so pixel coordinates equal editor coordinates. Any
    // state other than ebpsDisabled is painted as enabled, and the arrow is drawn unless the
    // caller passes false.
    QImage render(const EditButtonSlot& slot, const EditButtonContext& c, bool arrow = true) {
        QImage img(121, 21, QImage::Format_RGB32);
        img.fill(kUntouched);
        QPainter p(&img);
        paintEditButton(p, editButtonDrawing(slot, inner, c), slot.bounds, c.state != ebpsDisabled,
                        arrow);
        return img;
    }
};

// Sets only style, state and transparency. Every other field keeps EditButtonContext's own initial
// value, so a test that needs gradientButtons sets that field itself.
EditButtonContext ctx(TcxEditButtonStyle style, TcxEditButtonPaintState state,
                      bool transparent = false) {
    EditButtonContext c;
    c.style = style;
    c.state = state;
    c.transparent = transparent;
    return c;
}

TEST_F(EditorButtonsTest, FillAndContentRectanglesByStyle) {
    struct Case {
        TcxEditButtonStyle style;
        TcxEditButtonPaintState state;
        // Each expected fill rectangle is also the expected content rectangle, because the loop
        // checks both against it.
        TRect fill;
        TColor fillColor;
    };
    // The 3D button insets its bounds {102, 2, 119, 19} by 2 on every side, giving {104, 4, 117,
    // 17}. The flat, simple and hot-flat buttons inset by 2 across and 1 down, giving {104, 3,
    // 117, 18}. Pressing changes no rectangle. Only hot-flat changes its fill colour with the
    // state: shadow when hot, text colour when pressed.
    const Case cases[] = {
        {bts3D, ebpsNormal, {104, 4, 117, 17}, clBtnFace},
        {bts3D, ebpsPressed, {104, 4, 117, 17}, clBtnFace},
        {btsFlat, ebpsNormal, {104, 3, 117, 18}, clBtnFace},
        {btsFlat, ebpsHot, {104, 3, 117, 18}, clBtnFace},
        {btsSimple, ebpsNormal, {104, 3, 117, 18}, clBtnFace},
        {btsSimple, ebpsPressed, {104, 3, 117, 18}, clBtnFace},
        {btsHotFlat, ebpsNormal, {104, 3, 117, 18}, clBtnFace},
        {btsHotFlat, ebpsDisabled, {104, 3, 117, 18}, clBtnFace},
        {btsHotFlat, ebpsHot, {104, 3, 117, 18}, clBtnShadow},
        {btsHotFlat, ebpsPressed, {104, 3, 117, 18}, clBtnText},
    };
    for (const Case& k : cases) {
        const auto d = editButtonDrawing(single(), inner, ctx(k.style, k.state));
        // Style and state are streamed with each failure, so the failing row of the table can be
        // identified.
        EXPECT_EQ(d.fillRect, k.fill) << k.style << "/" << k.state;
        EXPECT_EQ(d.contentRect, k.fill) << k.style << "/" << k.state;
        EXPECT_EQ(d.fillColor, k.fillColor) << k.style << "/" << k.state;
        // None of these classic styles uses a gradient, in any state.
        EXPECT_FALSE(d.gradient);
        // The arrow spans the button, so it stays put in every state.
        EXPECT_EQ(dropDownArrowRect(single().bounds, d.contentRect).left, 102);
    }
    // A transparent button takes the editor's colour in every style.
    for (auto style : {bts3D, btsFlat, btsSimple, btsHotFlat, btsUltraFlat, btsOffice11})
        EXPECT_EQ(editButtonDrawing(single(), inner, ctx(style, ebpsHot, true)).fillColor, clWindow)
            << style;
}

TEST_F(EditorButtonsTest, StrokesOfTheClassicStyles) {
    using S = EditButtonStroke;
    // These are the button's own bounds, from single().
    const TRect b{102, 2, 119, 19};
    // 3D normal uses two bevelled rings. The first colour is drawn on the left and top and the
    // second on the right and bottom; ClassicStylesRendered shows cl3DLight at column 102 and
    // cl3DDkShadow at column 118.
    EXPECT_EQ(editButtonDrawing(single(), inner, ctx(bts3D, ebpsNormal)).strokes,
              (std::vector<S>{{S::Frame3D, b, cl3DLight, cl3DDkShadow},
                              {S::Frame3D, b.inset(1), clBtnHighlight, clBtnShadow}}));
    // Pressed 3D swaps the bevels for plain rings, shadow outside and face inside. The rendered
    // pixels at columns 102 and 103 confirm this.
    EXPECT_EQ(editButtonDrawing(single(), inner, ctx(bts3D, ebpsPressed)).strokes,
              (std::vector<S>{{S::Frame, b, clBtnShadow, clBtnShadow},
                              {S::Frame, b.inset(1), clBtnFace, clBtnFace}}));
    // A pressed flat button keeps face-coloured columns at x = 102 and x = 118. Between them it
    // draws a bevel whose colours are reversed from the normal flat button, which shows highlight
    // at 103 and shadow at 117.
    EXPECT_EQ(editButtonDrawing(single(), inner, ctx(btsFlat, ebpsPressed)).strokes,
              (std::vector<S>{{S::Fill, {102, 2, 103, 19}, clBtnFace, clBtnFace},
                              {S::Frame3D, {103, 2, 118, 19}, clBtnShadow, clBtnHighlight},
                              {S::Fill, {118, 2, 119, 19}, clBtnFace, clBtnFace}}));
    // Simple: a transparent button leaves its ring out.
    EXPECT_EQ(editButtonDrawing(single(), inner, ctx(btsSimple, ebpsNormal, true)).strokes,
              (std::vector<S>{{S::Fill, {103, 3, 104, 18}, clWindow, clWindow},
                              {S::Fill, {117, 3, 118, 18}, clWindow, clWindow}}));
}

TEST_F(EditorButtonsTest, HotFlatFramesAndSymbolColours) {
    using S = EditButtonStroke;
    // Two buttons on the right: the outer one shares a fill-coloured line with
    // the button next to the text, which gets the full frame.
    const auto two = layoutEditButtons(inner, {{10, false}, {17, false}});
    const auto outer = editButtonDrawing(two[1], inner, ctx(btsHotFlat, ebpsHot));
    // Guards the indexing into strokes[2] and strokes[3] below.
    ASSERT_GE(outer.strokes.size(), 4u);
    // Column 118 is the outer edge line. Column 102 is the line shared with the inner neighbour,
    // and it gets the fill colour, which for a hot hot-flat button is shadow, so both lines come
    // out shadow here.
    EXPECT_EQ(outer.strokes[2], (S{S::Fill, {118, 2, 119, 19}, clBtnShadow, clBtnShadow}));
    EXPECT_EQ(outer.strokes[3], (S{S::Fill, {102, 2, 103, 19}, clBtnShadow, clBtnShadow}));
    const auto nextToText = editButtonDrawing(two[0], inner, ctx(btsHotFlat, ebpsNormal));
    // The inner button's first stroke is a plain shadow ring around its whole bounds.
    EXPECT_EQ(nextToText.strokes[0], (S{S::Frame, two[0].bounds, clBtnShadow, clBtnShadow}));
    // On the left side the outer side is the left one.
    const auto left = layoutEditButtons(inner, {{17, true}, {10, true}});
    // On the left, left[1] is the 10-wide outer button at x = 2 to 12. In the normal state its
    // outer line at x = 2 stays shadow, while the shared line at x = 11 takes the normal fill
    // colour, face.
    const auto leftOuter = editButtonDrawing(left[1], inner, ctx(btsHotFlat, ebpsNormal));
    EXPECT_EQ(leftOuter.strokes[2], (S{S::Fill, {2, 2, 3, 19}, clBtnShadow, clBtnShadow}));
    EXPECT_EQ(leftOuter.strokes[3], (S{S::Fill, {11, 2, 12, 19}, clBtnFace, clBtnFace}));

    struct Case {
        TcxEditButtonPaintState state;
        bool transparent;
        TColor symbol;
    };
    // Opaque hot and pressed buttons switch the symbol to window colour. A transparent hot button,
    // whose fill is window colour per FillAndContentRectanglesByStyle, uses shadow instead. Normal
    // and disabled keep text colour.
    const Case cases[] = {{ebpsNormal, false, clBtnText}, {ebpsDisabled, false, clBtnText},
                          {ebpsHot, false, clWindow},     {ebpsPressed, false, clWindow},
                          {ebpsHot, true, clBtnShadow},   {ebpsPressed, true, clWindow}};
    for (const Case& k : cases)
        EXPECT_EQ(
            editButtonDrawing(single(), inner, ctx(btsHotFlat, k.state, k.transparent)).symbolColor,
            k.symbol)
            << k.state << " " << k.transparent;
    // The 3D style does not recolour its symbol when pressed; of the styles checked here, only
    // hot-flat does.
    EXPECT_EQ(editButtonDrawing(single(), inner, ctx(bts3D, ebpsPressed)).symbolColor, clBtnText);
}

TEST_F(EditorButtonsTest, UltraFlatMatchesTheDateEditButton) {
    const auto d = editButtonDrawing(single(), inner, ctx(btsUltraFlat, ebpsHot));
    EXPECT_EQ(d.fillColor, TcxUltraFlatLookAndFeelPainter::hotBlend());
    // The hot fill reaches the top, right and bottom of the bounds and leaves only column 102
    // free. That column holds the single stroke, a highlight separator line.
    EXPECT_EQ(d.fillRect, (TRect{103, 2, 119, 19}));
    ASSERT_EQ(d.strokes.size(), 1u);
    EXPECT_EQ(d.strokes[0].rect, (TRect{102, 2, 103, 19}));
    EXPECT_EQ(d.strokes[0].color, clHighlight);
}

TEST_F(EditorButtonsTest, Office11GradientOnlyWhenEnabledAndOpaque) {
    // Read after SetUp's recompute, so these colours come from the pinned palette.
    const TcxOffice11Palette& p = office11Palette();
    auto c = ctx(btsOffice11, ebpsNormal);
    c.gradientButtons = true;
    auto d = editButtonDrawing(single(), inner, c);
    ASSERT_TRUE(d.gradient);
    EXPECT_EQ(d.gradientColors, p.normalGradient);
    // The rendered fill's top row (y = 3) carries the first gradient colour and its bottom row (y
    // = 17) carries the second.
    const QImage img = render(single(), c);
    EXPECT_EQ(img.pixelColor(103, 3), colorToRgb(p.normalGradient.first));
    EXPECT_EQ(img.pixelColor(117, 17), colorToRgb(p.normalGradient.second));

    // The same context is reused, and each step changes one field and restores it before the next,
    // so each check isolates one condition.
    c.state = ebpsHot;
    EXPECT_EQ(editButtonDrawing(single(), inner, c).gradientColors, p.hotGradient);
    c.state = ebpsPressed;
    EXPECT_EQ(editButtonDrawing(single(), inner, c).gradientColors, p.pressedGradient);
    c.state = ebpsDisabled;
    EXPECT_FALSE(editButtonDrawing(single(), inner, c).gradient);
    c.state = ebpsNormal;
    c.transparent = true;
    EXPECT_FALSE(editButtonDrawing(single(), inner, c).gradient);
    c.transparent = false;
    c.gradientButtons = false;
    d = editButtonDrawing(single(), inner, c);
    EXPECT_FALSE(d.gradient);
    // With gradients switched off, the Office 11 button falls back to a solid fill in the
    // palette's normal button colour.
    EXPECT_EQ(d.fillColor, p.buttonNormalColor);
}

TEST_F(EditorButtonsTest, GradientRowsRunFromFirstToSecondColour) {
    QImage img(3, 5, QImage::Format_RGB32);
    img.fill(kUntouched);
    QPainter p(&img);
    // Five rows run from the first colour to the second. Row y gets first + (second - first) * y /
    // 4, so row 2 is ((0 + 100) / 2, (100 + 0) / 2, 200), which is (50, 50, 200).
    fillVerticalGradient(p, {0, 0, 3, 5}, rgbColor(0, 100, 200), rgbColor(100, 0, 200));
    // Ends the painter before the pixels are read, so all painting has reached the image.
    p.end();
    EXPECT_EQ(img.pixelColor(1, 0), QColor(0, 100, 200));
    EXPECT_EQ(img.pixelColor(1, 2), QColor(50, 50, 200));
    EXPECT_EQ(img.pixelColor(2, 4), QColor(100, 0, 200));
}

TEST_F(EditorButtonsTest, ClassicStylesRendered) {
    const QImage threeD = render(single(), ctx(bts3D, ebpsNormal));
    // Outer ring: light at the left column 102, dark shadow at the right column 118. Inner ring:
    // highlight at 103 and shadow at the bottom-right (117, 17). The fill starts at (104, 4), as
    // in the rectangle table.
    EXPECT_EQ(threeD.pixelColor(102, 10), colorToRgb(cl3DLight));
    EXPECT_EQ(threeD.pixelColor(118, 10), colorToRgb(cl3DDkShadow));
    EXPECT_EQ(threeD.pixelColor(103, 10), colorToRgb(clBtnHighlight));
    EXPECT_EQ(threeD.pixelColor(117, 17), colorToRgb(clBtnShadow));
    EXPECT_EQ(threeD.pixelColor(104, 4), colorToRgb(clBtnFace));
    // The 7 x 4 arrow on rows 9 to 12 around column 110, pressed or not.
    for (auto state : {ebpsNormal, ebpsPressed}) {
        const QImage img = render(single(), ctx(bts3D, state));
        const int widths[] = {7, 5, 3, 1};
        for (int y = 8; y <= 13; ++y)
            for (int x = 105; x <= 115; ++x) {
                // Half the row width, rounded down, gives the reach from column 110. Row 9 spans
                // 107 to 113 and row 12 is column 110 alone. The scan takes in one row above and
                // one below and columns 105 to 115, so stray arrow pixels would also fail.
                const bool in = y >= 9 && y <= 12 && std::abs(x - 110) <= widths[y - 9] / 2;
                EXPECT_EQ(img.pixelColor(x, y), colorToRgb(in ? clBtnText : clBtnFace))
                    << state << " " << x << "," << y;
            }
    }
    const QImage pressed = render(single(), ctx(bts3D, ebpsPressed));
    // Pressed, the outer ring turns shadow and the inner ring turns face.
    EXPECT_EQ(pressed.pixelColor(102, 10), colorToRgb(clBtnShadow));
    EXPECT_EQ(pressed.pixelColor(103, 10), colorToRgb(clBtnFace));

    const QImage flat = render(single(), ctx(btsFlat, ebpsNormal));
    // Flat normal leaves face columns at 102 and 118 around a raised highlight and shadow bevel;
    // (110, 18) is the bevel's bottom row.
    EXPECT_EQ(flat.pixelColor(102, 10), colorToRgb(clBtnFace));
    EXPECT_EQ(flat.pixelColor(103, 10), colorToRgb(clBtnHighlight));
    EXPECT_EQ(flat.pixelColor(117, 10), colorToRgb(clBtnShadow));
    EXPECT_EQ(flat.pixelColor(118, 10), colorToRgb(clBtnFace));
    EXPECT_EQ(flat.pixelColor(110, 18), colorToRgb(clBtnShadow));

    const QImage simple = render(single(), ctx(btsSimple, ebpsNormal));
    // Simple normal draws a window-coloured column at 102 just outside its face fill.
    EXPECT_EQ(simple.pixelColor(102, 10), colorToRgb(clWindow));
    EXPECT_EQ(simple.pixelColor(103, 10), colorToRgb(clBtnFace));
    // Hot, a simple button draws as a flat one.
    const QImage simpleHot = render(single(), ctx(btsSimple, ebpsHot));
    EXPECT_EQ(simpleHot.pixelColor(103, 10), colorToRgb(clBtnHighlight));
    // The transparent simple button leaves column 102 unpainted and paints 103 in window colour,
    // matching its two-stroke list.
    const QImage simpleClear = render(single(), ctx(btsSimple, ebpsNormal, true));
    EXPECT_EQ(simpleClear.pixelColor(102, 10), kUntouched);
    EXPECT_EQ(simpleClear.pixelColor(103, 10), colorToRgb(clWindow));

    const QImage hotFlat = render(single(), ctx(btsHotFlat, ebpsPressed));
    // Pressed hot-flat: shadow ring, text-coloured fill and a window-coloured arrow whose last row
    // is 12. Row 13 below it is fill again.
    EXPECT_EQ(hotFlat.pixelColor(102, 10), colorToRgb(clBtnShadow));
    EXPECT_EQ(hotFlat.pixelColor(103, 10), colorToRgb(clBtnText));
    EXPECT_EQ(hotFlat.pixelColor(110, 12), colorToRgb(clWindow));
    EXPECT_EQ(hotFlat.pixelColor(110, 13), colorToRgb(clBtnText));

    // Disabled: the shadow arrow over the highlight one, which shows one pixel
    // right and down.
    const QImage disabled = render(single(), ctx(btsHotFlat, ebpsDisabled));
    // The arrow tip at (110, 12) is shadow. The highlight copy, shifted by (1, 1), shows at (111,
    // 13).
    EXPECT_EQ(disabled.pixelColor(110, 12), colorToRgb(clBtnShadow));
    EXPECT_EQ(disabled.pixelColor(111, 13), colorToRgb(clBtnHighlight));
}

// Inherits the palette pinning and Office 11 recompute. paint() paints only the frame, into an
// image pre-filled with the untouched colour.
class EditorFramePaintTest : public EditorButtonsTest {
protected:
    QImage paint(const EditorFramePaintInfo& info, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(kUntouched);
        QPainter p(&img);
        paintEditorFrame(p, info);
        return img;
    }
};

TEST_F(EditorFramePaintTest, DateEditInItsStates) {
    EditorFramePaintInfo info;
    info.bounds = {0, 0, 121, 21};
    // With the fourth argument true this gives {2, 2, 119, 19}, the inner rectangle the single()
    // slot is laid out in.
    info.inner = editorInnerRect(info.bounds, ebsUltraFlat, cxBordersAll, true, false);
    // The same arguments give clBtnShadow in EditorFrameTest.BorderColour.
    info.borderColor = editorBorderColor(ebsUltraFlat, clDefault, false, false, true, false);
    info.buttons = {{single(), ebpsNormal, true}};
    QImage img = paint(info, 121, 21);
    // The outermost ring is left alone; the frame is one pixel inside.
    EXPECT_EQ(img.pixelColor(0, 0), kUntouched);
    EXPECT_EQ(img.pixelColor(120, 10), kUntouched);
    EXPECT_EQ(img.pixelColor(1, 1), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(119, 10), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(10, 19), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(10, 10), colorToRgb(clWindow));
    // Column 102 is the button's window-coloured ring and (103, 3) its face fill. (110, 9) is the
    // top row of the arrow.
    EXPECT_EQ(img.pixelColor(102, 10), colorToRgb(clWindow));
    EXPECT_EQ(img.pixelColor(103, 3), colorToRgb(clBtnFace));
    EXPECT_EQ(img.pixelColor(110, 9), colorToRgb(clBtnText));

    info.focused = true;
    // Focused gives clHighlight for the frame.
    info.borderColor = editorBorderColor(ebsUltraFlat, clDefault, true, false, true, false);
    info.buttons[0].state = ebpsHot;
    img = paint(info, 121, 21);
    EXPECT_EQ(img.pixelColor(119, 10), colorToRgb(clHighlight));
    // Hot, the button's separator at 102 turns highlight, and its hot-blend fill reaches the
    // corner (118, 2). Column 101, in the text area, stays window.
    EXPECT_EQ(img.pixelColor(102, 10), colorToRgb(clHighlight));
    EXPECT_EQ(img.pixelColor(118, 2), colorToRgb(TcxUltraFlatLookAndFeelPainter::hotBlend()));
    EXPECT_EQ(img.pixelColor(101, 10), colorToRgb(clWindow));

    // A transparent editor keeps its background; a button transparent while
    // the editor is not focused drops its ring.
    info.transparent = true;
    info.focused = false;
    // Unfocused with ebtInactive, the button is painted transparent. Its ring at 102 is then left
    // untouched and its fill takes window colour, while the transparent editor leaves its text
    // area unpainted.
    info.buttonTransparency = ebtInactive;
    info.buttons[0].state = ebpsNormal;
    img = paint(info, 121, 21);
    EXPECT_EQ(img.pixelColor(10, 10), kUntouched);
    EXPECT_EQ(img.pixelColor(102, 10), kUntouched);
    EXPECT_EQ(img.pixelColor(103, 10), colorToRgb(clWindow));
}

TEST_F(EditorFramePaintTest, FramesByBorderStyle) {
    // Builds a 40 x 20 frame with a red border colour and window-coloured contents. The inner
    // rectangle comes from editorInnerRect for the same style, edges and shadow.
    const auto frameOf = [&](TcxEditBorderStyle style, TcxBorders edges, bool shadow) {
        EditorFramePaintInfo info;
        info.bounds = {0, 0, 40, 20};
        info.borderStyle = style;
        info.borderColor = kRed;
        info.edges = edges;
        info.shadow = shadow;
        info.color = clWindow;
        info.inner = editorInnerRect(info.bounds, style, edges, false, shadow);
        return paint(info, 40, 20);
    };
    QImage img = frameOf(ebs3D, cxBordersAll, false);
    // 3D: the outer ring is shadow at top and left and highlight at right and bottom. The second
    // ring is dark shadow on the left and 3D light on the right, and the contents start at column
    // 2.
    EXPECT_EQ(img.pixelColor(0, 5), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(5, 0), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(39, 5), colorToRgb(clBtnHighlight));
    EXPECT_EQ(img.pixelColor(5, 19), colorToRgb(clBtnHighlight));
    EXPECT_EQ(img.pixelColor(1, 5), colorToRgb(cl3DDkShadow));
    EXPECT_EQ(img.pixelColor(38, 5), colorToRgb(cl3DLight));
    EXPECT_EQ(img.pixelColor(2, 5), colorToRgb(clWindow));

    // Without the right and bottom edges the text area runs to the bounds.
    img = frameOf(ebs3D, {bLeft, bTop}, false);
    // With only left and top edges, the right column 39 and bottom row 19 belong to the contents.
    EXPECT_EQ(img.pixelColor(0, 5), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(39, 10), colorToRgb(clWindow));
    EXPECT_EQ(img.pixelColor(10, 19), colorToRgb(clWindow));

    img = frameOf(ebsFlat, cxBordersAll, false);
    // Flat: an outer ring with shadow and highlight sides, and an inner ring that is face on every
    // side.
    EXPECT_EQ(img.pixelColor(0, 5), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(39, 5), colorToRgb(clBtnHighlight));
    EXPECT_EQ(img.pixelColor(1, 5), colorToRgb(clBtnFace));
    EXPECT_EQ(img.pixelColor(38, 5), colorToRgb(clBtnFace));
    EXPECT_EQ(img.pixelColor(5, 1), colorToRgb(clBtnFace));
    EXPECT_EQ(img.pixelColor(2, 5), colorToRgb(clWindow));

    img = frameOf(ebsThick, cxBordersAll, false);
    // Thick: a two-pixel ring in the border colour. (38, 18) is the inner ring's bottom-right
    // corner.
    EXPECT_EQ(img.pixelColor(0, 5), colorToRgb(kRed));
    EXPECT_EQ(img.pixelColor(1, 5), colorToRgb(kRed));
    EXPECT_EQ(img.pixelColor(38, 18), colorToRgb(kRed));
    EXPECT_EQ(img.pixelColor(2, 5), colorToRgb(clWindow));

    img = frameOf(ebsNone, cxBordersAll, false);
    // With no border, the contents fill the bounds right up to (0, 0).
    EXPECT_EQ(img.pixelColor(0, 0), colorToRgb(clWindow));

    // Shadow: 3 pixels outside the frame, starting 3 pixels in.
    img = frameOf(ebsSingle, cxBordersAll, true);
    // With a shadow, the frame box shrinks by 3 to x 0..36 and y 0..16, so its right column is 36
    // and its bottom row 16. The shadow fills columns 37 to 39 and rows 17 to 19, but only from 3
    // pixels in, so (1, 18) and (38, 1) stay untouched.
    EXPECT_EQ(img.pixelColor(0, 5), colorToRgb(kRed));
    EXPECT_EQ(img.pixelColor(36, 5), colorToRgb(kRed));
    EXPECT_EQ(img.pixelColor(5, 16), colorToRgb(kRed));
    EXPECT_EQ(img.pixelColor(38, 10), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(3, 18), colorToRgb(clBtnShadow));
    EXPECT_EQ(img.pixelColor(1, 18), kUntouched);
    EXPECT_EQ(img.pixelColor(38, 1), kUntouched);
}

} // namespace
