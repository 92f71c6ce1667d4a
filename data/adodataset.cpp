// The dataset component.
#include "data/adodataset.h"

#include "data/commandtext.h"
#include "data/databaseerror.h"
#include "data/datevalue.h"
#include "data/odbc/odbcerror.h"
#include "data/odbc/statement.h"
#include "data/odbc/wide.h"
#include "data/oleexception.h"

#include <sqlext.h>

#include <algorithm>

namespace data {

namespace {

bool bindsAsTimestamp(TFieldType type) {
    return type == TFieldType::ftDateTime || type == TFieldType::ftDate ||
           type == TFieldType::ftTime;
}

[[noreturn]] void typeMismatch() {
    throw EOleException("Type mismatch", SQL_ERROR, {}, "07006");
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
        return;
    }
    try {
        run();
    } catch (...) {
        m_result = {};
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
        statement.execDirect(odbc::toUtf16(m_driverText));
        while (statement.resultColumnCount() == 0) {
            bool more = false;
            try {
                more = statement.nextResult();
            } catch (const odbc::OdbcError&) {
                more = false;
            }
            if (!more)
                throw EDatabaseError::forComponent(m_name,
                                                   "CommandText does not return a result set");
        }
        // Every row comes over now and the driver statement closes, so the
        // statement's work is committed before the run returns.
        m_result = statement.fetchAll();
    } catch (const odbc::OdbcError& e) {
        throw EOleException::fromOdbc(e);
    }
}

} // namespace data
