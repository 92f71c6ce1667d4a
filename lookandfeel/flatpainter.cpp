// Flat painter: one-pixel 3D button frames.
#include "lookandfeel/flatpainter.h"

namespace lookandfeel {

using namespace platform;

// Each call returns the address of the same painter, a function-local static built on the first
// call.
TcxLookAndFeelPainterClass TcxFlatLookAndFeelPainter::instance() {
    static const TcxFlatLookAndFeelPainter p;
    return &p;
}

void TcxFlatLookAndFeelPainter::PaintButtonFrame(QPainter& canvas, const TRect& rect,
                                                 TcxButtonState state) const {
    // A default button gets a black one-pixel outline with a raised 3D frame inside it, so its
    // frame is two pixels wide, as ButtonFrameWidth reports. A pressed button swaps the two
    // colours to look sunken. Every other state gets the plain raised frame.
    switch (state) {
    case cxbsDefault:
        frameRect(canvas, rect, clBlack);
        frame3D(canvas, rect.inset(1), clBtnHighlight, clBtnShadow);
        break;
    case cxbsPressed:
        frame3D(canvas, rect, clBtnShadow, clBtnHighlight);
        break;
    default:
        frame3D(canvas, rect, clBtnHighlight, clBtnShadow);
        break;
    }
}

} // namespace lookandfeel
