// The compiled-in settings of connTalvonExport and cmdTransfer.
#include "app/transfersettings.h"

namespace app {

std::vector<data::ConnectionItem> transferDriverItems(const DeploymentSettings& settings) {
    using data::odbcAttributeValue;
    return {
        {"DRIVER", "{PostgreSQL Unicode}"},
        {"DATABASE", "talvon_export"},
        // Settings hold only a validated host here, never text that could
        // open another item.
        {"SERVER", settings.server()},
        {"PORT", std::to_string(settings.port())},
        {"UID", odbcAttributeValue(settings.databaseUser())},
        {"password", odbcAttributeValue(settings.databasePassword())},
        {"SSLmode", "prefer"},
        {"ReadOnly", "0"},
        {"Protocol", "7.4-1"},
        {"FakeOidIndex", "0"},
        {"ShowOidColumn", "1"},
        {"RowVersioning", "0"},
        {"ShowSystemTables", "0"},
        {"ConnSettings", ""},
        {"Fetch", "100"},
        {"Socket", "4096"},
        {"UnknownSizes", "0"},
        {"MaxVarcharSize", "2048"},
        {"MaxLongVarcharSize", "8190"},
        // psqlODBC's debug and communication logs land in /tmp, readable by
        // all, with the password and the bound values in them.
        {"Debug", "0"},
        {"CommLog", "0"},
        {"Optimizer", "0"},
        {"Ksqo", "1"},
        // A declare/fetch cursor keeps its transaction open until the
        // statement closes.
        {"UseDeclareFetch", "0"},
        {"TextAsLongVarchar", "1"},
        {"UnknownsAsLongVarchar", "1"},
        {"BoolsAsChar", "0"},
        {"Parse", "0"},
        {"CancelAsFreeStmt", "0"},
        {"ExtraSysTablePrefixes", "dd_"},
        {"LFConversion", "1"},
        {"UpdatableCursors", "1"},
        {"DisallowPremature", "0"},
        {"TrueIsMinus1", "0"},
        {"BI", "0"},
        {"ByteaAsLongVarBinary", "0"},
        // Client-side preparing pastes the values into the statement text, and
        // the server logs a failing statement with them.
        {"UseServerSidePrepare", "1"},
        {"LowerCaseIdentifier", "0"},
        {"XaOpt", "1"},
        // Passed on to libpq: a path that silently drops every packet ends the
        // press with an error within about half a minute (TCP keepalives on an
        // idle wait, the user timeout on unacknowledged data) instead of after
        // TCP's own retries, and the next press connects again.
        {"pqopt", odbcAttributeValue(kLinkWatchOptions)},
    };
}

std::string transferDriverConnectionString(const DeploymentSettings& settings) {
    std::string out;
    for (const data::ConnectionItem& item : transferDriverItems(settings)) {
        if (!out.empty())
            out += ';';
        out += item.key + "=" + item.value;
    }
    return out;
}

std::string transferConnectionString(const DeploymentSettings& settings) {
    return "Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=" +
           data::quoteConnectionValue(transferDriverConnectionString(settings));
}

std::unique_ptr<data::TADOConnection> createConnTalvonExport(const DeploymentSettings& settings) {
    auto connection = std::make_unique<data::TADOConnection>("connTalvonExport");
    connection->setCursorLocation(data::TCursorLocation::clUseClient);
    connection->setConnectionString(transferConnectionString(settings));
    connection->setProvider("MSDASQL.1");
    connection->setLoginPrompt(false);
    return connection;
}

std::unique_ptr<data::TADODataSet> createCmdTransfer(data::TADOConnection& connection) {
    using data::TFieldType;
    auto dataset = std::make_unique<data::TADODataSet>("cmdTransfer");
    dataset->setConnection(&connection);
    dataset->setCommandText(kTransferCommandText);
    struct Stored {
        const char* name;
        TFieldType type;
        int size;
        data::ParameterValue value;
    };
    const Stored stored[] = {
        {"data_incep", TFieldType::ftDateTime, 0, data::ParameterValue()},
        {"user", TFieldType::ftWideString, 3, data::ParameterValue::text(u"nil")},
        {"pas", TFieldType::ftWideString, 3, data::ParameterValue::text(u"nil")},
    };
    for (const Stored& s : stored) {
        data::TParameter& p = dataset->parameters().paramByName(s.name);
        p.setDataType(s.type);
        p.setDirection(data::TParameterDirection::pdInput);
        p.setSize(s.size);
        p.setValue(s.value);
    }
    return dataset;
}

} // namespace app
