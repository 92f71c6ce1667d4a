// The transfer through the real program: a date typed into the field and the
// button pressed reach o_transfer_talvon on the test server; the empty field
// sends the null date; an unreachable server gives the error box and the
// program goes on; an unreadable settings file fails the start.
#include "data/dbsupport.h"
#include "servercalls.h"
#include "x11driver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace e2e;

namespace {

class TransferE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
        config = qEnvironmentVariable("TT_CONFIG");
        ASSERT_FALSE(config.isEmpty()) << "TT_CONFIG is not set: no test database";
        ASSERT_EQ(server.error(), "");
    }

    int calls() { return server.count(); }
    bool waitForCalls(int n) { return server.waitFor(n); }
    std::string lastStartDate() { return server.lastStartDate(); }

    void press(const QString& window) {
        Xdo::run({"windowfocus", "--sync", window});
        Xdo::run({"key", "Tab"}); // from the date field to the button
        Xdo::run({"key", "space"});
    }

    QString config;
    dbtest::Admin admin;
    ServerCalls server{admin};
};

// Whether process `pid` has a file whose name contains `name` mapped.
bool mapsLibrary(qint64 pid, const char* name) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << maps.fileName().toStdString();
    return maps.readAll().contains(name);
}

// Whether process `pid` shows the error box (captioned with the program's name).
bool errorBoxShown(qint64 pid) {
    return !Xdo::run({"search", "--all", "--pid", QString::number(pid), "--onlyvisible", "--name",
                      "^transtalvon$"})
                .isEmpty();
}

// Waits up to `ms` for process `pid` to have every library named mapped.
bool waitForLibraries(qint64 pid, const std::vector<const char*>& names, int ms) {
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (std::all_of(names.begin(), names.end(),
                        [pid](const char* name) { return mapsLibrary(pid, name); }))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

// The NEEDED entries of the program's dynamic section, as objdump lists them.
QString neededLibraries() {
    QProcess objdump;
    objdump.start(QStringLiteral("objdump"), {QStringLiteral("-p"), QStringLiteral(TT_BINARY)});
    if (!objdump.waitForFinished(30000) || objdump.exitCode() != 0)
        ADD_FAILURE() << "objdump -p " << TT_BINARY << " failed";
    QString needed;
    for (const QString& line : QString::fromLocal8Bit(objdump.readAllStandardOutput()).split('\n'))
        if (line.trimmed().startsWith(QStringLiteral("NEEDED")))
            needed += line.trimmed() + '\n';
    return needed;
}
} // namespace

TEST_F(TransferE2E, TypedDateReachesTheServerOnEachPress) {
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=C.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_TRUE(program.waitForFirstPaint()) << "the window is on the screen";
    ASSERT_EQ(windows.size(), 1);
    const QString w = windows.first();
    const int before = calls();
    // The program starts without the driver manager and loads it with the
    // driver (and the driver's libpq) once the window has settled, so that
    // the first press does not wait for them.
    const QString needed = neededLibraries();
    EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Widgets"))) << needed.toStdString();
    EXPECT_FALSE(needed.contains(QStringLiteral("libodbc"))) << needed.toStdString();
    EXPECT_TRUE(waitForLibraries(program.pid(), {"libodbc.so", "psqlodbcw.so", "libpq.so"}, 10000))
        << "the driver is loaded before the press";

    Xdo::run({"windowfocus", "--sync", w});
    Xdo::run({"key", "--clearmodifiers", "ctrl+a"});
    // The C locale's short date is M/d/yy: the date mask takes two year digits.
    Xdo::run({"type", "--delay", "20", "3/15/08"});
    press(w);
    ASSERT_TRUE(waitForCalls(before + 1));
    EXPECT_EQ(lastStartDate(), "2008-03-15 00:00:00 AD");

    // The focus is on the button now: Enter presses it again.
    Xdo::run({"key", "Return"});
    ASSERT_TRUE(waitForCalls(before + 2));
    EXPECT_EQ(lastStartDate(), "2008-03-15 00:00:00 AD");
    EXPECT_FALSE(errorBoxShown(program.pid())) << "no error box";

    ASSERT_TRUE(program.closeAndWait(w));
    EXPECT_EQ(program.exitCode(), 0);
}

// A press made the moment the window is up (typically before the driver's
// background load has begun) connects and sends the field's date; a second
// press, with the load queued behind the first, does too.
TEST_F(TransferE2E, PressAtOnceAfterTheWindowAppearsReachesTheServer) {
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_TRUE(program.waitForFirstPaint());
    ASSERT_EQ(windows.size(), 1);
    const QString w = windows.first();
    const int before = calls();
    // One xdotool run: from the date field to the button and Space at once.
    Xdo::run({"windowfocus", "--sync", w, "key", "Tab", "space"});
    ASSERT_TRUE(waitForCalls(before + 1));
    EXPECT_EQ(lastStartDate(), "2008-01-01 00:00:00 AD");
    Xdo::run({"windowfocus", "--sync", w, "key", "Return"});
    ASSERT_TRUE(waitForCalls(before + 2));
    EXPECT_EQ(lastStartDate(), "2008-01-01 00:00:00 AD");
    EXPECT_TRUE(waitForLibraries(program.pid(), {"psqlodbcw.so", "libpq.so"}, 10000));
    EXPECT_FALSE(errorBoxShown(program.pid())) << "no error box";
    ASSERT_TRUE(program.closeAndWait(w));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(TransferE2E, DatePickedInTheDropDownCalendarReachesTheServer) {
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());
    const int before = calls();
    // The field holds 01.01.2008: open the calendar, one week and one day on,
    // pick with Enter.
    Xdo::run({"windowfocus", "--sync", windows.first()});
    Xdo::run({"key", "alt+Down"});
    ASSERT_EQ(Xdo::waitForVisibleCount(program.pid(), 2), 2) << "the calendar dropped down";
    Xdo::run({"key", "Down", "Right", "Return"});
    press(windows.first());
    ASSERT_TRUE(waitForCalls(before + 1));
    EXPECT_EQ(lastStartDate(), "2008-01-09 00:00:00 AD");
    ASSERT_TRUE(program.closeAndWait(windows.first()));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(TransferE2E, EmptyFieldSendsTheNullDate) {
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=C.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_TRUE(program.waitForFirstPaint()) << "the window is on the screen";
    ASSERT_EQ(windows.size(), 1);
    const int before = calls();
    Xdo::run({"windowfocus", "--sync", windows.first()});
    Xdo::run({"key", "--clearmodifiers", "ctrl+a"});
    Xdo::run({"key", "BackSpace"});
    press(windows.first());
    ASSERT_TRUE(waitForCalls(before + 1));
    EXPECT_EQ(lastStartDate(), "0018-06-18 00:00:00 BC");
    ASSERT_TRUE(program.closeAndWait(windows.first()));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(TransferE2E, UnreachableServerShowsTheBoxAndTheProgramGoesOn) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("transtalvon.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Port 1 on loopback: nothing listens there.
        f.write("[database]\nserver=127.0.0.1\nport=1\n");
    }
    Program program({"TRANSTALVON_CONFIG=" + ini});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_TRUE(program.waitForFirstPaint()) << "the window is on the screen";
    ASSERT_EQ(windows.size(), 1);
    press(windows.first());
    const QStringList boxes = Xdo::waitForWindows(program.pid(), "^transtalvon$", 30000);
    ASSERT_EQ(boxes.size(), 1) << "the error box, captioned with the application title";
    Xdo::run({"windowfocus", "--sync", boxes.first()});
    Xdo::run({"key", "Return"});
    EXPECT_TRUE(Xdo::waitUntilGone(program.pid(), "^transtalvon$"));
    EXPECT_EQ(program.process().state(), QProcess::Running);
    ASSERT_TRUE(program.closeAndWait(windows.first()));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(TransferE2E, SettingsFileEveryUserCanReadIsWarnedAboutAndStillUsed) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("transtalvon.ini");
    ASSERT_TRUE(QFile::copy(config, ini));
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                   QFile::ReadOther);
    Program program({"TRANSTALVON_CONFIG=" + ini, "LANG=C.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());
    EXPECT_TRUE(program.stderrText().contains("make it private with: chmod o-rwx " + ini))
        << program.stderrText().toStdString();
    const int before = calls();
    press(windows.first());
    ASSERT_TRUE(waitForCalls(before + 1)) << "the file's settings are used";
    ASSERT_TRUE(program.closeAndWait(windows.first()));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(TransferE2E, UnreadableSettingsFileFailsTheStart) {
    QTemporaryDir dir; // a directory where the file should be
    Program program({"TRANSTALVON_CONFIG=" + dir.path()});
    const QStringList boxes = Xdo::waitForWindows(program.pid(), "^Application Error$");
    ASSERT_EQ(boxes.size(), 1);
    Xdo::run({"windowfocus", "--sync", boxes.first()});
    Xdo::run({"key", "Return"});
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 1);
    const QString err = program.stderrText();
    EXPECT_TRUE(err.contains("Exception ESettingsError in module transTalvon at 0x"))
        << err.toStdString();
    EXPECT_TRUE(err.contains(dir.path())) << "names the file";
}
