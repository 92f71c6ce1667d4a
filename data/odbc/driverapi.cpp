// Loading unixODBC's driver manager at the first call.
#include "data/odbc/driverapi.h"

#include "data/odbc/odbcerror.h"
#include "data/odbc/wide.h"

#include <dlfcn.h>

#include <string_view>
#include <utility>
#include <vector>

namespace odbc {

namespace {

[[noreturn]] void fail(const std::string& soname, std::string_view what) {
    Diagnostic d;
    d.sqlState = "IM003";
    d.text = toUtf16("The ODBC driver manager (" + soname +
                     ") could not be loaded: " + std::string(what));
    throw OdbcError(SQL_ERROR, {std::move(d)});
}

template <class F> void resolve(void* library, const std::string& soname, const char* name, F& f) {
    dlerror();
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        const char* why = dlerror();
        fail(soname, why != nullptr ? why : name);
    }
    f = reinterpret_cast<F>(symbol);
}

} // namespace

const char* driverManagerName() {
    return TT_ODBC_SONAME;
}

DriverApi loadDriverApi(const std::string& soname) {
    // Local: nothing else looks up the manager's symbols (the drivers it
    // loads link what they need themselves). Lazy binding, as when linked.
    // The library stays loaded for the process.
    void* library = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        fail(soname, why != nullptr ? why : "dlopen failed");
    }
    DriverApi a;
    try {
#define TT_RESOLVE(name) resolve(library, soname, #name, a.name);
        TT_ODBC_FUNCTIONS(TT_RESOLVE)
#undef TT_RESOLVE
    } catch (...) {
        dlclose(library); // a library without the functions is not kept
        throw;
    }
    return a;
}

const DriverApi& api() {
    static const DriverApi loaded = loadDriverApi(driverManagerName());
    return loaded;
}

} // namespace odbc
