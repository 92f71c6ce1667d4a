// The painting steps of a standard push button (TcxButton of kind
// cxbkStandard that can take the focus) done through its painter, with no
// widget: the painter it draws with, its state from the draw request's flags,
// its colours with their fallbacks, the frame and fill, the caption and the
// focus rectangle. Covered by tests/lookandfeel/pushbuttonpaint_test.cpp.
#pragma once

#include "lookandfeel/font.h"
#include "lookandfeel/lookandfeelpainter.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>

namespace lookandfeel {

enum TcxButtonColorIndex {
    cxbcDefault,
    cxbcDefaultText,
    cxbcNormal,
    cxbcNormalText,
    cxbcHot,
    cxbcHotText,
    cxbcPressed,
    cxbcPressedText,
    cxbcDisabled,
    cxbcDisabledText
};

// One fill and one text colour per state; all start unassigned (clDefault).
struct PushButtonColors {
    std::array<TColor, 10> values;
    PushButtonColors() { values.fill(platform::clDefault); }
    TColor& operator[](TcxButtonColorIndex i) { return values[i]; }
    TColor operator[](TcxButtonColorIndex i) const { return values[i]; }
};

// What the button knows when the desktop asks it to draw.
struct PushButtonDrawFlags {
    bool enabled = true;
    bool itemSelected = false; // the request marks the item as selected
    bool itemFocused = false;  // the request marks the item as focused
    bool canFocus = true;
    bool hasGroupIndex = false;
    bool down = false;      // a speed button's Down
    bool mouseOver = false; // the mouse is over the button
    bool mouseHeld = false; // the left mouse button holds it
    bool isDefault = false; // the Default property
    bool designTime = false;
    bool activeDefault = false; // the window marked it as the active default button
};

// The painter a push button draws with: its look's painter, except that the
// Office 11 look gives way to the themed painter when the theme's button part
// opens, and to the standard painter otherwise.
TcxLookAndFeelPainterClass pushButtonPainter(TcxLookAndFeelPainterClass lookPainter);

bool pushButtonPressedLook(const PushButtonDrawFlags& flags);
bool pushButtonDefaultLook(const PushButtonDrawFlags& flags);
TcxButtonState pushButtonState(const PushButtonDrawFlags& flags,
                               TcxLookAndFeelPainterClass painter);

// The fill and text colour of the state; an unassigned colour falls back to
// the normal one, an unassigned normal one to the default one.
std::pair<TColor, TColor> pushButtonColors(const PushButtonColors& colors, TcxButtonState state);

// OnGetDrawParams: may change the fill colour and the font.
using PushButtonDrawParamsHandler =
    std::function<void(TcxButtonState state, TColor& color, TFont& font)>;

struct PushButtonPaintInfo {
    TRect rect; // the client rectangle
    TcxLookAndFeelPainterClass lookPainter = nullptr;
    PushButtonDrawFlags flags;
    PushButtonColors colors;
    TFont font;
    QString caption;
    bool focused = false;
    bool dropDownMenuShown = false;
    PushButtonDrawParamsHandler onGetDrawParams;
};

void paintPushButton(QPainter& canvas, const PushButtonPaintInfo& info);

// The desktop's dotted focus rectangle: every other pixel of the outline,
// starting at the top-left corner, inverted.
void drawFocusRect(QPainter& canvas, const TRect& rect);

} // namespace lookandfeel
