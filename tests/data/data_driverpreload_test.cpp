// Loading the transfer's driver before the first connection: which files are
// tried for a driver's entry, and the real driver of this machine loaded into
// the process without a server.
#include "app/transfersettings.h"
#include "data/adoconnection.h"
#include "data/odbc/driverpreload.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>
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

TEST(DriverPreload, TheTransfersDriverLoadsWithoutAServer) {
    ASSERT_FALSE(processMaps("psqlodbcw.so")) << "nothing here loaded the driver before";
    const std::string text = app::transferConnectionString(app::DeploymentSettings());
    EXPECT_TRUE(data::preloadConnectionDriver(text));
    EXPECT_TRUE(processMaps("psqlodbcw.so"));
    EXPECT_TRUE(processMaps("libpq.so")) << "the driver's own libraries came with it";
    EXPECT_TRUE(data::preloadConnectionDriver(text)) << "a second load finds it loaded";
}

TEST(DriverPreload, WhatCannotBeLoadedIsLeftForTheOpen) {
    EXPECT_FALSE(odbc::preloadDriver(u"transTalvon No Such Driver"));
    EXPECT_FALSE(data::preloadConnectionDriver(
        "Provider=MSDASQL.1;Extended Properties=\"DATABASE=x;PORT=1\""));
    EXPECT_FALSE(data::preloadConnectionDriver("Provider=MSDASQL.1;Extended Properties=\"open"));
}

} // namespace
