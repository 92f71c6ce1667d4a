// Whether the desktop offers visual themes to draw native-style controls with.
// This desktop has no such service, so everything answers "no"; tests switch
// the answers to check the choices that depend on them. Covered by
// tests/lookandfeel/lookandfeel_test.cpp and painters_test.cpp.
#pragma once

namespace lookandfeel {

struct VisualThemeState {
    bool active = false;          // theme library loaded and theming enabled
    bool buttonPartOpens = false; // the push-button part of the theme can be opened
    bool standardColorScheme = false;
};

const VisualThemeState& visualThemes();
void setVisualThemesForTesting(const VisualThemeState& state);

bool areVisualThemesActive();

} // namespace lookandfeel
