// Colour contrast. Covered by tests/lookandfeel/contrast_test.cpp.
#include "lookandfeel/contrast.h"

#include <algorithm>
#include <cmath>

namespace lookandfeel {

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

platform::TColor readableOn(platform::TColor color, platform::TColor background, double minimum) {
    const QColor fixed = platform::colorToRgb(color);
    const QColor behind = platform::colorToRgb(background);
    if (!fixed.isValid() || !behind.isValid() || contrastRatio(fixed, behind) >= minimum)
        return color;
    // Whichever of white and black stands out more from the background is the
    // end the lightness moves to; that end itself always has more than 4.5:1.
    const bool lighter = contrastRatio(Qt::white, behind) >= contrastRatio(Qt::black, behind);
    const int hue = fixed.hslHue();
    const int saturation = fixed.hslSaturation();
    int lightness = fixed.lightness();
    QColor shade = fixed;
    while (contrastRatio(shade, behind) < minimum && lightness != (lighter ? 255 : 0)) {
        lightness = std::clamp(lightness + (lighter ? 4 : -4), 0, 255);
        shade = QColor::fromHsl(hue, saturation, lightness);
    }
    return platform::rgbColor(shade.red(), shade.green(), shade.blue());
}

} // namespace lookandfeel
