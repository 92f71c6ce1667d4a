// Finding and loading a driver's library without connecting.
#include "data/odbc/driverpreload.h"

#include "data/odbc/driverapi.h"
#include "data/odbc/handle.h"
#include "data/odbc/wide.h"

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <exception>

namespace odbc {

namespace {

// The value of `key` (case as odbcinst.ini's keys, which the manager matches
// without case) in a NUL-separated "Key=value" list.
std::u16string attribute(std::u16string_view attributes, std::u16string_view key) {
    size_t at = 0;
    while (at < attributes.size() && attributes[at] != u'\0') {
        size_t end = attributes.find(u'\0', at);
        if (end == std::u16string_view::npos)
            end = attributes.size();
        const std::u16string_view item = attributes.substr(at, end - at);
        const size_t eq = item.find(u'=');
        if (eq == key.size()) {
            bool same = true;
            for (size_t i = 0; i < eq && same; ++i) {
                const char16_t a = item[i] >= u'A' && item[i] <= u'Z' ? item[i] + 32 : item[i];
                const char16_t b = key[i] >= u'A' && key[i] <= u'Z' ? key[i] + 32 : key[i];
                same = a == b;
            }
            if (same)
                return std::u16string(item.substr(eq + 1));
        }
        at = end + 1;
    }
    return {};
}

// The directory the driver manager was loaded from ("" when unknown).
std::string managerDirectory() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(api().SQLDriversW), &info) == 0 || info.dli_fname == nullptr)
        return {};
    const std::string file = info.dli_fname;
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// The manager's entries for the driver `name`; empty when it lists none.
std::u16string driverAttributes(std::u16string_view name) {
    const Handle env(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    const DriverApi& a = api();
    if (!SQL_SUCCEEDED(a.SQLSetEnvAttr(
            env.get(), SQL_ATTR_ODBC_VERSION,
            reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(SQL_OV_ODBC3)), 0)))
        return {};
    std::array<SQLWCHAR, 256> description{};
    std::array<SQLWCHAR, 4096> attributes{};
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        SQLSMALLINT descriptionLength = 0;
        SQLSMALLINT attributesLength = 0;
        const SQLRETURN rc = a.SQLDriversW(
            env.get(), direction, description.data(), static_cast<SQLSMALLINT>(description.size()),
            &descriptionLength, attributes.data(), static_cast<SQLSMALLINT>(attributes.size()),
            &attributesLength);
        direction = SQL_FETCH_NEXT;
        // A truncated entry is not one of ours; SQL_NO_DATA ends the list.
        if (rc == SQL_SUCCESS_WITH_INFO)
            continue;
        if (rc != SQL_SUCCESS)
            return {};
        const std::u16string_view found(reinterpret_cast<const char16_t*>(description.data()),
                                        static_cast<size_t>(descriptionLength));
        if (found == name) {
            // Read up to the list's end rather than by the length, which
            // managers have given in bytes as well as in characters.
            const std::u16string_view all(reinterpret_cast<const char16_t*>(attributes.data()),
                                          attributes.size());
            const size_t end = all.find(std::u16string_view(u"\0\0", 2));
            return std::u16string(
                all.substr(0, end == std::u16string_view::npos ? all.size() : end + 1));
        }
    }
}

// OpenSSL's process-wide set-up, where the driver brought OpenSSL in (libpq
// does, for SCRAM and TLS): reading openssl.cnf, loading the providers and
// seeding the random generator. The driver's first connection would pay it
// (about 3 ms) on its way through the login; this does the same set-up ahead.
void initialiseLoadedOpenSsl() {
    // Only a library already in the process: nothing new is loaded for this.
    for (const char* file : {"libcrypto.so.3", "libcrypto.so.1.1"}) {
        void* library = dlopen(file, RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (library == nullptr)
            continue;
        using InitCrypto = int (*)(std::uint64_t, const void*);
        using RandStatus = int (*)();
        auto* init = reinterpret_cast<InitCrypto>(dlsym(library, "OPENSSL_init_crypto"));
        auto* status = reinterpret_cast<RandStatus>(dlsym(library, "RAND_status"));
        // OPENSSL_INIT_LOAD_CONFIG, as OpenSSL's own default set-up loads it.
        constexpr std::uint64_t kLoadConfig = 0x40;
        // RAND_status instantiates and seeds the generator it reports on.
        if (init != nullptr && status != nullptr && init(kLoadConfig, nullptr) == 1)
            status();
        // Drops this lookup's reference only; the driver's holds the library.
        dlclose(library);
        return;
    }
}

} // namespace

std::vector<std::string> driverLibraryCandidates(std::u16string_view attributes,
                                                 const std::string& managerDir) {
    std::u16string library;
    if (sizeof(void*) == 8)
        library = attribute(attributes, u"Driver64");
    if (library.empty())
        library = attribute(attributes, u"Driver");
    if (library.empty())
        return {};
    const std::string file = toUtf8(library);
    if (file.find('/') != std::string::npos)
        return {file};
    std::vector<std::string> out;
    if (!managerDir.empty())
        out.push_back(managerDir + "/odbc/" + file);
    out.push_back(file);
    return out;
}

bool preloadDriver(std::u16string_view name) {
    try {
        const std::u16string attributes = driverAttributes(name);
        for (const std::string& file : driverLibraryCandidates(attributes, managerDirectory())) {
            // Kept for the process, as the manager binds it: lazily and
            // locally. The manager's own load of the same file later finds it.
            if (dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL) != nullptr) {
                initialiseLoadedOpenSsl();
                return true;
            }
        }
    } catch (const std::exception&) {
        // The connection reports what is missing.
    }
    return false;
}

} // namespace odbc
