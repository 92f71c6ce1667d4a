// Date and time through the real gallery under LC_ALL=ro_RO.UTF-8, typed as a
// person types: the row is entered with its text selected, a date and 10:30
// typed and Enter pressed prints the moment; the calendar opened with Alt+Down
// and closed with Enter keeps that time, and a pick of another day carries it
// along. Once through the regular-expression mask ("Date and time") and once
// through the classic mask ("Classic mask"). Inside the calendar Tab reaches
// the time editor, and the time typed there goes with the pick.
#include "gallery.h"
#include "x11driver.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {
struct Row {
    const char* label;
};

void PrintTo(const Row& c, std::ostream* os) {
    *os << c.label;
}

class DateTimeRowE2E : public ::testing::TestWithParam<Row> {};
} // namespace

TEST_P(DateTimeRowE2E, TypedTimeSurvivesTheCalendar) {
    ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
    const QString label = QString::fromUtf8(GetParam().label);
    Gallery g(label, QStringLiteral("ro_RO.UTF-8"));
    const QStringList windows = Xdo::waitForWindows(g.pid(), "^Date edit gallery$");
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(g.waitForLine(label + "\tOnEnter\t2008-01-01T00:00:00")) << "the row has the focus";
    Xdo::run({"windowfocus", "--sync", windows.first()});
    Xdo::run({"type", "--delay", "30", "13.12.2026 10:30"});
    Xdo::run({"key", "Return"});
    const QString typed = label + "\tOnEditValueChanged\t2026-12-13T10:30:00";
    ASSERT_TRUE(g.waitForLine(typed)) << g.lines().join('\n').toStdString();

    // Open and close on the same day: the moment stays as it is.
    const int shown = visibleWindows(g.pid());
    Xdo::run({"key", "alt+Down"});
    ASSERT_TRUE(waitForWindowCount(g.pid(), shown + 1)) << "the calendar drops down";
    ASSERT_TRUE(g.waitForLine(label + "\tOnPopup\t2026-12-13T10:30:00"));
    Xdo::run({"key", "Return"});
    ASSERT_TRUE(waitForWindowCount(g.pid(), shown)) << "Enter closes it";
    ASSERT_TRUE(g.waitForLine(label + "\tOnCloseUp\t2026-12-13T10:30:00"))
        << g.lines().join('\n').toStdString();

    // The next day, picked with the keys, keeps the time too.
    Xdo::run({"key", "alt+Down"});
    ASSERT_TRUE(waitForWindowCount(g.pid(), shown + 1));
    Xdo::run({"key", "Right", "Return"});
    ASSERT_TRUE(waitForWindowCount(g.pid(), shown));
    EXPECT_TRUE(g.waitForLine(label + "\tOnEditValueChanged\t2026-12-14T10:30:00"))
        << g.lines().join('\n').toStdString();
    int typedLines = 0;
    for (const QString& line : g.lines()) {
        EXPECT_FALSE(line.contains("T00:00:00") && line.contains("2026-12-1"))
            << "no step lost the time: " << line.toStdString();
        typedLines += line == typed;
    }
    EXPECT_EQ(typedLines, 1) << "the unchanged pick printed no second change";
}

TEST(DateTimeCalendarE2E, TabReachesTheTimeEditorAndTheTypedTimeGoesWithThePick) {
    ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
    const QString label = QStringLiteral("Date and time");
    Gallery g(label, QStringLiteral("ro_RO.UTF-8"));
    const QStringList windows = Xdo::waitForWindows(g.pid(), "^Date edit gallery$");
    ASSERT_EQ(windows.size(), 1);
    ASSERT_TRUE(g.waitForLine(label + "\tOnEnter\t2008-01-01T00:00:00")) << "the row has the focus";
    Xdo::run({"windowfocus", "--sync", windows.first()});
    const int shown = visibleWindows(g.pid());
    Xdo::run({"key", "alt+Down"});
    ASSERT_TRUE(waitForWindowCount(g.pid(), shown + 1)) << "the calendar drops down";
    // The next day, then Tab into the time editor, a time typed, Tab and
    // Shift+Tab around the buttons and back, and Enter in the time editor (OK).
    Xdo::run({"key", "Right", "Tab"});
    Xdo::run({"type", "--delay", "30", "1545"});
    Xdo::run({"key", "Tab", "shift+Tab", "Return"});
    ASSERT_TRUE(waitForWindowCount(g.pid(), shown)) << "OK closes it";
    EXPECT_TRUE(g.waitForLine(label + "\tOnEditValueChanged\t2008-01-02T15:45:00"))
        << g.lines().join('\n').toStdString();
    for (const QString& line : g.lines())
        EXPECT_FALSE(line.contains("OnExit"))
            << "Tab stayed in the drop-down: " << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Masks, DateTimeRowE2E,
                         ::testing::Values(Row{"Date and time"}, Row{"Classic mask"}),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return info.param.label[0] == 'D' ? std::string("RegularExpression")
                                                               : std::string("Classic");
                         });
