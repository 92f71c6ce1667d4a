// The painter that draws with the desktop's visual themes. This desktop has no
// theme service, so every answer is the standard painter's (or the base
// painter's for colours), which is what a theme part that cannot be opened
// gives. It is only chosen when the native style is on and themes are active.
// Covered by tests/lookandfeel/painters_test.cpp.
#pragma once

#include "lookandfeel/standardpainter.h"

namespace lookandfeel {

class TcxWinXPLookAndFeelPainter : public TcxStandardLookAndFeelPainter {
public:
    static TcxLookAndFeelPainterClass instance();

    int StyleCode() const override { return 3; }
    int ButtonFrameWidth(TcxButtonState) const override {
        return TcxStandardLookAndFeelPainter::ButtonFrameWidth(cxbsNormal);
    }
    int ButtonContentShift() const override { return 0; }
    bool ButtonHotTracks() const override { return true; }
};

} // namespace lookandfeel
