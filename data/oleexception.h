// A failed call into the driver layer: the driver's description, cleaned for
// display, with the return code and the SQLSTATE beside it.
// Covered by tests/data/data_message_test.cpp and db_connection_test.cpp.
#pragma once

#include "data/dataerror.h"

#include <string_view>

namespace odbc {
class OdbcError;
}

namespace data {

class EOleException : public EDataError {
public:
    EOleException(std::string message, int errorCode, std::string source = {},
                  std::string sqlState = {}, int helpContext = 0);

    // The message of a failed driver call: the description with trailing
    // blanks, control characters and full stops removed; when nothing is
    // left, the text for the return code; failing that "OLE error %.8x".
    static EOleException fromOdbc(const odbc::OdbcError& error);
    static std::string buildMessage(std::u16string_view description, int errorCode);

    int errorCode() const { return m_errorCode; }
    const std::string& source() const { return m_source; }
    const std::string& sqlState() const { return m_sqlState; }
    int helpContext() const { return m_helpContext; }

private:
    int m_errorCode;
    std::string m_source;
    std::string m_sqlState;
    int m_helpContext;
};

} // namespace data
