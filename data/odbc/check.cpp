// The checked-call path of every driver call.
#include "data/odbc/check.h"

#include "data/odbc/odbcerror.h"
#include "data/odbc/returncodes.h"

#include <sqlext.h>

namespace odbc {

static_assert(kReturnError == SQL_ERROR && kReturnInvalidHandle == SQL_INVALID_HANDLE,
              "the named return codes are the driver's");

SQLRETURN checkOdbc(SQLRETURN rc, SQLHANDLE handle, SQLSMALLINT handleType) {
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA)
        return rc;
    // SQL_INVALID_HANDLE leaves no records; the others may.
    throw OdbcError(rc, rc == SQL_INVALID_HANDLE ? std::vector<Diagnostic>{}
                                                 : readDiagnostics(handleType, handle));
}

} // namespace odbc
