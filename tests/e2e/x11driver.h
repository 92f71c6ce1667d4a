// Drives the real program on an X display: starts it, finds its windows with
// xdotool, types and presses keys, reads window geometry and asks a window to
// close the way a window manager's close box does (WM_DELETE_WINDOW).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace e2e {

QString display(); // TT_E2E_DISPLAY; empty when the test run gave none

struct Xdo {
    // Runs xdotool with the arguments on the display; returns its stdout.
    static QString run(const QStringList& args, int* exitCode = nullptr);
    // Visible windows of process `pid` whose name matches the regular
    // expression, waiting up to `ms`.
    static QStringList waitForWindows(qint64 pid, const QString& nameRegex, int ms = 10000);
    static bool waitUntilGone(qint64 pid, const QString& nameRegex, int ms = 10000);
};

// Client-area size of a window (X geometry of the top-level).
std::optional<std::pair<int, int>> clientSize(const QString& windowId);
// Sends WM_DELETE_WINDOW, as a close box would.
bool requestClose(const QString& windowId);

// The program under test, started on the display with extra environment.
class Program {
public:
    explicit Program(const QStringList& extraEnv = {});
    ~Program();
    bool waitForExit(int ms = 15000);
    int exitCode() const { return m_process.exitCode(); }
    QString stderrText() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }
    QProcess& process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

} // namespace e2e
