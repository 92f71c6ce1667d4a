// The transfer action with a recording view against the real server: the
// status texts, what o_transfer_talvon receives and records, the session kept
// across presses, and the state after each kind of failure.
#include "dbsupport.h"

#include "app/transfersettings.h"
#include "data/oleexception.h"

#include <gtest/gtest.h>

namespace {

using namespace dbtest;
using Texts = std::vector<std::string>;

// The status texts of a press that goes all the way, in the order the view receives them.
const Texts kAllSteps = {"Conectat", "Inceput transfer", "Transfer executat"};
// The texts shown when the press connects and starts the call, but the call itself then fails.
const Texts kUpToTheCall = {"Conectat", "Inceput transfer"};

class TransferTest : public ::testing::Test {
protected:
    // Each test gets its own transfer user with a random password, so the calls it records can be
    // told apart from those of other tests by user_name.
    void SetUp() override {
        user = uniqueName("op");
        password = randomSecret();
        admin.addTransferUser(user, password);
        useSettings(settingsFor(server().port, server().user, server().password, user, password));
    }
    // The old dataset was created on the old connection, so it is released before that connection
    // is replaced.
    void useSettings(app::DeploymentSettings s) {
        settings = std::move(s);
        cmd.reset();
        conn = app::createConnTalvonExport(settings);
        cmd = app::createCmdTransfer(*conn);
    }
    // runTransfer reads the date back through RecordingView::transferDate.
    void press(double date) {
        view.date = date;
        app::runTransfer(view, *conn, *cmd, settings);
    }
    // Only data::EDataError is caught; a press that throws nothing records a test failure and
    // yields an empty message. The texts are cleared first, so callers see only this press's
    // texts.
    std::string pressError(double date) {
        view.texts.clear();
        try {
            press(date);
        } catch (const data::EDataError& e) {
            return e.message();
        }
        ADD_FAILURE() << "no error";
        return {};
    }
    // data_incep and backend pid of each recorded call of this test's user.
    Rows calls() {
        // The rows come in call order. The third column, exported_count, is compared with the
        // dataset's resultRowCount.
        return admin.query("select data_incep::text, backend_pid::text, exported_count::text "
                           "from export.transfer_calls where user_name = " +
                           sqlLiteral(user) + " order by id");
    }

    Admin admin;
    std::string user;
    std::string password;
    app::DeploymentSettings settings;
    std::unique_ptr<data::TADOConnection> conn;
    std::unique_ptr<data::TADODataSet> cmd;
    RecordingView view;
};

TEST_F(TransferTest, FirstPressRunsTheFunctionOnceWithTheShownDate) {
    press(39519.0); // 12 March 2008
    EXPECT_EQ(view.texts, kAllSteps);
    const Rows rows = calls();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "2008-03-12 00:00:00");
    EXPECT_TRUE(conn->connected());
    EXPECT_TRUE(cmd->active());
    // The fields describe the function's result; its rows were produced on the
    // server, and none came over.
    ASSERT_EQ(cmd->fieldCount(), 3);
    EXPECT_EQ(cmd->fieldName(0), "document_id");
    EXPECT_EQ(cmd->fieldName(2), "document_date");
    // The row count reported by the dataset matches the count the server recorded. recordCount
    // stays 0 because fetching rows was never turned on for cmd.
    EXPECT_EQ(std::to_string(cmd->resultRowCount()), rows[0][2]);
    EXPECT_EQ(cmd->recordCount(), 0);
    // The "user" parameter holds exactly as many characters as the user name.
    EXPECT_EQ(cmd->parameters().paramByName("user").size(), static_cast<int>(user.size()));
}

// All three presses run on one connection object. Equal backend pids in every recorded call show
// that one server session served them all.
TEST_F(TransferTest, LaterPressesReuseTheSessionAndRunAgain) {
    press(39600.0);
    press(39519.5);
    press(39400.0);
    const Rows rows = calls();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "2008-06-01 00:00:00");
    // The half day in 39519.5 arrives as 12:00:00.
    EXPECT_EQ(rows[1][0], "2008-03-12 12:00:00");
    EXPECT_EQ(rows[2][0], "2007-11-14 00:00:00");
    EXPECT_EQ(rows[0][1], rows[1][1]);
    EXPECT_EQ(rows[1][1], rows[2][1]);
    // press never clears the texts, so three presses of three steps each leave nine.
    EXPECT_EQ(view.texts.size(), 9u);
}

TEST_F(TransferTest, EmptyFieldSendsTheNullDateAndEverythingIsExported) {
    // The server's rendering of this day count is earlier than any document's date, so the second
    // check finds no document left unexported.
    press(-700000.0);
    const Rows rows = calls();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "0018-06-18 00:00:00 BC");
    EXPECT_EQ(admin.scalar("select count(*) from talvon.documents d where not exists "
                           "(select 1 from export.documents e where e.source_id = d.id)"),
              "0");
}

TEST_F(TransferTest, ExportIsCommittedAtOnceAndNeverRepeated) {
    press(39600.0);
    // Another session sees every record from the date on, exported.
    EXPECT_EQ(admin.scalar("select count(*) from talvon.documents d where d.document_date >= "
                           "'2008-06-01' and not exists (select 1 from export.documents e where "
                           "e.source_id = d.id)"),
              "0");
    // The pid comes from the server's own record of the call. An idle state means the session
    // holds no open transaction after the press.
    const int pid = std::stoi(calls()[0][1].value());
    EXPECT_EQ(admin.scalar("select state from pg_stat_activity where pid = " + std::to_string(pid)),
              "idle");
    // A second press with the same date finds nothing left: the server records 0 exported and the
    // result is empty.
    press(39600.0);
    const Rows rows = calls();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][2], "0");
    EXPECT_EQ(cmd->resultRowCount(), 0);
}

TEST_F(TransferTest, FunctionErrorKeepsTheSessionAndTheNextPressRunsAgain) {
    const std::string wrong = randomSecret();
    // The database login is valid, but the transfer password is one the server's function refuses.
    useSettings(settingsFor(server().port, server().user, server().password, user, wrong));
    EXPECT_EQ(pressError(39519.0), "Transfer refuzat: utilizator sau parola incorecta");
    EXPECT_EQ(view.texts, kUpToTheCall);
    EXPECT_TRUE(conn->connected());
    EXPECT_FALSE(cmd->active());
    EXPECT_TRUE(calls().empty());
    // Taken before the credentials change, so the later call can be shown to run in this same
    // session.
    const int pid = backendPid(*conn);
    // The server now accepts the pair; the same session runs it.
    admin.exec("update export.transfer_credentials set pass_hash = public.crypt(" +
               sqlLiteral(wrong) +
               ", public.gen_salt('bf', 4)) where user_name = " + sqlLiteral(user));
    // The next press runs through press rather than pressError, so its texts are cleared here.
    view.texts.clear();
    press(39519.0);
    EXPECT_EQ(view.texts, kAllSteps);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0][1], std::to_string(pid));
}

TEST_F(TransferTest, ServerTextsArriveWithoutTrailingStops) {
    // This role's o_transfer_talvon raises whatever it gets as the password.
    const std::string role = uniqueName("raiser");
    // Each case passes its raised text as the transfer password, and this role's function raises
    // it back as the error.
    const std::string rolePassword = admin.addShadowRole(role, "raise exception '%', pas;");
    const struct {
        const char* raised;
        const char* message;
    } cases[] = {
        {"Transfer oprit (cod 7)", "Transfer oprit (cod 7)"},
        {"Date lipsa. ", "Date lipsa"},
        {"Linia 1; linia 2...", "Linia 1; linia 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raised);
        // Logging in as the shadow role makes its search path find the raising function instead of
        // the shared one.
        useSettings(settingsFor(server().port, role, rolePassword, user, c.raised));
        // Trailing ". " and "..." are dropped, while inner punctuation such as ";" is kept.
        EXPECT_EQ(pressError(39519.0), c.message);
        EXPECT_EQ(view.texts, kUpToTheCall);
    }
}

TEST_F(TransferTest, MultiLineServerTextArrivesLineByLineWithoutIndentation) {
    const std::string role = uniqueName("detailed");
    const std::string rolePassword = admin.addShadowRole(
        role, "raise exception using message = E'  Transfer oprit\\n\\tla documentul 7', "
              "detail = E'Lipsesc 3 documente\\n   din martie', hint = 'Verificati sursa';");
    useSettings(settingsFor(server().port, role, rolePassword, user, password));
    // Leading spaces and the tab after the newline are removed from each line. The detail follows
    // on its own "DETAIL: " line, and the hint does not appear.
    EXPECT_EQ(pressError(39519.0),
              "Transfer oprit\nla documentul 7\nDETAIL: Lipsesc 3 documente\ndin martie");
    EXPECT_EQ(view.texts, kUpToTheCall);
}

TEST_F(TransferTest, RefusedLoginEndsThePressWithNothingDone) {
    // The wrong database password makes the login itself fail, so no status text is ever shown.
    useSettings(settingsFor(server().port, server().user, randomSecret(), user, password));
    const std::string message = pressError(39519.0);
    EXPECT_NE(message.find("password authentication failed"), std::string::npos) << message;
    EXPECT_TRUE(view.texts.empty());
    EXPECT_FALSE(conn->connected());
    EXPECT_FALSE(cmd->active());
    EXPECT_TRUE(calls().empty());
    // The parameters are not touched before the connection stands.
    EXPECT_EQ(cmd->parameters().paramByName("pas").value(), data::ParameterValue::text("nil"));
}

// ----- a server of its own, stopped and restarted

class OwnServerTransferTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: cluster starts first, then settings use its
    // port, then conn and cmd are built on those.
    OwnServerTransferTest()
        : settings(settingsFor(cluster.port(), cluster.user(), cluster.password())),
          conn(app::createConnTalvonExport(settings)), cmd(app::createCmdTransfer(*conn)) {}
    // Unlike TransferTest::press, this clears the texts on every press.
    void press() {
        view.texts.clear();
        app::runTransfer(view, *conn, *cmd, settings);
    }
    std::string pressError() {
        try {
            press();
        } catch (const data::EDataError& e) {
            return e.message();
        }
        ADD_FAILURE() << "no error";
        return {};
    }
    PrivateCluster cluster;
    app::DeploymentSettings settings;
    std::unique_ptr<data::TADOConnection> conn;
    std::unique_ptr<data::TADODataSet> cmd;
    RecordingView view;
};

TEST_F(OwnServerTransferTest, UnreachableAtFirstThenUp) {
    // The server is down before the first press, so connecting fails before any status text.
    cluster.stop();
    const std::string message = pressError();
    EXPECT_NE(message.find("Connection refused"), std::string::npos) << message;
    EXPECT_TRUE(view.texts.empty());
    EXPECT_FALSE(conn->connected());
    EXPECT_FALSE(cmd->active());
    cluster.up();
    // The same connection and dataset objects succeed once the server is back.
    press();
    EXPECT_EQ(view.texts, kAllSteps);
}

TEST_F(OwnServerTransferTest, RestartBetweenPressesFailsOnceThenConnectsAgain) {
    press();
    const int pid = backendPid(*conn);
    // The restart ends the session, but the connection object still counts as connected, so the
    // next press reaches the call and fails there.
    cluster.restart();
    const std::string message = pressError();
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(view.texts, kUpToTheCall);
    EXPECT_FALSE(cmd->active());
    press();
    EXPECT_EQ(view.texts, kAllSteps);
    // The press after the failure connects again, and a new backend pid shows a new session.
    EXPECT_NE(backendPid(*conn), pid);
    Admin admin(cluster.port(), cluster.superuser(), cluster.superpassword());
    // Only the two successful presses were recorded; the failed one left nothing.
    EXPECT_EQ(admin.scalar("select count(*) from export.transfer_calls"), "2");
}

} // namespace
