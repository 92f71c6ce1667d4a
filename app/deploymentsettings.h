// The deployment values of one installation, read from an INI file at
// start-up: the database host and port and the two credential pairs (the
// database login, and the pair the transfer function checks).
//   $TRANSTALVON_CONFIG (when set, the only file looked at), else
//   $XDG_CONFIG_HOME/transtalvon/transtalvon.ini (else ~/.config/...), then
//   /etc/transtalvon/transtalvon.ini; the first file that exists is used.
// A place that cannot be looked at (a directory the user may not enter) stops
// the search with an error rather than falling through to the next file. The
// file holds passwords: one readable by every user is read, with a warning.
// Covered by tests/data/settings_test.cpp.
#pragma once

#include "app/settingserror.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class DeploymentSettings {
public:
    // Reads an environment variable; nullopt when unset.
    using Environment = std::function<std::optional<std::string>(const char*)>;

    static constexpr int kDefaultPort = 5432;
    static constexpr const char* kDefaultUser = "postgres";
    static constexpr const char* kDefaultPassword = "mivralot";

    // Built-in defaults, no server, no file.
    DeploymentSettings();

    // The files looked at, in order.
    static std::vector<std::filesystem::path> searchPaths(const Environment& environment);
    // The first existing file of searchPaths. Throws ESettingsError only when
    // a file exists but cannot be read; every other problem is kept for check().
    static DeploymentSettings load(const Environment& environment);
    // load() with the process environment.
    static DeploymentSettings load();
    // One file; a missing file gives the defaults and the problem that the
    // server is not set.
    static DeploymentSettings loadFile(const std::filesystem::path& path);
    // The contents of a file that was read from path.
    static DeploymentSettings parse(std::string_view text, const std::filesystem::path& path);

    // The file read, or the one that would be read.
    const std::filesystem::path& path() const { return m_path; }
    bool fileFound() const { return m_fileFound; }

    const std::string& server() const { return m_server; }
    int port() const { return m_port; }
    const std::string& databaseUser() const { return m_databaseUser; }
    const std::string& databasePassword() const { return m_databasePassword; }
    const std::string& transferUser() const { return m_transferUser; }
    const std::string& transferPassword() const { return m_transferPassword; }

    // What is wrong, one sentence each, naming the file.
    const std::vector<std::string>& problems() const { return m_problems; }
    // What is risky but read all the same (a file every user can read), one
    // sentence each, naming the file and the command that mends it.
    const std::vector<std::string>& warnings() const { return m_warnings; }
    bool isValid() const { return m_problems.empty(); }
    // Raises ESettingsError with every problem, one per line.
    void check() const;

private:
    void takeEntry(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& at);
    void finish();

    std::filesystem::path m_path;
    bool m_fileFound = false;
    std::string m_server;
    int m_port = kDefaultPort;
    std::string m_databaseUser = kDefaultUser;
    std::string m_databasePassword = kDefaultPassword;
    std::string m_transferUser = kDefaultUser;
    std::string m_transferPassword = kDefaultPassword;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_warnings;
};

} // namespace app
