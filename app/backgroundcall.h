// Runs one blocking call (a driver call that waits for the server) on a worker
// thread while the calling thread keeps running its event loop, so the window
// goes on painting and answering the window manager. The caller gets control
// back only when the call has ended, with the call's exception raised again on
// its own thread: to the caller the call looks as blocking as before.
// Covered by tests/app/backgroundcall_test.cpp, tests/data/db_background_test.cpp
// and tests/e2e/transfer_e2e_test.cpp.
#pragma once

#include <functional>

namespace app {

// Without a Qt application object there is no loop to keep running: the call
// then runs on the calling thread.
void runInBackground(const std::function<void()>& call);

// Queues `call` on the same worker thread and returns at once: for work done
// ahead of a later call, which runs after it. What `call` throws is dropped.
void postInBackground(std::function<void()> call);

// Waits for the call running on the worker, drops the queued ones that have
// not started and ends the thread (a later call starts it again). Called by
// the thread that makes the blocking calls, so that none of them waits; done
// by itself when the Qt application object goes, before static objects and
// the libraries' exit handlers: a call still running at exit would work in
// libraries torn down under it (a driver load setting up OpenSSL while
// OpenSSL's exit handler frees it).
void finishBackgroundCalls();

} // namespace app
