// The program-wide colours of the Office 11 look. They are derived from the
// system colours (this desktop has no theme colour schemes) and recomputed on
// every system-colour change, before any control hears of it. Every value is
// an RGB colour. Covered by tests/lookandfeel/painters_test.cpp.
#pragma once

#include "platform/syscolors.h"

#include <utility>

namespace lookandfeel {

struct TcxOffice11Palette {
    platform::TColor headerColor;
    platform::TColor selectionColor;
    platform::TColor buttonNormalColor;
    platform::TColor buttonHotColor;
    platform::TColor buttonPressedColor;
    platform::TColor captionColor;
    platform::TColor disabledCaptionColor;
    platform::TColor borderColor;
    platform::TColor disabledBorderColor;
    std::pair<platform::TColor, platform::TColor> normalGradient;
    std::pair<platform::TColor, platform::TColor> hotGradient;
    std::pair<platform::TColor, platform::TColor> pressedGradient;
};

// The current palette; computed at the first use.
const TcxOffice11Palette& office11Palette();
void recomputeOffice11Palette();

} // namespace lookandfeel
