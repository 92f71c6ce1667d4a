// The date field's drop-down on a Wayland desktop (Qt's native wayland
// platform under sway): when the compositor dismisses the open drop-down (a
// workspace switch, the focus going to another program, a click into another
// program) only the drop-down closes; the program keeps running with the
// typed date, the drop-down opens again and a picked date commits. The month
// list opened from the calendar shows above the calendar.
#include "waylanddriver.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace wl;

namespace {
const QString kEnter = "Date\tOnEnter\t2008-01-01T00:00:00";
const QString kPopup = "Date\tOnPopup\t2008-01-01T00:00:00";
const QString kCloseUp = "Date\tOnCloseUp\t2008-01-01T00:00:00";

class WaylandDropDown : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(socket().isEmpty()) << "TT_WAYLAND_DISPLAY is not set";
        ASSERT_TRUE(sway({"workspace", "1"}));
        ASSERT_TRUE(devices.ready()) << "no keyboard or pointer on the seat";
    }
    // Starts the gallery's Date row: mapped, focused, the field focused.
    std::optional<QRect> start(Gallery& g) {
        const auto rect = waitForFocusedWindow(g.pid());
        EXPECT_TRUE(rect.has_value()) << "the gallery's window is not shown";
        EXPECT_TRUE(g.waitForLine(kEnter)) << g.stderrText().toStdString();
        return rect;
    }
    // Types a date without committing it and opens the drop-down on it.
    void typeAndOpen(Gallery& g, int popups) {
        ASSERT_TRUE(keys({"15032008"}));
        ASSERT_TRUE(keys({"-M", "alt", "-k", "Down", "-m", "alt"}));
        ASSERT_TRUE(g.waitForLine(kPopup, popups)) << g.lines().join('\n').toStdString();
    }
    // After the dismissal: the program runs, nothing was committed, the drop-down
    // opens again on the typed date, and Escape then Enter commits that date.
    void expectTheFieldKeptItsDate(Gallery& g) {
        ASSERT_TRUE(g.waitForLine(kCloseUp)) << g.lines().join('\n').toStdString();
        ASSERT_FALSE(g.endsWithin(1000)) << "the dismissal ended the program\n" << g.report();
        for (const QString& line : g.lines())
            EXPECT_FALSE(line.contains("OnEditValueChanged")) << line.toStdString();
        ASSERT_TRUE(waitForFocusedWindow(g.pid()).has_value());
        ASSERT_TRUE(keys({"-M", "alt", "-k", "Down", "-m", "alt"}));
        ASSERT_TRUE(g.waitForLine(kPopup, 2)) << "the drop-down opens again";
        ASSERT_TRUE(keys({"-k", "Escape", "-k", "Return"}));
        EXPECT_TRUE(g.waitForLine("Date\tOnEditValueChanged\t2008-03-15T00:00:00"))
            << "the typed date is still the field's text\n"
            << g.lines().join('\n').toStdString();
        // A day picked in the calendar commits.
        ASSERT_TRUE(keys({"-M", "alt", "-k", "Down", "-m", "alt"}));
        ASSERT_TRUE(g.waitForLine("Date\tOnPopup\t2008-03-15T00:00:00"));
        ASSERT_TRUE(keys({"-k", "Right", "-k", "Return"}));
        EXPECT_TRUE(g.waitForLine("Date\tOnEditValueChanged\t2008-03-16T00:00:00"))
            << g.lines().join('\n').toStdString();
        EXPECT_TRUE(g.running());
    }

    Devices devices;
};
} // namespace

TEST_F(WaylandDropDown, AWorkspaceSwitchClosesOnlyTheDropDown) {
    Gallery g("Date");
    ASSERT_TRUE(start(g));
    typeAndOpen(g, 1);
    ASSERT_TRUE(sway({"workspace", "2"}));
    ASSERT_TRUE(g.waitForLine(kCloseUp)) << "the compositor dismissed the drop-down\n"
                                         << g.report();
    ASSERT_TRUE(sway({"workspace", "1"}));
    expectTheFieldKeptItsDate(g);
}

TEST_F(WaylandDropDown, TheFocusGoingToAnotherProgramClosesOnlyTheDropDown) {
    Gallery other("Bounded");
    ASSERT_TRUE(waitForFocusedWindow(other.pid()));
    Gallery g("Date");
    ASSERT_TRUE(start(g));
    typeAndOpen(g, 1);
    ASSERT_TRUE(sway({QString("[pid=%1] focus").arg(other.pid())}));
    ASSERT_TRUE(g.waitForLine(kCloseUp)) << "the compositor dismissed the drop-down\n"
                                         << g.report();
    ASSERT_TRUE(sway({QString("[pid=%1] focus").arg(g.pid())}));
    expectTheFieldKeptItsDate(g);
    EXPECT_TRUE(other.running());
}

TEST_F(WaylandDropDown, AClickIntoAnotherProgramClosesOnlyTheDropDown) {
    Gallery other("Bounded");
    const auto otherRect = waitForFocusedWindow(other.pid());
    ASSERT_TRUE(otherRect);
    // The two windows side by side, so that a click finds the other one.
    ASSERT_TRUE(sway({QString("[pid=%1] move position 40 40").arg(other.pid())}));
    Gallery g("Date");
    ASSERT_TRUE(start(g));
    typeAndOpen(g, 1);
    ASSERT_TRUE(devices.click(40 + otherRect->width() / 2, 40 + otherRect->height() / 2));
    ASSERT_TRUE(g.waitForLine(kCloseUp)) << "the drop-down closed\n" << g.report();
    ASSERT_TRUE(sway({QString("[pid=%1] focus").arg(g.pid())}));
    expectTheFieldKeptItsDate(g);
}

namespace {
// The box of the pixels that differ between two shots, counting only rows
// where at least `minRun` pixels differ (the cursor and small repaints
// elsewhere stay out).
QRect changedBox(const QImage& a, const QImage& b, int minRun) {
    QRect box;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        int left = -1, right = -1, count = 0;
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++count;
            if (left < 0)
                left = x;
            right = x;
        }
        if (count >= minRun)
            box |= QRect(QPoint(left, y), QPoint(right, y));
    }
    return box;
}
} // namespace

TEST_F(WaylandDropDown, TheMonthListShowsAboveTheCalendar) {
    Gallery g("Date");
    const auto window = start(g);
    ASSERT_TRUE(window);
    // The pointer away from where the drop-down opens.
    ASSERT_TRUE(devices.move(5, 5));
    const QImage closed = screenshot();
    ASSERT_TRUE(keys({"-M", "alt", "-k", "Down", "-m", "alt"}));
    ASSERT_TRUE(g.waitForLine(kPopup));
    QThread::msleep(300);
    const QImage opened = screenshot();
    const QRect calendar = changedBox(closed, opened, 100);
    ASSERT_GT(calendar.height(), 100) << "the calendar is on the screen";

    // Press and hold on the month caption (the left part of the calendar's
    // first row): the month list opens over it, centred on the caption.
    const QPoint caption(calendar.left() + calendar.width() * 3 / 10, calendar.top() + 9);
    ASSERT_TRUE(devices.move(caption.x(), caption.y()));
    QThread::msleep(200);
    const QImage hovered = screenshot();
    ASSERT_TRUE(devices.press());
    QThread::msleep(500);
    const QImage held = screenshot();
    ASSERT_TRUE(devices.release());
    const QRect list = changedBox(hovered, held, 20);
    ASSERT_FALSE(list.isEmpty()) << "the month list did not show";
    // Seven months, the caption's in the middle: above the calendar, all of
    // the list shows; under it, only the part above the calendar's top.
    EXPECT_GT(list.bottom() - calendar.top(), list.height() / 3)
        << "the month list is drawn under the calendar: list " << list.top() << ".."
        << list.bottom() << ", calendar from " << calendar.top();
    ASSERT_TRUE(keys({"-k", "Escape"}));
    EXPECT_TRUE(g.waitForLine(kCloseUp));
    EXPECT_TRUE(g.running());
}
