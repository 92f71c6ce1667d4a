// The real program through the desktop accessibility bus, as a screen reader
// drives it: the date field is one text object with the date, the only
// focused object; its action opens and closes the drop-down (Alt+Down), which
// its expanded state follows; a date set through its editable text is what a
// press sends.
#include "atspi.h"
#include "data/dbsupport.h"
#include "gallery.h"
#include "servercalls.h"
#include "x11driver.h"

#include <QDeadlineTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace e2e;

namespace {
// The Romanian label the program gives the date field; every bus query finds the field by this
// exact accessible name.
const QString kFieldName = "Se transfera datele de la:";

// One parsed line of the driver's tree output: nesting depth, role, name and the comma-separated
// states and interface names.
struct TreeLine {
    int depth;
    QString role, name;
    QStringList states, interfaces;
};

// Runs the driver's tree command for the process and keeps only lines with exactly five
// tab-separated fields; a failing exit is a non-fatal failure, so callers assert that the list is
// not empty.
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

// The program's focus gains over the bus while it lives (atspi_driver.py
// watchfocus): "role\tname\tplace" lines.
class FocusWatcher {
public:
    // The driver prints "ready" once it listens; m_ready is true only if that line arrives within
    // 10 s, and keys sent before it would give focus gains the watcher never sees.
    FocusWatcher(qint64 pid, int seconds) {
        m_process.start("/usr/bin/python3",
                        {TT_SOURCE_DIR "/tests/e2e/atspi_driver.py", "watchfocus",
                         QString::number(pid), QString::number(seconds)});
        m_ready = m_process.waitForReadyRead(10000) && m_process.readLine().trimmed() == "ready";
    }
    // The driver runs for its given seconds; killing and waiting keeps it from outliving the test.
    ~FocusWatcher() {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool ready() const { return m_ready; }
    // Waits until `line` was seen (or 10 s pass); every line seen so far.
    bool waitFor(const QString& line) {
        const QDeadlineTimer deadline(10000);
        while (!gains().contains(line) && !deadline.hasExpired())
            m_process.waitForReadyRead(100);
        return gains().contains(line);
    }
    // Reading drains the process output, so it is appended to m_out and every call returns all
    // lines seen since start, which lets a test check the whole order of gains.
    QStringList gains() {
        m_out += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_out).split('\n', Qt::SkipEmptyParts);
    }

private:
    QProcess m_process;
    QByteArray m_out;
    bool m_ready = false;
};

// A focus-gain line for a calendar cell, in the driver's "role\tname\tplace" form.
QString cellGain(const QString& name) {
    return "table cell\t" + name + "\ttree";
}

// SetUp only checks the environment; the program starts in start(), so a test can set up its
// server first.
class AccessibilityE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            << "no session bus: scripts/test starts one";
        config = qEnvironmentVariable("TT_CONFIG");
        ASSERT_FALSE(config.isEmpty()) << "TT_CONFIG is not set: no test database";
    }
    // The real program in Romanian, serving the accessibility bus, with its
    // one main window on the screen.
    void start() {
        // Clearing LC_ALL and LC_TIME leaves LANG's Romanian locale in charge of the program's
        // dates and day names.
        program = std::make_unique<Program>(QStringList{"TRANSTALVON_CONFIG=" + config,
                                                        "LANG=ro_RO.UTF-8",
                                                        "LC_ALL=", "LC_TIME=", kAccessibilityOn});
        // Exactly one main window is required, and the first paint is awaited before the
        // accessibility tree is read.
        const QStringList windows = Xdo::waitForWindows(program->pid(), kCaption);
        ASSERT_EQ(windows.size(), 1);
        ASSERT_TRUE(program->waitForFirstPaint());
        window = windows.first();
    }
    QString config;
    std::unique_ptr<Program> program;
    QString window;
};
} // namespace

TEST_F(AccessibilityE2E, TheDateFieldIsOneFocusedTextObject) {
    ASSERT_NO_FATAL_FAILURE(start());

    const QList<TreeLine> lines = tree(program->pid());
    ASSERT_FALSE(lines.isEmpty());
    QList<TreeLine> fields;
    int focused = 0;
    // Counts objects in the focused state across the whole tree, so any second focused object
    // fails the test.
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
    const AtspiResult text = atspi("text", program->pid(), {"text", kFieldName});
    // The field's text is its date in day.month.year order.
    EXPECT_EQ(text.out.trimmed(), "01.01.2008") << text.err.toStdString();
    ASSERT_TRUE(program->closeAndWait(window));
}

TEST_F(AccessibilityE2E, FocusMovingIntoTheFieldIsAnnouncedForTheField) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The tree is read once first, as a screen reader does when it starts.
    ASSERT_FALSE(tree(program->pid()).isEmpty());

    // The watcher stops by itself after 6 s, so waiting for it to finish collects every gain made
    // during the key presses.
    QProcess watcher;
    watcher.start("/usr/bin/python3", {TT_SOURCE_DIR "/tests/e2e/atspi_driver.py", "watchfocus",
                                       QString::number(program->pid()), "6"});
    ASSERT_TRUE(watcher.waitForReadyRead(10000));
    ASSERT_EQ(watcher.readLine().trimmed(), "ready");
    // The window is focused synchronously first so the keys reach the program.
    Xdo::run({"windowfocus", "--sync", window});
    Xdo::run({"key", "Tab"});       // to the button
    Xdo::run({"key", "shift+Tab"}); // back to the field
    ASSERT_TRUE(watcher.waitForFinished(15000));
    const QStringList gains =
        QString::fromUtf8(watcher.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(gains.isEmpty()) << watcher.readAllStandardError().toStdString();
    EXPECT_TRUE(gains.contains("push button\tTransfera inregistrarile\ttree"))
        << gains.join(" | ").toStdString();
    // The last gain must be the field itself, named as in the tree, not an inner part of it.
    EXPECT_EQ(gains.last().toStdString(), ("text\t" + kFieldName + "\ttree").toStdString())
        << "the field the tree shows has the focus last: " << gains.join(" | ").toStdString();
    ASSERT_TRUE(program->closeAndWait(window));
}

TEST_F(AccessibilityE2E, TheFieldsActionOpensAndClosesTheDropDown) {
    ASSERT_NO_FATAL_FAILURE(start());

    const AtspiResult actions = atspi("actions", program->pid(), {"text", kFieldName});
    ASSERT_EQ(actions.exitCode, 0) << actions.err.toStdString();
    EXPECT_TRUE(actions.out.contains("ShowMenu\tAlt+Down")) << actions.out.toStdString();
    QString states = atspi("states", program->pid(), {"text", kFieldName}).out;
    EXPECT_TRUE(states.contains("expandable")) << states.toStdString();
    // "expandable" does not contain "expanded", so this checks the closed state alone.
    EXPECT_FALSE(states.contains("expanded")) << states.toStdString();

    ASSERT_EQ(atspi("do", program->pid(), {"text", kFieldName, "ShowMenu"}).exitCode, 0);
    // Two visible windows means the calendar drop-down appeared beside the main window.
    ASSERT_EQ(Xdo::waitForVisibleCount(program->pid(), 2), 2) << "the calendar dropped down";
    states = atspi("states", program->pid(), {"text", kFieldName}).out;
    EXPECT_TRUE(states.contains("expanded")) << states.toStdString();

    ASSERT_EQ(atspi("do", program->pid(), {"text", kFieldName, "ShowMenu"}).exitCode, 0);
    // The action returns before the window is gone: wait for the state.
    const QDeadlineTimer deadline(10000);
    // Polls the states until "expanded" goes or 10 s pass.
    do {
        states = atspi("states", program->pid(), {"text", kFieldName}).out;
    } while (states.contains("expanded") && !deadline.hasExpired());
    EXPECT_FALSE(states.contains("expanded")) << states.toStdString();
    EXPECT_EQ(atspi("text", program->pid(), {"text", kFieldName}).out.trimmed(), "01.01.2008");
    ASSERT_TRUE(program->closeAndWait(window));
}

TEST_F(AccessibilityE2E, DateSetThroughEditableTextIsWhatThePressSends) {
    dbtest::Admin admin;
    ServerCalls server{admin};
    ASSERT_EQ(server.error(), "");
    ASSERT_NO_FATAL_FAILURE(start());
    // The call count before the press, so waitFor(before + 1) waits for the press's own call.
    const int before = server.count();

    // The date is set through the EditableText interface, with no keys typed.
    const AtspiResult set = atspi("settext", program->pid(), {"text", kFieldName, "20.03.2008"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    ASSERT_EQ(atspi("press", program->pid(), {"push button", "Transfera inregistrarile"}).exitCode,
              0);
    ASSERT_TRUE(server.waitFor(before + 1));
    // The server receives the start date as a timestamp at midnight.
    EXPECT_EQ(server.lastStartDate(), "2008-03-20 00:00:00 AD");
    ASSERT_TRUE(program->closeAndWait(window));
}

// The calendar says which month it shows, which weekday each column holds and
// each day in full; its arrows are named buttons that step the month.
TEST_F(AccessibilityE2E, TheCalendarSpeaksItsMonthWeekdaysAndFullDates) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(atspi("do", program->pid(), {"text", kFieldName, "ShowMenu"}).exitCode, 0);
    ASSERT_EQ(Xdo::waitForVisibleCount(program->pid(), 2), 2) << "the calendar dropped down";

    // The calendar's table is found by its name, the month it shows.
    const AtspiResult table = atspi("table", program->pid(), {"table", "ianuarie 2008"});
    ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
    const QStringList lines = table.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("caption\tianuarie 2008")) << table.out.toStdString();
    const QStringList days = {"luni", "marți", "miercuri", "joi", "vineri", "sâmbătă", "duminică"};
    // Header lines carry the column index, then the weekday name twice; column 0 is Monday.
    for (int c = 0; c < 7; ++c)
        EXPECT_TRUE(lines.contains(QString("header\t%1\t%2\t%2").arg(c).arg(days[c])))
            << days[c].toStdString();
    // 1 January 2008, a Tuesday, is the field's date: selected, and the focus.
    const QString first = "cell\t0\t1\tmarți, 1 ianuarie 2008\t";
    const QString firstLine = lines.filter(first).value(0);
    EXPECT_TRUE(firstLine.contains("selected") && firstLine.contains("focused"))
        << firstLine.toStdString();
    // The whole state list is compared, so the first cell must be neither selected nor focused.
    EXPECT_TRUE(lines.contains("cell\t0\t0\tluni, 31 decembrie 2007\t"
                               "enabled,focusable,selectable,sensitive,showing,visible"))
        << "the grid begins with the last day of December";
    // 17 January is row 2, column 3; the cell-pick test below relies on the same place.
    EXPECT_TRUE(lines.filter("\tjoi, 17 ianuarie 2008\t").value(0).startsWith("cell\t2\t3\t"));

    const QList<TreeLine> objects = tree(program->pid());
    QStringList buttons;
    for (const TreeLine& l : objects)
        if (l.role == "push button")
            buttons << l.name;
    for (const char* name :
         {"Luna precedentă", "Luna următoare", "Anul precedent", "Anul următor", "Azi", "Șterge"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(name))) << name;

    // Pressing the named button steps the grid to February.
    ASSERT_EQ(atspi("press", program->pid(), {"push button", "Luna următoare"}).exitCode, 0);
    const AtspiResult next = atspi("table", program->pid(), {"table", "februarie 2008"});
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_TRUE(next.out.contains("caption\tfebruarie 2008\n")) << next.out.toStdString();
    EXPECT_TRUE(next.out.contains("\tvineri, 1 februarie 2008\t")) << next.out.toStdString();
    // Escape closes the drop-down without picking, so the field keeps its date.
    Xdo::run({"key", "Escape"});
    ASSERT_EQ(Xdo::waitForVisibleCount(program->pid(), 1), 1);
    EXPECT_EQ(atspi("text", program->pid(), {"text", kFieldName}).out.trimmed(), "01.01.2008")
        << "stepping the month picked nothing";
    ASSERT_TRUE(program->closeAndWait(window));
}

// Opening puts the reader on the selected day and every move of the day with
// the keys follows; closing hands the focus back to the field.
TEST_F(AccessibilityE2E, TheFocusFollowsTheSelectedDayFromOpeningToClosing) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_FALSE(tree(program->pid()).isEmpty());

    // A 60 s watcher covers every step of this test.
    FocusWatcher watcher(program->pid(), 60);
    ASSERT_TRUE(watcher.ready());
    ASSERT_EQ(atspi("do", program->pid(), {"text", kFieldName, "ShowMenu"}).exitCode, 0);
    ASSERT_TRUE(watcher.waitFor(cellGain("marți, 1 ianuarie 2008")))
        << watcher.gains().join(" | ").toStdString();
    // The window gets focus before the keys: Right moves one day, Down one week, Page_Up one month
    // back to the same day.
    Xdo::run({"windowfocus", "--sync", window});
    Xdo::run({"key", "Right"});
    ASSERT_TRUE(watcher.waitFor(cellGain("miercuri, 2 ianuarie 2008")))
        << watcher.gains().join(" | ").toStdString();
    Xdo::run({"key", "Down"});
    ASSERT_TRUE(watcher.waitFor(cellGain("miercuri, 9 ianuarie 2008")))
        << watcher.gains().join(" | ").toStdString();
    Xdo::run({"key", "Page_Up"});
    ASSERT_TRUE(watcher.waitFor(cellGain("duminică, 9 decembrie 2007")))
        << watcher.gains().join(" | ").toStdString();
    Xdo::run({"key", "Escape"});
    const QString field = "text\t" + kFieldName + "\ttree";
    ASSERT_TRUE(watcher.waitFor(field)) << watcher.gains().join(" | ").toStdString();
    const QStringList gains = watcher.gains();
    const QStringList expected = {
        cellGain("marți, 1 ianuarie 2008"), cellGain("miercuri, 2 ianuarie 2008"),
        cellGain("miercuri, 9 ianuarie 2008"), cellGain("duminică, 9 decembrie 2007"), field};
    // Only the last gains are compared, so any gains made while opening are ignored, but each move
    // must add exactly one gain in order.
    EXPECT_EQ(gains.mid(gains.size() - expected.size()), expected)
        << "one gain per move, in order: " << gains.join(" | ").toStdString();
    EXPECT_EQ(atspi("text", program->pid(), {"text", kFieldName}).out.trimmed(), "01.01.2008")
        << "Escape picked nothing";
    ASSERT_TRUE(program->closeAndWait(window));
}

// A day chosen through its cell's action is picked as Enter picks it: the
// field shows it, the drop-down closes and the press sends it. (Qt 6.4's
// bridge offers no Selection interface, so the cell action is the way.)
TEST_F(AccessibilityE2E, ADayChosenThroughItsCellIsWhatThePressSends) {
    dbtest::Admin admin;
    ServerCalls server{admin};
    ASSERT_EQ(server.error(), "");
    ASSERT_NO_FATAL_FAILURE(start());
    const int before = server.count();

    ASSERT_EQ(atspi("do", program->pid(), {"text", kFieldName, "ShowMenu"}).exitCode, 0);
    ASSERT_EQ(Xdo::waitForVisibleCount(program->pid(), 2), 2);
    // Row 2, column 3 of the January grid is 17 January, and Press is the cell's action.
    const AtspiResult pick =
        atspi("cell", program->pid(), {"table", "ianuarie 2008", "2", "3", "Press"});
    ASSERT_EQ(pick.exitCode, 0) << pick.err.toStdString();
    // Not fatal, so the state polling below still reports whether the field shows it closed.
    EXPECT_EQ(Xdo::waitForVisibleCount(program->pid(), 1), 1) << "the drop-down closed";
    QString states;
    const QDeadlineTimer deadline(10000);
    do {
        states = atspi("states", program->pid(), {"text", kFieldName}).out;
    } while (states.contains("expanded") && !deadline.hasExpired());
    EXPECT_FALSE(states.contains("expanded")) << states.toStdString();
    EXPECT_EQ(atspi("text", program->pid(), {"text", kFieldName}).out.trimmed(), "17.01.2008");

    ASSERT_EQ(atspi("press", program->pid(), {"push button", "Transfera inregistrarile"}).exitCode,
              0);
    ASSERT_TRUE(server.waitFor(before + 1));
    EXPECT_EQ(server.lastStartDate(), "2008-01-17 00:00:00 AD");
    ASSERT_TRUE(program->closeAndWait(window));
}

// The time part of a date-and-time drop-down (the gallery's row): the time
// editor, the clock and the buttons are named objects of the calendar, no
// nameless text stands in for the time editor, Tab brings the reader to it,
// and a time set through it goes with OK.
TEST(AccessibilityGalleryE2E, TheTimePartIsNamedAndReachable) {
    ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "no session bus: scripts/test starts one";
    const QString label = QStringLiteral("Date and time");
    Gallery g(label, QStringLiteral("ro_RO.UTF-8"), {kAccessibilityOn});
    const QStringList windows = Xdo::waitForWindows(g.pid(), "^Date edit gallery$");
    ASSERT_EQ(windows.size(), 1);
    // The gallery prints one line per event; this one shows the row's starting value.
    ASSERT_TRUE(g.waitForLine(label + "\tOnEnter\t2008-01-01T00:00:00"));
    ASSERT_FALSE(tree(g.pid()).isEmpty());
    FocusWatcher watcher(g.pid(), 60);
    ASSERT_TRUE(watcher.ready());
    ASSERT_EQ(atspi("do", g.pid(), {"text", label, "ShowMenu"}).exitCode, 0);
    ASSERT_TRUE(g.waitForLine(label + "\tOnPopup\t2008-01-01T00:00:00"));
    ASSERT_TRUE(watcher.waitFor(cellGain("marți, 1 ianuarie 2008")))
        << watcher.gains().join(" | ").toStdString();

    // After the calendar's table, objects one level below it that are neither cells nor column
    // headers are collected as the calendar's other objects.
    int tableDepth = -1;
    QStringList inCalendar;
    for (const TreeLine& l : tree(g.pid())) {
        if (l.role == "table" && l.name == "ianuarie 2008")
            tableDepth = l.depth;
        else if (tableDepth >= 0 && l.depth == tableDepth + 1 && l.role != "table cell" &&
                 l.role != "table column header")
            inCalendar << l.role + '\t' + l.name;
        // Checked over the whole tree: no text object may be nameless.
        EXPECT_FALSE(l.role == "text" && l.name.isEmpty()) << "a nameless text object";
    }
    ASSERT_GE(tableDepth, 0) << "the calendar's table";
    for (const char* object : {"text\tOra", "image\tCeas", "push button\tAcum",
                               "push button\tȘterge", "push button\tOK"})
        EXPECT_TRUE(inCalendar.contains(QString::fromUtf8(object)))
            << object << " in " << inCalendar.join(" | ").toStdString();

    Xdo::run({"windowfocus", "--sync", windows.first()});
    // Tab from the open calendar must bring the focus to the time editor named "Ora".
    Xdo::run({"key", "Tab"});
    ASSERT_TRUE(watcher.waitFor("text\tOra\ttree")) << watcher.gains().join(" | ").toStdString();
    const AtspiResult set = atspi("settext", g.pid(), {"text", "Ora", "15:45:00"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_EQ(atspi("text", g.pid(), {"text", "Ora"}).out.trimmed(), "15:45:00");
    // OK commits the date with the new time, which the gallery reports as the edit value change.
    ASSERT_EQ(atspi("press", g.pid(), {"push button", "OK"}).exitCode, 0);
    EXPECT_TRUE(g.waitForLine(label + "\tOnEditValueChanged\t2008-01-01T15:45:00"))
        << g.lines().join('\n').toStdString();
}
