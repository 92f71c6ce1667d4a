// The standard (3D) painter. Covered by tests/lookandfeel/painters_test.cpp.
#pragma once

#include "lookandfeel/lookandfeelpainter.h"

namespace lookandfeel {

class TcxStandardLookAndFeelPainter : public TcxCustomLookAndFeelPainter {
public:
    static TcxLookAndFeelPainterClass instance();

    int StyleCode() const override { return 1; }
    // These widths match the lines PaintButtonFrame draws: black plus two rings for default, two
    // rings for normal, hot and disabled, and black plus shadow for pressed.
    int ButtonFrameWidth(TcxButtonState state) const override {
        return state == cxbsDefault ? 3 : 2;
    }
    // A pressed button's caption moves one pixel right and down.
    int ButtonContentShift() const override { return 1; }
    void PaintButtonFrame(QPainter& canvas, const TRect& rect, TcxButtonState state) const override;
};

} // namespace lookandfeel
