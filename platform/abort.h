// The silent error: raised to end a handler without a message. The error
// display drops it. Covered by tests/app.
#pragma once

#include <exception>

namespace platform {

class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace platform
