// The compiled-in settings of the two data components of the main window: the
// connection connTalvonExport (provider, driver items, timeouts) and the
// dataset cmdTransfer (command text and its three parameters). Deployment
// values (host, port, login) come from DeploymentSettings.
// Covered by tests/data/settings_test.cpp.
#pragma once

#include "app/deploymentsettings.h"
#include "data/adoconnection.h"
#include "data/adodataset.h"
#include "data/connectionstring.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

inline constexpr const char* kTransferCommandText =
    "select * from o_transfer_talvon(:data_incep, :user, :pas);";

// The 39 driver items in their order. Debug, CommLog, UseDeclareFetch and
// UseServerSidePrepare are set so that the connection writes no driver logs
// (passwords and values would stand in them), parameters never travel inside
// the statement text, and no cursor transaction is left open. The driver's
// own process-wide CommLog setting in odbcinst.ini is outside this string.
std::vector<data::ConnectionItem> transferDriverItems(const DeploymentSettings& settings);
// The driver's string: the items joined by ";".
std::string transferDriverConnectionString(const DeploymentSettings& settings);
// Provider, Persist Security Info and Extended Properties.
std::string transferConnectionString(const DeploymentSettings& settings);

std::unique_ptr<data::TADOConnection> createConnTalvonExport(const DeploymentSettings& settings);
std::unique_ptr<data::TADODataSet> createCmdTransfer(data::TADOConnection& connection);

} // namespace app
