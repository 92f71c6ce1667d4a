// One statement on a connection.
#include "data/odbc/statement.h"

#include "data/odbc/check.h"
#include "data/odbc/driverapi.h"
#include "data/odbc/odbcerror.h"
#include "data/odbc/wide.h"

#include <array>
#include <limits>

namespace odbc {

namespace {

// psqlODBC writes a negative year of SQL_TIMESTAMP_STRUCT as that year BC (-18
// becomes 0018 BC), and year 0 is refused by the server. Astronomical years
// from 0 down are therefore shifted by one: 0 (1 BC) is sent as -1.
SQL_TIMESTAMP_STRUCT toDriverTimestamp(const Timestamp& t) {
    const int year = t.year <= 0 ? t.year - 1 : t.year;
    if (year < std::numeric_limits<SQLSMALLINT>::min() ||
        year > std::numeric_limits<SQLSMALLINT>::max())
        throw OdbcError(SQL_ERROR, {Diagnostic{"22008", 0, u"Datetime field overflow"}});
    SQL_TIMESTAMP_STRUCT s{};
    s.year = static_cast<SQLSMALLINT>(year);
    s.month = static_cast<SQLUSMALLINT>(t.month);
    s.day = static_cast<SQLUSMALLINT>(t.day);
    s.hour = static_cast<SQLUSMALLINT>(t.hour);
    s.minute = static_cast<SQLUSMALLINT>(t.minute);
    s.second = static_cast<SQLUSMALLINT>(t.second);
    s.fraction = static_cast<SQLUINTEGER>(t.millisecond) * 1000000u;
    return s;
}

} // namespace

Statement::Statement(const Connection& connection) : m_stmt(SQL_HANDLE_STMT, connection.handle()) {}

SQLRETURN Statement::check(SQLRETURN rc) {
    return checkOdbc(rc, m_stmt.get(), SQL_HANDLE_STMT);
}

void Statement::setQueryTimeout(unsigned seconds) {
    check(api().SQLSetStmtAttrW(m_stmt.get(), SQL_ATTR_QUERY_TIMEOUT,
                                reinterpret_cast<SQLPOINTER>(SQLULEN{seconds}), 0));
}

void Statement::bindParameters(std::vector<ParamBinding> parameters) {
    check(api().SQLFreeStmt(m_stmt.get(), SQL_RESET_PARAMS));
    // The driver reads the buffers at execution, so they live in members whose
    // storage no longer moves once bound.
    m_parameters = std::move(parameters);
    m_timestamps.assign(m_parameters.size(), SQL_TIMESTAMP_STRUCT{});
    m_indicators.assign(m_parameters.size(), 0);
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        ParamBinding& p = m_parameters[i];
        const auto position = static_cast<SQLUSMALLINT>(i + 1);
        if (p.kind == ParamBinding::Kind::Timestamp) {
            if (!p.isNull)
                m_timestamps[i] = toDriverTimestamp(p.timestamp);
            m_indicators[i] = p.isNull ? SQL_NULL_DATA : 0;
            check(api().SQLBindParameter(m_stmt.get(), position, SQL_PARAM_INPUT,
                                         SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3,
                                         &m_timestamps[i], 0, &m_indicators[i]));
        } else {
            const auto bytes = static_cast<SQLLEN>(p.text.size() * sizeof(char16_t));
            m_indicators[i] = p.isNull ? SQL_NULL_DATA : bytes;
            check(api().SQLBindParameter(m_stmt.get(), position, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                         SQL_WVARCHAR, std::max<SQLULEN>(p.columnSize, 1), 0,
                                         p.text.data(), bytes, &m_indicators[i]));
        }
    }
}

void Statement::execDirect(std::u16string text) {
    check(api().SQLExecDirectW(m_stmt.get(), sqlText(text), static_cast<SQLINTEGER>(text.size())));
}

int Statement::resultColumnCount() {
    SQLSMALLINT columns = 0;
    check(api().SQLNumResultCols(m_stmt.get(), &columns));
    return columns;
}

bool Statement::nextResult() {
    return check(api().SQLMoreResults(m_stmt.get())) != SQL_NO_DATA;
}

std::optional<std::u16string> Statement::readText(SQLUSMALLINT column) {
    std::u16string value;
    std::array<SQLWCHAR, 512> buffer{};
    constexpr SQLLEN bufferBytes = sizeof(buffer);
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = check(api().SQLGetData(m_stmt.get(), column, SQL_C_WCHAR,
                                                    buffer.data(), bufferBytes, &indicator));
        if (rc == SQL_NO_DATA)
            break;
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        // A long value arrives in pieces, each filling the buffer but its
        // terminating zero.
        const bool whole = indicator != SQL_NO_TOTAL && indicator < bufferBytes;
        const size_t units =
            whole ? static_cast<size_t>(indicator) / sizeof(SQLWCHAR) : buffer.size() - 1;
        value.append(reinterpret_cast<const char16_t*>(buffer.data()), units);
        if (rc == SQL_SUCCESS)
            break;
    }
    return value;
}

std::vector<std::u16string> Statement::columnNames() {
    std::vector<std::u16string> names;
    const int columns = resultColumnCount();
    for (SQLUSMALLINT c = 1; c <= columns; ++c) {
        std::array<SQLWCHAR, 256> name{};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        check(api().SQLDescribeColW(m_stmt.get(), c, name.data(),
                                    static_cast<SQLSMALLINT>(name.size()), &nameLength, &type,
                                    &size, &digits, &nullable));
        names.emplace_back(reinterpret_cast<const char16_t*>(name.data()),
                           std::min<size_t>(nameLength, name.size() - 1));
    }
    return names;
}

long long Statement::rowCount() {
    SQLLEN rows = -1;
    check(api().SQLRowCount(m_stmt.get(), &rows));
    return rows;
}

ResultSet Statement::fetchAll() {
    ResultSet result;
    result.columns = columnNames();
    appendRows(result.rows);
    closeCursor();
    return result;
}

size_t Statement::appendRows(std::vector<std::vector<std::optional<std::u16string>>>& rows) {
    const int columns = resultColumnCount();
    size_t count = 0;
    while (check(api().SQLFetch(m_stmt.get())) != SQL_NO_DATA) {
        auto& row = rows.emplace_back();
        row.reserve(static_cast<size_t>(columns));
        for (SQLUSMALLINT c = 1; c <= columns; ++c)
            row.push_back(readText(c));
        ++count;
    }
    return count;
}

void Statement::closeCursor() {
    check(api().SQLFreeStmt(m_stmt.get(), SQL_CLOSE));
}

} // namespace odbc
