// The transfer behind the button "Transfera inregistrarile": connect, report
// progress in the status bar, bind the start date and the transfer pair, and
// run o_transfer_talvon once. Errors propagate to the application's error
// display. The connect and the run are the two calls that wait for the server;
// the view decides where they run. Covered by tests/data/db_transfer_test.cpp,
// db_background_test.cpp and slow_timeouts_test.cpp.
#pragma once

#include "app/deploymentsettings.h"
#include "data/adoconnection.h"
#include "data/adodataset.h"

#include <QString>
#include <functional>

namespace app {

// What the transfer needs of the window.
class TransferView {
public:
    virtual ~TransferView() = default;
    // The status bar's text; the window repaints the bar at once so the text
    // shows during the blocking calls.
    virtual void setStatusText(const QString& text) = 0;
    // The committed date of the date field; the null date -700000.0 when empty.
    virtual double transferDate() const = 0;
    // Runs one call that waits for the server and returns when it has ended,
    // raising what the call raised. The window runs it off its own thread.
    virtual void runBlocking(const std::function<void()>& call) { call(); }
};

// One press. Settings problems, connection and server failures, and dataset
// failures leave as exceptions (ESettingsError, data::EDataError).
void runTransfer(TransferView& view, data::TADOConnection& connection, data::TADODataSet& command,
                 const DeploymentSettings& settings);

} // namespace app
