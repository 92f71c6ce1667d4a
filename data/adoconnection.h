// The connection component: its settings, connecting once and keeping the
// connection, and closing it when destroyed. The outer connection string names
// the ODBC provider and carries the driver's own string in "Extended
// Properties". Covered by tests/data/db_connection_test.cpp.
#pragma once

#include "data/odbc/connection.h"

#include <memory>
#include <string>

namespace data {

enum class TCursorLocation { clUseServer, clUseClient };

class TADOConnection {
public:
    explicit TADOConnection(std::string name = {});
    // Rolls back what is open and closes the connection.
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& connectionString() const { return m_connectionString; }
    void setConnectionString(std::string text) { m_connectionString = std::move(text); }
    // Overrides the Provider item of the connection string when not empty.
    const std::string& provider() const { return m_provider; }
    void setProvider(std::string provider) { m_provider = std::move(provider); }
    bool loginPrompt() const { return m_loginPrompt; }
    void setLoginPrompt(bool prompt) { m_loginPrompt = prompt; }
    int connectionTimeout() const { return m_connectionTimeout; }
    void setConnectionTimeout(int seconds) { m_connectionTimeout = seconds; }
    int commandTimeout() const { return m_commandTimeout; }
    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    TCursorLocation cursorLocation() const { return m_cursorLocation; }
    void setCursorLocation(TCursorLocation location) { m_cursorLocation = location; }
    bool keepConnection() const { return m_keepConnection; }
    void setKeepConnection(bool keep) { m_keepConnection = keep; }

    // Open, and not reported dead by the driver. A dead connection counts as
    // closed, so that the next request connects again.
    bool connected() const;
    // true: connects unless connected (a second request sends nothing);
    // false: closes. Raises EOleException when connecting fails; the
    // connection then stays closed.
    void setConnected(bool connected);
    void open() { setConnected(true); }
    void close() { setConnected(false); }

    // The driver connection, for the datasets of this connection.
    const odbc::Connection& driverConnection() const { return *m_driver; }

private:
    void connect();

    std::string m_name;
    std::string m_connectionString;
    std::string m_provider;
    bool m_loginPrompt = true;
    int m_connectionTimeout = 15;
    int m_commandTimeout = 30;
    TCursorLocation m_cursorLocation = TCursorLocation::clUseClient;
    bool m_keepConnection = true;
    std::unique_ptr<odbc::Connection> m_driver;
};

// Loads the ODBC driver that a connection string of this component names
// ahead of the first open, without connecting, so that the open does not pay
// for loading it (any thread; the driver stays loaded for the process). Best
// effort and silent: true when the driver is loaded now; whatever is missing,
// the open reports as before.
bool preloadConnectionDriver(const std::string& connectionString);

} // namespace data
