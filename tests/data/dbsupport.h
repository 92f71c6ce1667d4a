// Shared by the database tests: the server of scripts/testdb (from the TT_PG_*
// variables; missing ones fail the test), settings and components for it, a
// superuser session for setting up and checking, and private clusters for the
// tests that stop or restart a server.
#pragma once

#include "app/deploymentsettings.h"
#include "app/transferaction.h"
#include "data/adoconnection.h"
#include "data/adodataset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dbtest {

struct ServerEnv {
    std::string port;
    std::string superuser;
    std::string superpassword;
    std::string user; // the login role that may run the transfer
    std::string password;
    std::string log;    // the server's log file
    std::string testdb; // scripts/testdb
};

// Throws (failing the test) when the variables of scripts/testdb are missing.
const ServerEnv& server();

// A name no other test process uses: prefix, process id and a counter.
std::string uniqueName(const std::string& prefix);
std::string randomSecret();

// Settings as the deployment file would give them.
app::DeploymentSettings settingsFor(const std::string& port, const std::string& dbUser,
                                    const std::string& dbPassword,
                                    const std::string& transferUser = "postgres",
                                    const std::string& transferPassword = "mivralot",
                                    const std::string& host = "127.0.0.1");

using Rows = std::vector<std::vector<std::optional<std::string>>>;

// A superuser session on talvon_export.
class Admin {
public:
    explicit Admin(const std::string& port = server().port,
                   const std::string& superuser = server().superuser,
                   const std::string& superpassword = server().superpassword,
                   const std::string& host = "127.0.0.1");
    Rows query(const std::string& sql);
    // The first field of the first row.
    std::optional<std::string> scalar(const std::string& sql);
    // One statement that returns no rows.
    void exec(const std::string& sql);
    // A transfer credential pair accepted by o_transfer_talvon.
    void addTransferUser(const std::string& user, const std::string& password);
    // A login role in talvon_transfer whose search path finds its own
    // o_transfer_talvon(data_incep, "user", pas) with the given plpgsql body
    // first. Returns the role's password.
    std::string addShadowRole(const std::string& role, const std::string& body);

private:
    std::unique_ptr<data::TADOConnection> m_connection;
};

// The session id of the connection's server backend.
int backendPid(data::TADOConnection& connection);

// SQL literal of a text without quotes in it.
std::string sqlLiteral(const std::string& text);

// A cluster of its own (scripts/testdb in a temporary directory).
class PrivateCluster {
public:
    // environment: assignments put in front of each scripts/testdb command
    // (e.g. "TT_PG_NETNS=ns"); values without blanks or quotes.
    explicit PrivateCluster(std::string environment = {});
    ~PrivateCluster();
    const std::string& port() const { return m_port; }
    const std::string& user() const { return m_user; }
    const std::string& password() const { return m_password; }
    const std::string& superuser() const { return m_superuser; }
    const std::string& superpassword() const { return m_superpassword; }
    void stop();
    void up();
    void restart();

private:
    void run(const std::string& command);
    std::string m_environment;
    std::string m_dir;
    std::string m_port;
    std::string m_user;
    std::string m_password;
    std::string m_superuser;
    std::string m_superpassword;
};

// What the window shows, recorded.
class RecordingView : public app::TransferView {
public:
    explicit RecordingView(double date = 39519.0) : date(date) {}
    void setStatusText(const QString& text) override { texts.push_back(text.toStdString()); }
    double transferDate() const override { return date; }
    double date;
    std::vector<std::string> texts;
};

} // namespace dbtest
