// The deployment values of one installation, read from an INI file.
#include "app/deploymentsettings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

namespace {

// Only space and tab count as blanks. A '\r' or other control byte is kept.
constexpr std::string_view kBlanks = " \t";

// Example: "  a b \t" gives "a b". A string of nothing but blanks gives an empty view rather than
// reaching the substr arithmetic.
std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// Only ASCII A to Z change, by adding 32 ('A' becomes 'a'). Bytes of UTF-8 sequences stay as they
// are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return out;
}

// A tab counts as a control character as well, so a value holding a tab is rejected.
bool hasControlCharacter(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// Host names, IPv4 and IPv6 addresses: nothing that could end or open an item
// of the driver's connection string.
bool isHost(std::string_view s) {
    // 253 characters is the longest a DNS host name may be. An empty value is refused here, but
    // takeEntry skips an empty server before calling this.
    if (s.empty() || s.size() > 253)
        return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_' || c == ':';
        if (!ok)
            return false;
    }
    // A leading '-' is refused, so the value cannot be read as an option.
    return s.front() != '-';
}

std::optional<int> parsePort(std::string_view s) {
    // At most five digits keeps `port` far below int overflow. "08080" gives 8080, while "0",
    // "65536", "+1" and " 80" are all refused.
    if (s.empty() || s.size() > 5)
        return std::nullopt;
    int port = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

// The name of a "[section]" header line, lowered; nothing when the line has
// no "]" or text other than a comment after it.
std::optional<std::string> sectionHeader(std::string_view line) {
    // The caller has already seen '[' at the front, which substr(1, ...) relies on. Example: "[
    // Database ] ; main" gives "database", and "[a] b" gives nothing.
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = trim(line.substr(close + 1));
    if (!rest.empty() && rest.front() != ';')
        return std::nullopt;
    return lower(trim(line.substr(1, close - 1)));
}

// The value of an entry from what follows its "=": a quoted value is what
// stands between the quotes (nothing when the quote is not closed or text
// other than a comment follows it); an unquoted one ends at a comment, which
// starts with ";" at the start or after a blank.
std::optional<std::string> entryValue(std::string_view raw) {
    // `raw` is already trimmed by the caller. Example: "\"a;b\" ; note" gives "a;b", and "\"a\" b"
    // gives nothing.
    if (!raw.empty() && raw.front() == '"') {
        const size_t close = raw.find('"', 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::string_view rest = trim(raw.substr(close + 1));
        if (!rest.empty() && rest.front() != ';')
            return std::nullopt;
        return std::string(raw.substr(1, close - 1));
    }
    // Example: "abc;def" stays whole because no blank precedes the ';', while "abc ;x" gives
    // "abc". A ';' at index 0 leaves an empty value.
    size_t cut = raw.size();
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == ';' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
            cut = i;
            break;
        }
    return std::string(trim(raw.substr(0, cut)));
}

std::string where(const fs::path& path, int line) {
    return path.string() + " (line " + std::to_string(line) + ")";
}

// Whether a settings file is at `path`. A place that cannot be looked at
// raises: falling through to the next file would use other settings without
// a word.
bool settingsFileExists(const fs::path& path) {
    std::error_code ec;
    // The overload that takes an error_code reports, for example, a parent directory the user may
    // not enter, instead of returning false.
    const bool exists = fs::exists(path, ec);
    if (ec)
        throw ESettingsError("Cannot look for the settings file " + path.string() + ": " +
                             ec.message());
    return exists;
}

struct FileText {
    std::string text;
    mode_t mode = 0;
};

FileText readWholeFile(const fs::path& path) {
    // O_CLOEXEC keeps the descriptor out of any program this process starts.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ESettingsError("Cannot read the settings file " + path.string() + ": " +
                             std::strerror(errno));
    FileText file;
    struct stat st {};
    // If fstat fails, mode stays 0, so loadFile gives no warning about the file being readable by
    // everyone.
    if (::fstat(fd, &st) == 0)
        file.mode = st.st_mode;
    std::string& text = file.text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried, not reported as an error.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // errno is saved before close, which may change it.
            const int error = errno;
            ::close(fd);
            throw ESettingsError("Cannot read the settings file " + path.string() + ": " +
                                 std::strerror(error));
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return file;
}

// The byte-order mark some Windows editors put in front of UTF-8 text.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace

DeploymentSettings::DeploymentSettings() = default;

std::vector<fs::path> DeploymentSettings::searchPaths(const Environment& environment) {
    // A set but empty TRANSTALVON_CONFIG counts as unset, and the usual search follows.
    if (auto file = environment("TRANSTALVON_CONFIG"); file && !file->empty())
        return {fs::path(*file)};
    std::vector<fs::path> paths;
    // Example: XDG_CONFIG_HOME=conf is relative, so ~/.config is used instead. With neither
    // XDG_CONFIG_HOME nor HOME set, only the /etc file is looked at.
    const auto xdg = environment("XDG_CONFIG_HOME");
    // XDG base directories ignore a relative XDG_CONFIG_HOME.
    if (xdg && !xdg->empty() && fs::path(*xdg).is_absolute())
        paths.push_back(fs::path(*xdg) / "transtalvon" / "transtalvon.ini");
    else if (auto home = environment("HOME"); home && !home->empty())
        paths.push_back(fs::path(*home) / ".config" / "transtalvon" / "transtalvon.ini");
    // The /etc path is always added outside the override, so `paths` is never empty and load may
    // use paths.front().
    paths.emplace_back("/etc/transtalvon/transtalvon.ini");
    return paths;
}

DeploymentSettings DeploymentSettings::load(const Environment& environment) {
    const std::vector<fs::path> paths = searchPaths(environment);
    for (const fs::path& path : paths) {
        // The first file that exists wins, even if it turns out to be unreadable. A file that
        // cannot be read throws rather than falling through.
        if (settingsFileExists(path))
            return loadFile(path);
    }
    DeploymentSettings settings;
    // The first candidate is the place a user would create, and the message below names it.
    settings.m_path = paths.front();
    // An empty value is treated as unset here, matching searchPaths. finish() is not called, so
    // this is the only problem reported, without the "server is not set" one as well.
    if (environment("TRANSTALVON_CONFIG").value_or("").empty()) {
        std::string looked;
        for (const fs::path& p : paths)
            looked += (looked.empty() ? "" : " or ") + p.string();
        settings.m_problems.push_back("No settings file was found (looked for " + looked +
                                      "). Create " + paths.front().string() +
                                      " with server=<host> under [database]");
    } else {
        settings.m_problems.push_back("The settings file " + paths.front().string() +
                                      " named by TRANSTALVON_CONFIG does not exist");
    }
    return settings;
}

DeploymentSettings DeploymentSettings::load() {
    return load([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

DeploymentSettings DeploymentSettings::loadFile(const fs::path& path) {
    // A missing file gives the defaults and, through finish(), the problem that the server is not
    // set; m_fileFound stays false.
    if (!settingsFileExists(path)) {
        DeploymentSettings settings;
        settings.m_path = path;
        settings.finish();
        return settings;
    }
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw ESettingsError("Cannot read the settings file " + path.string() +
                             ": it is a directory");
    const FileText file = readWholeFile(path);
    DeploymentSettings settings = parse(file.text, path);
    // As libpq does for .pgpass: group access is an administrator's choice
    // (/etc with an operators' group), access for every user is a leak.
    if (file.mode & S_IROTH)
        settings.m_warnings.push_back("The settings file " + path.string() +
                                      " holds passwords and every user of this machine can "
                                      "read it; make it private with: chmod o-rwx " +
                                      path.string());
    return settings;
}

DeploymentSettings DeploymentSettings::parse(std::string_view text, const fs::path& path) {
    DeploymentSettings s;
    s.m_path = path;
    // parse is only reached with text already in hand, so the file counts as found even when it is
    // empty.
    s.m_fileFound = true;
    std::string section;
    bool sectionKnown = true;
    int lineNumber = 0;
    // The byte-order mark is skipped only at the very start of the text.
    size_t pos = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    // Using <= reads a last line that has no '\n'. Text ending in '\n' yields one more empty line,
    // which is skipped; line numbers count blank and comment lines too.
    while (pos <= text.size()) {
        // When no '\n' is left, find gives npos and std::min turns it into the end of the text.
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // This handles CRLF line ends.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trim(line);
        // A comment must begin the line here. Within a value, entryValue decides.
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::optional<std::string> header = sectionHeader(line);
            if (!header) {
                s.m_problems.push_back("Line " + std::to_string(lineNumber) + " of " +
                                       path.string() + " is not a valid [section] header");
                // After a bad header, entries are dropped without a word of their own until the
                // next valid header; the header's problem covers them. If no valid header came
                // earlier, each of them is reported as outside a section.
                sectionKnown = false;
                continue;
            }
            section = *header;
            // Entries under an unknown section are dropped, and only the header is reported.
            sectionKnown = section == "database" || section == "transfer";
            if (!sectionKnown)
                s.m_problems.push_back("Unknown section [" + section + "] in " +
                                       where(path, lineNumber));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            s.m_problems.push_back("Line " + std::to_string(lineNumber) + " of " + path.string() +
                                   " is not a key=value entry");
            continue;
        }
        // Keys are matched case-blind, while values keep their case.
        const std::string key = lower(trim(line.substr(0, eq)));
        const std::optional<std::string> value = entryValue(trim(line.substr(eq + 1)));
        if (!value) {
            // A bad quote is reported before the section check, so it shows even outside any
            // section.
            s.m_problems.push_back("The value of " + key + " in " + where(path, lineNumber) +
                                   " has an unclosed quote or text after its closing quote");
            continue;
        }
        if (section.empty()) {
            s.m_problems.push_back("The entry " + key + " in " + where(path, lineNumber) +
                                   " is outside [database] and [transfer]");
            continue;
        }
        // Each entry overwrites the earlier one, so a repeated key keeps its last valid value.
        if (sectionKnown)
            s.takeEntry(section, key, *value, where(path, lineNumber));
    }
    s.finish();
    return s;
}

// One entry of a known section; `at` says where it stands for the problems.
void DeploymentSettings::takeEntry(const std::string& section, const std::string& key,
                                   const std::string& value, const std::string& at) {
    // This runs before any key is matched, so a tab or other control character inside a quoted
    // value is rejected for every key.
    if (hasControlCharacter(value)) {
        m_problems.push_back("The value of " + key + " in [" + section + "] of " + at +
                             " holds a control character");
        return;
    }
    const std::string qualified = section + "." + key;
    if (qualified == "database.server") {
        // An empty server entry is ignored. It neither clears an earlier server nor counts as a
        // malformed one.
        if (value.empty())
            return;
        if (!isHost(value))
            m_problems.push_back("The server in " + at + " is not a host name or address");
        else
            m_server = value;
    } else if (qualified == "database.port") {
        if (auto port = parsePort(value))
            m_port = *port;
        else
            m_problems.push_back("The port in " + at + " must be a whole number from 1 to 65535");
    } else if (qualified == "database.user") {
        // The user may not be empty, but the passwords and the transfer user may be.
        if (value.empty())
            m_problems.push_back("The database user in " + at + " is empty");
        else
            m_databaseUser = value;
    } else if (qualified == "database.password") {
        m_databasePassword = value;
    } else if (qualified == "transfer.user") {
        m_transferUser = value;
    } else if (qualified == "transfer.password") {
        m_transferPassword = value;
    } else {
        m_problems.push_back("Unknown entry " + key + " in [" + section + "] of " + at);
    }
}

void DeploymentSettings::finish() {
    // This runs after all entries have been taken, so a server set anywhere in the file counts.
    if (m_server.empty()) {
        // Only say "not set" when no malformed server entry was reported.
        for (const std::string& p : m_problems)
            if (p.starts_with("The server in "))
                return;
        m_problems.push_back("The database server is not set: add server=<host> under "
                             "[database] in " +
                             m_path.string());
    }
}

void DeploymentSettings::check() const {
    if (m_problems.empty())
        return;
    std::string text;
    for (const std::string& p : m_problems)
        text += (text.empty() ? "" : "\n") + p;
    throw ESettingsError(text);
}

} // namespace app
