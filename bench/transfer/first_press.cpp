// The child of the cold-press benchmark: a fresh process that makes its first
// press the way the program does, and prints the press's time in ms (or what
// went wrong, with exit status 1).
//   tt_bench_first_press <settings.ini>              as the window: the
//       driver is loaded once the window has settled, the press comes after
//   tt_bench_first_press --no-preload <settings.ini>  a press before that
// It links what the program links for a press and nothing more (no libpq of
// its own), so that the press loads what the program's first press loads.
#include "app/backgroundcall.h"
#include "app/deploymentsettings.h"
#include "app/transferaction.h"
#include "app/transfersettings.h"
#include "data/adoconnection.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// 2100: nothing to export, so each call checks the pair and logs itself.
constexpr double kFutureDate = 73051.0;

// The window's view without the window: the calls that wait for the server
// run off the calling thread as the window runs them.
class NullView : public app::TransferView {
public:
    void setStatusText(const QString&) override {}
    double transferDate() const override { return kFutureDate; }
    void runBlocking(const std::function<void()>& call) override { app::runInBackground(call); }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool preload = !(argc == 3 && std::strcmp(argv[1], "--no-preload") == 0);
    if (argc != (preload ? 2 : 3)) {
        std::fprintf(stderr, "usage: %s [--no-preload] <settings.ini>\n", argv[0]);
        return 2;
    }
    try {
        const auto settings = app::DeploymentSettings::loadFile(argv[argc - 1]);
        auto conn = app::createConnTalvonExport(settings);
        auto cmd = app::createCmdTransfer(*conn);
        // What the window does on its worker after the first paint.
        if (preload)
            data::preloadConnectionDriver(conn->connectionString());
        NullView view;
        const auto start = std::chrono::steady_clock::now();
        app::runTransfer(view, *conn, *cmd, settings);
        std::printf("%.3f\n", std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
        return 0;
    } catch (const std::exception& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
}
