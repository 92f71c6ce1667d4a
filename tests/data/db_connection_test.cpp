// The connection component against the real server: one session however often
// it is asked for, refused and unreachable servers, a dead session counting as
// closed, credentials with the driver string's delimiters, and no secret
// reaching /tmp or the server's log.
#include "dbsupport.h"

#include "app/transfersettings.h"
#include "data/oleexception.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace dbtest;

std::unique_ptr<data::TADOConnection> appConnection() {
    return app::createConnTalvonExport(
        settingsFor(server().port, server().user, server().password));
}

// A loopback port with nothing listening on it (taken from the kernel, then
// released).
std::string closedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return std::to_string(ntohs(addr.sin_port));
}

std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const data::EDataError& e) {
        return e.message();
    }
    ADD_FAILURE() << "no error";
    return {};
}

TEST(ConnectionTest, ConnectsOnceAndASecondRequestSendsNothing) {
    auto conn = appConnection();
    EXPECT_FALSE(conn->connected());
    conn->setConnected(true);
    EXPECT_TRUE(conn->connected());
    const int pid = backendPid(*conn);
    Admin admin;
    const std::string lastQuery =
        "select query_start::text from pg_stat_activity where pid = " + std::to_string(pid);
    const auto before = admin.scalar(lastQuery);
    conn->setConnected(true);
    conn->open();
    EXPECT_EQ(admin.scalar(lastQuery), before);
    EXPECT_EQ(backendPid(*conn), pid);
}

TEST(ConnectionTest, UnreachableServerLeavesItClosed) {
    auto conn =
        app::createConnTalvonExport(settingsFor(closedPort(), server().user, server().password));
    const std::string message = messageOf([&] { conn->open(); });
    EXPECT_NE(message.find("Connection refused"), std::string::npos) << message;
    // libpq's hint is a line of its own, without the tab in front of it.
    EXPECT_NE(message.find("Connection refused\nIs the server running"), std::string::npos)
        << message;
    EXPECT_EQ(message.find('\t'), std::string::npos) << message;
    EXPECT_FALSE(conn->connected());
    // A dataset on it fails the same way and stays inactive.
    auto cmd = app::createCmdTransfer(*conn);
    EXPECT_THROW(cmd->open(), data::EOleException);
    EXPECT_FALSE(cmd->active());
    EXPECT_FALSE(conn->connected());
}

TEST(ConnectionTest, RefusedLoginNamesTheUserButNotThePassword) {
    const std::string wrong = randomSecret();
    auto conn = app::createConnTalvonExport(settingsFor(server().port, server().user, wrong));
    try {
        conn->open();
        FAIL() << "no error";
    } catch (const data::EOleException& e) {
        EXPECT_NE(
            e.message().find("password authentication failed for user \"" + server().user + "\""),
            std::string::npos)
            << e.message();
        EXPECT_EQ(e.message().find(wrong), std::string::npos);
        EXPECT_EQ(e.sqlState(), "08001");
    }
    EXPECT_FALSE(conn->connected());
}

TEST(ConnectionTest, OnlyTheOdbcProviderIsThere) {
    data::TADOConnection conn("c");
    conn.setConnectionString("Provider=SQLOLEDB.1;Extended Properties=\"DRIVER={x}\"");
    EXPECT_EQ(messageOf([&] { conn.open(); }),
              "Provider cannot be found. It may not be properly installed");
    conn.setConnectionString("Provider=MSDASQL.1;Extended Properties=\"DRIVER={No Such Driver}\"");
    EXPECT_NE(messageOf([&] { conn.open(); }), "");
    EXPECT_FALSE(conn.connected());
}

TEST(ConnectionTest, DeadSessionCountsAsClosedAndTheNextRequestConnectsAgain) {
    auto conn = appConnection();
    conn->open();
    const int pid = backendPid(*conn);
    Admin admin;
    admin.scalar("select pg_terminate_backend(" + std::to_string(pid) + ")");
    data::TADODataSet ds("ds");
    ds.setConnection(conn.get());
    ds.setCommandText("select 1");
    try {
        ds.open();
        FAIL() << "no error";
    } catch (const data::EOleException& e) {
        EXPECT_EQ(e.message(), "terminating connection due to administrator command");
        EXPECT_EQ(e.sqlState(), "57P01");
    }
    EXPECT_FALSE(ds.active());
    EXPECT_FALSE(conn->connected());
    ds.open();
    EXPECT_TRUE(conn->connected());
    EXPECT_NE(backendPid(*conn), pid);
}

// Passwords with the characters that delimit a driver string, and login names
// with a blank inside, go through the driver manager and the driver whole.
// (psqlODBC takes a braced UID literally, so a login name cannot hold those
// characters.)
TEST(ConnectionTest, AwkwardCredentialsLogIn) {
    Admin admin;
    const struct {
        std::string user;
        std::string password;
    } cases[] = {
        {uniqueName("op erator"), "p;a{s}s=w ord"},
        {uniqueName("plain"), "}{;=} end with a brace}"},
        {uniqueName("op erator"), " leading and trailing blank "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        admin.exec("create role \"" + c.user + "\" login password " + sqlLiteral(c.password) +
                   " in role talvon_transfer");
        auto conn = app::createConnTalvonExport(settingsFor(server().port, c.user, c.password));
        conn->open();
        data::TADODataSet ds("who");
        ds.setConnection(conn.get());
        ds.setFetchRows(true);
        ds.setCommandText("select current_user");
        ds.open();
        EXPECT_EQ(ds.fieldText(0, 0), c.user);
        // One character off is refused: the password was not cut short.
        auto wrong =
            app::createConnTalvonExport(settingsFor(server().port, c.user, c.password + "x"));
        EXPECT_NE(messageOf([&] { wrong->open(); }).find("password authentication failed"),
                  std::string::npos);
    }
}

// ----- no secret in /tmp or in the server's log

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Files under /tmp (one level, as the driver writes them) changed since t.
std::vector<std::filesystem::path> tmpFilesChangedSince(std::filesystem::file_time_type t) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/tmp", ec)) {
        std::error_code e2;
        if (entry.is_regular_file(e2) && entry.last_write_time(e2) >= t)
            out.push_back(entry.path());
    }
    return out;
}

class SecretsTest : public ::testing::Test {
protected:
    void SetUp() override {
        user = uniqueName("secrets");
        transferPassword = randomSecret();
        admin.addTransferUser(user, transferPassword);
        // A login that may not run o_transfer_talvon: the call then fails
        // while it is declared, in the statement that carries the values.
        outsider = uniqueName("outsider");
        outsiderPassword = randomSecret();
        admin.exec("create role " + outsider + " login password " + sqlLiteral(outsiderPassword));
    }
    // The driver string of the program for a login.
    static std::string driverStringFor(const std::string& login, const std::string& password) {
        return app::transferDriverConnectionString(settingsFor(server().port, login, password));
    }
    // A transfer refused by the function, sent with the given driver string.
    void failingCall(const std::string& driverString, const std::string& sentPassword) {
        data::TADOConnection conn("c");
        conn.setConnectionString("Provider=MSDASQL.1;Extended Properties=\"" + driverString + "\"");
        data::TADODataSet ds("cmdTransfer");
        ds.setConnection(&conn);
        ds.setCommandText(app::kTransferCommandText);
        ds.parameters().paramByName("data_incep").setDataType(data::TFieldType::ftDateTime);
        ds.parameters().paramByName("data_incep").setValue(data::ParameterValue::date(39519.0));
        ds.parameters().paramByName("user").setValue(data::ParameterValue::text(user));
        ds.parameters().paramByName("pas").setValue(data::ParameterValue::text(sentPassword));
        EXPECT_THROW(ds.open(), data::EOleException);
    }
    Admin admin;
    std::string user;
    std::string transferPassword;
    std::string outsider;
    std::string outsiderPassword;
};

TEST_F(SecretsTest, FailingCallLeavesNoPasswordInTmpOrTheServerLog) {
    const auto start = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1);
    // Refused by the function, and refused before it runs.
    const std::string wrong = randomSecret();
    failingCall(driverStringFor(server().user, server().password), wrong);
    const std::string sentByOutsider = randomSecret();
    failingCall(driverStringFor(outsider, outsiderPassword), sentByOutsider);
    const std::string log = fileText(server().log);
    for (const std::string& secret : {wrong, server().password, sentByOutsider, outsiderPassword}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "server log holds a secret";
        for (const auto& p : tmpFilesChangedSince(start))
            EXPECT_EQ(fileText(p).find(secret), std::string::npos) << p;
    }
}

// The check above can see a leak: pasting the values into the statement text
// puts the password into the log of the failing statement.
TEST_F(SecretsTest, ClientSidePreparingWouldLeakIntoTheServerLog) {
    const std::string wrong = randomSecret();
    std::string driver = driverStringFor(outsider, outsiderPassword);
    const std::string item = "UseServerSidePrepare=1";
    driver.replace(driver.find(item), item.size(), "UseServerSidePrepare=0");
    failingCall(driver, wrong);
    EXPECT_NE(fileText(server().log).find(wrong), std::string::npos);
}

} // namespace
