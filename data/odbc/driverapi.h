// The driver manager's functions, from unixODBC's libodbc loaded at the first
// call rather than linked: the program starts (and paints its window) without
// loading the driver manager and libltdl, which only a press needs. Covered
// by tests/data/data_driverapi_test.cpp and every database test.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace odbc {

// Every driver manager function the ODBC layer calls, once: the table below
// and the loader are both made from this list.
#define TT_ODBC_FUNCTIONS(X)                                                                       \
    X(SQLAllocHandle)                                                                              \
    X(SQLBindParameter)                                                                            \
    X(SQLDescribeColW)                                                                             \
    X(SQLDisconnect)                                                                               \
    X(SQLDriverConnectW)                                                                           \
    X(SQLDriversW)                                                                                 \
    X(SQLEndTran)                                                                                  \
    X(SQLExecDirectW)                                                                              \
    X(SQLFetch)                                                                                    \
    X(SQLFreeHandle)                                                                               \
    X(SQLFreeStmt)                                                                                 \
    X(SQLGetConnectAttrW)                                                                          \
    X(SQLGetData)                                                                                  \
    X(SQLGetDiagRecW)                                                                              \
    X(SQLMoreResults)                                                                              \
    X(SQLNumResultCols)                                                                            \
    X(SQLRowCount)                                                                                 \
    X(SQLSetConnectAttrW)                                                                          \
    X(SQLSetEnvAttr)                                                                               \
    X(SQLSetStmtAttrW)

struct DriverApi {
// The member is named as the function (a declarator takes no parentheses).
#define TT_ODBC_MEMBER(name) decltype(&::name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    TT_ODBC_FUNCTIONS(TT_ODBC_MEMBER)
#undef TT_ODBC_MEMBER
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
