// Contrast between two colours as screen readers' and the desktop's accessibility
// guidelines measure it, and the nearest readable variant of a fixed colour.
// Fixed colours chosen for a light desktop (the calendar's maroon today frame)
// vanish on a dark one; these keep them visible. Covered by
// tests/lookandfeel/contrast_test.cpp and tests/editors_date/calendar_colours_test.cpp.
#pragma once

#include "platform/syscolors.h"

#include <QColor>

namespace lookandfeel {

// The ratio (L1 + 0.05) / (L2 + 0.05) of the relative luminances of the
// lighter and the darker colour: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The colour itself when it has at least `minimum` contrast against the
// background; otherwise the same hue made lighter (on a dark background) or
// darker (on a light one) until it has. System colours resolve through the
// system palette; a colour without an RGB value is returned as it is.
platform::TColor readableOn(platform::TColor color, platform::TColor background,
                            double minimum = 3.0);

} // namespace lookandfeel
