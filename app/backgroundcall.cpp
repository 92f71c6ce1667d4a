// The worker thread and the waiting loop behind runInBackground.
#include "app/backgroundcall.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <atomic>
#include <exception>
#include <thread>

namespace app {

void runInBackground(const std::function<void()>& call) {
    if (!QCoreApplication::instance()) {
        call();
        return;
    }
    QEventLoop loop;
    std::exception_ptr error;
    std::atomic<bool> done{false};
    // The worker touches nothing of the caller's but the call, `error` and
    // `done`; the join below orders all of it before the caller reads them.
    std::thread worker([&] {
        try {
            call();
        } catch (...) {
            error = std::current_exception();
        }
        done.store(true);
        // Posted, so it is handled by the loop below however soon it comes.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    // quit() before exec() would be lost: the posted quit is handled inside
    // exec(), and an application that is already quitting returns from exec()
    // at once, so the join then waits for the call.
    if (!done.load())
        loop.exec();
    // A quit posted after the loop had returned goes with the loop.
    worker.join();
    if (error)
        std::rethrow_exception(error);
}

} // namespace app
