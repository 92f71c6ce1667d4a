// One explicit transaction on an autocommitting connection.
#include "data/odbc/transaction.h"

#include "data/odbc/check.h"
#include "data/odbc/driverapi.h"

#include <sqlext.h>

namespace odbc {

namespace {

SQLRETURN setAutoCommit(SQLHDBC dbc, bool on) {
    return api().SQLSetConnectAttrW(dbc, SQL_ATTR_AUTOCOMMIT,
                                    reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(
                                        on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)),
                                    SQL_IS_UINTEGER);
}

} // namespace

Transaction::Transaction(const Connection& connection) : m_dbc(connection.handle()) {
    checkOdbc(setAutoCommit(m_dbc, false), m_dbc, SQL_HANDLE_DBC);
}

Transaction::~Transaction() {
    if (m_open)
        api().SQLEndTran(SQL_HANDLE_DBC, m_dbc, SQL_ROLLBACK);
    setAutoCommit(m_dbc, true);
}

void Transaction::commit() {
    checkOdbc(api().SQLEndTran(SQL_HANDLE_DBC, m_dbc, SQL_COMMIT), m_dbc, SQL_HANDLE_DBC);
    m_open = false;
    checkOdbc(setAutoCommit(m_dbc, true), m_dbc, SQL_HANDLE_DBC);
}

} // namespace odbc
