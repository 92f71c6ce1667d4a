// Colour values as the controls store them: an RGB value, a system colour
// named by its identifier (high bit set, the low byte is the index), or
// clDefault/clNone. System colours resolve through one table to QPalette roles
// of the system palette, which tests pin. Covered by tests/platform.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace platform {

using TColor = std::int32_t;

constexpr TColor clSystemColor = std::int32_t(0x80000000u);
constexpr TColor sysColor(int index) {
    return clSystemColor | index;
}

constexpr TColor clScrollBar = sysColor(0);
constexpr TColor clBackground = sysColor(1);
constexpr TColor clActiveCaption = sysColor(2);
constexpr TColor clInactiveCaption = sysColor(3);
constexpr TColor clMenu = sysColor(4);
constexpr TColor clWindow = sysColor(5);
constexpr TColor clWindowFrame = sysColor(6);
constexpr TColor clMenuText = sysColor(7);
constexpr TColor clWindowText = sysColor(8);
constexpr TColor clCaptionText = sysColor(9);
constexpr TColor clActiveBorder = sysColor(10);
constexpr TColor clInactiveBorder = sysColor(11);
constexpr TColor clAppWorkSpace = sysColor(12);
constexpr TColor clHighlight = sysColor(13);
constexpr TColor clHighlightText = sysColor(14);
constexpr TColor clBtnFace = sysColor(15);
constexpr TColor clBtnShadow = sysColor(16);
constexpr TColor clGrayText = sysColor(17);
constexpr TColor clBtnText = sysColor(18);
constexpr TColor clInactiveCaptionText = sysColor(19);
constexpr TColor clBtnHighlight = sysColor(20);
constexpr TColor cl3DDkShadow = sysColor(21);
constexpr TColor cl3DLight = sysColor(22);
constexpr TColor clInfoText = sysColor(23);
constexpr TColor clInfoBk = sysColor(24);
constexpr TColor clHotLight = sysColor(26);
constexpr TColor clGradientActiveCaption = sysColor(27);
constexpr TColor clGradientInactiveCaption = sysColor(28);
constexpr TColor clMenuHighlight = sysColor(29);
constexpr TColor clMenuBar = sysColor(30);

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// RGB colours are stored as 0x00BBGGRR.
constexpr TColor rgbColor(int r, int g, int b) {
    return (b << 16) | (g << 8) | r;
}
constexpr TColor clBlack = rgbColor(0, 0, 0);
constexpr TColor clWhite = rgbColor(255, 255, 255);

constexpr bool isSystemColor(TColor c) {
    return (c & clSystemColor) != 0;
}

// The palette group and role that stand for a system colour identifier.
struct PaletteSlot {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
PaletteSlot systemColorSlot(TColor systemColor);

// Resolves a colour value to RGB: system colours through the system palette.
// clNone and clDefault have no RGB value and give an invalid QColor.
QColor colorToRgb(TColor color);

// The palette system colours resolve against: the application palette unless a
// test pinned one. An empty optional-like call (resetSystemPalette) unpins.
void pinSystemPalette(const QPalette& palette);
void resetSystemPalette();

} // namespace platform
