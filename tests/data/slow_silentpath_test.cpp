// A network path to the server that goes silent. The server runs inside a
// network namespace reached over a veth pair; the server's address is then
// taken off its end, so every packet towards it is dropped at the far end and
// the client hears neither an answer nor a refusal, while nothing fails on the
// client's own side (as behind a router that drops everything; a qdisc that
// drops on the client's end would report local failures instead, and netem is
// a module that kernels may lack). A press must end with an error within
// about a minute, whether the path went silent before the request went out
// (unacknowledged data: the TCP user timeout) or while the function ran (an
// idle wait: keepalives), and the next press after the path is back connects
// again. Making namespaces needs root and iproute2; without them the test
// fails and says so.
#include "dbsupport.h"

#include "app/transfersettings.h"
#include "data/oleexception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

using namespace dbtest;
using Clock = std::chrono::steady_clock;

// Runs a shell command; throws with its output when it fails.
void run(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run: " + command);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    if (pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command + "\n" + output +
                                 "(the silent-path test makes a network namespace and a veth "
                                 "pair: it needs root and iproute2)");
}

class SilentPath {
public:
    SilentPath() {
        const std::string id = std::to_string(getpid());
        // A /30 of 10.231.0.0/16 of this process's own, so that two of these
        // tests can run side by side.
        const int slot = getpid() % 16384;
        const std::string subnet = "10.231." + std::to_string(slot / 64) + ".";
        const int base = slot % 64 * 4;
        m_namespace = "ttd" + id;
        m_hostEnd = "ttdh" + id;
        m_clientIp = subnet + std::to_string(base + 1);
        m_serverIp = subnet + std::to_string(base + 2);
        m_serverEnd = "ttdn" + id;
        run("ip netns add " + m_namespace);
        m_made = true;
        run("ip link add " + m_hostEnd + " type veth peer name " + m_serverEnd);
        run("ip link set " + m_serverEnd + " netns " + m_namespace);
        run("ip addr add " + m_clientIp + "/30 dev " + m_hostEnd);
        run("ip link set " + m_hostEnd + " up");
        const std::string inside = "ip netns exec " + m_namespace + " ";
        run(inside + "ip addr add " + m_serverIp + "/30 dev " + m_serverEnd);
        run(inside + "ip link set " + m_serverEnd + " up");
        run(inside + "ip link set lo up");
        // Fixed neighbour entries: address resolution failing would make the
        // kernel report the peer unreachable, which a silent router further
        // along never does.
        run("ip neigh replace " + m_serverIp + " lladdr $(" + inside + "cat /sys/class/net/" +
            m_serverEnd + "/address) dev " + m_hostEnd + " nud permanent");
        run(inside + "ip neigh replace " + m_clientIp + " lladdr $(cat /sys/class/net/" +
            m_hostEnd + "/address) dev " + m_serverEnd + " nud permanent");
    }
    ~SilentPath() {
        if (!m_made)
            return;
        // Deleting one end of the pair deletes both.
        (void)std::system(("ip link del " + m_hostEnd + " >/dev/null 2>&1").c_str());
        (void)std::system(("ip netns del " + m_namespace + " >/dev/null 2>&1").c_str());
    }
    SilentPath(const SilentPath&) = delete;
    SilentPath& operator=(const SilentPath&) = delete;

    // Assignments that make scripts/testdb start its server behind this path.
    std::string clusterEnvironment() const {
        return "TT_PG_NETNS=" + m_namespace + " TT_PG_LISTEN=" + m_serverIp +
               " TT_PG_CLIENT=" + m_clientIp;
    }
    const std::string& serverIp() const { return m_serverIp; }
    // The server's address leaves its end: the namespace (which forwards
    // nothing) drops what arrives for it without a word, and what the server
    // sends has no route. The client's own end sees nothing of it.
    void silence() {
        run("ip netns exec " + m_namespace + " ip addr del " + m_serverIp + "/30 dev " +
            m_serverEnd);
    }
    void restore() {
        run("ip netns exec " + m_namespace + " ip addr add " + m_serverIp + "/30 dev " +
            m_serverEnd);
    }

private:
    bool m_made = false;
    std::string m_namespace;
    std::string m_hostEnd;
    std::string m_serverEnd;
    std::string m_clientIp;
    std::string m_serverIp;
};

// false: the path goes silent before the press; true: while the function runs.
class SilentPathTest : public ::testing::TestWithParam<bool> {};

TEST_P(SilentPathTest, PressEndsWithAnErrorWithinAMinuteAndTheNextPressConnectsAgain) {
    const bool whileRunning = GetParam();
    SilentPath path;
    PrivateCluster cluster(path.clusterEnvironment());
    const std::string role = uniqueName("remote");
    std::string password;
    {
        Admin admin(cluster.port(), cluster.superuser(), cluster.superpassword(), path.serverIp());
        // The second call waits far beyond every time limit when the path is
        // to go silent while it runs.
        password = admin.addShadowRole(
            role, std::string(whileRunning ? "if nextval('" + role +
                                                 ".calls') = 2 then perform pg_sleep(600); end if; "
                                           : "") +
                      "return query select * from public.o_transfer_talvon(data_incep, "
                      "\"user\", pas);");
    }
    const auto settings =
        settingsFor(cluster.port(), role, password, "postgres", "mivralot", path.serverIp());
    auto conn = app::createConnTalvonExport(settings);
    auto cmd = app::createCmdTransfer(*conn);
    RecordingView view;
    app::runTransfer(view, *conn, *cmd, settings);
    ASSERT_EQ(view.texts.back(), "Transfer executat");
    const int firstBackend = backendPid(*conn);

    std::thread silencer;
    Clock::time_point silentSince;
    if (whileRunning) {
        // Silences the path once the function is seen waiting on the server.
        silencer = std::thread([&] {
            Admin watcher(cluster.port(), cluster.superuser(), cluster.superpassword(),
                          path.serverIp());
            while (watcher.scalar("select count(*) from pg_stat_activity where usename = " +
                                  sqlLiteral(role) + " and wait_event = 'PgSleep'") != "1") {
            }
            path.silence();
            silentSince = Clock::now();
        });
    } else {
        path.silence();
        silentSince = Clock::now();
    }
    view.texts.clear();
    std::string message;
    try {
        app::runTransfer(view, *conn, *cmd, settings);
    } catch (const data::EOleException& e) {
        message = e.message();
    }
    const Clock::time_point ended = Clock::now();
    if (silencer.joinable())
        silencer.join();
    const double silentFor = std::chrono::duration<double>(ended - silentSince).count();
    RecordProperty("seconds_to_error", std::to_string(silentFor));
    RecordProperty("message", message);
    EXPECT_FALSE(message.empty()) << "the press over a silent path succeeded";
    EXPECT_LT(silentFor, 75.0) << message;
    EXPECT_EQ(view.texts, (std::vector<std::string>{"Conectat", "Inceput transfer"}));
    EXPECT_FALSE(cmd->active());

    path.restore();
    view.texts.clear();
    app::runTransfer(view, *conn, *cmd, settings);
    EXPECT_EQ(view.texts.back(), "Transfer executat");
    EXPECT_NE(backendPid(*conn), firstBackend);
}

// Two suites, so that the test command runs the two half-minute waits side by
// side (each process has a network namespace and subnet of its own).
INSTANTIATE_TEST_SUITE_P(SilentBeforeRunning, SilentPathTest, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(SilentWhileRunning, SilentPathTest, ::testing::Values(true));

} // namespace
