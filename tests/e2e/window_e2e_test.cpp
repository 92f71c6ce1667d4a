// The real program on an X display: one window with the exact caption and
// client size, typing into the date field, the error box for text that is not
// a date, a clean exit on close, and the failed-start paths.
#include "x11driver.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class WindowE2E : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set"; }
};
} // namespace

TEST_F(WindowE2E, OneWindowTypingErrorBoxAndCleanExit) {
    Program program({"LANG=C.UTF-8", "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_TRUE(program.waitForFirstPaint()) << "the window is on the screen";
    ASSERT_EQ(windows.size(), 1) << "exactly one main window";
    const QString w = windows.first();
    const auto size = clientSize(w);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->first, 508);
    EXPECT_EQ(size->second, 151);

    // The date field has the focus at start; text that the date mask lets
    // through but that is no date (30 February; the C locale's short date is
    // M/d/yy) is refused when the field is left, in a box captioned with the
    // application title.
    Xdo::run({"windowfocus", "--sync", w});
    Xdo::run({"key", "--clearmodifiers", "ctrl+a"});
    Xdo::run({"type", "--delay", "20", "2/30/08"});
    Xdo::run({"key", "Tab"});
    const QStringList boxes = Xdo::waitForWindows(program.pid(), "^transtalvon$");
    ASSERT_EQ(boxes.size(), 1) << "the Invalid Date box";
    Xdo::run({"windowfocus", "--sync", boxes.first()});
    Xdo::run({"key", "Return"});
    EXPECT_TRUE(Xdo::waitUntilGone(program.pid(), "^transtalvon$"));

    // A real date is taken without complaint. The close request comes after
    // the Tab in the program's event queue, and a window under a modal error
    // box refuses to close: the program ending proves that no box came up.
    Xdo::run({"windowfocus", "--sync", w});
    Xdo::run({"key", "--clearmodifiers", "ctrl+a"});
    Xdo::run({"type", "--delay", "20", "3/15/08"});
    Xdo::run({"key", "Tab"});
    ASSERT_TRUE(program.closeAndWait(w)) << "no Invalid Date box held the window open";
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(WindowE2E, NoDisplayIsAClearErrorAndExitCodeOne) {
    Program program({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit) << "no crash";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.stderrText().contains("no display")) << "a clear message on stderr";
}

TEST_F(WindowE2E, UnreachableDisplayIsAClearErrorAndExitCodeOne) {
    Program program({"DISPLAY=:999"});
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit) << "no crash";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_FALSE(program.stderrText().trimmed().isEmpty());
}

TEST_F(WindowE2E, HigherFontDpiScalesTheClientArea) {
    Program program({"QT_ENABLE_HIGHDPI_SCALING=0", "QT_FONT_DPI=144"});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_TRUE(program.waitForFirstPaint()) << "the window is on the screen";
    ASSERT_EQ(windows.size(), 1);
    const auto size = clientSize(windows.first());
    ASSERT_TRUE(size.has_value());
    // The window font at 17 pixels measures 21: 508 * 21 / 13
    // and 151 * 21 / 13, rounded to nearest.
    EXPECT_EQ(size->first, 821);
    EXPECT_EQ(size->second, 244);
    ASSERT_TRUE(program.closeAndWait(windows.first()));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(WindowE2E, TheLayoutStaysAsStoredInEveryScript) {
    // Fontconfig would answer Tahoma with a CJK or Arabic face in those
    // languages, whose taller lines scaled the whole window; the window font
    // stays Tahoma and other scripts fall back glyph by glyph.
    for (const char* lang : {"ja_JP.UTF-8", "zh_CN.UTF-8", "ar_EG.UTF-8", "he_IL.UTF-8"}) {
        Program program({QStringLiteral("LANG=%1").arg(lang), "LC_ALL=", "LC_TIME="});
        const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
        ASSERT_TRUE(program.waitForFirstPaint()) << lang;
        ASSERT_EQ(windows.size(), 1) << lang;
        const auto size = clientSize(windows.first());
        ASSERT_TRUE(size.has_value()) << lang;
        EXPECT_EQ(size->first, 508) << lang;
        EXPECT_EQ(size->second, 151) << lang;
        ASSERT_TRUE(program.closeAndWait(windows.first())) << lang;
    }
}
