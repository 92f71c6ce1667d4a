// The one path every driver call goes through: a failing return code becomes an
// OdbcError carrying the handle's diagnostics. Covered by tests/data/db_*.cpp.
#pragma once

#include <sql.h>

namespace odbc {

// Returns rc when the call succeeded (with or without info) or found no data;
// throws OdbcError for SQL_ERROR, SQL_INVALID_HANDLE and anything unexpected.
SQLRETURN checkOdbc(SQLRETURN rc, SQLHANDLE handle, SQLSMALLINT handleType);

} // namespace odbc
