// The transfer behind the button "Transfera inregistrarile".
#include "app/transferaction.h"

namespace app {

void runTransfer(TransferView& view, data::TADOConnection& connection, data::TADODataSet& command,
                 const DeploymentSettings& settings) {
    // A missing or malformed setting ends the press before anything is sent.
    settings.check();
    // An open connection is kept: only a new one waits for the server.
    if (!connection.connected())
        view.runBlocking([&connection] { connection.setConnected(true); });
    view.setStatusText(QStringLiteral("Conectat"));
    view.setStatusText(QStringLiteral("Inceput transfer"));
    const double startDate = view.transferDate();
    data::TParameters& parameters = command.parameters();
    parameters.paramByName("data_incep").setValue(data::ParameterValue::date(startDate));
    parameters.paramByName("user").setValue(data::ParameterValue::text(settings.transferUser()));
    parameters.paramByName("pas").setValue(data::ParameterValue::text(settings.transferPassword()));
    // Releasing the earlier result makes every press run the command anew.
    view.runBlocking([&command] {
        if (command.active())
            command.setActive(false);
        command.setActive(true);
    });
    view.setStatusText(QStringLiteral("Transfer executat"));
}

} // namespace app
