// A failed call into the driver layer.
#include "data/oleexception.h"

#include "data/odbc/odbcerror.h"
#include "data/odbc/returncodes.h"
#include "data/odbc/wide.h"

#include <cstdio>

namespace data {

namespace {

bool isTrailingJunk(char16_t c) {
    return c <= u' ' || c == u'.' || c == 0x7F;
}

std::string returnCodeText(int errorCode) {
    switch (errorCode) {
    case odbc::kReturnError:
        return "The database driver reported a failure without a description";
    case odbc::kReturnInvalidHandle:
        return "The database driver was called with an invalid handle";
    default: {
        char text[32];
        std::snprintf(text, sizeof text, "OLE error %.8x", static_cast<unsigned>(errorCode));
        return text;
    }
    }
}

} // namespace

EOleException::EOleException(std::string message, int errorCode, std::string source,
                             std::string sqlState, int helpContext)
    : EDataError(std::move(message)), m_errorCode(errorCode), m_source(std::move(source)),
      m_sqlState(std::move(sqlState)), m_helpContext(helpContext) {}

std::string EOleException::buildMessage(std::u16string_view description, int errorCode) {
    while (!description.empty() && isTrailingJunk(description.back()))
        description.remove_suffix(1);
    if (!description.empty())
        return odbc::toUtf8(description);
    return returnCodeText(errorCode);
}

EOleException EOleException::fromOdbc(const odbc::OdbcError& error) {
    std::u16string description;
    if (!error.diagnostics().empty())
        description = odbc::serverText(error.diagnostics().front().text);
    const std::string sqlState = error.sqlState();
    return EOleException(buildMessage(description, error.returnCode()), error.returnCode(),
                         sqlState.empty() ? "ODBC" : "ODBC " + sqlState, sqlState);
}

} // namespace data
