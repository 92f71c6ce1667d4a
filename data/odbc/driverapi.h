// The driver manager's functions, from unixODBC's libodbc loaded at the first
// call rather than linked: the program starts (and paints its window) without
// loading the driver manager and libltdl, which only a press needs. Covered
// by tests/data/data_driverapi_test.cpp and every database test.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace odbc {

struct DriverApi {
    decltype(&::SQLAllocHandle) SQLAllocHandle;
    decltype(&::SQLBindParameter) SQLBindParameter;
    decltype(&::SQLDescribeColW) SQLDescribeColW;
    decltype(&::SQLDisconnect) SQLDisconnect;
    decltype(&::SQLDriverConnectW) SQLDriverConnectW;
    decltype(&::SQLEndTran) SQLEndTran;
    decltype(&::SQLExecDirectW) SQLExecDirectW;
    decltype(&::SQLFetch) SQLFetch;
    decltype(&::SQLFreeHandle) SQLFreeHandle;
    decltype(&::SQLFreeStmt) SQLFreeStmt;
    decltype(&::SQLGetConnectAttrW) SQLGetConnectAttrW;
    decltype(&::SQLGetData) SQLGetData;
    decltype(&::SQLGetDiagRecW) SQLGetDiagRecW;
    decltype(&::SQLMoreResults) SQLMoreResults;
    decltype(&::SQLNumResultCols) SQLNumResultCols;
    decltype(&::SQLRowCount) SQLRowCount;
    decltype(&::SQLSetConnectAttrW) SQLSetConnectAttrW;
    decltype(&::SQLSetEnvAttr) SQLSetEnvAttr;
    decltype(&::SQLSetStmtAttrW) SQLSetStmtAttrW;
};

// The driver manager's name as the build found it ("libodbc.so.2").
const char* driverManagerName();

// Loads the library `soname` and resolves every function. Throws OdbcError
// (SQLSTATE IM003, the message naming the library and what the loader said)
// when the library or one of the functions is missing.
DriverApi loadDriverApi(const std::string& soname);

// The process's driver manager, loaded on the first call (thread-safe). A
// failed load throws as above and is tried again at the next call.
const DriverApi& api();

} // namespace odbc
