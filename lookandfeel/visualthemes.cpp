// Visual-theme answers; see visualthemes.h.
#include "lookandfeel/visualthemes.h"

namespace lookandfeel {
namespace {
// Written by tests only; read on the user-interface thread.
VisualThemeState& state() {
    static VisualThemeState s;
    return s;
}
} // namespace

const VisualThemeState& visualThemes() {
    return state();
}
void setVisualThemesForTesting(const VisualThemeState& s) {
    state() = s;
}
bool areVisualThemesActive() {
    return state().active;
}

} // namespace lookandfeel
