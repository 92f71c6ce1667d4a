// System-colour notifiers and the one listener that feeds them.
#include "lookandfeel/systemcolornotifier.h"

#include "lookandfeel/office11palette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

namespace lookandfeel {
namespace {

class ColorChangeListener : public QObject {
public:
    ColorChangeListener() {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ApplicationPaletteChange &&
            watched == QCoreApplication::instance())
            TcxSystemColorChangeNotifier::notifySystemColorsChanged();
        return false;
    }
};

// The notifiers and the application's palette listener: user-interface
// thread only, where the looks and their palette events live.
std::vector<TcxSystemColorChangeNotifier*>& notifiers() {
    static std::vector<TcxSystemColorChangeNotifier*> list;
    return list;
}

std::unique_ptr<ColorChangeListener>& listener() {
    static std::unique_ptr<ColorChangeListener> l;
    return l;
}

bool isRegistered(TcxSystemColorChangeNotifier* n) {
    const auto& list = notifiers();
    return std::find(list.begin(), list.end(), n) != list.end();
}

} // namespace

TcxSystemColorChangeNotifier::TcxSystemColorChangeNotifier(bool primary) : m_primary(primary) {
    if (notifiers().empty() && !listener())
        listener() = std::make_unique<ColorChangeListener>();
    notifiers().push_back(this);
}

TcxSystemColorChangeNotifier::~TcxSystemColorChangeNotifier() {
    auto& list = notifiers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (list.empty())
        listener().reset();
}

void TcxSystemColorChangeNotifier::notifySystemColorsChanged() {
    recomputeOffice11Palette();
    // A handler may free notifiers (a control repainting may drop a child), so
    // each one is checked for life before it is called.
    const std::vector<TcxSystemColorChangeNotifier*> snapshot = notifiers();
    for (bool primaryPass : {true, false}) {
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            TcxSystemColorChangeNotifier* n = *it;
            if (isRegistered(n) && n->m_primary == primaryPass && n->OnSystemColorChanged)
                n->OnSystemColorChanged();
        }
    }
}

bool TcxSystemColorChangeNotifier::listenerInstalled() {
    return listener() != nullptr;
}

} // namespace lookandfeel
