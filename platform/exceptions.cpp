// Application error display hook. Covered by tests/app.
#include "platform/exceptions.h"

#include <cstdio>

namespace platform {
namespace {
ExceptionHandler& handler() {
    // Set at start-up and by tests; user-interface thread only.
    static ExceptionHandler h;
    return h;
}
} // namespace

void setExceptionHandler(ExceptionHandler h) {
    handler() = std::move(h);
}

void handleException(std::exception_ptr error) {
    if (handler()) {
        try {
            handler()(error);
        } catch (...) {
            std::fputs("error display failed\n", stderr);
        }
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fputs("unknown error\n", stderr);
    }
}

} // namespace platform
