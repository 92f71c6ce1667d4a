// Loading the transfer's driver before the first connection: which files are
// tried for a driver's entry, and the real driver of this machine loaded into
// the process without a server, with the OpenSSL it brings set up.
#include "app/transfersettings.h"
#include "data/adoconnection.h"
#include "data/odbc/driverpreload.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

bool processMaps(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read /proc/self/maps";
    return maps.readAll().contains(name);
}

TEST(DriverPreload, FilesTriedForADriverEntry) {
    using Files = std::vector<std::string>;
    using namespace std::string_view_literals; // the lists hold NULs
    const struct {
        std::u16string_view attributes;
        const char* managerDir;
        Files files;
    } cases[] = {
        // Debian's entry: a bare name, looked for beside the manager first.
        {u"Description=PostgreSQL\0Driver=psqlodbcw.so\0Setup=s.so\0\0"sv,
         "/usr/lib/x86_64-linux-gnu",
         {"/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so", "psqlodbcw.so"}},
        {u"Driver=a.so\0Driver64=/opt/b.so\0\0"sv, "/lib", {"/opt/b.so"}},
        {u"driver=/x/c.so\0\0"sv, "/lib", {"/x/c.so"}},
        // A key that only begins with the name is another key.
        {u"DriverODBCVer=03.50\0Driver=d.so\0\0"sv, "", {"d.so"}},
        {u"Setup=s.so\0Driver=\0\0"sv, "/lib", {}},
        {u"\0"sv, "/lib", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(odbc::driverLibraryCandidates(c.attributes, c.managerDir), c.files)
            << c.managerDir;
}

// Whether `file` was opened since the watch began; the watch ends with the object.
class OpenWatch {
public:
    explicit OpenWatch(const QString& file)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(inotify_add_watch(m_fd, file.toLocal8Bit().constData(), IN_OPEN)) {}
    ~OpenWatch() { close(m_fd); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool valid() const { return m_fd >= 0 && m_watch >= 0; }
    bool opened() const {
        alignas(inotify_event) char events[4096];
        return read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd;
    int m_watch;
};

// OpenSSL's configuration file for the test's length.
class OpenSslConfig {
public:
    explicit OpenSslConfig(const QString& file) {
        if (const char* old = std::getenv("OPENSSL_CONF"))
            m_old = old;
        setenv("OPENSSL_CONF", file.toLocal8Bit().constData(), 1);
    }
    ~OpenSslConfig() {
        if (m_old.empty())
            unsetenv("OPENSSL_CONF");
        else
            setenv("OPENSSL_CONF", m_old.c_str(), 1);
    }
    OpenSslConfig(const OpenSslConfig&) = delete;
    OpenSslConfig& operator=(const OpenSslConfig&) = delete;

private:
    std::string m_old;
};

TEST(DriverPreload, TheTransfersDriverLoadsWithoutAServer) {
    ASSERT_FALSE(processMaps("psqlodbcw.so")) << "nothing here loaded the driver before";
    ASSERT_FALSE(processMaps("libcrypto.so")) << "nor OpenSSL";
    // OpenSSL reads its configuration once, at its set-up: an empty one here.
    const QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("openssl.cnf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const OpenSslConfig useConfig(config);
    const OpenWatch watch(config);
    ASSERT_TRUE(watch.valid());

    const std::string text = app::transferConnectionString(app::DeploymentSettings());
    EXPECT_TRUE(data::preloadConnectionDriver(text));
    EXPECT_TRUE(processMaps("psqlodbcw.so"));
    EXPECT_TRUE(processMaps("libpq.so")) << "the driver's own libraries came with it";
    EXPECT_TRUE(watch.opened()) << "OpenSSL, which libpq brought, is set up before any login";
    EXPECT_TRUE(data::preloadConnectionDriver(text)) << "a second load finds it loaded";
}

TEST(DriverPreload, WhatCannotBeLoadedIsLeftForTheOpen) {
    EXPECT_FALSE(odbc::preloadDriver(u"transTalvon No Such Driver"));
    EXPECT_FALSE(data::preloadConnectionDriver(
        "Provider=MSDASQL.1;Extended Properties=\"DATABASE=x;PORT=1\""));
    EXPECT_FALSE(data::preloadConnectionDriver("Provider=MSDASQL.1;Extended Properties=\"open"));
}

} // namespace
