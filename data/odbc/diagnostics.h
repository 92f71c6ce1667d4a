// The diagnostic records that the driver manager and the driver leave on a
// handle after a failed call. Covered by tests/data/db_connection_test.cpp.
#pragma once

#include <sql.h>

#include <string>
#include <vector>

namespace odbc {

struct Diagnostic {
    std::string sqlState; // five characters, e.g. "08001"
    SQLINTEGER nativeError = 0;
    std::u16string text; // as the driver wrote it
};

// All records of the handle, in the order the driver manager returns them.
std::vector<Diagnostic> readDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle);

// psqlODBC writes a server failure as "<SEVERITY>: <server text>;\n<its own
// summary>". This returns the server text alone (any other text whole), line
// by line without the indentation in front of each line (libpq's tab before a
// hint, blanks before a continued detail) and without empty lines. A server
// text in libpq's layout keeps its message, detail and hint; the internal
// fields after them (CONTEXT, QUERY, ...) and libpq's note after those go.
std::u16string serverText(std::u16string_view driverText);

} // namespace odbc
