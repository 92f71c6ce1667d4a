// Popup placement as plain functions: below/above the owner, flipping to the
// roomier side, sliding into the work area, the monitor chosen by the
// reference point, centring, the horizontal direction, the shadow offset and
// region, the border extents and the window size.
#include "editors/date/popupwindowplacement.h"

#include <gtest/gtest.h>

using namespace popup;
using lookandfeel::epbsDefault;
using lookandfeel::epbsFlat;
using lookandfeel::epbsFrame3D;
using lookandfeel::epbsSingle;
using lookandfeel::TcxEditPopupBorderStyle;
using lookandfeel::TRect;

namespace {

// TRect holds left, top, right and bottom, so a 121 x 21 field at (255, 32) is written {255, 32,
// 376, 53}.
constexpr TRect kScreen{0, 0, 1280, 1024};
// Two monitors side by side; the right one is shorter.
constexpr TRect kLeftMonitor{0, 0, 1280, 1024};
// The right work area ends at y 800, so a 150-high window fits below a field there only if the
// field ends above y 650.
constexpr TRect kRightMonitor{1280, 0, 2560, 800};

// The point asked about is ignored: one work area for the whole screen.
WorkAreaFunction oneMonitor() {
    return [](const QPoint&) { return kScreen; };
}
// Only the point's x chooses the monitor: from 1280 on it is the right one.
WorkAreaFunction twoMonitors() {
    return [](const QPoint& p) { return p.x() >= 1280 ? kRightMonitor : kLeftMonitor; };
}

using H = TcxPopupAlignHorz;
using V = TcxPopupAlignVert;
using D = TcxPopupDirection;
using G = TcxPopupGripCorner;

// One placement request, with the position and grip corner it must produce.
struct PlacementCase {
    const char* name;
    TRect owner;
    // The drop-down's outer size, including a shadow when shadow is set.
    int width, height;
    D direction;
    H horz;
    V vert;
    bool shadow;
    // Chooses twoMonitors instead of oneMonitor as the work-area function.
    bool twoScreens;
    // Expected top-left corner of the drop-down in screen coordinates.
    int x, y;
    G grip;
};

// The date field is 121 x 21; the drop-down 200 x 150 unless said otherwise.
const PlacementCase kCases[] = {
    {"below, left-aligned",
     {255, 32, 376, 53},
     200,
     150,
     D::vertical,
     H::left,
     V::bottom,
     false,
     false,
     255,
     53,
     G::bottomRight},
    {"no room below, more above: flips up",
     {255, 950, 376, 971},
     200,
     150,
     D::vertical,
     H::left,
     V::bottom,
     false,
     false,
     255,
     800,
     G::topRight},
    {"taller than both sides, more room below: stays below, not moved",
     {255, 400, 376, 421},
     200,
     700,
     D::vertical,
     H::left,
     V::bottom,
     false,
     false,
     255,
     421,
     G::bottomRight},
    {"taller than both sides, more room above: above, past the top",
     {255, 600, 376, 621},
     200,
     700,
     D::vertical,
     H::left,
     V::bottom,
     false,
     false,
     255,
     -100,
     G::topRight},
    {"near the right edge: slides left",
     {1200, 32, 1321, 53},
     200,
     150,
     D::vertical,
     H::left,
     V::bottom,
     false,
     false,
     1080,
     53,
     G::bottomLeft},
    {"off the left edge: slides right",
     {-50, 32, 71, 53},
     200,
     150,
     D::vertical,
     H::left,
     V::bottom,
     false,
     false,
     0,
     53,
     G::bottomRight},
    {"right-aligned past the left edge",
     {10, 32, 131, 53},
     200,
     150,
     D::vertical,
     H::right,
     V::bottom,
     false,
     false,
     0,
     53,
     G::bottomRight},
    {"right-aligned",
     {500, 32, 621, 53},
     200,
     150,
     D::vertical,
     H::right,
     V::bottom,
     false,
     false,
     421,
     53,
     G::bottomLeft},
    {"top asked, no room above and more below: flips down",
     {255, 32, 376, 53},
     200,
     150,
     D::vertical,
     H::left,
     V::top,
     false,
     false,
     255,
     53,
     G::bottomRight},
    {"top asked and room above",
     {255, 500, 376, 521},
     200,
     150,
     D::vertical,
     H::left,
     V::top,
     false,
     false,
     255,
     350,
     G::topRight},
    {"centred: truncates toward zero",
     {-101, 32, 20, 53},
     200,
     150,
     D::vertical,
     H::center,
     V::bottom,
     false,
     false,
     0,
     53,
     G::bottomRight},
    {"centred over the owner",
     {500, 32, 621, 53},
     200,
     150,
     D::vertical,
     H::center,
     V::bottom,
     false,
     false,
     460,
     53,
     G::bottomRight},
    {"shadow above: moved down by the shadow",
     {255, 950, 376, 971},
     203,
     153,
     D::vertical,
     H::left,
     V::bottom,
     true,
     false,
     255,
     800,
     G::topRight},
    {"shadow below: not moved",
     {255, 32, 376, 53},
     203,
     153,
     D::vertical,
     H::left,
     V::bottom,
     true,
     false,
     255,
     53,
     G::bottomRight},
    {"second monitor: its shorter work area flips the window up",
     {1300, 700, 1421, 721},
     200,
     150,
     D::vertical,
     H::left,
     V::bottom,
     false,
     true,
     1300,
     550,
     G::topRight},
    {"field across both monitors: the bottom-left corner's monitor counts",
     {1200, 900, 1321, 921},
     200,
     150,
     D::vertical,
     H::left,
     V::bottom,
     false,
     true,
     1080,
     750,
     G::topLeft},
    {"horizontal: right of the owner",
     {255, 32, 376, 53},
     200,
     150,
     D::horizontal,
     H::right,
     V::top,
     false,
     false,
     376,
     32,
     G::bottomRight},
    {"horizontal: no room right, flips left",
     {1100, 32, 1221, 53},
     200,
     150,
     D::horizontal,
     H::right,
     V::top,
     false,
     false,
     900,
     32,
     G::bottomLeft},
    {"horizontal: slides up into the work area",
     {255, 1000, 376, 1021},
     200,
     150,
     D::horizontal,
     H::right,
     V::top,
     false,
     false,
     376,
     874,
     G::topRight},
};

// Worked rows: an owner ending at y 971 leaves 53 pixels below, so a 150-high window flips up to
// 950 - 150 = 800; one starting at x 1200 would end at 1400 and slides back to 1280 - 200 = 1080;
// right-aligned at 621 gives 621 - 200 = 421; centred over 500..621 gives (500 + 621) / 2 - 100 =
// 460.
TEST(PopupPlacementTest, Table) {
    // With a shadow, a window flipped above is moved down by the shadow, 950 - 153 + 3 = 800;
    // below the owner it is not moved.
    for (const PlacementCase& c : kCases) {
        PositionRequest r;
        // The field at 1200..1321 that crosses the monitor border is placed by its bottom-left
        // corner's monitor, the left one: it flips up to 900 - 150 = 750 and slides left to 1080.
        r.owner = c.owner;
        r.width = c.width;
        r.height = c.height;
        r.direction = c.direction;
        r.alignHorz = c.horz;
        r.alignVert = c.vert;
        r.shadow = c.shadow;
        // Each row gets a fresh request, so fields not set here keep their defaults.
        const Position p = calculatePosition(r, c.twoScreens ? twoMonitors() : oneMonitor());
        EXPECT_EQ(p.x, c.x) << c.name;
        EXPECT_EQ(p.y, c.y) << c.name;
        // Compared as int so that a mismatch prints numbers.
        EXPECT_EQ(int(p.gripCorner), int(c.grip)) << c.name;
    }
}

TEST(PopupPlacementTest, ClampToWorkAreaCutsTheWindow) {
    const auto area = oneMonitor();
    // The part outside the work area is cut off rather than the window moved: {-20, -10, 180, 140}
    // keeps its right and bottom edges and becomes 180 x 140.
    EXPECT_EQ(clampToWorkArea({-20, -10, 180, 140}, area), (TRect{0, 0, 180, 140}));
    EXPECT_EQ(clampToWorkArea({1200, 1000, 1400, 1150}, area), (TRect{1200, 1000, 1280, 1024}));
    // A window already inside the work area is returned unchanged.
    EXPECT_EQ(clampToWorkArea({10, 10, 210, 160}, area), (TRect{10, 10, 210, 160}));
    // The monitor is the one at the window's top-left corner.
    EXPECT_EQ(clampToWorkArea({1300, 700, 1500, 900}, twoMonitors()),
              (TRect{1300, 700, 1500, 800}));
}

// Extents per side: none for epbsDefault, 1 for single, 2 for flat, 4 for frame3D; the client edge
// makes single 3, flat 3 and frame3D 6; the native style shrinks frame3D to 1; a shadow adds 3 on
// the right and bottom only; a 16-pixel system panel makes the grip side 18, the bottom by default
// and the top with gripAtTop.
TEST(PopupPlacementTest, BorderExtentsByStyle) {
    const auto shape = [](TcxEditPopupBorderStyle border, bool clientEdge, bool nativeStyle,
                          bool shadow) {
        // Only the four fields that matter here are set; the rest keep their defaults.
        EditWindowSettings s;
        s.borderStyle = border;
        s.PopupClientEdge = clientEdge;
        s.nativeStyle = nativeStyle;
        s.shadow = shadow;
        return s;
    };
    struct Case {
        EditWindowSettings settings;
        int sysPanelHeight;
        bool gripAtTop;
        BorderExtents expected;
    };
    const Case cases[] = {
        {shape(epbsDefault, false, false, false), 0, false, {0, 0, 0, 0}},
        {shape(epbsSingle, false, false, false), 0, false, {1, 1, 1, 1}},
        {shape(epbsFrame3D, false, false, false), 0, false, {4, 4, 4, 4}},
        {shape(epbsFlat, false, false, false), 0, false, {2, 2, 2, 2}},
        {shape(epbsSingle, true, false, false), 0, false, {3, 3, 3, 3}},
        {shape(epbsFlat, true, false, false), 0, false, {3, 3, 3, 3}},
        {shape(epbsFrame3D, true, false, false), 0, false, {6, 6, 6, 6}},
        {shape(epbsFrame3D, false, true, false), 0, false, {1, 1, 1, 1}},
        {shape(epbsFlat, true, true, false), 0, false, {3, 3, 3, 3}},
        {shape(epbsSingle, false, false, true), 0, false, {1, 1, 4, 4}},
        {shape(epbsSingle, false, false, false), 16, false, {1, 1, 1, 18}},
        {shape(epbsFlat, false, false, false), 16, true, {2, 18, 2, 2}},
    };
    for (const Case& c : cases) {
        const BorderExtents e = borderExtents(c.settings, c.sysPanelHeight, c.gripAtTop);
        EXPECT_EQ(e.left, c.expected.left) << c.settings.borderStyle;
        EXPECT_EQ(e.top, c.expected.top) << c.settings.borderStyle;
        EXPECT_EQ(e.right, c.expected.right) << c.settings.borderStyle;
        EXPECT_EQ(e.bottom, c.expected.bottom) << c.settings.borderStyle;
    }
}

// Content of 180 x 140 plus extents of 1 + 4 each way gives 185 x 145.
TEST(PopupPlacementTest, SizeFromContentOrSettings) {
    EditWindowSettings s;
    s.PopupSizeable = false;
    SizeRequest r;
    r.extents = {1, 1, 4, 4};
    r.content = {180, 140};
    r.ownerWidth = 121;
    EXPECT_EQ(calculateSize(s, r), QSize(185, 145)) << "content plus borders and shadow";

    s.PopupAutoSize = false;
    // With PopupAutoSize off, the size comes from PopupWidth and PopupHeight, which give 250 x 200
    // when left at their defaults.
    EXPECT_EQ(calculateSize(s, r), QSize(250, 200)) << "PopupWidth and PopupHeight";
    s.PopupWidth = 0;
    s.PopupHeight = 0;
    // 0 for both falls back to the owner's width, 121, and a height of 100.
    EXPECT_EQ(calculateSize(s, r), QSize(121, 100)) << "owner width, minimum height";
    s.PopupWidth = 50;
    s.PopupHeight = 40;
    s.PopupSizeable = true;
    // Once the window is sizeable, the requested 50 x 40 is raised to 100 x 100.
    EXPECT_EQ(calculateSize(s, r), QSize(100, 100)) << "sizeable: the minimum sizes";
    s.PopupSysPanelStyle = true;
    r.sysPanelExtraWidth = 95;
    // An extra panel width of 95 raises the width to 110.
    EXPECT_EQ(calculateSize(s, r), QSize(110, 100)) << "panel: close button, grip and 10";
    // Both structs are reset so that only the two-pixel extents and the empty content count.
    s = EditWindowSettings{};
    s.PopupSizeable = false;
    r = SizeRequest{};
    r.extents = {2, 2, 2, 2};
    r.content = {0, 0};
    // Even empty content yields the borders alone, 2 + 2 each way.
    EXPECT_EQ(calculateSize(s, r), QSize(4, 4)) << "never smaller than the borders";
}

TEST(PopupPlacementTest, ShadowRegionAndTheCutOutAboveTheOwner) {
    // The region is empty when the second argument is false or the third is true; only the true,
    // false pairs below get a shape.
    EXPECT_TRUE(windowRegion({100, 80}, false, false, false, 0, 121).isEmpty());
    EXPECT_TRUE(windowRegion({100, 80}, true, true, false, 0, 121).isEmpty());

    // Below the owner, the region drops the top-right and bottom-left shadow corners and keeps the
    // body and the rest of the shadow.
    const QRegion below = windowRegion({100, 80}, true, false, false, 0, 121);
    EXPECT_TRUE(below.contains(QPoint(0, 0)));
    EXPECT_TRUE(below.contains(QPoint(99, 79)));
    EXPECT_FALSE(below.contains(QPoint(99, 1))) << "top-right shadow corner";
    EXPECT_FALSE(below.contains(QPoint(1, 79))) << "bottom-left shadow corner";
    EXPECT_TRUE(below.contains(QPoint(50, 78)));

    // Above an owner from x = 10 to 60 (window coordinates): the bottom strip
    // over the owner, up to a shadow's width before its right edge, is cut.
    const QRegion above = windowRegion({100, 80}, true, false, true, 10, 60);
    // Above an owner spanning x 10 to 60, bottom-row points from 10 up to 56 are cut; 57 = 60 - 3
    // stays, as does 8, left of the owner.
    EXPECT_FALSE(above.contains(QPoint(10, 78)));
    EXPECT_FALSE(above.contains(QPoint(56, 79)));
    EXPECT_TRUE(above.contains(QPoint(57, 78)));
    EXPECT_TRUE(above.contains(QPoint(8, 78)));
    EXPECT_TRUE(above.contains(QPoint(50, 76))) << "the body stays";
}

} // namespace

namespace {
// One orientation request and what a window that the compositor places itself is told about it.
struct AnchorCase {
    const char* name;
    D direction;
    H horz;
    V vert;
    // Edges of the owner's box that the window is attached to.
    Qt::Edges anchor;
    // Directions in which the window extends from the anchor point.
    Qt::Edges gravity;
    unsigned adjustment; // xdg_positioner: slide x 1, slide y 2, flip x 4, flip y 8
};

// What a compositor that places the window itself is told: the same sides,
// flips and slides as the table above, around the owner's box.
const AnchorCase kAnchorCases[] = {
    {"below, left-aligned: hangs from the bottom-left corner, flips above, slides sideways",
     D::vertical, H::left, V::bottom, Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge,
     1 | 8},
    {"above, right-aligned", D::vertical, H::right, V::top, Qt::TopEdge | Qt::RightEdge,
     Qt::TopEdge | Qt::LeftEdge, 1 | 8},
    {"below, centred", D::vertical, H::center, V::bottom, Qt::BottomEdge, Qt::BottomEdge, 1 | 8},
    {"centred on the owner slides both ways", D::vertical, H::left, V::center, Qt::LeftEdge,
     Qt::RightEdge, 1 | 2},
    {"to the right, top-aligned: flips to the left, slides up and down", D::horizontal, H::right,
     V::top, Qt::RightEdge | Qt::TopEdge, Qt::RightEdge | Qt::BottomEdge, 2 | 4},
    {"to the left, bottom-aligned", D::horizontal, H::left, V::bottom,
     Qt::LeftEdge | Qt::BottomEdge, Qt::LeftEdge | Qt::TopEdge, 2 | 4},
    {"horizontal, centred across", D::horizontal, H::center, V::top, Qt::TopEdge, Qt::BottomEdge,
     1 | 2},
};
} // namespace

// Worked example: below and left-aligned, the window hangs from the owner's bottom-left corner,
// grows down and right, and may slide along x (1) and flip along y (8), 9 in all.
TEST(PopupPlacementTest, NativeAnchorAroundTheOwner) {
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        const NativeAnchor a = nativeAnchor(c.direction, c.horz, c.vert);
        // Flags are compared as integers so that a mismatch prints their values.
        EXPECT_EQ(a.anchor.toInt(), c.anchor.toInt());
        EXPECT_EQ(a.gravity.toInt(), c.gravity.toInt());
        EXPECT_EQ(a.constraintAdjustment, c.adjustment);
    }
}
