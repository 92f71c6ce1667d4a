// The checked-call path of every driver call.
#include "data/odbc/check.h"

#include "data/odbc/odbcerror.h"

#include <sqlext.h>

namespace odbc {

SQLRETURN checkOdbc(SQLRETURN rc, SQLHANDLE handle, SQLSMALLINT handleType) {
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA)
        return rc;
    // SQL_INVALID_HANDLE leaves no records; the others may.
    throw OdbcError(rc, rc == SQL_INVALID_HANDLE ? std::vector<Diagnostic>{}
                                                 : readDiagnostics(handleType, handle));
}

} // namespace odbc
