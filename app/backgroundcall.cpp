// The worker thread and the waiting loop behind runInBackground.
#include "app/backgroundcall.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace app {

namespace {

// One thread for every call of the process, started with the first: a press
// does not pay for a new thread. Calls run one after another in the order
// given; a call made while another runs (from the waiting loop) waits its turn.
class Worker {
public:
    ~Worker() { finish(); }

    // Drops the calls not yet started, waits for the one running and ends the
    // thread; a later post starts a new one.
    void finish() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            m_jobs.clear();
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }

    void post(std::function<void()> job) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
            if (!m_thread.joinable()) {
                m_thread = std::thread([this] { work(); });
                // Ended with the application object, before the exit
                // handlers of the libraries its calls use.
                if (QCoreApplication::instance() != nullptr)
                    qAddPostRoutine(&finishBackgroundCalls);
            }
        }
        m_wake.notify_one();
    }

private:
    void work() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping || m_jobs.empty())
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

// How long the caller waits for the call before it runs its loop: less than a
// frame at 60 Hz.
constexpr std::chrono::milliseconds kQuietWait{10};

// Belongs to the user-interface thread's calls; its own thread ends with the
// process.
Worker& worker() {
    static Worker instance;
    return instance;
}

} // namespace

void runInBackground(const std::function<void()>& call) {
    if (!QCoreApplication::instance()) {
        call();
        return;
    }
    QEventLoop loop;
    std::exception_ptr error;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool inLoop = false;
    // The worker touches nothing of the caller's but the call, `error`, the
    // loop (a posted quit, only once the caller waits in it) and the flags;
    // it does the last two under the mutex, so once the caller sees `done`
    // none of them is touched again.
    worker().post([&] {
        try {
            call();
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        // Posted, so it is handled by the loop however soon it comes.
        if (inLoop)
            QMetaObject::invokeMethod(
                &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        finished.notify_one();
    });
    std::unique_lock<std::mutex> lock(mutex);
    const auto ended = [&done] { return done; };
    // A call that ends within a frame returns without the loop: nothing would
    // have been painted meanwhile, and the press saves the loop's round.
    if (!finished.wait_for(lock, kQuietWait, ended)) {
        inLoop = true;
        lock.unlock();
        // An application that is already quitting returns from exec() at
        // once; the wait below then waits for the call.
        loop.exec();
        lock.lock();
        finished.wait(lock, ended);
    }
    lock.unlock();
    // A quit posted after the loop had returned goes with the loop.
    if (error)
        std::rethrow_exception(error);
}

void postInBackground(std::function<void()> call) {
    worker().post([call = std::move(call)] {
        try {
            call();
        } catch (...) {
            // Nobody waits for it: the later call reports what is wrong.
        }
    });
}

void finishBackgroundCalls() {
    worker().finish();
}

} // namespace app
