// Drives the real program on an X display: starts it, finds its windows with
// xdotool, types and presses keys, reads window geometry and asks a window to
// close the way a window manager's close box does (WM_DELETE_WINDOW).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace e2e {

// The main window's title, as a pattern for the window searches below.
inline const QString kCaption = "^Transfer TALVON -----> TALVON-Export$";

QString display(); // TT_E2E_DISPLAY; empty when the test run gave none

struct Xdo {
    // Runs xdotool with the arguments on the display; returns its stdout.
    static QString run(const QStringList& args, int* exitCode = nullptr);
    // Visible windows of process `pid` whose name matches the regular
    // expression, waiting up to `ms`.
    static QStringList waitForWindows(qint64 pid, const QString& nameRegex, int ms = 10000);
    static bool waitUntilGone(qint64 pid, const QString& nameRegex, int ms = 10000);
    // Waits up to `ms` until process `pid` shows at least `count` visible
    // windows of any name (a popup, say, has none of its own); returns how many
    // it shows then.
    static int waitForVisibleCount(qint64 pid, int count, int ms = 10000);
    // Gives every character of `text` that the keyboard map lacks a spare key
    // of its own, so that typing it is a plain key press. Otherwise xdotool
    // remaps one key for each such character as it types, and a program that
    // handles a key late reads it with the next character's mapping. False
    // when the map has no spare keys left.
    static bool mapCharacters(const QString& text);
};

// Client-area size of a window (X geometry of the top-level).
std::optional<std::pair<int, int>> clientSize(const QString& windowId);
// Sends WM_DELETE_WINDOW, as a close box would; false when the server refused
// it (no such window).
bool requestClose(const QString& windowId);
// Sends _NET_WM_PING to a window as a desktop does to learn whether the
// program still answers, and waits up to `ms` for the answer on the root
// window; true when it came.
bool pingWindow(const QString& windowId, int ms);
// The text of the CLIPBOARD selection as its owner hands it out (UTF-8),
// waiting up to `ms` for the answer; nothing when no one owns it.
std::optional<QString> clipboardText(int ms = 5000);

// The program under test, started on the display with extra environment.
class Program {
public:
    explicit Program(const QStringList& extraEnv = {});
    ~Program();
    bool waitForExit(int ms = 15000);
    // Clicks the close box of `windowId` and waits for the program to end. On
    // this bare X server (no window manager) Qt now and then lets the first
    // WM_DELETE_WINDOW requests pass unanswered (a plain Qt window does the
    // same); a user would click again, and so does this, once a second for
    // three seconds per attempt.
    bool closeAndWait(const QString& windowId, int attempts = 3);
    // Waits for the program's report that its window finished its first paint:
    // from then on it is what a user sees and can close.
    bool waitForFirstPaint(int ms = 15000);
    int exitCode() const { return m_process.exitCode(); }
    QString stderrText() {
        m_stderr += m_process.readAllStandardError();
        return QString::fromLocal8Bit(m_stderr);
    }
    QProcess& process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
    QByteArray m_stderr;
};

} // namespace e2e
