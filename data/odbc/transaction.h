// One explicit transaction on a connection that otherwise commits each
// statement by itself: autocommit is off while the object lives, commit() ends
// the transaction, and one that was not committed is rolled back when the
// object goes. Covered by tests/data/db_dataset_test.cpp and
// db_transfer_test.cpp.
#pragma once

#include "data/odbc/connection.h"

namespace odbc {

class Transaction {
public:
    // Switches autocommit off; the driver opens the transaction with the next
    // statement. Throws OdbcError when the driver refuses.
    explicit Transaction(const Connection& connection);
    // Rolls back unless committed and switches autocommit on again. Never
    // throws: a connection that broke has nothing left to roll back.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits and switches autocommit on again. Throws OdbcError when the
    // commit fails; the destructor then still rolls back.
    void commit();

private:
    SQLHDBC m_dbc;
    bool m_open = true;
};

} // namespace odbc
