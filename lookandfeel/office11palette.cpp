// Office 11 palette: mixes of the button face, highlight and window colours.
#include "lookandfeel/office11palette.h"

#include "platform/textmetrics.h"

#include <optional>

namespace lookandfeel {

using namespace platform;

namespace {
// Recomputed when the system colours change; user-interface thread only.
std::optional<TcxOffice11Palette>& current() {
    static std::optional<TcxOffice11Palette> p;
    return p;
}

TColor rgbOf(TColor c) {
    const QColor q = colorToRgb(c);
    return rgbColor(q.red(), q.green(), q.blue());
}

// a% of colour x and the rest of colour y.
TColor mix(TColor x, TColor y, int a) {
    const QColor qx = colorToRgb(x);
    const QColor qy = colorToRgb(y);
    const auto ch = [a](int cx, int cy) { return mulDiv(cx, a, 100) + mulDiv(cy, 100 - a, 100); };
    return rgbColor(ch(qx.red(), qy.red()), ch(qx.green(), qy.green()), ch(qx.blue(), qy.blue()));
}
} // namespace

void recomputeOffice11Palette() {
    TcxOffice11Palette p;
    p.headerColor = mix(clBtnFace, clWindow, 70);
    p.selectionColor = mix(clHighlight, clWindow, 25);
    p.buttonNormalColor = mix(clBtnFace, clWindow, 50);
    p.buttonHotColor = mix(clHighlight, clWindow, 30);
    p.buttonPressedColor = mix(clHighlight, clWindow, 50);
    p.captionColor = rgbOf(clBtnText);
    p.disabledCaptionColor = rgbOf(clGrayText);
    p.borderColor = rgbOf(clHighlight);
    p.disabledBorderColor = rgbOf(clBtnShadow);
    p.normalGradient = {rgbOf(clWindow), p.buttonNormalColor};
    p.hotGradient = {mix(clHighlight, clWindow, 15), p.buttonHotColor};
    p.pressedGradient = {p.buttonPressedColor, mix(clHighlight, clWindow, 70)};
    current() = p;
}

const TcxOffice11Palette& office11Palette() {
    if (!current())
        recomputeOffice11Palette();
    return *current();
}

} // namespace lookandfeel
