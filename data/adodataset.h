// The dataset component: a command text with named parameters, run on its
// connection. A run ends the statement on the server before it returns (its
// work committed, nothing left open between runs) and keeps the result's
// columns; it brings rows over only when asked to (fetchRows), so a result
// that nobody reads costs the same whatever its size. Covered by
// tests/data/db_dataset_test.cpp and db_transfer_test.cpp.
#pragma once

#include "data/adoconnection.h"
#include "data/odbc/statement.h"
#include "data/parameters.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {

class TADODataSet {
public:
    explicit TADODataSet(std::string name = {});
    ~TADODataSet();
    TADODataSet(const TADODataSet&) = delete;
    TADODataSet& operator=(const TADODataSet&) = delete;

    const std::string& name() const { return m_name; }
    TADOConnection* connection() const { return m_connection; }
    void setConnection(TADOConnection* connection) { m_connection = connection; }
    // Used through a private connection when no connection component is set.
    const std::string& connectionString() const { return m_connectionString; }
    void setConnectionString(std::string text) { m_connectionString = std::move(text); }

    const std::string& commandText() const { return m_commandText; }
    // With ParamCheck on, the names in the text become the parameters, in
    // order (existing ones of the same name are kept with their settings).
    void setCommandText(std::string text);
    // The text as the driver gets it, with "?" markers.
    const std::string& driverCommandText() const { return m_driverText; }
    bool paramCheck() const { return m_paramCheck; }
    void setParamCheck(bool check) { m_paramCheck = check; }
    int commandTimeout() const { return m_commandTimeout; }
    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    TParameters& parameters() { return m_parameters; }
    const TParameters& parameters() const { return m_parameters; }

    // Off (the default): a run brings no row over. A single SELECT runs to its
    // end on the server, which counts its rows, so every row is produced (and
    // any error the statement raises reaches the run) but none travels; other
    // statements run as they are and their rows are dropped unread. On: every
    // row is read and held (a single SELECT through a cursor, in batches).
    bool fetchRows() const { return m_fetchRows; }
    void setFetchRows(bool fetch) { m_fetchRows = fetch; }

    bool active() const { return m_active; }
    // true: runs the command once and holds its columns (and its rows with
    // fetchRows); nothing when already active. The statement's work is
    // committed when the run returns, and a run that fails commits nothing of
    // a single statement. false: releases the result; harmless when inactive.
    // A failed run leaves the dataset inactive and raises EOleException or
    // EDatabaseError.
    void setActive(bool active);
    void open() { setActive(true); }
    void close() { setActive(false); }

    // The result of the last run while active.
    int fieldCount() const { return static_cast<int>(m_result.columns.size()); }
    std::string fieldName(int index) const;
    // The rows held (none without fetchRows).
    int recordCount() const { return static_cast<int>(m_result.rows.size()); }
    // The rows the result had, held or not; -1 when the driver did not say.
    long long resultRowCount() const { return m_resultRowCount; }
    // UTF-8 text of a field, nullopt for SQL NULL.
    std::optional<std::string> fieldText(int record, int field) const;

private:
    void run();
    void runInCursor(odbc::Statement& statement, const odbc::Connection& connection,
                     const std::string& query);
    void runCounted(odbc::Statement& statement, const std::string& query);
    void runAsIs(odbc::Statement& statement);
    [[noreturn]] void noResultSet() const;
    TADOConnection& attachedConnection();
    std::vector<odbc::ParamBinding> bindings() const;

    std::string m_name;
    TADOConnection* m_connection = nullptr;
    std::string m_connectionString;
    std::unique_ptr<TADOConnection> m_ownConnection;
    std::string m_commandText;
    std::string m_driverText;
    bool m_paramCheck = true;
    int m_commandTimeout = 30;
    TParameters m_parameters;
    bool m_fetchRows = false;
    bool m_active = false;
    odbc::ResultSet m_result;
    long long m_resultRowCount = -1;
};

} // namespace data
