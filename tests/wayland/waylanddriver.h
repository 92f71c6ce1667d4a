// Drives programs on the headless sway that scripts/test starts: its socket
// (TT_WAYLAND_DISPLAY, a full path, so a client of another user reaches it)
// and its IPC socket (TT_SWAYSOCK). Keys go through wtype, the pointer
// through tt-wayland-pointer, focus and workspaces through swaymsg, and the
// screen is read with grim.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace wl {

// Empty when the test run started no compositor.
QString socket();
// The environment of a client of the compositor: Qt on its native wayland
// platform, no X display to fall back to, the Romanian locale.
QProcessEnvironment clientEnvironment();

// swaymsg with the arguments; true when the command succeeded.
bool sway(const QStringList& args);
// Where the compositor shows the top-level window of process `pid`, waiting
// up to 10 s for it to be mapped and focused.
std::optional<QRect> waitForFocusedWindow(qint64 pid);
// wtype with the arguments (text, or -M/-k/-m key options).
bool keys(const QStringList& args);
// The whole output as the compositor shows it.
QImage screenshot();

// A keyboard and a pointer on the seat for as long as the object lives, as a
// desktop has (the headless compositor has none of its own).
class Devices {
public:
    Devices();
    ~Devices();
    bool ready() const { return m_ready; }
    bool move(int x, int y);
    bool press();
    bool release();
    bool click(int x, int y) { return move(x, y) && press() && release(); }

private:
    bool pointer(const QByteArray& command);
    QProcess m_keyboard;
    QProcess m_pointer;
    bool m_ready = false;
};

// The date edit gallery on the compositor, started with --only LABEL; its
// event lines are read as they come.
class Gallery {
public:
    explicit Gallery(const QString& label);
    ~Gallery();
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    // Whether the program ends within `ms`.
    bool endsWithin(int ms) { return m_process.waitForFinished(ms); }
    // Waits up to 10 s until `line` was printed `count` times.
    bool waitForLine(const QString& line, int count = 1);
    QStringList lines();
    QString stderrText() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }
    // For a failure message: the lines so far, whether the program still
    // runs (or how it ended) and what it wrote on stderr.
    std::string report();

private:
    QProcess m_process;
    QByteArray m_out;
};

} // namespace wl
