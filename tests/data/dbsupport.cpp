// Shared by the database tests.
#include "dbsupport.h"

#include "app/transfersettings.h"
#include "data/odbc/odbcerror.h"
#include "data/odbc/statement.h"
#include "data/odbc/wide.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace dbtest {

namespace {

// An empty value counts as missing.
std::string requireVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        throw std::runtime_error(std::string(name) +
                                 " is not set: the database tests need the server that "
                                 "scripts/test starts with scripts/testdb");
    return value;
}

// The assignments of a scripts/testdb env file (values written by %q hold
// only characters that need no unquoting here).
std::string envFileValue(const std::string& file, const std::string& key) {
    // The value is the rest of the first line that starts with key=, taken as it stands. An
    // unreadable file reads as one without the key.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    throw std::runtime_error(key + " missing in " + file);
}

} // namespace

const ServerEnv& server() {
    // The static is built once on first use. A throw from a missing variable leaves it unbuilt, so
    // every later call throws again.
    static const ServerEnv env = [] {
        ServerEnv e;
        e.port = requireVariable("TT_PG_PORT");
        e.superuser = requireVariable("TT_PG_SUPERUSER");
        e.superpassword = requireVariable("TT_PG_SUPERPASSWORD");
        e.user = requireVariable("TT_PG_USER");
        e.password = requireVariable("TT_PG_PASSWORD");
        e.log = requireVariable("TT_PG_LOG");
        e.testdb = requireVariable("TT_TESTDB");
        return e;
    }();
    return env;
}

std::string uniqueName(const std::string& prefix) {
    static std::atomic<int> counter{0};
    // The process id separates parallel test processes, and the counter starts at 1 within a
    // process, e.g. "op_4711_1", then "op_4711_2".
    return prefix + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
}

std::string randomSecret() {
    static std::mt19937_64 rng{std::random_device{}()};
    // The alphabet has no quote, so sqlLiteral accepts every secret made from it.
    static const char alphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string out = "S";
    for (int i = 0; i < 20; ++i)
        out += alphabet[rng() % (sizeof alphabet - 1)];
    return out;
}

app::DeploymentSettings settingsFor(const std::string& port, const std::string& dbUser,
                                    const std::string& dbPassword, const std::string& transferUser,
                                    const std::string& transferPassword, const std::string& host) {
    // Both passwords are written in double quotes; user names, host and port go in unquoted.
    auto s = app::DeploymentSettings::parse("[database]\nserver=" + host + "\nport=" + port +
                                                "\nuser=" + dbUser + "\npassword=\"" + dbPassword +
                                                "\"\n[transfer]\nuser=" + transferUser +
                                                "\npassword=\"" + transferPassword + "\"\n",
                                            "/test/transtalvon.ini");
    // Invalid settings throw, reporting only the first problem.
    if (!s.isValid())
        throw std::runtime_error("test settings are not valid: " + s.problems().front());
    return s;
}

std::string sqlLiteral(const std::string& text) {
    if (text.find('\'') != std::string::npos)
        throw std::logic_error("quote in a test literal");
    return "'" + text + "'";
}

Admin::Admin(const std::string& port, const std::string& superuser,
             const std::string& superpassword, const std::string& host)
    : m_connection(app::createConnTalvonExport(
          settingsFor(port, superuser, superpassword, "postgres", "mivralot", host))) {
    // The session opens at construction, so an Admin cannot exist without a reachable server.
    m_connection->open();
}

Rows Admin::query(const std::string& sql) {
    data::TADODataSet ds("admin");
    ds.setConnection(m_connection.get());
    // Parameter checking is off, so the SQL, including its :: casts, is sent as written.
    ds.setParamCheck(false);
    ds.setFetchRows(true);
    ds.setCommandText(sql);
    ds.open();
    Rows rows;
    for (int r = 0; r < ds.recordCount(); ++r) {
        auto& row = rows.emplace_back();
        for (int f = 0; f < ds.fieldCount(); ++f)
            row.push_back(ds.fieldText(r, f));
    }
    return rows;
}

std::optional<std::string> Admin::scalar(const std::string& sql) {
    const Rows rows = query(sql);
    // No row, or a row without fields, throws. A NULL first field is returned as an empty
    // optional, so callers using .value() throw on it.
    if (rows.empty() || rows.front().empty())
        throw std::runtime_error("no value from: " + sql);
    return rows.front().front();
}

void Admin::exec(const std::string& sql) {
    try {
        // The statement runs straight on the ODBC driver connection, with the SQL converted to
        // UTF-16.
        odbc::Statement statement(m_connection->driverConnection());
        statement.execDirect(odbc::toUtf16(sql));
    } catch (const odbc::OdbcError& e) {
        // The ODBC error is rethrown with the failing SQL in front of it.
        throw std::runtime_error(sql + ": " + e.what());
    }
}

void Admin::addTransferUser(const std::string& user, const std::string& password) {
    // A cheap bcrypt cost keeps the tests quick; the hash is still checked.
    exec("insert into export.transfer_credentials (user_name, pass_hash) values (" +
         sqlLiteral(user) + ", public.crypt(" + sqlLiteral(password) +
         ", public.gen_salt('bf', 4)))");
}

std::string Admin::addShadowRole(const std::string& role, const std::string& body) {
    const std::string password = randomSecret();
    // Membership in talvon_transfer gives the role what that group may do, including the login
    // used by the transfer.
    exec("create role " + role + " login password " + sqlLiteral(password) +
         " in role talvon_transfer");
    exec("create schema " + role);
    exec("grant usage on schema " + role + " to " + role);
    exec("create sequence " + role + ".calls");
    exec("grant usage on sequence " + role + ".calls to " + role);
    // The body goes in verbatim between begin and end. Dollar quoting lets it contain single
    // quotes.
    exec("create function " + role +
         ".o_transfer_talvon(data_incep timestamp, \"user\" text, pas text) returns table "
         "(document_id integer, document_no text, document_date timestamp) language plpgsql "
         "as $body$ begin " +
         body + " end $body$");
    // An ALTER ROLE SET applies to later logins of the role, so sessions opened afterwards find
    // the role's schema before public.
    exec("alter role " + role + " set search_path = " + role + ", public");
    return password;
}

int backendPid(data::TADOConnection& connection) {
    data::TADODataSet ds("pid");
    ds.setConnection(&connection);
    ds.setFetchRows(true);
    ds.setCommandText("select pg_backend_pid()");
    ds.open();
    // The query runs on the given connection, so the pid is that session's backend.
    return std::stoi(ds.fieldText(0, 0).value());
}

PrivateCluster::PrivateCluster(std::string environment) : m_environment(std::move(environment)) {
    std::string pattern = "/tmp/transtalvon-private.XXXXXX";
    // mkdtemp fills the X's in place, so pattern then holds the created directory.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_dir = pattern;
    // The env file read below exists only after start has run in that directory.
    run("start");
    const std::string env = m_dir + "/env";
    m_port = envFileValue(env, "TT_PG_PORT");
    m_user = envFileValue(env, "TT_PG_USER");
    m_password = envFileValue(env, "TT_PG_PASSWORD");
    m_superuser = envFileValue(env, "TT_PG_SUPERUSER");
    m_superpassword = envFileValue(env, "TT_PG_SUPERPASSWORD");
}

// Stop errors and removal errors are swallowed, so destruction never throws.
PrivateCluster::~PrivateCluster() {
    try {
        run("stop");
    } catch (...) {
    }
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

void PrivateCluster::stop() {
    run("stop");
}
void PrivateCluster::up() {
    run("up");
}
void PrivateCluster::restart() {
    run("restart");
}

void PrivateCluster::run(const std::string& command) {
    // The script path and the directory are each wrapped in single quotes. Output is discarded, so
    // a failure shows only as a nonzero exit status, which throws.
    const std::string line = m_environment + " '" + server().testdb + "' " + command + " '" +
                             m_dir + "' >/dev/null 2>&1";
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error("scripts/testdb " + command + " " + m_dir + " failed");
}

} // namespace dbtest
