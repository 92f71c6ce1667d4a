// Ultra-flat painter: single-line frames and fills blended from the system
// colours at each call, so they follow a colour change at the next paint.
#include "lookandfeel/ultraflatpainter.h"

#include "platform/textmetrics.h"

#include <algorithm>

namespace lookandfeel {

using namespace platform;

// Returns the address of a function-local static const painter, built on the first call and shared
// by every caller until the program ends.
TcxLookAndFeelPainterClass TcxUltraFlatLookAndFeelPainter::instance() {
    static const TcxUltraFlatLookAndFeelPainter p;
    return &p;
}

// Each channel adds three integer percentages of the current face, highlight and window colours,
// so the weights may be negative and need not sum to 100. Example with hot's -2/30/72 and channels
// face 200, highlight 100, window 250: -4 + 30 + 180 = 206. The clamp keeps any sum inside 0..255.
TColor TcxUltraFlatLookAndFeelPainter::BlendSystemColors(int f, int h, int w) {
    const QColor face = colorToRgb(clBtnFace);
    const QColor sel = colorToRgb(clHighlight);
    const QColor win = colorToRgb(clWindow);
    const auto isGrey = [](const QColor& c, int v) {
        return c.red() == v && c.green() == v && c.blue() == v;
    };
    // A pure black or pure white face gives the highlight colour unchanged, with no blending.
    if (isGrey(face, 0) || isGrey(face, 255))
        return rgbColor(sel.red(), sel.green(), sel.blue());
    const auto channel = [&](int fc, int sc, int nc) {
        return std::clamp(mulDiv(fc, f, 100) + mulDiv(sc, h, 100) + mulDiv(nc, w, 100), 0, 255);
    };
    // A 24-bit screen shows every such colour, so no further mapping is needed.
    return rgbColor(channel(face.red(), sel.red(), win.red()),
                    channel(face.green(), sel.green(), win.green()),
                    channel(face.blue(), sel.blue(), win.blue()));
}

// Hot and pressed fills are blended again at each call, so they follow the system colours of the
// moment; every other state uses the plain face colour.
TColor TcxUltraFlatLookAndFeelPainter::ButtonFillColor(TcxButtonState state) const {
    switch (state) {
    case cxbsHot:
        return hotBlend();
    case cxbsPressed:
        return pressedBlend();
    default:
        return clBtnFace;
    }
}

// Only the pressed state overrides the caption colour; the other states defer to the base painter
// with the given colour.
TColor TcxUltraFlatLookAndFeelPainter::ButtonCaptionColor(TcxButtonState state,
                                                          TColor color) const {
    if (state == cxbsPressed)
        return clHighlightText;
    return TcxCustomLookAndFeelPainter::ButtonCaptionColor(state, color);
}

// The default state draws two one-pixel rings, the second inset by one, matching its
// ButtonFrameWidth of 2. Every other state draws a single ring in its own system colour.
void TcxUltraFlatLookAndFeelPainter::PaintButtonFrame(QPainter& canvas, const TRect& rect,
                                                      TcxButtonState state) const {
    switch (state) {
    case cxbsDefault:
        frameRect(canvas, rect, clWindowFrame);
        frameRect(canvas, rect.inset(1), clWindowFrame);
        break;
    case cxbsPressed:
    case cxbsHot:
        frameRect(canvas, rect, clHighlight);
        break;
    case cxbsNormal:
        frameRect(canvas, rect, clBtnText);
        break;
    case cxbsDisabled:
        frameRect(canvas, rect, clBtnShadow);
        break;
    }
}

} // namespace lookandfeel
