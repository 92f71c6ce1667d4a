// Popup window placement and shape. Covered by tests/editors_date/popup_placement_test.cpp.
#include "editors/date/popupwindowplacement.h"

#include "platform/workarea.h"

#include <algorithm>

namespace popup {

using namespace lookandfeel;

// Wraps the platform lookup so that calculatePosition and clampToWorkArea receive the work area as
// a function of a point, in painter rectangles.
WorkAreaFunction platformWorkArea() {
    return [](const QPoint& p) { return TRect::fromQRect(platform::workAreaAt(p)); };
}

namespace {

// Holds the alignments being tried, which start as copies of the request's and may be flipped,
// plus the resulting x, y and the reference point whose work area governs placement; placeHorz and
// placeVert must run again after an alignment changes.
struct Placer {
    const PositionRequest& r;
    TcxPopupAlignHorz alignHorz;
    TcxPopupAlignVert alignVert;
    int x = 0;
    int y = 0;
    QPoint reference;

    // Along the direction, the window lines up with the owner's edge; across it, it lies beside
    // that edge. For an owner at left 100 and right 200 with width 150: vertical left gives 100,
    // vertical right 50, horizontal left -50, horizontal right 200.
    void placeHorz() {
        const TRect& o = r.owner;
        switch (alignHorz) {
        case TcxPopupAlignHorz::center:
            // For example (100 + 200 - 150) / 2 = 75; the reference is the window's own x here and
            // the owner's edge in the other cases.
            x = (o.left + o.right - r.width) / 2; // truncates toward zero
            reference.setX(x);
            break;
        case TcxPopupAlignHorz::left:
            x = r.direction == TcxPopupDirection::vertical ? o.left : o.left - r.width;
            reference.setX(o.left);
            break;
        case TcxPopupAlignHorz::right:
            x = r.direction == TcxPopupDirection::vertical ? o.right - r.width : o.right;
            reference.setX(o.right);
            break;
        }
    }
    // Mirrors placeHorz. For an owner at top 300 and bottom 320 with height 200: vertical bottom
    // gives 320, vertical top 100, horizontal bottom 120.
    void placeVert() {
        const TRect& o = r.owner;
        switch (alignVert) {
        case TcxPopupAlignVert::center:
            y = (o.top + o.bottom - r.height) / 2;
            reference.setY(y);
            break;
        case TcxPopupAlignVert::top:
            y = r.direction == TcxPopupDirection::vertical ? o.top - r.height : o.top;
            reference.setY(o.top);
            break;
        case TcxPopupAlignVert::bottom:
            y = r.direction == TcxPopupDirection::vertical ? o.bottom : o.bottom - r.height;
            reference.setY(o.bottom);
            break;
        }
    }
};

// Pushes back from the high edge first, so the low edge wins when the size exceeds the range. With
// low 0 and high 1000, position 900 and size 200 give 800; size 1200 gives 0.
int clampInto(int pos, int size, int low, int high) {
    if (pos + size > high)
        pos = high - size;
    if (pos < low)
        pos = low;
    return pos;
}

} // namespace

// Places the window by the settings, reads the work area at the reference point, flips across the
// direction if needed, places again, slides along the owner's edge, then derives the grip corner.
Position calculatePosition(const PositionRequest& r, const WorkAreaFunction& workArea) {
    // The flips act on copies: the next drop-down starts from the settings again.
    Placer p{r, r.alignHorz, r.alignVert, 0, 0, QPoint()};
    p.placeHorz();
    p.placeVert();
    const TRect& o = r.owner;
    // The reference lies on the owner's edge, or on the window's own edge for a centred alignment,
    // so the area comes from where the window is anchored.
    const TRect a = workArea(p.reference);

    if (r.direction == TcxPopupDirection::vertical) {
        // A tie counts as not more room above, so the window stays below. With an area of 0..1000,
        // an owner at 700..720 and height 300, 1020 > 1000 and 280 < 700, so it flips to top at y
        // 400.
        const bool moreAbove = a.bottom - o.bottom < o.top - a.top;
        if (p.alignVert == TcxPopupAlignVert::bottom && a.bottom < p.y + r.height && moreAbove)
            p.alignVert = TcxPopupAlignVert::top;
        else if (p.alignVert == TcxPopupAlignVert::top && p.y < a.top && !moreAbove)
            p.alignVert = TcxPopupAlignVert::bottom;
        // Runs even without a flip; the result is then unchanged.
        p.placeVert();
    } else {
        const bool moreLeft = a.right - o.right < o.left - a.left;
        if (p.alignHorz == TcxPopupAlignHorz::right && a.right < p.x + r.width && moreLeft)
            p.alignHorz = TcxPopupAlignHorz::left;
        else if (p.alignHorz == TcxPopupAlignHorz::left && p.x < a.left && !moreLeft)
            p.alignHorz = TcxPopupAlignHorz::right;
        p.placeHorz();
    }

    // Slide along the owner's edge only: a window taller than both spaces
    // keeps its side and may reach past the work area.
    if (r.direction == TcxPopupDirection::vertical || p.alignHorz == TcxPopupAlignHorz::center)
        p.x = clampInto(p.x, r.width, a.left, a.right);
    if (r.direction == TcxPopupDirection::horizontal || p.alignVert == TcxPopupAlignVert::center)
        p.y = clampInto(p.y, r.height, a.top, a.bottom);

    // The grip corner follows the settings' alignments, not the flipped ones.
    const TRect at = workArea(QPoint(p.x, p.y));
    // Exact pixel matches decide the corner: the window ends at the owner's right edge under right
    // alignment with room to its left, lies wholly left of the owner, or was pushed against the
    // work area's right edge.
    const bool left =
        (r.alignHorz == TcxPopupAlignHorz::right && p.x + r.width == o.right && at.left < p.x) ||
        p.x + r.width == o.left || (p.x + r.width == at.right && p.x < o.right);
    const bool up =
        (r.alignVert == TcxPopupAlignVert::bottom && p.y + r.height == o.bottom && at.top < p.y) ||
        p.y + r.height == o.top || (p.y + r.height == at.bottom && p.y < o.bottom);
    Position result{p.x, p.y, TcxPopupGripCorner::bottomRight};
    if (left)
        result.gripCorner = up ? TcxPopupGripCorner::topLeft : TcxPopupGripCorner::bottomLeft;
    else
        result.gripCorner = up ? TcxPopupGripCorner::topRight : TcxPopupGripCorner::bottomRight;
    // Above the owner the shadow strip lies over the owner's top edge, which
    // the region leaves uncovered.
    if (r.shadow && up)
        result.y += kShadowSize;
    return result;
}

// Example: vertical, left, bottom gives anchor Left|Bottom, gravity Right|Bottom and adjustment
// 1|8 = 9, matching calculatePosition's flip across the direction and slide along it.
NativeAnchor nativeAnchor(TcxPopupDirection direction, TcxPopupAlignHorz alignHorz,
                          TcxPopupAlignVert alignVert) {
    constexpr unsigned slideX = 1, slideY = 2, flipX = 4, flipY = 8;
    NativeAnchor a;
    // Along the direction the window lies beside the owner's edge (anchor and
    // growth the same way); across it, it lines up with an edge and grows
    // over the owner; a centred alignment anchors at the middle.
    const bool vertical = direction == TcxPopupDirection::vertical;
    switch (alignHorz) {
    case TcxPopupAlignHorz::left:
        a.anchor |= Qt::LeftEdge;
        a.gravity |= vertical ? Qt::RightEdge : Qt::LeftEdge;
        break;
    case TcxPopupAlignHorz::right:
        a.anchor |= Qt::RightEdge;
        a.gravity |= vertical ? Qt::LeftEdge : Qt::RightEdge;
        break;
    case TcxPopupAlignHorz::center:
        break;
    }
    switch (alignVert) {
    case TcxPopupAlignVert::top:
        a.anchor |= Qt::TopEdge;
        a.gravity |= vertical ? Qt::TopEdge : Qt::BottomEdge;
        break;
    case TcxPopupAlignVert::bottom:
        a.anchor |= Qt::BottomEdge;
        a.gravity |= vertical ? Qt::BottomEdge : Qt::TopEdge;
        break;
    case TcxPopupAlignVert::center:
        break;
    }
    // A centred alignment across the direction has no other side to flip to, so it slides instead.
    if (vertical)
        a.constraintAdjustment = slideX | (alignVert == TcxPopupAlignVert::center ? slideY : flipY);
    else
        a.constraintAdjustment = slideY | (alignHorz == TcxPopupAlignHorz::center ? slideX : flipX);
    return a;
}

// Trims instead of moving. Left or top overflow shortens the window, then the right and bottom
// edges cap it. x 50..350 in an area 100..300 becomes 100..300.
TRect clampToWorkArea(const TRect& bounds, const WorkAreaFunction& workArea) {
    const TRect a = workArea(QPoint(bounds.left, bounds.top));
    int x = bounds.left, y = bounds.top, w = bounds.width(), h = bounds.height();
    if (x < a.left) {
        w -= a.left - x;
        x = a.left;
    }
    if (y < a.top) {
        h -= a.top - y;
        y = a.top;
    }
    h = std::min(h, a.bottom - y);
    w = std::min(w, a.right - x);
    return {x, y, x + w, y + h};
}

// Example: frame3D with a client edge and a shadow gives 4 + 2 = 6 on the left and top, and 9 on
// the right and bottom.
BorderExtents borderExtents(const EditWindowSettings& s, int sysPanelHeight, bool gripAtTop) {
    int b = 0;
    if (s.nativeStyle) {
        b = 1;
    } else {
        switch (s.borderStyle) {
        case epbsDefault:
            b = 0;
            break;
        case epbsSingle:
            b = 1;
            break;
        case epbsFrame3D:
            b = 4;
            break;
        case epbsFlat:
            b = 2;
            break;
        }
    }
    if (s.PopupClientEdge) {
        if (s.nativeStyle)
            b += 2;
        else
            b += s.borderStyle == epbsFlat ? 1 : (s.borderStyle == epbsDefault ? 0 : 2);
    }
    BorderExtents e{b, b, b, b};
    if (s.shadow) {
        e.right += kShadowSize;
        e.bottom += kShadowSize;
    }
    if (sysPanelHeight > 0) {
        // The panel height goes on the grip corner's side, one pixel more for the native style or
        // a single border.
        const int panel = sysPanelHeight + (s.nativeStyle || s.borderStyle == epbsSingle ? 1 : 0);
        (gripAtTop ? e.top : e.bottom) += panel;
    }
    return e;
}

// The minimum mw by mh is the border sum, plus the system panel's extra width and 10 when the
// window is sizeable with that panel style. Autosize adds the content: extents of 1 with 200x150
// content give 202x152.
QSize calculateSize(const EditWindowSettings& s, const SizeRequest& r) {
    const BorderExtents& e = r.extents;
    int mw = e.left + e.right;
    const int mh = e.top + e.bottom;
    if (s.PopupSizeable && s.PopupSysPanelStyle)
        mw += r.sysPanelExtraWidth + 10;
    int width = 0;
    if (s.PopupAutoSize)
        width = e.left + e.right + r.content.width();
    else
        width = s.PopupWidth != 0 ? s.PopupWidth : r.ownerWidth;
    if (s.PopupSizeable && s.PopupMinWidth > 0)
        width = std::max(width, s.PopupMinWidth);
    int height = 0;
    if (s.PopupAutoSize)
        height = e.top + e.bottom + r.content.height();
    else
        height = s.PopupHeight > 0 ? s.PopupHeight : std::max(s.PopupMinHeight, mh);
    if (s.PopupSizeable && s.PopupMinHeight > 0)
        height = std::max(height, s.PopupMinHeight);
    // The result is never smaller than the minimum, even if the settings ask for less.
    return {std::max(width, mw), std::max(height, mh)};
}

QRegion windowRegion(const QSize& size, bool shadow, bool nativeStyle, bool gripAtTop,
                     int ownerLeft, int ownerRight) {
    if (!shadow || nativeStyle)
        return {};
    // For 100x50: the body is 97x47, joined with the body moved to (3,3), so the shadow rows and
    // columns begin at 97 and 47.
    const int w = size.width(), h = size.height();
    const QRect body(0, 0, w - kShadowSize, h - kShadowSize);
    QRegion region = QRegion(body) + QRegion(body.translated(kShadowSize, kShadowSize));
    if (gripAtTop) {
        // The cut spans the bottom shadow rows, from the owner's left edge to three pixels before
        // its right edge.
        const TRect cut{ownerLeft, h - kShadowSize, ownerRight - kShadowSize, h};
        if (!cut.isEmpty())
            region -= QRegion(cut.toQRect());
    }
    return region;
}

} // namespace popup
