// System colour table: identifier to QPalette role. Covered by tests/platform.
#include "platform/syscolors.h"

#include <QGuiApplication>
#include <optional>

namespace platform {
namespace {
std::optional<QPalette>& pinned() {
    // Pinned by tests and the look-and-feel; user-interface thread only.
    static std::optional<QPalette> p;
    return p;
}

constexpr auto A = QPalette::Active;
constexpr auto I = QPalette::Inactive;
constexpr auto D = QPalette::Disabled;

// Indexed by the system colour index 0..30; index 25 is unused on the desktop
// the identifiers come from and falls back to the window colour.
const PaletteSlot kSlots[] = {
    {A, QPalette::Button},          // 0 clScrollBar
    {A, QPalette::Window},          // 1 clBackground
    {A, QPalette::Highlight},       // 2 clActiveCaption
    {I, QPalette::Highlight},       // 3 clInactiveCaption
    {A, QPalette::Window},          // 4 clMenu
    {A, QPalette::Base},            // 5 clWindow
    {A, QPalette::Shadow},          // 6 clWindowFrame
    {A, QPalette::WindowText},      // 7 clMenuText
    {A, QPalette::Text},            // 8 clWindowText
    {A, QPalette::HighlightedText}, // 9 clCaptionText
    {A, QPalette::Button},          // 10 clActiveBorder
    {I, QPalette::Button},          // 11 clInactiveBorder
    {A, QPalette::Mid},             // 12 clAppWorkSpace
    {A, QPalette::Highlight},       // 13 clHighlight
    {A, QPalette::HighlightedText}, // 14 clHighlightText
    {A, QPalette::Button},          // 15 clBtnFace
    {A, QPalette::Dark},            // 16 clBtnShadow
    {D, QPalette::Text},            // 17 clGrayText
    {A, QPalette::ButtonText},      // 18 clBtnText
    {I, QPalette::WindowText},      // 19 clInactiveCaptionText
    {A, QPalette::Light},           // 20 clBtnHighlight
    {A, QPalette::Shadow},          // 21 cl3DDkShadow
    {A, QPalette::Midlight},        // 22 cl3DLight
    {A, QPalette::ToolTipText},     // 23 clInfoText
    {A, QPalette::ToolTipBase},     // 24 clInfoBk
    {A, QPalette::Window},          // 25 (unused)
    {A, QPalette::Link},            // 26 clHotLight
    {A, QPalette::Highlight},       // 27 clGradientActiveCaption
    {I, QPalette::Highlight},       // 28 clGradientInactiveCaption
    {A, QPalette::Highlight},       // 29 clMenuHighlight
    {A, QPalette::Window},          // 30 clMenuBar
};
} // namespace

PaletteSlot systemColorSlot(TColor systemColor) {
    const int index = systemColor & 0xFF;
    if (index < 0 || index >= int(std::size(kSlots)))
        return {A, QPalette::Window};
    return kSlots[index];
}

QColor colorToRgb(TColor color) {
    if (color == clNone || color == clDefault)
        return {};
    if (isSystemColor(color)) {
        const PaletteSlot slot = systemColorSlot(color);
        const QPalette palette = pinned() ? *pinned() : QGuiApplication::palette();
        return palette.color(slot.group, slot.role);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void pinSystemPalette(const QPalette& palette) {
    pinned() = palette;
}
void resetSystemPalette() {
    pinned().reset();
}

} // namespace platform
