// The transfer with its waits for the server on a worker thread, as the window
// runs it: the calling thread's loop goes on while the server function waits
// (on an advisory lock this test holds), an error the server raises and a
// session killed during the call reach the caller as before, and the next
// press works.
#include "dbsupport.h"

#include "app/backgroundcall.h"
#include "app/transfersettings.h"
#include "data/oleexception.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace dbtest;
using Texts = std::vector<std::string>;

// The view as the window is one: the calls that wait run in the background.
class BackgroundView : public RecordingView {
public:
    void runBlocking(const std::function<void()>& call) override {
        app::runInBackground([&] {
            threads.push_back(std::this_thread::get_id());
            call();
        });
    }
    std::vector<std::thread::id> threads;
};

class BackgroundTransferTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "tt_data_db_tests";
        static char* argv[] = {name, nullptr};
        s_app = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete s_app;
        s_app = nullptr;
    }

    // A role whose o_transfer_talvon first waits for the lock the test holds
    // (20 s at most), raises `firstCallError` on its first call when given,
    // then transfers.
    void SetUp() override {
        role = uniqueName("waiter");
        lock = "pg_advisory_lock(hashtext(" + sqlLiteral(role) + "))";
        const std::string raise = firstCall.empty() ? ""
                                                    : "if nextval('" + role +
                                                          ".calls') = 1 then raise exception " +
                                                          sqlLiteral(firstCall) + "; end if; ";
        const std::string password = admin.addShadowRole(
            role, "perform set_config('lock_timeout', '20s', true); perform " + lock +
                      "; perform pg_advisory_unlock(hashtext(" + sqlLiteral(role) + ")); " + raise +
                      "return query select * from public.o_transfer_talvon(data_incep, "
                      "\"user\", pas);");
        settings = settingsFor(server().port, role, password);
        conn = app::createConnTalvonExport(settings);
        cmd = app::createCmdTransfer(*conn);
        admin.scalar("select " + lock);
    }
    void TearDown() override { admin.scalar("select pg_advisory_unlock_all()"); }

    bool serverFunctionIsWaiting() {
        return admin.scalar("select count(*) from pg_locks l join pg_stat_activity a using (pid) "
                            "where not l.granted and a.usename = " +
                            sqlLiteral(role)) != "0";
    }
    // Once the server function waits for the lock, runs `act` on this
    // thread's loop: it can only run if the loop goes on during the call.
    void whenTheFunctionWaits(std::function<void()> act) {
        auto* poll = new QTimer(s_app);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [this, poll, act] {
            if (!serverFunctionIsWaiting())
                return;
            poll->stop();
            poll->deleteLater();
            actedDuringTheCall = true;
            act();
        });
        poll->start();
    }
    std::string pressError() {
        try {
            app::runTransfer(view, *conn, *cmd, settings);
        } catch (const data::EOleException& e) {
            return e.message();
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    static inline QCoreApplication* s_app = nullptr;
    std::string firstCall;
    Admin admin;
    std::string role;
    std::string lock;
    app::DeploymentSettings settings;
    std::unique_ptr<data::TADOConnection> conn;
    std::unique_ptr<data::TADODataSet> cmd;
    BackgroundView view;
    bool actedDuringTheCall = false;
};

class ServerErrorWhileRunning : public BackgroundTransferTest {
protected:
    void SetUp() override {
        firstCall = "Transfer oprit: perioada blocata";
        BackgroundTransferTest::SetUp();
    }
};

} // namespace

TEST_F(ServerErrorWhileRunning, ReachesTheCallerAndTheNextPressWorks) {
    whenTheFunctionWaits(
        [this] { admin.scalar("select pg_advisory_unlock(hashtext(" + sqlLiteral(role) + "))"); });
    EXPECT_EQ(pressError(), firstCall);
    EXPECT_TRUE(actedDuringTheCall) << "the loop ran while the server worked";
    EXPECT_EQ(view.texts, (Texts{"Conectat", "Inceput transfer"}));
    ASSERT_EQ(view.threads.size(), 2u) << "connect and run, each in the background";
    EXPECT_NE(view.threads[0], std::this_thread::get_id());
    EXPECT_NE(view.threads[1], std::this_thread::get_id());
    EXPECT_FALSE(cmd->active());
    EXPECT_TRUE(conn->connected()) << "the connection is kept";

    view.texts.clear();
    app::runTransfer(view, *conn, *cmd, settings);
    EXPECT_EQ(view.texts, (Texts{"Conectat", "Inceput transfer", "Transfer executat"}));
    EXPECT_TRUE(cmd->active());
    EXPECT_EQ(view.threads.size(), 3u) << "the kept connection is not opened again";
}

TEST_F(BackgroundTransferTest, SessionKilledWhileRunningIsReportedAndTheNextPressReconnects) {
    whenTheFunctionWaits([this] {
        admin.scalar("select pg_terminate_backend(pid) from pg_stat_activity where usename = " +
                     sqlLiteral(role));
    });
    EXPECT_EQ(pressError(), "terminating connection due to administrator command");
    EXPECT_TRUE(actedDuringTheCall);
    EXPECT_EQ(view.texts, (Texts{"Conectat", "Inceput transfer"}));
    EXPECT_FALSE(conn->connected());
    EXPECT_FALSE(cmd->active());

    admin.scalar("select pg_advisory_unlock_all()");
    view.texts.clear();
    app::runTransfer(view, *conn, *cmd, settings);
    EXPECT_EQ(view.texts.back(), "Transfer executat");
    EXPECT_TRUE(conn->connected());
}
