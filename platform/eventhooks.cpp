// Application-wide event filter with a hook list. Covered by tests/platform.
#include "platform/eventhooks.h"

#include <QCoreApplication>
#include <algorithm>

namespace platform {

EventHooks& EventHooks::instance() {
    // Lives as long as the application; user-interface thread only.
    static EventHooks* hooks = new EventHooks;
    return *hooks;
}

EventHooks::EventHooks() {
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

int EventHooks::add(EventHook hook) {
    const int id = m_nextId++;
    m_hooks.push_back({id, std::move(hook)});
    return id;
}

void EventHooks::remove(int id) {
    std::erase_if(m_hooks, [id](const Entry& e) { return e.id == id; });
}

bool EventHooks::eventFilter(QObject* watched, QEvent* event) {
    if (m_hooks.empty())
        return false;
    // A hook may add or remove hooks (a popup closing itself): run over a copy.
    const auto hooks = m_hooks;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (it->hook(watched, event))
            return true;
    return false;
}

} // namespace platform
