// tt-wayland-pointer: a pointer for a compositor that has none (a headless
// one). It joins the seat as a virtual pointer (the wlr-virtual-pointer
// protocol, which sway offers), so that clients get a wl_pointer, and moves
// and clicks it as told on stdin, one command a line:
//   move X Y     the pointer to X,Y of a WIDTHxHEIGHT layout (the arguments)
//   press        the left button down
//   release      the left button up
// Each command answers "ok" once the compositor has taken it (a round trip);
// "ready" comes first, "error" on a command it does not know. It ends at the
// end of stdin. Used by the Wayland tier (tests/wayland).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <linux/input-event-codes.h>
#include <wayland-client.h>

// The protocol's two interfaces, written out here as libwayland's scanner
// would; only the requests are used, and their order is the protocol's.
namespace {
extern const wl_interface pointerInterface;

const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* createTypes[] = {&wl_seat_interface, &pointerInterface};

const wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", createTypes},
    {"destroy", "", noTypes},
};
const wl_interface managerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr};

const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},   {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},   {"axis", "uuf", noTypes},
    {"frame", "", noTypes},       {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes}, {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface pointerInterface = {"zwlr_virtual_pointer_v1", 1, 9,
                                       pointerRequests,           0, nullptr};

enum : uint32_t { kMotionAbsolute = 1, kButton = 2, kFrame = 4, kDestroy = 8 };

wl_seat* seat = nullptr;
wl_proxy* manager = nullptr;

void global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (!seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, managerInterface.name) == 0)
        manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &managerInterface, 1));
}

void globalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {global, globalRemove};

uint32_t nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint32_t(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tt-wayland-pointer WIDTH HEIGHT\n");
        return 2;
    }
    const auto width = uint32_t(std::atoi(argv[1]));
    const auto height = uint32_t(std::atoi(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "tt-wayland-pointer: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!seat || !manager) {
        std::fprintf(stderr, "tt-wayland-pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    wl_proxy* pointer = wl_proxy_marshal_constructor(manager, 0, &pointerInterface, seat, nullptr);
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);

    char line[256];
    while (std::fgets(line, sizeof(line), stdin)) {
        unsigned x = 0, y = 0;
        if (std::sscanf(line, "move %u %u", &x, &y) == 2) {
            wl_proxy_marshal(pointer, kMotionAbsolute, nowMs(), x, y, width, height);
        } else if (std::strncmp(line, "press", 5) == 0) {
            wl_proxy_marshal(pointer, kButton, nowMs(), uint32_t(BTN_LEFT),
                             uint32_t(WL_POINTER_BUTTON_STATE_PRESSED));
        } else if (std::strncmp(line, "release", 7) == 0) {
            wl_proxy_marshal(pointer, kButton, nowMs(), uint32_t(BTN_LEFT),
                             uint32_t(WL_POINTER_BUTTON_STATE_RELEASED));
        } else {
            std::printf("error\n");
            std::fflush(stdout);
            continue;
        }
        wl_proxy_marshal(pointer, kFrame);
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "tt-wayland-pointer: the compositor went away\n");
            return 1;
        }
        std::printf("ok\n");
        std::fflush(stdout);
    }
    wl_proxy_marshal(pointer, kDestroy);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
