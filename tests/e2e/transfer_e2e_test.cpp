// The transfer through the real program: a date typed into the field and the
// button pressed reach o_transfer_talvon on the test server; the empty field
// sends the null date; an unreachable server gives the error box and the
// program goes on; an unreadable settings file fails the start.
#include "data/dbsupport.h"
#include "x11driver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <poll.h>

using namespace e2e;

namespace {
const QString kCaption = "^Transfer TALVON -----> TALVON-Export$";

// Tells the test when the server commits a recorded call: a trigger on the
// call table notifies the channel, and this session listens on it, so a test
// waits for the commit itself instead of polling the table.
class CallNotices {
public:
    CallNotices() {
        const auto& s = dbtest::server();
        const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
        const char* values[] = {"127.0.0.1",         s.port.c_str(),          "talvon_export",
                                s.superuser.c_str(), s.superpassword.c_str(), nullptr};
        m_conn = PQconnectdbParams(keys, values, 0);
        if (PQstatus(m_conn) != CONNECTION_OK) {
            m_error = PQerrorMessage(m_conn);
            return;
        }
        exec("CREATE OR REPLACE FUNCTION export.notify_transfer_call() RETURNS trigger "
             "LANGUAGE plpgsql AS $$BEGIN PERFORM pg_notify('transfer_call', NEW.id::text); "
             "RETURN NEW; END$$");
        exec("CREATE OR REPLACE TRIGGER notify_transfer_call AFTER INSERT ON "
             "export.transfer_calls FOR EACH ROW EXECUTE FUNCTION export.notify_transfer_call()");
        exec("LISTEN transfer_call");
    }
    ~CallNotices() { PQfinish(m_conn); }
    CallNotices(const CallNotices&) = delete;
    CallNotices& operator=(const CallNotices&) = delete;

    // Empty when the session is listening; else what went wrong.
    const std::string& error() const { return m_error; }

    // Blocks until at least one call was committed since the last wait, or the
    // deadline passes.
    bool waitForNotice(const QDeadlineTimer& deadline) {
        for (;;) {
            if (!PQconsumeInput(m_conn))
                return false;
            bool noticed = false;
            while (PGnotify* n = PQnotifies(m_conn)) {
                noticed = true;
                PQfreemem(n);
            }
            if (noticed)
                return true;
            if (deadline.hasExpired())
                return false;
            pollfd fd{PQsocket(m_conn), POLLIN, 0};
            ::poll(&fd, 1, int(std::clamp<qint64>(deadline.remainingTime(), 0, 60000)));
        }
    }

private:
    void exec(const char* sql) {
        if (!m_error.empty())
            return;
        PGresult* r = PQexec(m_conn, sql);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            m_error = PQerrorMessage(m_conn);
        PQclear(r);
    }
    PGconn* m_conn = nullptr;
    std::string m_error;
};

class TransferE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
        config = qEnvironmentVariable("TT_CONFIG");
        ASSERT_FALSE(config.isEmpty()) << "TT_CONFIG is not set: no test database";
        ASSERT_EQ(notices.error(), "");
    }

    int calls() {
        return std::stoi(admin.scalar("SELECT count(*) FROM export.transfer_calls").value());
    }

    // Waits until the server has recorded `n` calls in all.
    bool waitForCalls(int n) {
        const QDeadlineTimer deadline(15000);
        do {
            if (calls() >= n)
                return true;
        } while (notices.waitForNotice(deadline));
        return false;
    }

    std::string lastStartDate() {
        return admin
            .scalar("SELECT to_char(data_incep, 'YYYY-MM-DD HH24:MI:SS BC') "
                    "FROM export.transfer_calls ORDER BY id DESC LIMIT 1")
            .value_or("");
    }

    void press(const QString& window) {
        Xdo::run({"windowfocus", "--sync", window});
        Xdo::run({"key", "Tab"}); // from the date field to the button
        Xdo::run({"key", "space"});
    }

    QString config;
    dbtest::Admin admin;
    CallNotices notices;
};
} // namespace

TEST_F(TransferE2E, TypedDateReachesTheServerOnEachPress) {
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=C.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_TRUE(program.waitForFirstPaint()) << "the window is on the screen";
    ASSERT_EQ(windows.size(), 1);
    const QString w = windows.first();
    const int before = calls();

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
    EXPECT_TRUE(Xdo::run({"search", "--all", "--pid", QString::number(program.pid()),
                          "--onlyvisible", "--name", "^transtalvon$"})
                    .isEmpty())
        << "no error box";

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
