// The two time limits against real sockets: 15 s for a server that accepts the
// connection and never answers, 30 s for a transfer function that runs too
// long. The window (here: the components) works afterwards. One suite each, so
// that the test command waits for both side by side.
#include "dbsupport.h"

#include "app/transfersettings.h"
#include "data/oleexception.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace dbtest;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A loopback socket whose connections the kernel completes but nobody reads.
class SilentServer {
public:
    SilentServer() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(m_fd, 8) != 0)
            throw std::runtime_error("cannot listen on loopback");
        socklen_t len = sizeof addr;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = std::to_string(ntohs(addr.sin_port));
    }
    ~SilentServer() { close(m_fd); }
    const std::string& port() const { return m_port; }

private:
    int m_fd = -1;
    std::string m_port;
};

TEST(SlowLoginTimeoutTest, LoginGivesUpAfterFifteenSeconds) {
    SilentServer silent;
    const auto settings = settingsFor(silent.port(), server().user, server().password);
    auto conn = app::createConnTalvonExport(settings);
    auto cmd = app::createCmdTransfer(*conn);
    RecordingView view;
    const auto start = Clock::now();
    try {
        app::runTransfer(view, *conn, *cmd, settings);
        FAIL() << "no error";
    } catch (const data::EOleException& e) {
        EXPECT_NE(e.message().find("timeout expired"), std::string::npos) << e.message();
    }
    const double elapsed = secondsSince(start);
    EXPECT_GE(elapsed, 14.0);
    EXPECT_LT(elapsed, 25.0);
    EXPECT_TRUE(view.texts.empty());
    EXPECT_FALSE(conn->connected());
}

TEST(SlowStatementTimeoutTest, LongTransferIsCancelledAfterThirtySecondsAndTheNextPressWorks) {
    Admin admin;
    const std::string role = uniqueName("sleeper");
    // The first call sleeps past the limit (the sequence is not rolled back
    // with it); later calls do the real transfer.
    const std::string password = admin.addShadowRole(
        role, "if nextval('" + role +
                  ".calls') = 1 then perform pg_sleep(40); end if; return query select * from "
                  "public.o_transfer_talvon(data_incep, \"user\", pas);");
    const auto settings = settingsFor(server().port, role, password);
    auto conn = app::createConnTalvonExport(settings);
    auto cmd = app::createCmdTransfer(*conn);
    RecordingView view(39600.0);
    const auto start = Clock::now();
    try {
        app::runTransfer(view, *conn, *cmd, settings);
        FAIL() << "no error";
    } catch (const data::EOleException& e) {
        EXPECT_EQ(e.message(), "canceling statement due to statement timeout");
    }
    const double elapsed = secondsSince(start);
    EXPECT_GE(elapsed, 29.0);
    EXPECT_LT(elapsed, 38.0);
    EXPECT_EQ(view.texts, (std::vector<std::string>{"Conectat", "Inceput transfer"}));
    EXPECT_FALSE(cmd->active());
    EXPECT_TRUE(conn->connected());
    view.texts.clear();
    app::runTransfer(view, *conn, *cmd, settings);
    EXPECT_EQ(view.texts.back(), "Transfer executat");
}

} // namespace
