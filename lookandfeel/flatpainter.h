// The flat painter. Covered by tests/lookandfeel/painters_test.cpp.
#pragma once

#include "lookandfeel/lookandfeelpainter.h"

namespace lookandfeel {

class TcxFlatLookAndFeelPainter : public TcxCustomLookAndFeelPainter {
public:
    static TcxLookAndFeelPainterClass instance();

    int StyleCode() const override { return 0; }
    // This must match PaintButtonFrame, because PaintButton insets the fill area by this width.
    // The outline plus the 3D frame make 2 pixels for the default state, and a single 3D frame
    // makes 1 pixel otherwise.
    int ButtonFrameWidth(TcxButtonState state) const override {
        return state == cxbsDefault ? 2 : 1;
    }
    int ButtonContentShift() const override { return 1; }
    void PaintButtonFrame(QPainter& canvas, const TRect& rect, TcxButtonState state) const override;
};

} // namespace lookandfeel
