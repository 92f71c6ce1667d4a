// One statement on a connection: positional parameters, direct execution, the
// result sets it yields, their columns and reading their rows as text.
// Covered by tests/data/db_dataset_test.cpp and db_transfer_test.cpp.
#pragma once

#include "data/odbc/connection.h"
#include "data/odbc/handle.h"

#include <sqlext.h>

#include <optional>
#include <string>
#include <vector>

namespace odbc {

// A calendar timestamp. year is astronomical: 0 is 1 BC, -17 is 18 BC.
struct Timestamp {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// One input parameter, bound by its position.
struct ParamBinding {
    enum class Kind { Timestamp, WideText };
    Kind kind = Kind::WideText;
    bool isNull = true;
    Timestamp timestamp;
    std::u16string text;
    // Characters for text (at least 1); ignored for timestamps.
    SQLULEN columnSize = 1;
};

struct ResultSet {
    std::vector<std::u16string> columns;
    std::vector<std::vector<std::optional<std::u16string>>> rows;
};

class Statement {
public:
    explicit Statement(const Connection& connection);

    void setQueryTimeout(unsigned seconds);
    // Binds the parameters in order to the markers 1..n. The statement keeps
    // the values until it is destroyed.
    void bindParameters(std::vector<ParamBinding> parameters);
    // Runs the text once. A statement that yields no rows is no failure.
    void execDirect(std::u16string text);
    // Columns of the current result; 0 when it carries no rows.
    int resultColumnCount();
    // Moves to the next result; false when there is none.
    bool nextResult();
    // Names of the current result's columns; reads no row.
    std::vector<std::u16string> columnNames();
    // Rows the last command affected, or moved over for a MOVE; -1 when the
    // driver does not know.
    long long rowCount();
    // Reads every row of the current result as text and closes the cursor.
    ResultSet fetchAll();
    // Appends every row of the current result to rows; returns how many there
    // were. The result stays current, so nextResult() can follow.
    size_t appendRows(std::vector<std::vector<std::optional<std::u16string>>>& rows);
    // Ends the current result without reading it; the statement and its
    // parameters stay.
    void closeCursor();
    // Frees the driver statement. Harmless twice.
    void close() noexcept { m_stmt.reset(); }

private:
    SQLRETURN check(SQLRETURN rc);
    std::optional<std::u16string> readText(SQLUSMALLINT column);

    Handle m_stmt;
    std::vector<ParamBinding> m_parameters;
    std::vector<SQL_TIMESTAMP_STRUCT> m_timestamps;
    std::vector<SQLLEN> m_indicators;
};

} // namespace odbc
