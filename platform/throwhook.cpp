// The throw-site hook; see throwhook.h. Covered by
// tests/platform/throwhook_test.cpp.
#include "platform/throwhook.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>

namespace platform {
namespace {
thread_local const void* t_lastThrow = nullptr;
} // namespace

const void* lastThrowAddress() {
    return t_lastThrow;
}

RuntimeThrow runtimeThrow() {
    static const auto next = reinterpret_cast<RuntimeThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
    return next;
}

void handOverThrow(RuntimeThrow next, void* object, std::type_info* type,
                   void (*destructor)(void*)) {
    if (!next) {
        // Nothing can be thrown from here; stderr and abort are all that is left.
        std::fprintf(stderr,
                     "fatal: the C++ runtime's __cxa_throw was not found; cannot raise %s\n",
                     type ? type->name() : "an exception");
        std::abort();
    }
    next(object, type, destructor);
    __builtin_unreachable();
}

} // namespace platform

namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* object, std::type_info* type,
                            void(_GLIBCXX_CDTOR_CALLABI* destructor)(void*)) {
    platform::t_lastThrow = __builtin_return_address(0);
    platform::handOverThrow(platform::runtimeThrow(), object, type, destructor);
}
} // namespace __cxxabiv1
