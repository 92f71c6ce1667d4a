// unixODBC's driver manager loaded at the first call: every function resolves
// from the library the build found and works; a missing library, or one
// without the functions, is an ODBC error naming the library and the cause,
// which the error box shows as it stands.
#include "data/odbc/driverapi.h"
#include "data/odbc/odbcerror.h"
#include "data/oleexception.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(DriverApi, TheBuildsDriverManagerLoadsAndAllocatesAnEnvironment) {
    EXPECT_EQ(std::string(odbc::driverManagerName()).rfind("libodbc.so.", 0), 0u)
        << odbc::driverManagerName();
    const odbc::DriverApi& a = odbc::api();
    EXPECT_EQ(&a, &odbc::api()) << "loaded once";

    SQLHANDLE env = SQL_NULL_HANDLE;
    ASSERT_EQ(a.SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env), SQL_SUCCESS);
    EXPECT_EQ(a.SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION,
                              reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(SQL_OV_ODBC3)), 0),
              SQL_SUCCESS);
    SQLHANDLE dbc = SQL_NULL_HANDLE;
    ASSERT_EQ(a.SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_SUCCESS);
    // A data source nobody defined fails with the manager's own record.
    std::u16string text = u"DSN=transtalvon_no_such_source";
    EXPECT_EQ(a.SQLDriverConnectW(dbc, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                  static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr,
                                  SQL_DRIVER_NOPROMPT),
              SQL_ERROR);
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    ASSERT_TRUE(SQL_SUCCEEDED(
        a.SQLGetDiagRecW(SQL_HANDLE_DBC, dbc, 1, state, &native, nullptr, 0, &length)));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(state), 5), u"IM002");
    EXPECT_EQ(a.SQLFreeHandle(SQL_HANDLE_DBC, dbc), SQL_SUCCESS);
    EXPECT_EQ(a.SQLFreeHandle(SQL_HANDLE_ENV, env), SQL_SUCCESS);
}

struct LoadFailure {
    const char* library;
    const char* cause; // part of what the loader said
};

class DriverApiLoadFailure : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(DriverApiLoadFailure, IsAnOdbcErrorNamingTheLibraryAndTheCause) {
    const LoadFailure& c = GetParam();
    try {
        odbc::loadDriverApi(c.library);
        FAIL() << "loaded " << c.library;
    } catch (const odbc::OdbcError& e) {
        EXPECT_EQ(e.returnCode(), SQL_ERROR);
        EXPECT_EQ(e.sqlState(), "IM003");
        const std::string shown = data::EOleException::fromOdbc(e).what();
        EXPECT_EQ(shown.rfind("The ODBC driver manager (" + std::string(c.library) +
                                  ") could not be loaded: ",
                              0),
                  0u)
            << shown;
        EXPECT_NE(shown.find(c.cause), std::string::npos) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, DriverApiLoadFailure,
                         ::testing::Values(LoadFailure{"libtranstalvon-no-such-odbc.so.9",
                                                       "No such file"},
                                           // The C library loads but has none of the functions.
                                           LoadFailure{"libc.so.6", "SQLAllocHandle"}),
                         [](const ::testing::TestParamInfo<LoadFailure>& info) {
                             return info.index == 0 ? std::string("Missing")
                                                    : std::string("WithoutTheFunctions");
                         });

} // namespace
