// The throw-site hook: every C++ throw in the process passes through our own
// __cxa_throw first, which notes the code address that raised it (for the
// start-up failure text) and then hands over to the C++ runtime's __cxa_throw.
// Covered by tests/platform/throwhook_test.cpp and, through the start-up
// failure text, tests/app/errortext_test.cpp.
#pragma once

#include <typeinfo>

namespace platform {

// The code address of the most recent throw on the calling thread, or null
// before the first one.
const void* lastThrowAddress();

// The signature of the C++ runtime's __cxa_throw.
using RuntimeThrow = void (*)(void* object, std::type_info* type, void (*destructor)(void*));

// The runtime's own __cxa_throw, found once with dlsym(RTLD_NEXT); null when
// the lookup failed.
RuntimeThrow runtimeThrow();

// Raises the exception through `next`. A null `next` cannot raise anything:
// the process is stopped with a message on stderr that names the exception's
// type, instead of jumping to address zero.
[[noreturn]] void handOverThrow(RuntimeThrow next, void* object, std::type_info* type,
                                void (*destructor)(void*));

} // namespace platform
