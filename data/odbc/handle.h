// RAII ownership of one ODBC handle (environment, connection or statement).
// Covered by tests/data/db_connection_test.cpp and db_dataset_test.cpp.
#pragma once

#include <sql.h>

namespace odbc {

class Handle {
public:
    Handle() = default;
    // Allocates a handle of the given type under parent (SQL_NULL_HANDLE for an
    // environment). Throws OdbcError when the driver manager refuses.
    Handle(SQLSMALLINT type, SQLHANDLE parent);
    ~Handle();
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    SQLHANDLE get() const { return m_handle; }
    SQLSMALLINT type() const { return m_type; }
    explicit operator bool() const { return m_handle != SQL_NULL_HANDLE; }
    // Frees the handle now; harmless when there is none.
    void reset() noexcept;

private:
    SQLSMALLINT m_type = 0;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

} // namespace odbc
