// Cost of a press of "Transfera inregistrarile" against a real server.
//   Warm: a press on an open connection, against the server function's own
//   execution time (EXPLAIN ANALYZE) and a bare libpq call of the statement.
//   Goal: press minus function time under 1 ms.
//   Cold: the first press of a fresh process (connect included), made by a
//   child that links what the program links (first_press.cpp), with the
//   driver loaded beforehand as the window loads it and, for reference,
//   without; against a one-shot psql and unixODBC's isql running the same
//   call. Goal (scripts/perf-report): at most 0.7x psql.
//   Rows: a press against transfer functions returning 10^3, 10^5 and 10^6
//   rows, beside a press that reads every row into the dataset and psql
//   running the same statement with its output discarded. Reported: time, and
//   the peak resident growth of this process over the first press. Goals: at 10^6 rows at most 0.5x
//   psql's time and under 10 MB growth; at 10^3 rows no slower than reading the rows.
// Uses the server of scripts/testdb named by TT_PG_* or starts one of its own.
// Secrets reach psql and isql through files and stdin, never argv.
#include "app/backgroundcall.h"
#include "app/deploymentsettings.h"
#include "app/transferaction.h"
#include "app/transfersettings.h"
#include "data/odbc/statement.h"
#include "data/odbc/wide.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#ifdef TT_HAVE_LIBPQ
#include <libpq-fe.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// 2100: nothing to export, so each call checks the pair and logs itself.
constexpr double kFutureDate = 73051.0;
// A transfer pair of the benchmark's own, hashed at the lowest bcrypt cost so
// the function's time is mostly the transfer itself.
constexpr const char* kBenchUser = "bench_operator";
constexpr const char* kBenchPassword = "bench-pas";
constexpr const char* kCall =
    "select * from o_transfer_talvon('2100-01-01', 'bench_operator', 'bench-pas')";

struct Server {
    std::string port, user, password, superuser, superpassword;
    fs::path work;        // temporary files of this run
    std::string ownState; // a cluster started here, if any
};
Server g_server;
std::map<std::string, double> g_meanMs;

// The window's view without the window: the calls that wait for the server
// run off the calling thread as the window runs them, so the press measured
// is the press a user makes.
class NullView : public app::TransferView {
public:
    void setStatusText(const QString&) override {}
    double transferDate() const override { return kFutureDate; }
    void runBlocking(const std::function<void()>& call) override { app::runInBackground(call); }
};

std::string envOr(const char* name, const std::string& fallback = {}) {
    const char* v = std::getenv(name);
    return v ? v : fallback;
}

std::string envFileValue(const fs::path& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return {};
}

void writePrivate(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

fs::path iniPath() {
    return g_server.work / "transtalvon.ini";
}

// Runs argv with the given stdin file and extra environment; returns exit code.
// Its output goes to outputPath (default: a file of the run, read into output).
int run(const std::vector<std::string>& argv, const fs::path& input,
        const std::vector<std::string>& extraEnv, std::string* output = nullptr,
        const char* outputPath = nullptr) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnv);
    for (char** e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    std::vector<char*> env;
    for (auto& e : envStrings)
        env.push_back(e.data());
    env.push_back(nullptr);
    const fs::path out = outputPath ? fs::path(outputPath) : g_server.work / "child.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) {
        std::ifstream in(out);
        output->assign(std::istreambuf_iterator<char>(in), {});
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void record(benchmark::State& state, const std::string& name, double totalMs) {
    if (state.iterations() > 0)
        g_meanMs[name] = totalMs / static_cast<double>(state.iterations());
}

// ----- warm

void BM_WarmPress(benchmark::State& state) {
    const auto settings = app::DeploymentSettings::loadFile(iniPath());
    auto conn = app::createConnTalvonExport(settings);
    auto cmd = app::createCmdTransfer(*conn);
    NullView view;
    app::runTransfer(view, *conn, *cmd, settings);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        app::runTransfer(view, *conn, *cmd, settings);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    record(state, "warm press", total);
}

// The function's own time as the server measures it, reported as the
// iteration time.
void BM_WarmServerFunctionOnly(benchmark::State& state) {
    const auto settings = app::DeploymentSettings::loadFile(iniPath());
    auto conn = app::createConnTalvonExport(settings);
    data::TADODataSet explain("explain");
    explain.setConnection(conn.get());
    explain.setParamCheck(false);
    explain.setFetchRows(true);
    explain.setCommandText(std::string("explain (analyze, format json) ") + kCall);
    double total = 0;
    for (auto _ : state) {
        explain.close();
        explain.open();
        const std::string plan = explain.fieldText(0, 0).value_or("");
        const size_t at = plan.find("\"Execution Time\": ");
        const double ms = at == std::string::npos ? 0.0 : std::atof(plan.c_str() + at + 18);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    record(state, "server function", total);
}

#ifdef TT_HAVE_LIBPQ
void BM_WarmLibpq(benchmark::State& state) {
    const std::string conninfo = "host=127.0.0.1 port=" + g_server.port +
                                 " dbname=talvon_export user=" + g_server.user +
                                 " password=" + g_server.password;
    PGconn* pg = PQconnectdb(conninfo.c_str());
    if (PQstatus(pg) != CONNECTION_OK) {
        state.SkipWithError(PQerrorMessage(pg));
        PQfinish(pg);
        return;
    }
    const char* values[] = {"2100-01-01", kBenchUser, kBenchPassword};
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        PGresult* r = PQexecParams(pg, "select * from o_transfer_talvon($1, $2, $3)", 3, nullptr,
                                   values, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            state.SkipWithError(PQresultErrorMessage(r));
        PQclear(r);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    PQfinish(pg);
    record(state, "warm libpq", total);
}
#endif

// ----- cold

// The first press of a fresh process, in a child that links what the program
// links (TT_FIRST_PRESS); it reports its own press time, since process start is
// not part of a press. Arg 1: the driver loaded first, as the window loads it
// once it has settled; arg 0: a press before that.
void BM_ColdPress(benchmark::State& state) {
    const bool preload = state.range(0) != 0;
    std::vector<std::string> argv = {TT_FIRST_PRESS};
    if (!preload)
        argv.emplace_back("--no-preload");
    argv.push_back(iniPath().string());
    double total = 0;
    for (auto _ : state) {
        std::string out;
        if (run(argv, {}, {}, &out) != 0) {
            state.SkipWithError(("cold press failed: " + out).c_str());
            break;
        }
        const double ms = std::atof(out.c_str());
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    record(state, preload ? "cold press" : "cold press, driver not loaded", total);
}

void BM_ColdPsqlOneShot(benchmark::State& state) {
    const fs::path pass = g_server.work / "pgpass";
    writePrivate(pass, "127.0.0.1:" + g_server.port + ":talvon_export:" + g_server.user + ":" +
                           g_server.password + "\n");
    const fs::path sql = g_server.work / "call.sql";
    writePrivate(sql, std::string(kCall) + ";\n");
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (run({TT_PSQL, "-X", "-q", "-h", "127.0.0.1", "-p", g_server.port, "-U", g_server.user,
                 "-d", "talvon_export", "-v", "ON_ERROR_STOP=1", "-f", "-"},
                sql, {"PGPASSFILE=" + pass.string()}) != 0) {
            state.SkipWithError("psql failed");
            break;
        }
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    record(state, "cold psql", total);
}

void BM_ColdIsql(benchmark::State& state) {
    // A DSN in a private odbc.ini with the same driver items as the program.
    const auto settings = app::DeploymentSettings::loadFile(iniPath());
    std::string ini = "[bench]\n";
    // psqlODBC reads a DSN under its own names for these five.
    const std::map<std::string, std::string> dsnNames = {
        {"DRIVER", "Driver"}, {"DATABASE", "Database"}, {"SERVER", "Servername"},
        {"PORT", "Port"},     {"UID", "Username"},      {"password", "Password"}};
    for (const auto& item : app::transferDriverItems(settings)) {
        const auto name = dsnNames.find(item.key);
        // A DSN line takes its value as it stands: braces of the driver string
        // come off.
        std::string value = item.value;
        if (value.size() >= 2 && value.front() == '{' && value.back() == '}') {
            std::string plain;
            for (size_t i = 1; i + 1 < value.size(); ++i) {
                plain += value[i];
                if (value[i] == '}')
                    ++i;
            }
            value = plain;
        }
        ini += (name == dsnNames.end() ? item.key : name->second) + "=" + value + "\n";
    }
    writePrivate(g_server.work / "odbc.ini", ini);
    const fs::path sql = g_server.work / "call.sql";
    writePrivate(sql, std::string(kCall) + "\n");
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string out;
        if (run({"/usr/bin/isql", "-b", "bench"}, sql,
                {"ODBCINI=" + (g_server.work / "odbc.ini").string()}, &out) != 0) {
            state.SkipWithError(("isql failed: " + out).c_str());
            break;
        }
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    record(state, "cold isql", total);
}

// ----- rows returned by the transfer function

constexpr long kRowCounts[] = {1000, 100000, 1000000};
std::map<long, fs::path> g_rowsIni; // settings of the login whose function returns n rows
std::map<std::string, double> g_peakGrowthMb;

long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string rowsName(const char* what, long rows) {
    return std::string(what) + " " + std::to_string(rows);
}

void pressWithRows(benchmark::State& state, bool readRows) {
    const long rows = state.range(0);
    const auto settings = app::DeploymentSettings::loadFile(g_rowsIni.at(rows));
    auto conn = app::createConnTalvonExport(settings);
    auto cmd = app::createCmdTransfer(*conn);
    cmd->setFetchRows(readRows);
    NullView view;
    // Memory is measured over the first press (connect included): freed
    // memory handed back first, so what earlier benchmarks left behind
    // cannot hide the growth.
    malloc_trim(0);
    resetPeakResident();
    const long before = peakResidentKb();
    app::runTransfer(view, *conn, *cmd, settings);
    const long growthKb = peakResidentKb() - before;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        app::runTransfer(view, *conn, *cmd, settings);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    const std::string name = rowsName(readRows ? "press reading rows" : "press", rows);
    record(state, name, total);
    g_peakGrowthMb[name] = growthKb / 1024.0;
    state.counters["peak_growth_MB"] = growthKb / 1024.0;
}

void BM_PressRows(benchmark::State& state) {
    pressWithRows(state, false);
}

void BM_PressReadingEveryRow(benchmark::State& state) {
    pressWithRows(state, true);
}

void BM_PsqlRows(benchmark::State& state) {
    const long rows = state.range(0);
    const fs::path ini = g_rowsIni.at(rows);
    const std::string user = envFileValue(ini, "user");
    const fs::path pass = g_server.work / ("pgpass-" + std::to_string(rows));
    writePrivate(pass, "127.0.0.1:" + g_server.port + ":talvon_export:" + user + ":" +
                           envFileValue(ini, "password") + "\n");
    const fs::path sql = g_server.work / ("rows-" + std::to_string(rows) + ".sql");
    writePrivate(sql, "select * from o_transfer_talvon('2100-01-01', 'postgres', 'mivralot');\n");
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (run({TT_PSQL, "-X", "-q", "-h", "127.0.0.1", "-p", g_server.port, "-U", user, "-d",
                 "talvon_export", "-v", "ON_ERROR_STOP=1", "-f", "-"},
                sql, {"PGPASSFILE=" + pass.string()}, nullptr, "/dev/null") != 0) {
            state.SkipWithError("psql failed");
            break;
        }
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    record(state, rowsName("psql", rows), total);
}

// A login per row count whose own o_transfer_talvon (found first on its
// search path) returns that many generated documents.
bool setUpRowFunctions(data::TADOConnection& admin) {
    auto exec = [&](const std::string& sql) {
        odbc::Statement statement(admin.driverConnection());
        statement.execDirect(odbc::toUtf16(sql));
    };
    std::random_device random;
    for (const long rows : kRowCounts) {
        const std::string role = "bench_rows_" + std::to_string(rows);
        // Fresh each run, so no password is kept between runs.
        std::string password = "B";
        for (int i = 0; i < 20; ++i)
            password += "abcdefghijkmnopqrstuvwxyz23456789"[random() % 33];
        exec("do $$ begin if not exists (select from pg_roles where rolname = '" + role +
             "') then create role " + role + " in role talvon_transfer; end if; end $$");
        exec("alter role " + role + " login password '" + password + "'");
        exec("create schema if not exists " + role + " authorization " + role);
        exec("create or replace function " + role +
             ".o_transfer_talvon(data_incep timestamp, \"user\" text, pas text) returns table "
             "(document_id integer, document_no text, document_date timestamp) language sql as "
             "$f$ select g, 'doc ' || g, timestamp '2008-01-01' + g * interval '1 minute' from "
             "generate_series(1, " +
             std::to_string(rows) + ") g $f$");
        exec("alter role " + role + " set search_path = " + role + ", public");
        const fs::path ini = g_server.work / (role + ".ini");
        writePrivate(ini, "[database]\nserver=127.0.0.1\nport=" + g_server.port + "\nuser=" + role +
                              "\npassword=" + password + "\n");
        g_rowsIni[rows] = ini;
    }
    return true;
}

bool setUpServer() {
    char pattern[] = "/tmp/tt-bench-XXXXXX";
    g_server.work = mkdtemp(pattern);
    // The cluster started below lives inside and runs as its own owner (the
    // postgres user when this runs as root), who must pass through; nobody
    // but us may list it, and its files are private.
    fs::permissions(g_server.work,
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    auto value = [](const fs::path& file, const char* key) {
        return file.empty() ? envOr(key) : envFileValue(file, key);
    };
    fs::path file;
    if (envOr("TT_PG_PORT").empty()) {
        g_server.ownState = (g_server.work / "db").string();
        const std::string cmd = std::string("'") + TT_SOURCE_DIR + "/scripts/testdb' start '" +
                                g_server.ownState + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "cannot start a database with scripts/testdb\n");
            return false;
        }
        file = fs::path(g_server.ownState) / "env";
    }
    g_server.port = value(file, "TT_PG_PORT");
    g_server.user = value(file, "TT_PG_USER");
    g_server.password = value(file, "TT_PG_PASSWORD");
    g_server.superuser = value(file, "TT_PG_SUPERUSER");
    g_server.superpassword = value(file, "TT_PG_SUPERPASSWORD");
    writePrivate(iniPath(), "[database]\nserver=127.0.0.1\nport=" + g_server.port +
                                "\nuser=" + g_server.user + "\npassword=" + g_server.password +
                                "\n[transfer]\nuser=" + kBenchUser +
                                "\npassword=" + kBenchPassword + "\n");
    try {
        const auto admin = app::DeploymentSettings::parse(
            "[database]\nserver=127.0.0.1\nport=" + g_server.port + "\nuser=" + g_server.superuser +
                "\npassword=" + g_server.superpassword + "\n",
            "admin");
        auto conn = app::createConnTalvonExport(admin);
        data::TADODataSet ds("setup");
        ds.setConnection(conn.get());
        ds.setParamCheck(false);
        ds.setCommandText(std::string("insert into export.transfer_credentials values ('") +
                          kBenchUser + "', public.crypt('" + kBenchPassword +
                          "', public.gen_salt('bf', 4))) on conflict do nothing returning 1");
        ds.open();
        setUpRowFunctions(*conn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot set up the benchmark's logins: %s\n", e.what());
        return false;
    }
    return true;
}

void tearDownServer() {
    if (!g_server.ownState.empty()) {
        const std::string cmd = std::string("'") + TT_SOURCE_DIR + "/scripts/testdb' stop '" +
                                g_server.ownState + "' >/dev/null 2>&1";
        (void)std::system(cmd.c_str());
    }
    std::error_code ec;
    fs::remove_all(g_server.work, ec);
}

void printComparison() {
    auto mean = [](const char* name) {
        auto it = g_meanMs.find(name);
        return it == g_meanMs.end() ? -1.0 : it->second;
    };
    std::printf("\nwarm press %.3f ms, server function %.3f ms: overhead %.3f ms (goal < 1 ms)\n",
                mean("warm press"), mean("server function"),
                mean("warm press") - mean("server function"));
    if (mean("warm libpq") >= 0)
        std::printf("warm libpq call %.3f ms: press - libpq %.3f ms\n", mean("warm libpq"),
                    mean("warm press") - mean("warm libpq"));
    std::printf("cold first press %.3f ms (%.3f ms before the driver is loaded), psql one-shot "
                "%.3f ms, isql %.3f ms (goal: press <= 0.7x psql)\n",
                mean("cold press"), mean("cold press, driver not loaded"), mean("cold psql"),
                mean("cold isql"));
    std::printf("\n%9s %12s %12s %12s %10s %14s %16s\n", "rows", "press ms", "reading ms",
                "psql ms", "press/psql", "press grew MB", "reading grew MB");
    for (const long rows : kRowCounts) {
        const double press = mean(rowsName("press", rows).c_str());
        const double psql = mean(rowsName("psql", rows).c_str());
        std::printf("%9ld %12.1f %12.1f %12.1f %10.2f %14.1f %16.1f\n", rows, press,
                    mean(rowsName("press reading rows", rows).c_str()), psql,
                    psql > 0 ? press / psql : -1.0, g_peakGrowthMb[rowsName("press", rows)],
                    g_peakGrowthMb[rowsName("press reading rows", rows)]);
    }
    std::printf("goals: at 10^6 rows press <= 0.5x psql and grows < 10 MB; at 10^3 rows press "
                "<= reading every row\n");
}

} // namespace

BENCHMARK(BM_WarmPress)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_WarmServerFunctionOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
#ifdef TT_HAVE_LIBPQ
BENCHMARK(BM_WarmLibpq)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
#endif
BENCHMARK(BM_ColdPress)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);
BENCHMARK(BM_ColdPsqlOneShot)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ColdIsql)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_PressRows)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_PressReadingEveryRow)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_PsqlRows)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

int main(int argc, char** argv) {
    // The program's event loop, which the press keeps running while it waits.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!setUpServer())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison();
    tearDownServer();
    return 0;
}
