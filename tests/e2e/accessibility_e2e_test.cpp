// The real program through the desktop accessibility bus, as a screen reader
// drives it: the date field is one text object with the date, the only
// focused object; its action opens and closes the drop-down (Alt+Down), which
// its expanded state follows; a date set through its editable text is what a
// press sends.
#include "atspi.h"
#include "data/dbsupport.h"
#include "servercalls.h"
#include "x11driver.h"

#include <QDeadlineTimer>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
const QString kCaption = "^Transfer TALVON -----> TALVON-Export$";
const QString kFieldName = "Se transfera datele de la:";

struct TreeLine {
    int depth;
    QString role, name;
    QStringList states, interfaces;
};

QList<TreeLine> tree(qint64 pid) {
    const AtspiResult r = atspi("tree", pid);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QList<TreeLine> lines;
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        // depth, role, name, states, interfaces
        if (f.size() == 5)
            lines.append({f[0].toInt(), f[1], f[2], f[3].split(','), f[4].split(',')});
    }
    return lines;
}

class AccessibilityE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            << "no session bus: scripts/test starts one";
        config = qEnvironmentVariable("TT_CONFIG");
        ASSERT_FALSE(config.isEmpty()) << "TT_CONFIG is not set: no test database";
    }
    QString config;
};
} // namespace

TEST_F(AccessibilityE2E, TheDateFieldIsOneFocusedTextObject) {
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8",
                     "LC_ALL=", "LC_TIME=", kAccessibilityOn});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());

    const QList<TreeLine> lines = tree(program.pid());
    ASSERT_FALSE(lines.isEmpty());
    QList<TreeLine> fields;
    int focused = 0;
    for (const TreeLine& l : lines) {
        if (l.name == kFieldName)
            fields << l;
        focused += l.states.contains("focused") ? 1 : 0;
    }
    ASSERT_EQ(fields.size(), 1) << "the field appears once";
    EXPECT_EQ(fields[0].role, "text");
    for (const char* iface : {"Text", "EditableText", "Action"})
        EXPECT_TRUE(fields[0].interfaces.contains(iface)) << iface;
    EXPECT_TRUE(fields[0].states.contains("focused"));
    EXPECT_EQ(focused, 1) << "one focused object";
    const AtspiResult text = atspi("text", program.pid(), {"text", kFieldName});
    EXPECT_EQ(text.out.trimmed(), "01.01.2008") << text.err.toStdString();
    ASSERT_TRUE(program.closeAndWait(windows.first()));
}

TEST_F(AccessibilityE2E, FocusMovingIntoTheFieldIsAnnouncedForTheField) {
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8",
                     "LC_ALL=", "LC_TIME=", kAccessibilityOn});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());
    // The tree is read once first, as a screen reader does when it starts.
    ASSERT_FALSE(tree(program.pid()).isEmpty());

    QProcess watcher;
    watcher.start("/usr/bin/python3", {TT_SOURCE_DIR "/tests/e2e/atspi_driver.py", "watchfocus",
                                       QString::number(program.pid()), "6"});
    ASSERT_TRUE(watcher.waitForReadyRead(10000));
    ASSERT_EQ(watcher.readLine().trimmed(), "ready");
    Xdo::run({"windowfocus", "--sync", windows.first()});
    Xdo::run({"key", "Tab"});       // to the button
    Xdo::run({"key", "shift+Tab"}); // back to the field
    ASSERT_TRUE(watcher.waitForFinished(15000));
    const QStringList gains =
        QString::fromUtf8(watcher.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(gains.isEmpty()) << watcher.readAllStandardError().toStdString();
    EXPECT_TRUE(gains.contains("push button\tTransfera inregistrarile\ttree"))
        << gains.join(" | ").toStdString();
    EXPECT_EQ(gains.last().toStdString(), ("text\t" + kFieldName + "\ttree").toStdString())
        << "the field the tree shows has the focus last: " << gains.join(" | ").toStdString();
    ASSERT_TRUE(program.closeAndWait(windows.first()));
}

TEST_F(AccessibilityE2E, TheFieldsActionOpensAndClosesTheDropDown) {
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8",
                     "LC_ALL=", "LC_TIME=", kAccessibilityOn});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());

    const AtspiResult actions = atspi("actions", program.pid(), {"text", kFieldName});
    ASSERT_EQ(actions.exitCode, 0) << actions.err.toStdString();
    EXPECT_TRUE(actions.out.contains("ShowMenu\tAlt+Down")) << actions.out.toStdString();
    QString states = atspi("states", program.pid(), {"text", kFieldName}).out;
    EXPECT_TRUE(states.contains("expandable")) << states.toStdString();
    EXPECT_FALSE(states.contains("expanded")) << states.toStdString();

    ASSERT_EQ(atspi("do", program.pid(), {"text", kFieldName, "ShowMenu"}).exitCode, 0);
    ASSERT_EQ(Xdo::waitForVisibleCount(program.pid(), 2), 2) << "the calendar dropped down";
    states = atspi("states", program.pid(), {"text", kFieldName}).out;
    EXPECT_TRUE(states.contains("expanded")) << states.toStdString();

    ASSERT_EQ(atspi("do", program.pid(), {"text", kFieldName, "ShowMenu"}).exitCode, 0);
    // The action returns before the window is gone: wait for the state.
    const QDeadlineTimer deadline(10000);
    do {
        states = atspi("states", program.pid(), {"text", kFieldName}).out;
    } while (states.contains("expanded") && !deadline.hasExpired());
    EXPECT_FALSE(states.contains("expanded")) << states.toStdString();
    EXPECT_EQ(atspi("text", program.pid(), {"text", kFieldName}).out.trimmed(), "01.01.2008");
    ASSERT_TRUE(program.closeAndWait(windows.first()));
}

TEST_F(AccessibilityE2E, DateSetThroughEditableTextIsWhatThePressSends) {
    dbtest::Admin admin;
    ServerCalls server{admin};
    ASSERT_EQ(server.error(), "");
    Program program({"TRANSTALVON_CONFIG=" + config, "LANG=ro_RO.UTF-8",
                     "LC_ALL=", "LC_TIME=", kAccessibilityOn});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(program.waitForFirstPaint());
    const int before = server.count();

    const AtspiResult set = atspi("settext", program.pid(), {"text", kFieldName, "20.03.2008"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    ASSERT_EQ(atspi("press", program.pid(), {"push button", "Transfera inregistrarile"}).exitCode,
              0);
    ASSERT_TRUE(server.waitFor(before + 1));
    EXPECT_EQ(server.lastStartDate(), "2008-03-20 00:00:00 AD");
    ASSERT_TRUE(program.closeAndWait(windows.first()));
}
