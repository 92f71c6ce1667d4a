// The dataset component.
#include "data/adodataset.h"

#include "data/commandtext.h"
#include "data/cursorquery.h"
#include "data/databaseerror.h"
#include "data/datevalue.h"
#include "data/odbc/odbcerror.h"
#include "data/odbc/returncodes.h"
#include "data/odbc/statement.h"
#include "data/odbc/transaction.h"
#include "data/odbc/wide.h"
#include "data/oleexception.h"

#include <algorithm>
#include <string_view>

namespace data {

namespace {

bool bindsAsTimestamp(TFieldType type) {
    return type == TFieldType::ftDateTime || type == TFieldType::ftDate ||
           type == TFieldType::ftTime;
}

// The run's own cursor (or the name of its result); a run closes it before it
// returns.
constexpr std::u16string_view kCursor = u"transtalvon_result";
// Rows per FETCH when rows are read: what the driver holds at a time.
constexpr int kFetchBatch = 1000;

[[noreturn]] void typeMismatch() {
    throw EOleException("Type mismatch", odbc::kReturnError, {}, "07006");
}

} // namespace

TADODataSet::TADODataSet(std::string name) : m_name(name), m_parameters(std::move(name)) {}

TADODataSet::~TADODataSet() = default;

void TADODataSet::setCommandText(std::string text) {
    setActive(false);
    ParsedCommandText parsed = parseCommandText(text);
    m_commandText = std::move(text);
    if (m_paramCheck) {
        m_driverText = std::move(parsed.driverText);
        m_parameters.rebuild(parsed.names);
    } else {
        m_driverText = m_commandText;
    }
}

std::string TADODataSet::fieldName(int index) const {
    return odbc::toUtf8(m_result.columns.at(static_cast<size_t>(index)));
}

std::optional<std::string> TADODataSet::fieldText(int record, int field) const {
    const auto& value =
        m_result.rows.at(static_cast<size_t>(record)).at(static_cast<size_t>(field));
    if (!value)
        return std::nullopt;
    return odbc::toUtf8(*value);
}

void TADODataSet::setActive(bool active) {
    if (active == m_active)
        return;
    if (!active) {
        m_active = false;
        m_result = {};
        m_resultRowCount = -1;
        return;
    }
    try {
        run();
    } catch (...) {
        m_result = {};
        m_resultRowCount = -1;
        throw;
    }
    m_active = true;
}

TADOConnection& TADODataSet::attachedConnection() {
    if (m_connection)
        return *m_connection;
    if (m_connectionString.empty())
        throw EDatabaseError("Missing Connection or ConnectionString");
    if (!m_ownConnection)
        m_ownConnection = std::make_unique<TADOConnection>();
    m_ownConnection->setConnectionString(m_connectionString);
    return *m_ownConnection;
}

std::vector<odbc::ParamBinding> TADODataSet::bindings() const {
    std::vector<odbc::ParamBinding> out;
    for (int i = 0; i < m_parameters.count(); ++i) {
        const TParameter& p = m_parameters[i];
        const ParameterValue& v = p.value();
        odbc::ParamBinding b;
        b.isNull = v.isNull();
        if (bindsAsTimestamp(p.dataType()) ||
            (p.dataType() == TFieldType::ftUnknown && v.kind() == ParameterValue::Kind::Date)) {
            b.kind = odbc::ParamBinding::Kind::Timestamp;
            if (v.kind() == ParameterValue::Kind::Text)
                typeMismatch();
            if (!b.isNull)
                b.timestamp = dateValueToTimestamp(v.asDate());
        } else {
            // Text, and null of any other kind, goes as wide text.
            b.kind = odbc::ParamBinding::Kind::WideText;
            if (v.kind() == ParameterValue::Kind::Date)
                typeMismatch();
            if (!b.isNull)
                b.text = v.asText();
            b.columnSize = static_cast<SQLULEN>(
                std::max<long long>({p.size(), static_cast<long long>(b.text.size()), 1LL}));
        }
        out.push_back(std::move(b));
    }
    return out;
}

void TADODataSet::run() {
    TADOConnection& connection = attachedConnection();
    connection.setConnected(true);
    if (m_commandText.empty())
        throw EDatabaseError::forComponent(m_name, "Missing CommandText property");
    try {
        odbc::Statement statement(connection.driverConnection());
        statement.setQueryTimeout(static_cast<unsigned>(std::max(m_commandTimeout, 0)));
        statement.bindParameters(bindings());
        if (const auto query = cursorQuery(m_driverText); query && m_fetchRows)
            runInCursor(statement, connection.driverConnection(), *query);
        else if (query)
            runCounted(statement, *query);
        else
            runAsIs(statement);
    } catch (const odbc::OdbcError& e) {
        throw EOleException::fromOdbc(e);
    }
}

// Rows are read in batches from a cursor, so the driver never holds more than
// one batch; the explicit transaction the cursor needs makes the statement's
// work all or nothing.
void TADODataSet::runInCursor(odbc::Statement& statement, const odbc::Connection& connection,
                              const std::string& query) {
    const std::u16string cursor(kCursor);
    odbc::Transaction transaction(connection);
    statement.execDirect(u"declare " + cursor + u" no scroll cursor for " + odbc::toUtf16(query));
    statement.closeCursor();
    // The markers belong to the declaration; the commands below have none.
    statement.bindParameters({});
    for (;;) {
        statement.execDirect(u"fetch forward " + odbc::toUtf16(std::to_string(kFetchBatch)) +
                             u" from " + cursor);
        if (m_result.columns.empty())
            m_result.columns = statement.columnNames();
        const size_t batch = statement.appendRows(m_result.rows);
        statement.closeCursor();
        if (batch < static_cast<size_t>(kFetchBatch))
            break;
    }
    m_resultRowCount = static_cast<long long>(m_result.rows.size());
    if (m_result.columns.empty())
        noResultSet();
    statement.execDirect(u"close " + cursor);
    statement.closeCursor();
    transaction.commit();
}

// Without rows read, the statement runs to its end on the server in one round
// trip and one statement (atomic on its own, under the time limit as a whole):
// the rows are counted there (a window over the whole result, which the server
// evaluates once) and at most one row travels, the first, with the count
// beside the statement's own columns; a result without rows sends none, and
// its columns still come with it.
void TADODataSet::runCounted(odbc::Statement& statement, const std::string& query) {
    const std::u16string result(kCursor);
    statement.execDirect(u"select " + result + u".*, count(*) over () from (" +
                         odbc::toUtf16(query) + u") " + result + u" limit 1");
    m_result.columns = statement.columnNames();
    // The last column is the count, not the statement's.
    if (!m_result.columns.empty())
        m_result.columns.pop_back();
    std::vector<std::vector<std::optional<std::u16string>>> rows;
    statement.appendRows(rows);
    m_resultRowCount = 0;
    if (rows.size() == 1 && !rows.front().empty() && rows.front().back())
        m_resultRowCount = std::stoll(odbc::toUtf8(*rows.front().back()));
    while (statement.nextResult()) {
    }
    statement.closeCursor();
    if (m_result.columns.empty())
        noResultSet();
}

void TADODataSet::runAsIs(odbc::Statement& statement) {
    statement.execDirect(odbc::toUtf16(m_driverText));
    // A statement without a result set is passed over; one that failed
    // fails the run with its own error.
    while (statement.resultColumnCount() == 0) {
        if (!statement.nextResult())
            noResultSet();
    }
    m_result.columns = statement.columnNames();
    const size_t rows = m_fetchRows ? statement.appendRows(m_result.rows) : 0;
    m_resultRowCount = m_fetchRows ? static_cast<long long>(rows) : -1;
    // The later results are passed over, but a server error among them (a
    // later statement that failed) fails the run.
    while (statement.nextResult()) {
    }
    statement.closeCursor();
}

void TADODataSet::noResultSet() const {
    throw EDatabaseError::forComponent(m_name, "CommandText does not return a result set");
}

} // namespace data
