// Stands for the desktop's "system colours changed" message. One program-wide
// listener, an event filter on the application object that watches
// QEvent::ApplicationPaletteChange, exists while at least one notifier does.
// On a change the Office 11 palette is recomputed first, then the primary
// notifiers run, last registered first, then the others, last registered
// first. Tests fire notifySystemColorsChanged() directly.
// Covered by tests/lookandfeel/lookandfeel_test.cpp.
#pragma once

#include <functional>

namespace lookandfeel {

class TcxSystemColorChangeNotifier {
public:
    explicit TcxSystemColorChangeNotifier(bool primary = false);
    ~TcxSystemColorChangeNotifier();
    TcxSystemColorChangeNotifier(const TcxSystemColorChangeNotifier&) = delete;
    TcxSystemColorChangeNotifier& operator=(const TcxSystemColorChangeNotifier&) = delete;

    std::function<void()> OnSystemColorChanged;
    bool isPrimary() const { return m_primary; }

    static void notifySystemColorsChanged();
    // Whether the application-wide listener is installed (tests).
    static bool listenerInstalled();

private:
    bool m_primary;
};

} // namespace lookandfeel
