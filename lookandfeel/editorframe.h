// Frame and button geometry of a standalone editor drawn without the native
// style: the border extent and colour, the layout of the buttons, and the
// ultra-flat (and Office 11) button's fill, lines and content rectangle.
// Covered by tests/lookandfeel/editorframe_test.cpp.
#pragma once

#include "lookandfeel/borderstyles.h"
#include "lookandfeel/containerstyle.h"
#include "lookandfeel/lookandfeelpainter.h"

#include <vector>

namespace lookandfeel {

// Distance from the editor's bounds to its inner rectangle, per side.
TRect editorInnerRect(const TRect& bounds, TcxEditBorderStyle borderStyle, TcxBorders edges,
                      bool transparentBorder, bool shadow);

// The colour of the frame line.
TColor editorBorderColor(TcxEditBorderStyle borderStyle, TColor styleBorderColor, bool focused,
                         bool mouseOver, bool hotTrack, bool designEnabled);

struct EditButtonSlot {
    TRect bounds;
    bool leftmost = false;
    bool rightmost = false;
    bool leftAligned = false;
};

// Lays the buttons out from the last to the first, taking each width from the
// right of the inner rectangle (or the left when left-aligned).
struct EditButtonSpec {
    int width = 0;
    bool leftAlignment = false;
};
std::vector<EditButtonSlot> layoutEditButtons(const TRect& inner,
                                              const std::vector<EditButtonSpec>& buttons);

// What an ultra-flat or Office 11 button draws.
struct UltraFlatButtonGeometry {
    TColor fillColor;
    TRect fillRect;
    TRect contentRect;
    // A full frame around the button (clDefault: none).
    TColor frameColor = platform::clDefault;
    // Separator lines (empty rectangles: none), in the highlight colour.
    TRect leftLine;
    TRect rightLine;
    TColor lineColor = platform::clDefault;
};

UltraFlatButtonGeometry ultraFlatButtonGeometry(const EditButtonSlot& slot, const TRect& inner,
                                                TcxEditButtonPaintState state, TColor editorColor,
                                                bool transparent, bool editorHasBorder,
                                                bool office11);

// The arrow rectangle of a drop-down button: the content rectangle widened
// back to the button's width, the odd pixel to the left.
TRect dropDownArrowRect(const TRect& button, const TRect& content);

// Draws an ultra-flat drop-down button with its arrow.
void paintUltraFlatDropDownButton(QPainter& canvas, const UltraFlatButtonGeometry& g,
                                  const TRect& button, bool enabled);

} // namespace lookandfeel
