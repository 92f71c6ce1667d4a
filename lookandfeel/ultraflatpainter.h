// The ultra-flat painter, the one every control of this program draws with.
// Its hot and pressed fills are blends of the current system colours.
// Covered by tests/lookandfeel/painters_test.cpp.
#pragma once

#include "lookandfeel/lookandfeelpainter.h"

namespace lookandfeel {

class TcxUltraFlatLookAndFeelPainter : public TcxCustomLookAndFeelPainter {
public:
    static TcxLookAndFeelPainterClass instance();

    int StyleCode() const override { return 2; }
    int ButtonFrameWidth(TcxButtonState state) const override {
        return state == cxbsDefault ? 2 : 1;
    }
    TColor ButtonFillColor(TcxButtonState state) const override;
    TRect ButtonFocusFrame(const TRect& rect) const override { return focusFrameInset(rect, 3); }
    int ButtonContentShift() const override { return 0; }
    TColor ButtonCaptionColor(TcxButtonState state, TColor color) const override;
    void PaintButtonFrame(QPainter& canvas, const TRect& rect, TcxButtonState state) const override;
    bool ButtonHotTracks() const override { return true; }

    // Each channel: MulDiv(face, f, 100) + MulDiv(highlight, h, 100) +
    // MulDiv(window, w, 100), clamped; the highlight colour itself when the
    // button face is black or white. The result is an RGB colour.
    static TColor BlendSystemColors(int facePercent, int highlightPercent, int windowPercent);
    static TColor hotBlend() { return BlendSystemColors(-2, 30, 72); }
    static TColor pressedBlend() { return BlendSystemColors(14, 44, 40); }
};

} // namespace lookandfeel
