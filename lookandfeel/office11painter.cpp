// Office 11 painter: the ultra-flat shapes in the Office 11 palette.
#include "lookandfeel/office11painter.h"

#include "lookandfeel/office11palette.h"
#include "lookandfeel/visualthemes.h"

namespace lookandfeel {

using namespace platform;

// A function-local static gives one immutable instance, built at the first call and shared by
// every caller.
TcxLookAndFeelPainterClass TcxOffice11LookAndFeelPainter::instance() {
    static const TcxOffice11LookAndFeelPainter p;
    return &p;
}

// Read from the palette at each call, so a palette recomputed after a system-colour change shows
// at the next paint.
TColor TcxOffice11LookAndFeelPainter::HeaderFillColor() const {
    return office11Palette().headerColor;
}

TColor TcxOffice11LookAndFeelPainter::SelectionFillColor() const {
    return office11Palette().selectionColor;
}

// Default and normal both take the palette's normal colour; a disabled button takes the plain
// system button face instead of a palette mix.
TColor TcxOffice11LookAndFeelPainter::ButtonFillColor(TcxButtonState state) const {
    const TcxOffice11Palette& p = office11Palette();
    switch (state) {
    case cxbsHot:
        return p.buttonHotColor;
    case cxbsPressed:
        return p.buttonPressedColor;
    case cxbsDisabled:
        return clBtnFace;
    default:
        return p.buttonNormalColor;
    }
}

// Under a non-standard colour scheme a pressed caption is the highlight text colour. Otherwise the
// caption comes from the palette, and the colour passed in is not used.
TColor TcxOffice11LookAndFeelPainter::ButtonCaptionColor(TcxButtonState state, TColor) const {
    if (state == cxbsPressed && !visualThemes().standardColorScheme)
        return clHighlightText;
    const TcxOffice11Palette& p = office11Palette();
    return state == cxbsDisabled ? p.disabledCaptionColor : p.captionColor;
}

void TcxOffice11LookAndFeelPainter::PaintButtonFrame(QPainter& canvas, const TRect& rect,
                                                     TcxButtonState state) const {
    const TcxOffice11Palette& p = office11Palette();
    // Default and normal keep the ultra-flat frame; hot and pressed are outlined in the palette's
    // border colour, disabled in its disabled border colour.
    switch (state) {
    case cxbsDefault:
    case cxbsNormal:
        TcxUltraFlatLookAndFeelPainter::PaintButtonFrame(canvas, rect, state);
        break;
    case cxbsPressed:
    case cxbsHot:
        frameRect(canvas, rect, p.borderColor);
        break;
    case cxbsDisabled:
        frameRect(canvas, rect, p.disabledBorderColor);
        break;
    }
}

} // namespace lookandfeel
