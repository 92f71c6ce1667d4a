// Where an exception that leaves a handler goes: the application installs its
// error display here, and handler boundaries (slots, event handlers, posted
// work) hand their exceptions to it, so that no exception unwinds through Qt.
// Covered by tests/app.
#pragma once

#include <exception>
#include <functional>

namespace platform {

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// The application's error display; without one the message goes to stderr.
void setExceptionHandler(ExceptionHandler handler);
void handleException(std::exception_ptr error);

// Runs f and hands any exception it raises to the error display.
template <class F> void guarded(F&& f) noexcept {
    try {
        f();
    } catch (...) {
        handleException(std::current_exception());
    }
}

} // namespace platform
