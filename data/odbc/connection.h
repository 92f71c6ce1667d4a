// One driver connection: its environment and connection handles, connecting
// with a driver connection string, the dead-connection query and closing.
// Covered by tests/data/db_connection_test.cpp.
#pragma once

#include "data/odbc/handle.h"

#include <string>

namespace odbc {

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // SQLDriverConnect without prompting. The attempt is limited to
    // loginTimeoutSeconds (0: no limit). On failure the connection stays closed
    // and OdbcError is thrown.
    void connect(const std::u16string& connectionString, unsigned loginTimeoutSeconds);
    bool isOpen() const { return m_open; }
    // True when the driver knows that the link to the server is gone (it only
    // finds out when a call fails); asks nothing of the server.
    bool isDead() const;
    // Rolls back what is open, disconnects and frees the handle. Never throws.
    void close() noexcept;
    SQLHDBC handle() const { return m_dbc.get(); }

private:
    Handle m_env;
    Handle m_dbc;
    bool m_open = false;
};

} // namespace odbc
