// Size, position, work-area clamping and shape of a popup window, as plain
// functions over rectangles: no window is needed to compute where a drop-down
// opens. The work area of a point is passed in, so monitors can be faked.
// Covered by tests/editors_date/popup_placement_test.cpp.
#pragma once

#include "lookandfeel/popupborderstyle.h"
#include "lookandfeel/rect.h"

#include <QPoint>
#include <QRegion>
#include <QSize>
#include <functional>

namespace popup {

using lookandfeel::TRect;

enum class TcxPopupDirection { horizontal = 0, vertical = 1 };
enum class TcxPopupAlignHorz { left = 0, center = 1, right = 2 };
enum class TcxPopupAlignVert { top = 0, center = 1, bottom = 2 };
// The corner of the window that lies away from the editor.
enum class TcxPopupGripCorner { topLeft = 0, topRight = 1, bottomLeft = 2, bottomRight = 3 };

// The shadow a popup window draws on its right and bottom.
constexpr int kShadowSize = 3;

using WorkAreaFunction = std::function<TRect(const QPoint&)>;
// The platform's work area (platform/workarea.h) in painter rectangles.
WorkAreaFunction platformWorkArea();

struct PositionRequest {
    TRect owner; // the owner's visible box in screen coordinates
    int width = 0;
    int height = 0;
    TcxPopupDirection direction = TcxPopupDirection::vertical;
    TcxPopupAlignHorz alignHorz = TcxPopupAlignHorz::left;
    TcxPopupAlignVert alignVert = TcxPopupAlignVert::bottom;
    bool shadow = false;
};

struct Position {
    int x = 0;
    int y = 0;
    TcxPopupGripCorner gripCorner = TcxPopupGripCorner::bottomRight;
};

// Places the window next to its owner: on the side the alignments ask for,
// on the other side when it does not fit there and the other side is
// roomier, then slid along the owner's edge into the work area.
Position calculatePosition(const PositionRequest& request, const WorkAreaFunction& workArea);

// How a compositor that places popups itself (Wayland's xdg_positioner) is
// asked to open the window next to its owner's box: the owner's edges the
// window hangs from, the way it grows from there, and what the compositor may
// do when it does not fit: flip to the owner's other side across the
// direction, slide along the owner's edge (the xdg_positioner bits: slide x 1,
// slide y 2, flip x 4, flip y 8). The same choices calculatePosition makes
// with a known work area.
struct NativeAnchor {
    Qt::Edges anchor;
    Qt::Edges gravity;
    unsigned constraintAdjustment = 0;
};
NativeAnchor nativeAnchor(TcxPopupDirection direction, TcxPopupAlignHorz alignHorz,
                          TcxPopupAlignVert alignVert);

// Cuts the window to the work area at its top-left corner (for popups that
// allow it; the date field's drop-down does not).
TRect clampToWorkArea(const TRect& bounds, const WorkAreaFunction& workArea);

struct BorderExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The drop-down settings that size and edge an edit window, under the names
// its editor's drop-down settings give them (the editor's settings carry
// this part as it is).
struct DropDownWindowSettings {
    bool PopupAutoSize = true;
    bool PopupClientEdge = false;
    bool PopupSizeable = true;
    bool PopupSysPanelStyle = false;
    int PopupWidth = 250;
    int PopupHeight = 200;
    int PopupMinWidth = 100;
    int PopupMinHeight = 100;
};

// Everything an edit window sizes, shapes and paints itself by: its editor's
// drop-down settings and the border its editor's look resolves to. The editor
// hands one over before each drop-down.
struct EditWindowSettings : DropDownWindowSettings {
    lookandfeel::TcxEditPopupBorderStyle borderStyle = lookandfeel::epbsSingle;
    bool nativeStyle = false; // the native style or a skin
    bool shadow = false;
};

// The edit window's border widths, shadow and system panel included (a panel
// of sysPanelHeight pixels, 0 for none, on the side of the grip corner).
BorderExtents borderExtents(const EditWindowSettings& settings, int sysPanelHeight = 0,
                            bool gripAtTop = false);

struct SizeRequest {
    BorderExtents extents;
    QSize content; // what the editor's content asks for
    int ownerWidth = 0;
    int sysPanelExtraWidth = 0; // close button + size grip, when both are shown
};

QSize calculateSize(const EditWindowSettings& settings, const SizeRequest& request);

// The window's region: the body plus the body moved by the shadow; when the
// window opens above its owner the part of the bottom shadow over the owner
// (from its left edge to a shadow's width before its right edge, in window
// coordinates) is cut out so the owner's top edge stays visible. An empty
// region means a plain rectangular window.
QRegion windowRegion(const QSize& size, bool shadow, bool nativeStyle, bool gripAtTop,
                     int ownerLeft, int ownerRight);

} // namespace popup
