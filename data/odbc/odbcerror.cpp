// The failure of a driver call.
#include "data/odbc/odbcerror.h"

#include "data/odbc/wide.h"

namespace odbc {

OdbcError::OdbcError(SQLRETURN rc, std::vector<Diagnostic> diagnostics)
    : m_rc(rc), m_diagnostics(std::move(diagnostics)) {
    m_what = m_diagnostics.empty() ? "ODBC call failed with return code " + std::to_string(rc)
                                   : toUtf8(m_diagnostics.front().text);
}

std::string OdbcError::sqlState() const {
    return m_diagnostics.empty() ? std::string() : m_diagnostics.front().sqlState;
}

} // namespace odbc
