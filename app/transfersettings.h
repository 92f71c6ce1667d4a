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

// libpq's link watch, passed through the driver's pqopt item: keepalive probes
// after 10 s of silence, every 5 s, and 30 s for unacknowledged data (which
// also ends a connection whose probes go unanswered).
inline constexpr const char* kLinkWatchOptions =
    "keepalives=1 keepalives_idle=10 keepalives_interval=5 keepalives_count=3 "
    "tcp_user_timeout=30000";

// The 39 driver items in their order, then pqopt with kLinkWatchOptions. Debug, CommLog,
// UseDeclareFetch and UseServerSidePrepare are set so that the connection writes no driver logs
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
