// The Office 11 painter: the ultra-flat painter with the colours of the
// Office 11 palette. Covered by tests/lookandfeel/painters_test.cpp.
#pragma once

#include "lookandfeel/ultraflatpainter.h"

namespace lookandfeel {

class TcxOffice11LookAndFeelPainter : public TcxUltraFlatLookAndFeelPainter {
public:
    static TcxLookAndFeelPainterClass instance();

    int StyleCode() const override { return 4; }
    TColor HeaderFillColor() const override;
    TColor SelectionFillColor() const override;
    TColor SelectionTextColor() const override { return platform::clWindowText; }
    TColor ButtonFillColor(TcxButtonState state) const override;
    TColor ButtonCaptionColor(TcxButtonState state, TColor color) const override;
    void PaintButtonFrame(QPainter& canvas, const TRect& rect, TcxButtonState state) const override;
};

} // namespace lookandfeel
