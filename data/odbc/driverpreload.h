// Loading a driver's library ahead of its first connection. The driver
// manager looks a driver up and loads it only when it connects, and for
// psqlODBC that load (libpq with its TLS, Kerberos and LDAP libraries, some
// thirty objects, about 10 ms) would be part of the first press. preloadDriver
// loads the library beforehand without connecting; the manager's own load at
// the connection then finds it in the process. Where the driver brought
// OpenSSL in, OpenSSL's one-time set-up is done then too. Covered by
// tests/data/data_driverpreload_test.cpp and tests/e2e/transfer_e2e_test.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace odbc {

// The files to try for a driver, in order, from its odbcinst.ini entries as
// the manager lists them ("Key=value" items each ended by a NUL, the list by
// another): the manager prefers Driver64 to Driver on a 64-bit system; a bare
// file name is looked for in the manager's own driver directory
// (`managerDir`/odbc, where Debian's unixODBC looks) and then by the loader's
// search. Empty when the entry names no library.
std::vector<std::string> driverLibraryCandidates(std::u16string_view attributes,
                                                 const std::string& managerDir);

// Loads the driver manager and the library of the driver registered under
// `name` and keeps both loaded for the process, and sets up the OpenSSL the
// driver brought in, if any. Best effort, never throws:
// true when the driver's library is loaded now; a missing manager, driver or
// library is left for the connection to report as before.
bool preloadDriver(std::u16string_view name);

} // namespace odbc
