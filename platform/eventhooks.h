// The application-wide event filter: the stand-in for thread message hooks.
// Popups register a hook while they are shown to see outside clicks,
// deactivation and close requests before the target does. While no hook is
// registered each event costs one emptiness test. Covered by tests/platform.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace platform {

// Returns true to swallow the event.
using EventHook = std::function<bool(QObject* watched, QEvent* event)>;

class EventHooks : public QObject {
    Q_OBJECT
public:
    static EventHooks& instance();

    // Hooks run newest first; the id removes the hook again.
    int add(EventHook hook);
    void remove(int id);
    bool empty() const { return m_hooks.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHooks();
    struct Entry {
        int id;
        EventHook hook;
    };
    std::vector<Entry> m_hooks;
    int m_nextId = 1;
};

} // namespace platform
