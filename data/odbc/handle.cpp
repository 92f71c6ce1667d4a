// RAII ownership of one ODBC handle.
#include "data/odbc/handle.h"

#include "data/odbc/check.h"
#include "data/odbc/driverapi.h"

#include <sqlext.h>

#include <utility>

namespace odbc {

Handle::Handle(SQLSMALLINT type, SQLHANDLE parent) : m_type(type) {
    SQLHANDLE h = SQL_NULL_HANDLE;
    const SQLSMALLINT parentType = type == SQL_HANDLE_ENV   ? SQL_HANDLE_ENV
                                   : type == SQL_HANDLE_DBC ? SQL_HANDLE_ENV
                                                            : SQL_HANDLE_DBC;
    checkOdbc(api().SQLAllocHandle(type, parent, &h), parent, parentType);
    m_handle = h;
}

Handle::~Handle() {
    reset();
}

Handle::Handle(Handle&& other) noexcept
    : m_type(other.m_type), m_handle(std::exchange(other.m_handle, SQLHANDLE{})) {}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        reset();
        m_type = other.m_type;
        m_handle = std::exchange(other.m_handle, SQLHANDLE{});
    }
    return *this;
}

void Handle::reset() noexcept {
    if (m_handle != SQL_NULL_HANDLE)
        api().SQLFreeHandle(m_type, std::exchange(m_handle, SQLHANDLE{}));
}

} // namespace odbc
