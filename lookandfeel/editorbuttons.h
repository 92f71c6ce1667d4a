// Editor buttons of every button style and the whole editor frame of a
// standalone editor drawn without the native style: what each button draws
// (lines, fill, content rectangle, symbol colour) by style and state, and the
// painting steps that clip the buttons out, draw the frame by border style,
// fill the background and then draw the buttons.
// Covered by tests/lookandfeel/editorbuttons_test.cpp.
#pragma once

#include "lookandfeel/editorframe.h"
#include "lookandfeel/editstyle.h"

#include <utility>
#include <vector>

namespace lookandfeel {

// One drawing step of a button's frame, done in order before the fill.
struct EditButtonStroke {
    enum Kind { Frame, Frame3D, Fill };
    Kind kind = Fill;
    TRect rect;
    TColor color = platform::clDefault;       // Frame, Fill; Frame3D: left and top
    TColor bottomRight = platform::clDefault; // Frame3D only
    bool operator==(const EditButtonStroke&) const = default;
};

struct EditButtonDrawing {
    std::vector<EditButtonStroke> strokes;
    TRect fillRect;
    TColor fillColor = platform::clBtnFace;
    // A vertical gradient instead of the plain fill (Office 11 gradient buttons).
    bool gradient = false;
    std::pair<TColor, TColor> gradientColors;
    TRect contentRect;
    TColor symbolColor = platform::clBtnText;
};

struct EditButtonContext {
    TcxEditButtonStyle style = btsUltraFlat;
    TcxEditButtonPaintState state = ebpsNormal;
    TColor editorColor = platform::clWindow;
    bool transparent = false;     // from ButtonTransparency and the focus
    bool editorHasBorder = true;  // border style other than none after the mapping
    bool gradientButtons = false; // the style's GradientButtons (Office 11 only)
};

// Whether a button is drawn transparent under the given ButtonTransparency.
bool editButtonTransparent(TcxEditButtonTransparency transparency, bool editorFocused);

EditButtonDrawing editButtonDrawing(const EditButtonSlot& slot, const TRect& inner,
                                    const EditButtonContext& context);

// Draws the strokes, the fill and, for a drop-down button, its arrow clipped
// to the content rectangle.
void paintEditButton(QPainter& canvas, const EditButtonDrawing& drawing, const TRect& button,
                     bool enabled, bool dropDownArrow);

// The vertical gradient fill: the first colour on the top row, the second on
// the bottom row, each row a straight mix of the two.
void fillVerticalGradient(QPainter& canvas, const TRect& rect, TColor top, TColor bottom);

struct EditorButtonPaintInfo {
    EditButtonSlot slot;
    TcxEditButtonPaintState state = ebpsNormal;
    bool dropDownArrow = true;
};

struct EditorFramePaintInfo {
    TRect bounds;
    TRect inner;
    TcxEditBorderStyle borderStyle = ebsUltraFlat;
    TColor borderColor = platform::clBtnShadow; // as editorBorderColor gives it
    TcxBorders edges = cxBordersAll;
    bool shadow = false;
    bool transparent = false; // the editor itself: no background fill
    TColor color = platform::clWindow;
    TcxEditButtonStyle buttonStyle = btsUltraFlat;
    TcxEditButtonTransparency buttonTransparency = ebtNone;
    bool gradientButtons = false;
    bool focused = false;
    std::vector<EditorButtonPaintInfo> buttons;
};

// The rectangle the frame is drawn in: the inner rectangle grown by the border
// width at the left and top, and at the right and bottom when those sides are
// edges. Growing the other sides too gives the rectangle of the frame step.
TRect editorFrameRect(const TRect& inner, TcxEditBorderStyle borderStyle, TcxBorders edges);

// The frame of the given (mapped) border style drawn in the rectangle.
void paintEditorBorder(QPainter& canvas, const TRect& frame, TcxEditBorderStyle borderStyle,
                       TColor borderColor, TcxBorders edges);

void paintEditorFrame(QPainter& canvas, const EditorFramePaintInfo& info);

} // namespace lookandfeel
