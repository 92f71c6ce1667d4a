// X11 driver for the end-to-end tests: xdotool for input and lookup, xcb for
// geometry and the close request.
#include "x11driver.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <vector>
#include <xcb/xcb.h>

namespace e2e {

namespace {
// Drives an X display for the end-to-end tests in two ways: Xdo::run starts xdotool processes with
// DISPLAY taken from display(), and each xcb helper opens its own short-lived Connection for
// geometry, keyboard mapping, client messages or the clipboard, returning failure when it cannot
// connect. Connection tries up to 20 times, 100 ms apart, about two seconds in all, before it
// leaves c null. The Xdo wait functions pair a TreeWatch with xdotool searches: a search runs
// once, then again only after the watch reports an event, until the deadline. Program starts the
// binary with the display settings, retries only starts that Xvfb refused, and kills the binary on
// destruction.
struct Connection {
    xcb_connection_t* c = nullptr;
    // A busy Xvfb now and then refuses a client: ask again before giving up.
    Connection() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            c = xcb_connect(display().toLocal8Bit().constData(), nullptr);
            if (!xcb_connection_has_error(c))
                return;
            // xcb_connect returns a connection object even when it fails, and that object still
            // has to be released with xcb_disconnect.
            xcb_disconnect(c);
            c = nullptr;
            QThread::msleep(100);
        }
    }
    ~Connection() {
        if (c)
            xcb_disconnect(c);
    }
    bool ok() const { return c && !xcb_connection_has_error(c); }
    // Interns with only_if_exists 0, so the server creates the atom when it does not exist yet;
    // XCB_ATOM_NONE comes back only when no reply arrives.
    xcb_atom_t atom(const char* name) {
        auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
        auto* reply = xcb_intern_atom_reply(c, cookie, nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    }
};

// Wakes a waiting test when the X server reports a change among the top-level
// windows (created, mapped, unmapped, destroyed, renamed, resized): a search
// only has to be repeated then, not on a timer. Changes made after the watch
// starts are never missed, because the server queues their events for us.
class TreeWatch {
public:
    TreeWatch() {
        if (!m_x.ok())
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_x.c)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // Checked, so the server has the root's substructure selection before the constructor
        // returns and before the caller's first search; every top-level created, mapped, unmapped,
        // destroyed or reconfigured after that queues an event on this connection.
        xcb_request_check(m_x.c, xcb_change_window_attributes_checked(m_x.c, screen->root,
                                                                      XCB_CW_EVENT_MASK, &mask));
        // Names and owning process are properties of the top-levels themselves.
        auto* tree = xcb_query_tree_reply(m_x.c, xcb_query_tree(m_x.c, screen->root), nullptr);
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                watchProperties(children[i]);
            free(tree);
        }
        // Sends the property selections for the existing top-levels without waiting for a reply.
        xcb_flush(m_x.c);
    }
    // Returns when at least one change was reported, or false at the deadline.
    bool waitForChange(const QDeadlineTimer& deadline) {
        if (!m_x.ok())
            return false;
        for (;;) {
            bool changed = false;
            // Drains everything queued: any event at all counts as a change, and a CreateNotify
            // also gets property changes selected on the new window so that its later renames are
            // seen.
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_x.c)) {
                changed = true;
                // The mask 0x7f clears the bit the server sets on events that another client sent.
                if ((e->response_type & 0x7f) == XCB_CREATE_NOTIFY)
                    watchProperties(reinterpret_cast<xcb_create_notify_event_t*>(e)->window);
                free(e);
            }
            // Sends the selections made for new windows in the loop above.
            xcb_flush(m_x.c);
            if (changed)
                return true;
            if (deadline.hasExpired() || xcb_connection_has_error(m_x.c))
                return false;
            // Nothing was queued: sleep in poll until the socket becomes readable or the remaining
            // time runs out, at most 60 s per wait, then drain again.
            pollfd fd{xcb_get_file_descriptor(m_x.c), POLLIN, 0};
            ::poll(&fd, 1, int(std::clamp<qint64>(deadline.remainingTime(), 0, 60000)));
        }
    }

private:
    void watchProperties(xcb_window_t window) {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Sets this client's event mask on that window to property changes only; the request is
        // unchecked, so for a window already gone the error arrives as an event, and the drain
        // loop counts that as a change.
        xcb_change_window_attributes(m_x.c, window, XCB_CW_EVENT_MASK, &mask);
    }
    Connection m_x;
};
} // namespace

QString display() {
    return qEnvironmentVariable("TT_E2E_DISPLAY");
}

QString Xdo::run(const QStringList& args, int* exitCode) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    // Overrides the DISPLAY of the test run, so xdotool always works on the test display.
    env.insert("DISPLAY", display());
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    // Waits at most 30 s; the result is whatever stdout held by then, trimmed, so a search that
    // found nothing gives an empty string and ids stay one per line.
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QStringList Xdo::waitForWindows(qint64 pid, const QString& nameRegex, int ms) {
    QDeadlineTimer deadline(ms);
    // Built before the first search, so a window that appears between that search and the wait
    // still leaves an event behind and wakes the loop.
    TreeWatch watch;
    // Returns at the first non-empty search; when the watch could not connect, waitForChange
    // returns false at once and only one search is made.
    do {
        const QString out = run({"search", "--all", "--pid", QString::number(pid), "--onlyvisible",
                                 "--name", nameRegex});
        if (!out.isEmpty())
            return out.split('\n', Qt::SkipEmptyParts);
    } while (watch.waitForChange(deadline));
    return {};
}

bool Xdo::mapCharacters(const QString& text) {
    Connection x;
    if (!x.ok())
        return false;
    const xcb_setup_t* setup = xcb_get_setup(x.c);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* map = xcb_get_keyboard_mapping_reply(
        x.c, xcb_get_keyboard_mapping(x.c, setup->min_keycode, uint8_t(count)), nullptr);
    if (!map)
        return false;
    // syms holds count rows of perKey keysyms, row i belonging to keycode first + i.
    const int perKey = map->keysyms_per_keycode;
    std::vector<xcb_keysym_t> syms(xcb_get_keyboard_mapping_keysyms(map),
                                   xcb_get_keyboard_mapping_keysyms(map) + count * perKey);
    free(map);
    bool ok = true;
    for (const uint c : text.toUcs4()) {
        // Latin-1 keysyms are the code points; the others are 0x01000000 on.
        const xcb_keysym_t sym = c < 0x100 ? c : 0x01000000 | c;
        // The character is already on some key, or got one earlier in this call because syms is
        // updated below, so a repeated character takes only one key.
        if (std::find(syms.begin(), syms.end(), sym) != syms.end())
            continue;
        int spare = 0;
        // A spare keycode is the first row whose keysyms are all zero.
        while (spare < count &&
               std::any_of(syms.begin() + spare * perKey, syms.begin() + (spare + 1) * perKey,
                           [](xcb_keysym_t k) { return k != 0; }))
            ++spare;
        // No spare row is left: this character stays unmapped and the result turns false, but the
        // remaining characters are still tried.
        if (spare == count) {
            ok = false;
            continue;
        }
        // The row becomes the character in its first two columns, the unshifted and shifted
        // levels, so the key gives it with or without Shift; for example U+00E9 becomes keysym
        // 0xE9 and U+20AC becomes 0x010020AC.
        std::fill(syms.begin() + spare * perKey, syms.begin() + (spare + 1) * perKey, 0);
        syms[spare * perKey] = sym;
        if (perKey > 1)
            syms[spare * perKey + 1] = sym;
        // Sends only the changed keycode and checks it, so the server has the new mapping before
        // the next character and before the caller types; a failed change also turns the result
        // false.
        ok = !xcb_request_check(x.c, xcb_change_keyboard_mapping_checked(
                                         x.c, 1, xcb_keycode_t(first + spare), uint8_t(perKey),
                                         syms.data() + spare * perKey)) &&
             ok;
    }
    return ok;
}

bool Xdo::waitUntilGone(qint64 pid, const QString& nameRegex, int ms) {
    QDeadlineTimer deadline(ms);
    TreeWatch watch;
    // Same watch-and-search loop as waitForWindows, ending at the first search that finds no
    // matching visible window.
    do {
        if (run({"search", "--all", "--pid", QString::number(pid), "--onlyvisible", "--name",
                 nameRegex})
                .isEmpty())
            return true;
    } while (watch.waitForChange(deadline));
    return false;
}

int Xdo::waitForVisibleCount(qint64 pid, int count, int ms) {
    QDeadlineTimer deadline(ms);
    TreeWatch watch;
    int shown = 0;
    do {
        // An empty name pattern matches every window, nameless popups included; the count is the
        // number of ids printed.
        shown = int(
            run({"search", "--all", "--pid", QString::number(pid), "--onlyvisible", "--name", ""})
                .split('\n', Qt::SkipEmptyParts)
                .size());
        if (shown >= count)
            break;
    } while (watch.waitForChange(deadline));
    // The last count seen, which is below count when the deadline passed first.
    return shown;
}

std::optional<std::pair<int, int>> clientSize(const QString& windowId) {
    Connection x;
    if (!x.ok())
        return std::nullopt;
    auto* reply = xcb_get_geometry_reply(
        x.c, xcb_get_geometry(x.c, xcb_window_t(windowId.toUInt())), nullptr);
    if (!reply)
        return std::nullopt;
    std::pair<int, int> size{reply->width, reply->height};
    free(reply);
    return size;
}

bool requestClose(const QString& windowId) {
    Connection x;
    if (!x.ok())
        return false;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = xcb_window_t(windowId.toUInt());
    // WM_PROTOCOLS with WM_DELETE_WINDOW in the first data word is the ICCCM close request; the
    // second word is its timestamp.
    ev.type = x.atom("WM_PROTOCOLS");
    ev.data.data32[0] = x.atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    // The request is checked, a round trip, before the connection closes: an
    // X server may drop what a client sent just before it hung up, and the
    // close request with it.
    xcb_generic_error_t* error =
        xcb_request_check(x.c, xcb_send_event_checked(x.c, 0, ev.window, XCB_EVENT_MASK_NO_EVENT,
                                                      reinterpret_cast<const char*>(&ev)));
    free(error);
    // True only when no error came back, so a window that no longer exists gives false.
    return error == nullptr;
}

bool pingWindow(const QString& windowId, int ms) {
    Connection x;
    if (!x.ok())
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data;
    // The answer goes to the root window for its structure or substructure
    // listeners (toolkits differ); listening for notifications, not
    // redirection, receives it and leaves the window manager's part alone.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked before the ping is sent, so the selection is in place when the answer arrives.
    xcb_request_check(
        x.c, xcb_change_window_attributes_checked(x.c, screen->root, XCB_CW_EVENT_MASK, &mask));
    const xcb_atom_t protocols = x.atom("WM_PROTOCOLS");
    const xcb_atom_t ping = x.atom("_NET_WM_PING");
    constexpr uint32_t kStamp = 0x5eed1234;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = xcb_window_t(windowId.toUInt());
    ev.type = protocols;
    ev.data.data32[0] = ping;
    ev.data.data32[1] = kStamp;
    // The third data word names the pinged window; the answer has to come back on the root with
    // the same type, ping atom and stamp, which the loop below checks.
    ev.data.data32[2] = ev.window;
    xcb_send_event(x.c, 0, ev.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(x.c);
    const QDeadlineTimer deadline(ms);
    for (;;) {
        // Unrelated events, such as other clients' structure changes on the root, are dropped;
        // only a matching answer ends the wait.
        while (xcb_generic_event_t* e = xcb_poll_for_event(x.c)) {
            bool pong = false;
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                pong = m->type == protocols && m->data.data32[0] == ping &&
                       m->data.data32[1] == kStamp && m->window == screen->root;
            }
            free(e);
            if (pong)
                return true;
        }
        if (deadline.hasExpired() || xcb_connection_has_error(x.c))
            return false;
        // Same wait as in TreeWatch: poll on the socket for the remaining time, at most 60 s, then
        // look again.
        pollfd fd{xcb_get_file_descriptor(x.c), POLLIN, 0};
        ::poll(&fd, 1, int(std::clamp<qint64>(deadline.remainingTime(), 0, 60000)));
    }
}

Program::Program(const QStringList& extraEnv) {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display());
    // Forces Qt's xcb platform plugin, so the windows appear on this display whatever platform the
    // environment names.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("TRANSTALVON_REPORT_FIRST_PAINT", "1");
    for (const QString& kv : extraEnv) {
        // Each entry is NAME=VALUE to set, split at the first '=' so the value may contain more;
        // an entry without '=' removes that variable, and later entries override earlier ones and
        // the defaults above.
        const qsizetype eq = kv.indexOf('=');
        if (eq < 0)
            env.remove(kv);
        else
            env.insert(kv.left(eq), kv.mid(eq + 1));
    }
    m_process.setProcessEnvironment(env);
    // Xvfb on a loaded machine now and then refuses a new client; that says
    // nothing about the program, so such a start is tried again.
    const bool testDisplay = env.value("DISPLAY") == display();
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Drops the previous try's stderr so the check and stderrText see only this start.
        m_stderr.clear();
        m_process.start(TT_BINARY, {});
        m_process.waitForStarted(10000);
        // Stops unless the program exited within 300 ms with the connect error on stderr; a
        // program still running after 300 ms counts as started. There are at most three starts,
        // 500 ms apart.
        if (!testDisplay || m_process.waitForFinished(300) == false ||
            !stderrText().contains("could not connect to display"))
            break;
        QThread::msleep(500);
    }
}

Program::~Program() {
    if (m_process.state() != QProcess::NotRunning) {
        // Kills rather than asks, then waits up to 5 s so the process is reaped before m_process
        // goes away.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool Program::waitForExit(int ms) {
    return m_process.waitForFinished(ms);
}

bool Program::closeAndWait(const QString& windowId, int attempts) {
    // Each attempt is three tries of one close request and a one-second wait; the default of 3
    // gives up to nine requests over about nine seconds.
    for (int i = 0; i < attempts * 3; ++i) {
        // A window already gone refuses the request: the program is ending.
        if (!requestClose(windowId))
            return m_process.waitForFinished(5000);
        if (m_process.waitForFinished(1000))
            return true;
    }
    // Say what is on the screen, for the failure report.
    const QString ids = Xdo::run({"search", "--pid", QString::number(pid())});
    // One line per window of the program, visible or not, with its name, then all stderr collected
    // so far.
    for (const QString& w : ids.split('\n', Qt::SkipEmptyParts))
        std::fprintf(stderr, "window %s \"%s\"\n", qPrintable(w),
                     qPrintable(Xdo::run({"getwindowname", w})));
    std::fprintf(stderr, "program stderr:\n%s\n", qPrintable(stderrText()));
    return false;
}

bool Program::waitForFirstPaint(int ms) {
    QDeadlineTimer deadline(ms);
    // With stderr as the read channel, waitForReadyRead wakes on the program's stderr output,
    // which stderrText appends to m_stderr.
    m_process.setReadChannel(QProcess::StandardError);
    while (!stderrText().contains("first-paint ")) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        // Waits at least 1 ms; each pass checks the text first, then the deadline and whether the
        // program has exited.
        m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return true;
}

std::optional<QString> clipboardText(int ms) {
    Connection x;
    if (!x.ok())
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data;
    // A 1×1 input-only window that only receives the selection: the owner writes the text into the
    // property on it and answers here.
    const xcb_window_t requestor = xcb_generate_id(x.c);
    xcb_create_window(x.c, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t clipboard = x.atom("CLIPBOARD");
    const xcb_atom_t utf8 = x.atom("UTF8_STRING");
    const xcb_atom_t property = x.atom("TT_E2E_CLIPBOARD");
    // Asks the CLIPBOARD owner for UTF-8 text in the private property; with no owner, the server
    // itself answers with property NONE.
    xcb_convert_selection(x.c, requestor, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(x.c);
    // The owner answers with SelectionNotify; property NONE means it refused.
    QDeadlineTimer deadline(ms);
    std::optional<QString> text;
    while (!deadline.hasExpired()) {
        // Polls every 10 ms until the deadline; other events are dropped, and the first
        // SelectionNotify ends the loop whether it was granted or not.
        xcb_generic_event_t* event = xcb_poll_for_event(x.c);
        if (!event) {
            if (xcb_connection_has_error(x.c))
                break;
            QThread::msleep(10);
            continue;
        }
        const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
        const bool granted =
            notify && reinterpret_cast<xcb_selection_notify_event_t*>(event)->property != 0;
        free(event);
        if (!notify)
            continue;
        if (granted) {
            auto* reply = xcb_get_property_reply(
                x.c, xcb_get_property(x.c, 1, requestor, property, XCB_ATOM_ANY, 0, 1 << 20),
                nullptr);
            if (reply) {
                text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                         xcb_get_property_value_length(reply));
                free(reply);
            }
        }
        break;
    }
    // The requestor window is removed either way; text stays empty when the request was refused,
    // unreadable or timed out.
    xcb_destroy_window(x.c, requestor);
    xcb_flush(x.c);
    return text;
}

} // namespace e2e
