// The press through the real program: a quick click right after a refused
// date sends nothing; while the server function works the window answers the
// desktop's ping, clicks made meanwhile start no second transfer, and a close
// asked for then ends the program once the call is over, with the server's
// work done.
#include "atspi.h"
#include "data/dbsupport.h"
#include "servercalls.h"
#include "x11driver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
const QString kErrorBox = "^transtalvon$";

class PressE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
        ASSERT_EQ(server.error(), "");
    }

    // A settings file for a login role whose o_transfer_talvon sleeps
    // `seconds` on its first call before doing the real transfer.
    QString sleepingServerConfig(int seconds) {
        role = dbtest::uniqueName("slow");
        const std::string password = admin.addShadowRole(
            role, "if nextval('" + role + ".calls') = 1 then perform pg_sleep(" +
                      std::to_string(seconds) +
                      "); end if; return query select * from "
                      "public.o_transfer_talvon(data_incep, \"user\", pas);");
        const QString ini = dir.filePath("transtalvon.ini");
        QFile f(ini);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString("[database]\nserver=127.0.0.1\nport=%1\nuser=%2\npassword=%3\n")
                    .arg(QString::fromStdString(dbtest::server().port),
                         QString::fromStdString(role), QString::fromStdString(password))
                    .toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return ini;
    }
    bool waitUntilTheFunctionRuns() {
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            if (admin.scalar("select count(*) from pg_stat_activity where state = 'active' "
                             "and usename = " +
                             dbtest::sqlLiteral(role)) != "0")
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    // A click on the button: press and release sent together, as a quick
    // click, a touchpad tap or a script does. The stored layout puts the
    // button at (175, 65) 130x25 of a 508 pixel wide client area, scaled.
    static void clickButton(const QString& window) {
        const auto size = clientSize(window);
        ASSERT_TRUE(size.has_value());
        const double scale = size->first / 508.0;
        Xdo::run({"mousemove", "--window", window, QString::number(int(240 * scale)),
                  QString::number(int(77 * scale))});
        Xdo::run({"click", "1"});
    }
    // Waits for the one error box, answers it with Enter as a person does,
    // and waits until it is gone; false when there was not exactly one.
    static bool dismissTheErrorBox(qint64 pid) {
        const QStringList boxes = Xdo::waitForWindows(pid, kErrorBox);
        if (boxes.size() != 1)
            return false;
        Xdo::run({"windowfocus", "--sync", boxes.first()});
        Xdo::run({"key", "Return"});
        return Xdo::waitUntilGone(pid, kErrorBox);
    }
    // The start date of the n-th call the server recorded (1 is the first).
    std::string startDateOfCall(int n) {
        return admin
            .scalar("select to_char(data_incep, 'YYYY-MM-DD HH24:MI:SS BC') from "
                    "export.transfer_calls order by id offset " +
                    std::to_string(n - 1) + " limit 1")
            .value_or("");
    }
    // Types over the date with the focus in the field.
    static void typeOverTheDate(const QString& window, const QString& text) {
        Xdo::run({"windowfocus", "--sync", window});
        Xdo::run({"key", "--clearmodifiers", "ctrl+a"});
        Xdo::run({"type", "--delay", "20", text});
    }

    QTemporaryDir dir;
    dbtest::Admin admin;
    ServerCalls server{admin};
    std::string role;
};
} // namespace

TEST_F(PressE2E, QuickClickAfterARefusedDateSendsNothing) {
    const QString config = qEnvironmentVariable("TT_CONFIG");
    ASSERT_FALSE(config.isEmpty()) << "TT_CONFIG is not set: no test database";
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());
    const QString w = windows.first();
    const int before = server.count();

    typeOverTheDate(w, "31.02.2008");
    clickButton(w);
    ASSERT_TRUE(dismissTheErrorBox(program.pid())) << "the Invalid Date box";

    // The focus is back in the field with the text selected: the date typed
    // now is what the next click sends, and it is the only call.
    Xdo::run({"type", "--delay", "20", "15.03.2008"});
    clickButton(w);
    ASSERT_TRUE(server.waitFor(before + 1));
    EXPECT_EQ(server.lastStartDate(), "2008-03-15 00:00:00 AD");
    EXPECT_EQ(server.count(), before + 1) << "the refused press sent nothing";
    ASSERT_TRUE(program.closeAndWait(w));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(PressE2E, ScreenReaderPressWithTheFocusInTheFieldSendsTheTypedDate) {
    const QString config = qEnvironmentVariable("TT_CONFIG");
    ASSERT_FALSE(config.isEmpty()) << "TT_CONFIG is not set: no test database";
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8",
                     "LC_ALL=", "LC_TIME=", kAccessibilityOn});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());
    const int before = server.count();

    // Typed, not committed: the focus never leaves the field.
    typeOverTheDate(windows.first(), "15.03.2008");
    const AtspiResult pressed =
        atspi("press", program.pid(), {"push button", "Transfera inregistrarile"});
    ASSERT_EQ(pressed.exitCode, 0) << pressed.err.toStdString();
    ASSERT_TRUE(server.waitFor(before + 1));
    EXPECT_EQ(server.lastStartDate(), "2008-03-15 00:00:00 AD");

    // A refused text pressed the same way sends nothing and shows the box.
    typeOverTheDate(windows.first(), "31.02.2008");
    ASSERT_EQ(atspi("press", program.pid(), {"push button", "Transfera inregistrarile"}).exitCode,
              0);
    ASSERT_TRUE(dismissTheErrorBox(program.pid())) << "the Invalid Date box";
    EXPECT_EQ(server.count(), before + 1);
    ASSERT_TRUE(program.closeAndWait(windows.first()));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(PressE2E, WindowAnswersWhileTheServerWorksAndClicksMeanwhileAreDropped) {
    const QString config = sleepingServerConfig(4);
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());
    const QString w = windows.first();
    const int before = server.count();

    typeOverTheDate(w, "15.03.2008");
    clickButton(w);
    ASSERT_TRUE(waitUntilTheFunctionRuns());
    EXPECT_TRUE(pingWindow(w, 1000)) << "the desktop's ping is answered during the call";
    // Clicks and keys during the call: none may start another transfer or
    // change the field.
    clickButton(w);
    clickButton(w);
    Xdo::run({"key", "space"});
    Xdo::run({"type", "--delay", "20", "0"});
    EXPECT_TRUE(pingWindow(w, 1000));
    ASSERT_TRUE(server.waitFor(before + 1));
    EXPECT_EQ(server.lastStartDate(), "2008-03-15 00:00:00 AD");

    // The next press, with another date, is the second call: nothing that
    // was clicked during the first ran in between. The focus is on the
    // button since the click: back to the field first.
    Xdo::run({"key", "shift+Tab"});
    typeOverTheDate(w, "20.03.2008");
    clickButton(w);
    ASSERT_TRUE(server.waitFor(before + 2));
    EXPECT_EQ(startDateOfCall(before + 2), "2008-03-20 00:00:00 AD");
    EXPECT_TRUE(Xdo::run({"search", "--all", "--pid", QString::number(program.pid()),
                          "--onlyvisible", "--name", kErrorBox})
                    .isEmpty())
        << "no error box";
    ASSERT_TRUE(program.closeAndWait(w));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(PressE2E, CloseDuringATransferEndsTheProgramAfterTheCall) {
    const QString config = sleepingServerConfig(3);
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());
    const QString w = windows.first();
    const int before = server.count();

    clickButton(w);
    ASSERT_TRUE(waitUntilTheFunctionRuns());
    ASSERT_TRUE(requestClose(w));
    // Still there while the server works: the close waits for the call.
    EXPECT_TRUE(pingWindow(w, 1000));
    EXPECT_EQ(program.process().state(), QProcess::Running);
    ASSERT_TRUE(program.waitForExit(15000)) << "the program ends once the call is over";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(server.count(), before + 1) << "the server finished its work";
    EXPECT_EQ(server.lastStartDate(), "2008-01-01 00:00:00 AD");
}
