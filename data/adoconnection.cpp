// The connection component.
#include "data/adoconnection.h"

#include "data/connectionstring.h"
#include "data/odbc/driverpreload.h"
#include "data/odbc/odbcerror.h"
#include "data/odbc/returncodes.h"
#include "data/odbc/wide.h"
#include "data/oleexception.h"

namespace data {

namespace {

// Only ASCII capitals are lowered (c + 32), so "MSDASQL.1" matches while any other suffix, or an
// empty name, does not.
bool isOdbcProvider(const std::string& provider) {
    std::string lower;
    for (char c : provider)
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return lower == "msdasql" || lower == "msdasql.1";
}

} // namespace

TADOConnection::TADOConnection(std::string name) : m_name(std::move(name)) {}

TADOConnection::~TADOConnection() = default;

// False before the first connect, while no driver object exists.
bool TADOConnection::connected() const {
    return m_driver && m_driver->isOpen() && !m_driver->isDead();
}

// Closing without a driver object does nothing; the object itself is kept, so a later connect
// reuses it.
void TADOConnection::setConnected(bool connected) {
    if (!connected) {
        if (m_driver)
            m_driver->close();
        return;
    }
    if (this->connected())
        return;
    connect();
}

void TADOConnection::connect() {
    const std::vector<ConnectionItem> items = parseConnectionString(m_connectionString);
    // The provider setting wins over the string's Provider item; with neither, the empty name
    // fails the check below.
    const std::string provider =
        !m_provider.empty() ? m_provider : findConnectionItem(items, "Provider").value_or("");
    // Only the ODBC provider stands behind this component.
    if (!isOdbcProvider(provider))
        throw EOleException("Provider cannot be found. It may not be properly installed",
                            odbc::kReturnError);
    // The driver's own string comes from Extended Properties; when absent, an empty string is
    // passed on.
    const std::u16string inner =
        odbc::toUtf16(findConnectionItem(items, "Extended Properties").value_or(""));
    // A negative connection timeout reaches the driver as 0; ODBC errors leave as EOleException.
    try {
        if (!m_driver)
            m_driver = std::make_unique<odbc::Connection>();
        // A dead connection is dropped here and a new one opened.
        m_driver->connect(inner, static_cast<unsigned>(std::max(m_connectionTimeout, 0)));
    } catch (const odbc::OdbcError& e) {
        throw EOleException::fromOdbc(e);
    }
}

bool preloadConnectionDriver(const std::string& connectionString) {
    try {
        const std::vector<ConnectionItem> items = parseConnectionString(connectionString);
        const auto driver =
            odbcDriverName(findConnectionItem(items, "Extended Properties").value_or(""));
        // No driver name in the string gives false without trying to load anything.
        return driver && odbc::preloadDriver(odbc::toUtf16(*driver));
    } catch (const EOleException&) {
        return false; // a malformed string is the open's to report
    }
}

} // namespace data
