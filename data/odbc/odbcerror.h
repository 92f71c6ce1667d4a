// The failure of a driver call: its return code and the diagnostic records the
// handle held right after it. Covered by tests/data/db_connection_test.cpp.
#pragma once

#include "data/odbc/diagnostics.h"

#include <exception>
#include <string>
#include <vector>

namespace odbc {

class OdbcError : public std::exception {
public:
    OdbcError(SQLRETURN rc, std::vector<Diagnostic> diagnostics);

    SQLRETURN returnCode() const { return m_rc; }
    const std::vector<Diagnostic>& diagnostics() const { return m_diagnostics; }
    // The SQLSTATE of the first record, empty when there is none.
    std::string sqlState() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    SQLRETURN m_rc;
    std::vector<Diagnostic> m_diagnostics;
    std::string m_what;
};

} // namespace odbc
