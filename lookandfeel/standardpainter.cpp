// Standard painter: raised 3D button frames.
#include "lookandfeel/standardpainter.h"

namespace lookandfeel {

using namespace platform;

// One immutable instance, created at the first call and shared by every caller.
TcxLookAndFeelPainterClass TcxStandardLookAndFeelPainter::instance() {
    static const TcxStandardLookAndFeelPainter p;
    return &p;
}

void TcxStandardLookAndFeelPainter::PaintButtonFrame(QPainter& canvas, const TRect& rect,
                                                     TcxButtonState state) const {
    TRect r = rect;
    // Default and pressed buttons get an outer black line and draw the rest one pixel in. A
    // pressed button then gets a single shadow line; the other states get two 3D rings. For
    // default that makes 3 pixels, otherwise 2.
    if (state == cxbsDefault || state == cxbsPressed) {
        frameRect(canvas, r, clBlack);
        r = r.inset(1);
    }
    if (state == cxbsPressed) {
        frameRect(canvas, r, clBtnShadow);
        return;
    }
    frame3D(canvas, r, clBtnHighlight, cl3DDkShadow);
    frame3D(canvas, r.inset(1), cl3DLight, clBtnShadow);
}

} // namespace lookandfeel
