// One driver connection.
#include "data/odbc/connection.h"

#include "data/odbc/check.h"
#include "data/odbc/driverapi.h"
#include "data/odbc/wide.h"

#include <sqlext.h>

namespace odbc {

Connection::Connection() : m_env(SQL_HANDLE_ENV, SQL_NULL_HANDLE) {
    checkOdbc(api().SQLSetEnvAttr(m_env.get(), SQL_ATTR_ODBC_VERSION,
                                  reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
              m_env.get(), SQL_HANDLE_ENV);
}

Connection::~Connection() {
    close();
}

void Connection::connect(const std::u16string& connectionString, unsigned loginTimeoutSeconds) {
    close();
    // A fresh handle per attempt: a failed attempt leaves nothing behind.
    Handle dbc(SQL_HANDLE_DBC, m_env.get());
    checkOdbc(api().SQLSetConnectAttrW(dbc.get(), SQL_ATTR_LOGIN_TIMEOUT,
                                       reinterpret_cast<SQLPOINTER>(SQLULEN{loginTimeoutSeconds}),
                                       0),
              dbc.get(), SQL_HANDLE_DBC);
    std::u16string text = connectionString;
    checkOdbc(api().SQLDriverConnectW(dbc.get(), nullptr, sqlText(text),
                                      static_cast<SQLSMALLINT>(text.size()), nullptr, 0, nullptr,
                                      SQL_DRIVER_NOPROMPT),
              dbc.get(), SQL_HANDLE_DBC);
    m_dbc = std::move(dbc);
    m_open = true;
}

bool Connection::isDead() const {
    if (!m_open)
        return false;
    SQLUINTEGER dead = SQL_CD_FALSE;
    const SQLRETURN rc =
        api().SQLGetConnectAttrW(m_dbc.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    // A driver that cannot answer is taken at its word that the link holds;
    // the next call will tell otherwise.
    return SQL_SUCCEEDED(rc) && dead == SQL_CD_TRUE;
}

void Connection::close() noexcept {
    if (m_open) {
        // Autocommit leaves nothing open, but a driver-side transaction must
        // never be committed by a disconnect.
        api().SQLEndTran(SQL_HANDLE_DBC, m_dbc.get(), SQL_ROLLBACK);
        api().SQLDisconnect(m_dbc.get());
        m_open = false;
    }
    m_dbc.reset();
}

} // namespace odbc
