// The deployment settings file (search order, entries, defaults and problems),
// the compiled-in component settings, and a press with settings that are not
// usable.
#include "app/deploymentsettings.h"
#include "app/transferaction.h"
#include "app/transfersettings.h"
#include "data/connectionstring.h"

#include "testnames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using app::DeploymentSettings;

DeploymentSettings::Environment envOf(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "tt-settings-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }
    fs::path write(const fs::path& relative, const std::string& text) const {
        const fs::path p = m_path / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p;
    }

private:
    fs::path m_path;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

TEST(DeploymentSettingsTest, SearchOrder) {
    using V = std::vector<fs::path>;
    EXPECT_EQ(DeploymentSettings::searchPaths(envOf({{"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}})),
              (V{"/x/transtalvon/transtalvon.ini", "/etc/transtalvon/transtalvon.ini"}));
    EXPECT_EQ(DeploymentSettings::searchPaths(envOf({{"XDG_CONFIG_HOME", "rel"}, {"HOME", "/h"}})),
              (V{"/h/.config/transtalvon/transtalvon.ini", "/etc/transtalvon/transtalvon.ini"}));
    EXPECT_EQ(DeploymentSettings::searchPaths(envOf({{"TRANSTALVON_CONFIG", "/t.ini"}})),
              (V{"/t.ini"}));
}

TEST(DeploymentSettingsTest, FirstExistingFileWins) {
    TempDir dir;
    const auto env = envOf({{"XDG_CONFIG_HOME", dir.path().string()}});
    // Nothing in the user's directory: /etc may or may not exist on this
    // machine, so the user's file is written to make the outcome certain.
    dir.write("transtalvon/transtalvon.ini", "[database]\nserver=db.example\n");
    const DeploymentSettings s = DeploymentSettings::load(env);
    EXPECT_TRUE(s.fileFound());
    EXPECT_EQ(s.path(), dir.path() / "transtalvon/transtalvon.ini");
    EXPECT_EQ(s.server(), "db.example");
    EXPECT_TRUE(s.isValid()) << joined(s.problems());
}

TEST(DeploymentSettingsTest, FullFileWithCommentsAndDefaults) {
    const DeploymentSettings s =
        DeploymentSettings::parse("; deployment\r\n"
                                  "[database]\r\n"
                                  "server=127.0.0.1     ; required, no default\r\n"
                                  "port = 6543\n"
                                  "password=\"semi ;colon\"   ; quoted\n"
                                  "\n"
                                  "[Transfer]\n"
                                  "USER=operator\n"
                                  "password=p;w#1\n",
                                  "/cfg/t.ini");
    EXPECT_TRUE(s.isValid()) << joined(s.problems());
    EXPECT_EQ(s.server(), "127.0.0.1");
    EXPECT_EQ(s.port(), 6543);
    EXPECT_EQ(s.databaseUser(), "postgres");
    EXPECT_EQ(s.databasePassword(), "semi ;colon");
    EXPECT_EQ(s.transferUser(), "operator");
    EXPECT_EQ(s.transferPassword(), "p;w#1");
}

TEST(DeploymentSettingsTest, DefaultsKeepTheHistoricalPairs) {
    const DeploymentSettings s = DeploymentSettings::parse("[database]\nserver=h\n", "/t.ini");
    EXPECT_EQ(s.port(), 5432);
    EXPECT_EQ(s.databaseUser(), "postgres");
    EXPECT_EQ(s.databasePassword(), "mivralot");
    EXPECT_EQ(s.transferUser(), "postgres");
    EXPECT_EQ(s.transferPassword(), "mivralot");
}

struct ProblemCase {
    const char* text;
    const char* expected; // the problem, naming the file
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
    testnames::print(os, c.text);
}

class DeploymentProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(DeploymentProblemTest, ReportedWithTheFileAndNoSecret) {
    const DeploymentSettings s = DeploymentSettings::parse(GetParam().text, "/cfg/t.ini");
    ASSERT_EQ(s.problems().size(), 1u) << joined(s.problems());
    EXPECT_EQ(s.problems()[0], GetParam().expected);
    try {
        s.check();
        FAIL() << "no error";
    } catch (const app::ESettingsError& e) {
        EXPECT_EQ(e.message(), GetParam().expected);
        EXPECT_EQ(e.message().find("s3cr3t"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeploymentProblemTest,
    ::testing::Values(
        ProblemCase{"[database]\nport=5432\n",
                    "The database server is not set: add server=<host> under [database] in "
                    "/cfg/t.ini"},
        ProblemCase{"[database]\nserver=\n", "The database server is not set: add "
                                             "server=<host> under [database] in /cfg/t.ini"},
        ProblemCase{"[database]\nserver=h;UID=x\n",
                    "The server in /cfg/t.ini (line 2) is not a host name or address"},
        ProblemCase{"[database]\nserver=h\nport=70000\n",
                    "The port in /cfg/t.ini (line 3) must be a whole number from 1 to 65535"},
        ProblemCase{"[database]\nserver=h\nport=0\n",
                    "The port in /cfg/t.ini (line 3) must be a whole number from 1 to 65535"},
        ProblemCase{"[database]\nserver=h\nport=54x\n",
                    "The port in /cfg/t.ini (line 3) must be a whole number from 1 to 65535"},
        ProblemCase{"[database]\nserver=h\npassword s3cr3t\n",
                    "Line 3 of /cfg/t.ini is not a key=value entry"},
        ProblemCase{"[database]\nserver=h\nsever=x\n",
                    "Unknown entry sever in [database] of /cfg/t.ini (line 3)"},
        ProblemCase{"password=s3cr3t\n[database]\nserver=h\n",
                    "The entry password in /cfg/t.ini (line 1) is outside [database] and "
                    "[transfer]"},
        ProblemCase{"[database]\nserver=h\n[datbase]\nport=1\n",
                    "Unknown section [datbase] in /cfg/t.ini (line 3)"},
        ProblemCase{"[database]\nserver=h\n[transfer] x\nuser=u\n",
                    "Line 3 of /cfg/t.ini is not a valid [section] header"},
        ProblemCase{"[database]\nserver=h\npassword=\"s3cr3t\n",
                    "The value of password in /cfg/t.ini (line 3) has an unclosed quote or "
                    "text after its closing quote"},
        ProblemCase{"[database]\nserver=h\nuser=\n",
                    "The database user in /cfg/t.ini (line 3) is empty"},
        ProblemCase{"[database]\nserver=h\n[transfer]\npassword=s3\x01r3t\n",
                    "The value of password in [transfer] of /cfg/t.ini (line 4) holds a "
                    "control character"}));

TEST(DeploymentSettingsTest, NoFileAnywhere) {
    TempDir dir;
    const auto named = DeploymentSettings::load(
        envOf({{"TRANSTALVON_CONFIG", (dir.path() / "missing.ini").string()}}));
    ASSERT_EQ(named.problems().size(), 1u);
    EXPECT_EQ(named.problems()[0], "The settings file " + (dir.path() / "missing.ini").string() +
                                       " named by TRANSTALVON_CONFIG does not exist");
    const auto single = DeploymentSettings::loadFile(dir.path() / "missing.ini");
    EXPECT_FALSE(single.fileFound());
    EXPECT_FALSE(single.isValid());
}

TEST(DeploymentSettingsTest, UnreadableFileFailsTheLoad) {
    TempDir dir;
    fs::create_directories(dir.path() / "adir.ini");
    EXPECT_THROW(DeploymentSettings::loadFile(dir.path() / "adir.ini"), app::ESettingsError);
    const fs::path locked = dir.write("locked.ini", "[database]\nserver=h\n");
    fs::permissions(locked, fs::perms::none);
    // Root reads any file; the directory case above stands for it then.
    if (geteuid() != 0) {
        EXPECT_THROW(DeploymentSettings::loadFile(locked), app::ESettingsError);
    }
}

TEST(DeploymentSettingsTest, APlaceThatCannotBeLookedAtStopsTheSearch) {
    TempDir dir;
    // A directory that loops back on itself: whether a file is in it cannot
    // be told (as with a directory the user may not enter, which root can).
    fs::create_directory_symlink(dir.path() / "transtalvon", dir.path() / "transtalvon");
    const auto env = envOf({{"XDG_CONFIG_HOME", dir.path().string()}});
    try {
        DeploymentSettings::load(env);
        FAIL() << "the search went on to /etc";
    } catch (const app::ESettingsError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("Cannot look for the settings file " +
                            (dir.path() / "transtalvon/transtalvon.ini").string() + ": "),
                  std::string::npos)
            << text;
    }
}

TEST(DeploymentSettingsTest, FileSavedWithAByteOrderMarkIsRead) {
    const DeploymentSettings s = DeploymentSettings::parse(
        "\xEF\xBB\xBF[database]\r\nserver=db.example\r\n[transfer]\r\nuser=op\r\n", "/t.ini");
    EXPECT_TRUE(s.isValid()) << joined(s.problems());
    EXPECT_EQ(s.server(), "db.example");
    EXPECT_EQ(s.transferUser(), "op");
    // Only at the very start: elsewhere the bytes are text like any other.
    const DeploymentSettings later =
        DeploymentSettings::parse("[database]\nserver=h\n\xEF\xBB\xBF[transfer]\n", "/t.ini");
    EXPECT_FALSE(later.isValid());
}

TEST(DeploymentSettingsTest, FileEveryUserCanReadIsReadWithAWarning) {
    TempDir dir;
    const fs::path file = dir.write("t.ini", "[database]\nserver=db.example\n");
    struct Case {
        fs::perms perms;
        bool warned;
    };
    using P = fs::perms;
    for (const Case c :
         {Case{P::owner_read | P::owner_write, false},
          Case{P::owner_read | P::owner_write | P::group_read, false},
          Case{P::owner_read | P::owner_write | P::group_read | P::others_read, true}}) {
        fs::permissions(file, c.perms);
        const DeploymentSettings s = DeploymentSettings::loadFile(file);
        EXPECT_EQ(s.server(), "db.example") << "read either way";
        if (!c.warned) {
            EXPECT_TRUE(s.warnings().empty()) << joined(s.warnings());
            continue;
        }
        ASSERT_EQ(s.warnings().size(), 1u);
        EXPECT_EQ(s.warnings()[0], "The settings file " + file.string() +
                                       " holds passwords and every user of this machine can "
                                       "read it; make it private with: chmod o-rwx " +
                                       file.string());
    }
}

// ----- the compiled-in component settings

DeploymentSettings sample() {
    return DeploymentSettings::parse("[database]\nserver=10.1.2.3\nport=5433\n", "/t.ini");
}

TEST(TransferSettingsTest, DriverItemsInOrder) {
    const auto items = app::transferDriverItems(sample());
    const std::vector<std::string> keys = {"DRIVER",
                                           "DATABASE",
                                           "SERVER",
                                           "PORT",
                                           "UID",
                                           "password",
                                           "SSLmode",
                                           "ReadOnly",
                                           "Protocol",
                                           "FakeOidIndex",
                                           "ShowOidColumn",
                                           "RowVersioning",
                                           "ShowSystemTables",
                                           "ConnSettings",
                                           "Fetch",
                                           "Socket",
                                           "UnknownSizes",
                                           "MaxVarcharSize",
                                           "MaxLongVarcharSize",
                                           "Debug",
                                           "CommLog",
                                           "Optimizer",
                                           "Ksqo",
                                           "UseDeclareFetch",
                                           "TextAsLongVarchar",
                                           "UnknownsAsLongVarchar",
                                           "BoolsAsChar",
                                           "Parse",
                                           "CancelAsFreeStmt",
                                           "ExtraSysTablePrefixes",
                                           "LFConversion",
                                           "UpdatableCursors",
                                           "DisallowPremature",
                                           "TrueIsMinus1",
                                           "BI",
                                           "ByteaAsLongVarBinary",
                                           "UseServerSidePrepare",
                                           "LowerCaseIdentifier",
                                           "XaOpt",
                                           "pqopt"};
    ASSERT_EQ(items.size(), 40u);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(items[i].key, keys[i]) << i;
    const std::string inner = app::transferDriverConnectionString(sample());
    EXPECT_TRUE(inner.starts_with("DRIVER={PostgreSQL Unicode};DATABASE=talvon_export;"
                                  "SERVER=10.1.2.3;PORT=5433;UID=postgres;password=mivralot;"
                                  "SSLmode=prefer;"));
    EXPECT_NE(inner.find(";ShowSystemTables=0;ConnSettings=;Fetch=100;"), std::string::npos);
    EXPECT_NE(inner.find(";Debug=0;CommLog=0;Optimizer=0;Ksqo=1;UseDeclareFetch=0;"),
              std::string::npos);
    EXPECT_NE(inner.find(";UseServerSidePrepare=1;"), std::string::npos);
    EXPECT_TRUE(inner.ends_with(";LowerCaseIdentifier=0;XaOpt=1;pqopt={keepalives=1 "
                                "keepalives_idle=10 keepalives_interval=5 keepalives_count=3 "
                                "tcp_user_timeout=30000}"));
}

TEST(TransferSettingsTest, OuterStringCarriesTheDriverString) {
    const std::string outer = app::transferConnectionString(sample());
    EXPECT_TRUE(outer.starts_with(
        "Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"DRIVER="));
    EXPECT_TRUE(outer.ends_with("tcp_user_timeout=30000}\""));
    const auto items = data::parseConnectionString(outer);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].value, app::transferDriverConnectionString(sample()));
}

TEST(TransferSettingsTest, LoginValuesCannotAddItems) {
    const auto s = DeploymentSettings::parse(
        "[database]\nserver=h\nuser=a;Debug=1\npassword=\"x}; CommLog=1\"\n", "/t.ini");
    ASSERT_TRUE(s.isValid()) << joined(s.problems());
    const std::string inner = app::transferDriverConnectionString(s);
    EXPECT_NE(inner.find(";UID={a;Debug=1};password={x}}; CommLog=1};"), std::string::npos);
    const auto outer = data::parseConnectionString(app::transferConnectionString(s));
    EXPECT_EQ(outer[2].value, inner);
}

TEST(TransferSettingsTest, ComponentsAfterCreation) {
    auto conn = app::createConnTalvonExport(sample());
    auto cmd = app::createCmdTransfer(*conn);
    EXPECT_EQ(conn->name(), "connTalvonExport");
    EXPECT_FALSE(conn->connected());
    EXPECT_FALSE(conn->loginPrompt());
    EXPECT_EQ(conn->provider(), "MSDASQL.1");
    EXPECT_EQ(conn->connectionTimeout(), 15);
    EXPECT_EQ(conn->commandTimeout(), 30);
    EXPECT_EQ(cmd->name(), "cmdTransfer");
    EXPECT_EQ(cmd->connection(), conn.get());
    EXPECT_FALSE(cmd->active());
    EXPECT_EQ(cmd->commandTimeout(), 30);
    EXPECT_EQ(cmd->commandText(), "select * from o_transfer_talvon(:data_incep, :user, :pas);");
    EXPECT_EQ(cmd->driverCommandText(), "select * from o_transfer_talvon(?, ?, ?);");
    struct Expected {
        const char* name;
        data::TFieldType type;
        int size;
        data::ParameterValue value;
    };
    const Expected expected[] = {
        {"data_incep", data::TFieldType::ftDateTime, 0, data::ParameterValue()},
        {"user", data::TFieldType::ftWideString, 3, data::ParameterValue::text("nil")},
        {"pas", data::TFieldType::ftWideString, 3, data::ParameterValue::text("nil")}};
    ASSERT_EQ(cmd->parameters().count(), 3);
    for (int i = 0; i < 3; ++i) {
        const data::TParameter& p = cmd->parameters()[i];
        EXPECT_EQ(p.name(), expected[i].name);
        EXPECT_EQ(p.dataType(), expected[i].type);
        EXPECT_EQ(p.size(), expected[i].size);
        EXPECT_EQ(p.value(), expected[i].value);
        EXPECT_EQ(p.direction(), data::TParameterDirection::pdInput);
        EXPECT_EQ(p.precision(), 0);
        EXPECT_EQ(p.numericScale(), 0);
    }
}

// ----- a press with unusable settings

class RecordingView : public app::TransferView {
public:
    void setStatusText(const QString& text) override { texts.push_back(text); }
    double transferDate() const override { return 39519.0; }
    std::vector<QString> texts;
};

TEST(TransferSettingsTest, PressWithUnusableSettingsSendsNothing) {
    const auto s = DeploymentSettings::parse("[database]\nport=99999\n", "/cfg/t.ini");
    auto conn = app::createConnTalvonExport(s);
    auto cmd = app::createCmdTransfer(*conn);
    RecordingView view;
    try {
        app::runTransfer(view, *conn, *cmd, s);
        FAIL() << "no error";
    } catch (const app::ESettingsError& e) {
        EXPECT_EQ(e.message(),
                  "The port in /cfg/t.ini (line 2) must be a whole number from 1 to 65535\n"
                  "The database server is not set: add server=<host> under [database] in "
                  "/cfg/t.ini");
    }
    EXPECT_TRUE(view.texts.empty());
    EXPECT_FALSE(conn->connected());
    EXPECT_FALSE(cmd->active());
    EXPECT_EQ(cmd->parameters().paramByName("user").value(), data::ParameterValue::text("nil"));
}

} // namespace
