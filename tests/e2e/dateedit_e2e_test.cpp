// The date field through the real programs, typed as a person types (no
// select-all first): at start typing a date replaces the one shown; Escape
// after Enter and after a calendar pick goes back to the value the field had
// when it took the focus; a day typed over the selected day is refused until
// the date is whole; digits typed into the open calendar never reach the
// field; each ending in the value the server receives. And
// the gallery's event lines for a typed commit, the DateOnError rows and an
// out-of-bounds date with its error box.
#include "data/dbsupport.h"
#include "gallery.h"
#include "servercalls.h"
#include "x11driver.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace e2e;

namespace {

class DateFieldE2E : public ::testing::Test {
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
    // Starts the program in ro_RO with the window painted and focused.
    QString start(Program& program) {
        const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
        EXPECT_TRUE(program.waitForFirstPaint());
        if (windows.size() != 1)
            return {};
        Xdo::run({"windowfocus", "--sync", windows.first()});
        return windows.first();
    }
    // Tab to the button and press it; returns the date the server got.
    std::string pressAndRead(const QString& window) {
        const int before = calls();
        Xdo::run({"windowfocus", "--sync", window});
        Xdo::run({"key", "Tab", "space"});
        if (!waitForCalls(before + 1))
            return "no call";
        return lastStartDate();
    }
    void type(const QString& text) { Xdo::run({"type", "--delay", "30", text}); }

    QString config;
    dbtest::Admin admin;
    ServerCalls server{admin};
};

const QStringList kRomanian = {"LANG=ro_RO.UTF-8", "LC_ALL=", "LC_TIME="};
} // namespace

TEST_F(DateFieldE2E, TypingAtStartReplacesTheDate) {
    Program program(QStringList{"TRANSTALVON_CONFIG=" + config} + kRomanian);
    const QString w = start(program);
    ASSERT_FALSE(w.isEmpty());
    type("15032008");
    EXPECT_EQ(pressAndRead(w), "2008-03-15 00:00:00 AD");
    ASSERT_TRUE(program.closeAndWait(w));
}

TEST_F(DateFieldE2E, EscapeAfterEnterGoesBackToTheValueAtFocusEntry) {
    Program program(QStringList{"TRANSTALVON_CONFIG=" + config} + kRomanian);
    const QString w = start(program);
    ASSERT_FALSE(w.isEmpty());
    type("10102010");
    Xdo::run({"key", "Tab", "shift+Tab"}); // left and entered again: all selected
    type("15032008");
    Xdo::run({"key", "Return", "Escape"});
    EXPECT_EQ(pressAndRead(w), "2010-10-10 00:00:00 AD");
    ASSERT_TRUE(program.closeAndWait(w));
}

TEST_F(DateFieldE2E, EscapeAfterACalendarPickGoesBackToTheValueAtFocusEntry) {
    Program program(QStringList{"TRANSTALVON_CONFIG=" + config} + kRomanian);
    const QString w = start(program);
    ASSERT_FALSE(w.isEmpty());
    type("10102010");
    Xdo::run({"key", "Tab", "shift+Tab"});
    const int shown = visibleWindows(program.pid());
    Xdo::run({"key", "alt+Down"});
    ASSERT_TRUE(waitForWindowCount(program.pid(), shown + 1)) << "the calendar drops down";
    Xdo::run({"key", "Right", "Return"});
    ASSERT_TRUE(waitForWindowCount(program.pid(), shown)) << "the pick closes it";
    Xdo::run({"key", "Escape"});
    EXPECT_EQ(pressAndRead(w), "2010-10-10 00:00:00 AD");
    ASSERT_TRUE(program.closeAndWait(w));
}

TEST_F(DateFieldE2E, KeysTypedWhileTheCalendarShowsLeaveTheFieldAlone) {
    Program program(QStringList{"TRANSTALVON_CONFIG=" + config} + kRomanian);
    const QString w = start(program);
    ASSERT_FALSE(w.isEmpty());
    // Digits typed into the open calendar, which has no use for them; Escape
    // closes it and Tab leaves the field: the date shown is the one sent.
    for (const char* digits : {"15", "7"}) {
        const int shown = visibleWindows(program.pid());
        Xdo::run({"key", "alt+Down"});
        ASSERT_TRUE(waitForWindowCount(program.pid(), shown + 1)) << "the calendar drops down";
        type(digits);
        Xdo::run({"key", "Escape"});
        ASSERT_TRUE(waitForWindowCount(program.pid(), shown)) << "Escape closes it";
        Xdo::run({"key", "Tab", "shift+Tab"});
    }
    EXPECT_TRUE(Xdo::waitForWindows(program.pid(), "^transtalvon$", 1000).isEmpty())
        << "no Invalid Date box";
    EXPECT_EQ(pressAndRead(w), "2008-01-01 00:00:00 AD");
    ASSERT_TRUE(program.closeAndWait(w));
}

TEST_F(DateFieldE2E, ADayTypedOverTheSelectedDayIsRefusedUntilTheDateIsWhole) {
    Program program(QStringList{"TRANSTALVON_CONFIG=" + config} + kRomanian);
    const QString w = start(program);
    ASSERT_FALSE(w.isEmpty());
    // The day of 01.01.2008 selected from the start and typed over: after
    // "1" the month and year no longer fit and go, and "17." alone is no date.
    Xdo::run({"key", "Home", "shift+Right", "shift+Right"});
    type("17");
    Xdo::run({"key", "Tab"});
    const QStringList boxes = Xdo::waitForWindows(program.pid(), "^transtalvon$");
    ASSERT_EQ(boxes.size(), 1) << "the Invalid Date box";
    Xdo::run({"windowfocus", "--sync", boxes.first()});
    Xdo::run({"key", "Return"});
    ASSERT_TRUE(Xdo::waitUntilGone(program.pid(), "^transtalvon$"));
    // Back in the field with its text selected: the whole date typed over it.
    type("17012008");
    EXPECT_EQ(pressAndRead(w), "2008-01-17 00:00:00 AD");
    ASSERT_TRUE(program.closeAndWait(w));
}

namespace {
struct GalleryCase {
    const char* label;
    const char* typed;
    QString expected; // a line that must come
};
} // namespace

TEST(GalleryE2E, EventLinesOfTypedCommits) {
    ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
    const QString today = QDate::currentDate().toString("yyyy-MM-dd") + "T00:00:00";
    const GalleryCase cases[] = {
        {"Date", "15032008", "Date\tOnEditValueChanged\t2008-03-15T00:00:00"},
        {"Null on error", "120", "Null on error\tOnEditValueChanged\tnull"},
        {"Today on error", "120", "Today on error\tOnEditValueChanged\t" + today},
    };
    for (const GalleryCase& c : cases) {
        Gallery g(c.label);
        const QStringList windows = Xdo::waitForWindows(g.pid(), "^Date edit gallery$");
        ASSERT_EQ(windows.size(), 1) << c.label;
        ASSERT_TRUE(g.waitForLine(QString(c.label) + "\tOnEnter\t2008-01-01T00:00:00"))
            << c.label << ": the row has the focus";
        Xdo::run({"windowfocus", "--sync", windows.first()});
        Xdo::run({"type", "--delay", "30", c.typed});
        Xdo::run({"key", "Return"});
        EXPECT_TRUE(g.waitForLine(c.expected)) << c.label << "\n"
                                               << g.lines().join('\n').toStdString();
    }
}

TEST(GalleryE2E, OutOfBoundsDateIsRefusedWithTheGalleryBox) {
    ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
    Gallery g("Bounded");
    const QStringList windows = Xdo::waitForWindows(g.pid(), "^Date edit gallery$");
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(g.waitForLine("Bounded\tOnEnter\t2008-01-01T00:00:00"));
    Xdo::run({"windowfocus", "--sync", windows.first()});
    Xdo::run({"type", "--delay", "30", "15032009"});
    Xdo::run({"key", "Return"});
    const QStringList boxes = Xdo::waitForWindows(g.pid(), "^transtalvon-gallery$");
    ASSERT_EQ(boxes.size(), 1) << "the error box, captioned with the gallery's name";
    EXPECT_TRUE(g.waitForLine("Bounded\tOnValidate\t2008-01-01T00:00:00"));
    for (const QString& line : g.lines())
        EXPECT_FALSE(line.contains("OnEditValueChanged")) << line.toStdString();
    Xdo::run({"windowfocus", "--sync", boxes.first()});
    Xdo::run({"key", "Return"});
    EXPECT_TRUE(Xdo::waitUntilGone(g.pid(), "^transtalvon-gallery$"));
}
