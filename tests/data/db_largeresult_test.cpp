// A press whose transfer function returns many rows: it costs the same memory
// whatever the number of rows, its work is committed when it returns, and a
// function that fails after producing rows commits nothing and leaves the
// next press working. Memory is the peak resident size of this process
// (VmHWM), reset just before the press.
#include "dbsupport.h"

#include "app/transfersettings.h"
#include "data/oleexception.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace dbtest;

// Peak resident size of this process in kB.
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

// Makes the peak equal to the present resident size (Linux 4.0 and later).
void resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    if (!clear)
        throw std::runtime_error("cannot reset the peak resident size");
}

constexpr long kAllowedGrowthKb = 10 * 1024;

class LargeResultTest : public ::testing::Test {
protected:
    // A login whose o_transfer_talvon marks each call that commits in its own
    // table and returns rows rows; with firstCallRaises, its first call raises
    // after them (the sequence that counts the calls is not rolled back).
    void useFunction(long rows, bool firstCallRaises = false) {
        role = uniqueName("rows");
        const std::string raises =
            firstCallRaises ? "nextval('" + role + ".calls') = 1" : std::string("false");
        const std::string password = admin.addShadowRole(
            role, "insert into " + role +
                      ".marks values (1); return query select g, 'doc ' || g, timestamp "
                      "'2008-01-01' + g * interval '1 minute' from generate_series(1, " +
                      std::to_string(rows) + ") g; if " + raises +
                      " then raise exception 'Transfer oprit dupa % randuri', " +
                      std::to_string(rows) + "; end if;");
        admin.exec("create table " + role + ".marks (n integer)");
        admin.exec("grant insert on " + role + ".marks to " + role);
        settings = settingsFor(server().port, role, password);
        conn = app::createConnTalvonExport(settings);
        cmd = app::createCmdTransfer(*conn);
    }
    std::string marks() { return admin.scalar("select count(*) from " + role + ".marks").value(); }
    std::string sessionState() {
        return admin
            .scalar("select state from pg_stat_activity where pid = " +
                    std::to_string(backendPid(*conn)))
            .value_or("");
    }
    // Peak growth in kB over one press; the press's error message, if any.
    long measuredPress(std::string* error = nullptr) {
        view.texts.clear();
        resetPeakResident();
        const long before = peakResidentKb();
        try {
            app::runTransfer(view, *conn, *cmd, settings);
        } catch (const data::EOleException& e) {
            if (!error)
                throw;
            *error = e.message();
        }
        return peakResidentKb() - before;
    }

    Admin admin;
    std::string role;
    app::DeploymentSettings settings;
    std::unique_ptr<data::TADOConnection> conn;
    std::unique_ptr<data::TADODataSet> cmd;
    RecordingView view;
};

TEST_F(LargeResultTest, MillionRowsCostNoMemoryAndAreCommittedAtOnce) {
    useFunction(1000000);
    const long growth = measuredPress();
    RecordProperty("peak_growth_kb", std::to_string(growth));
    EXPECT_LT(growth, kAllowedGrowthKb);
    EXPECT_EQ(view.texts.back(), "Transfer executat");
    EXPECT_TRUE(cmd->active());
    ASSERT_EQ(cmd->fieldCount(), 3);
    EXPECT_EQ(cmd->fieldName(1), "document_no");
    EXPECT_EQ(cmd->resultRowCount(), 1000000);
    // Another session sees the call at once, and the program's session holds
    // nothing open.
    EXPECT_EQ(marks(), "1");
    EXPECT_EQ(sessionState(), "idle");
    // The next press releases the result and runs again.
    measuredPress();
    EXPECT_EQ(marks(), "2");
}

// The measurement above can see growth: the same rows read into the dataset.
TEST_F(LargeResultTest, RowsReadIntoTheDatasetWouldShowAsGrowth) {
    useFunction(200000);
    cmd->setFetchRows(true);
    const long growth = measuredPress();
    RecordProperty("peak_growth_kb", std::to_string(growth));
    EXPECT_EQ(cmd->recordCount(), 200000);
    EXPECT_GT(growth, kAllowedGrowthKb);
}

TEST_F(LargeResultTest, FailureAfterManyRowsCommitsNothingAndTheNextPressWorks) {
    useFunction(100000, true);
    std::string error;
    const long growth = measuredPress(&error);
    EXPECT_LT(growth, kAllowedGrowthKb);
    EXPECT_EQ(error, "Transfer oprit dupa 100000 randuri");
    EXPECT_EQ(view.texts, (std::vector<std::string>{"Conectat", "Inceput transfer"}));
    EXPECT_FALSE(cmd->active());
    EXPECT_TRUE(conn->connected());
    EXPECT_EQ(marks(), "0");
    EXPECT_EQ(sessionState(), "idle");
    measuredPress();
    EXPECT_EQ(view.texts.back(), "Transfer executat");
    EXPECT_EQ(cmd->resultRowCount(), 100000);
    EXPECT_EQ(marks(), "1");
}

} // namespace
