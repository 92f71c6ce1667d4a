// The Wayland driver: swaymsg, wtype, grim and tt-wayland-pointer as child
// processes, the compositor's window tree read from swaymsg's JSON.
#include "waylanddriver.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <cstdio>

namespace wl {

namespace {
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess p;
    auto env = clientEnvironment();
    env.insert("SWAYSOCK", qEnvironmentVariable("TT_SWAYSOCK"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The node of the tree whose process is `pid` (a top-level window), if any.
std::optional<QJsonObject> findWindow(const QJsonObject& node, qint64 pid) {
    if (node.value("pid").toInteger() == pid && node.value("visible").toBool())
        return node;
    for (const char* key : {"nodes", "floating_nodes"}) {
        const QJsonArray children = node.value(key).toArray();
        for (const auto& child : children)
            if (auto found = findWindow(child.toObject(), pid))
                return found;
    }
    return std::nullopt;
}
} // namespace

QString socket() {
    return qEnvironmentVariable("TT_WAYLAND_DISPLAY");
}

QProcessEnvironment clientEnvironment() {
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("WAYLAND_DISPLAY", socket());
    env.insert("XDG_RUNTIME_DIR", qEnvironmentVariable("TT_WAYLAND_RUNTIME_DIR"));
    env.insert("QT_QPA_PLATFORM", "wayland");
    env.remove("DISPLAY");
    env.insert("LANG", "ro_RO.UTF-8");
    env.remove("LC_ALL");
    env.remove("LC_TIME");
    return env;
}

bool sway(const QStringList& args) {
    int code = 0;
    const QString out = run("swaymsg", args, &code);
    if (code != 0)
        std::fprintf(stderr, "swaymsg %s: %s\n", qPrintable(args.join(' ')), qPrintable(out));
    return code == 0;
}

std::optional<QRect> waitForFocusedWindow(qint64 pid) {
    const QDeadlineTimer deadline(10000);
    do {
        const QJsonObject tree =
            QJsonDocument::fromJson(run("swaymsg", {"-r", "-t", "get_tree"}).toUtf8()).object();
        if (auto w = findWindow(tree, pid); w && w->value("focused").toBool()) {
            const QJsonObject r = w->value("rect").toObject();
            return QRect(r.value("x").toInt(), r.value("y").toInt(), r.value("width").toInt(),
                         r.value("height").toInt());
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

bool keys(const QStringList& args) {
    // wtype brings a keyboard of its own and takes it away when it ends. sway
    // 1.7 re-focuses when a keyboard goes, and a popup the keys open in that
    // moment can be taken back before its first frame (the client then
    // commits to a surface without a role and is disconnected): the keyboard
    // stays a moment after the keys, as a hand on a real one would.
    int code = 0;
    run("wtype", args + QStringList{"-s", "300"}, &code);
    return code == 0;
}

QImage screenshot() {
    QProcess p;
    p.setProcessEnvironment(clientEnvironment());
    p.start("grim", {"-t", "png", "-"});
    p.waitForFinished(30000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

Devices::Devices() {
    const auto env = clientEnvironment();
    // wtype holds its virtual keyboard while it sleeps.
    m_keyboard.setProcessEnvironment(env);
    m_keyboard.start("wtype", {"-s", "3600000"});
    m_pointer.setProcessEnvironment(env);
    m_pointer.start(TT_POINTER, {"1280", "1024"});
    if (!m_keyboard.waitForStarted(10000) || !m_pointer.waitForStarted(10000))
        return;
    m_pointer.waitForReadyRead(10000);
    m_ready = m_pointer.readLine().trimmed() == "ready";
    // The keyboard joins the seat once wtype has connected: wait until the
    // compositor lists it.
    const QDeadlineTimer deadline(10000);
    while (m_ready && !run("swaymsg", {"-t", "get_seats"}).contains("virtual_keyboard")) {
        if (deadline.hasExpired())
            m_ready = false;
        QThread::msleep(50);
    }
}

Devices::~Devices() {
    m_pointer.closeWriteChannel();
    m_pointer.waitForFinished(5000);
    m_keyboard.kill();
    m_keyboard.waitForFinished(5000);
}

bool Devices::pointer(const QByteArray& command) {
    m_pointer.write(command + '\n');
    m_pointer.waitForBytesWritten(5000);
    const QDeadlineTimer deadline(10000);
    while (!m_pointer.canReadLine()) {
        if (deadline.hasExpired() || m_pointer.state() != QProcess::Running)
            return false;
        m_pointer.waitForReadyRead(1000);
    }
    return m_pointer.readLine().trimmed() == "ok";
}

bool Devices::move(int x, int y) {
    return pointer("move " + QByteArray::number(x) + ' ' + QByteArray::number(y));
}

bool Devices::press() {
    return pointer("press");
}

bool Devices::release() {
    return pointer("release");
}

Gallery::Gallery(const QString& label) {
    m_process.setProcessEnvironment(clientEnvironment());
    m_process.start(TT_GALLERY, {"--only", label});
    m_process.waitForStarted(10000);
}

Gallery::~Gallery() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QStringList Gallery::lines() {
    m_out += m_process.readAllStandardOutput();
    return QString::fromUtf8(m_out).split('\n', Qt::SkipEmptyParts);
}

std::string Gallery::report() {
    QString state = QStringLiteral("running");
    if (m_process.state() == QProcess::NotRunning)
        state = m_process.exitStatus() == QProcess::CrashExit
                    ? QStringLiteral("crashed")
                    : QStringLiteral("ended with code %1").arg(m_process.exitCode());
    return (lines().join('\n') + "\n[" + state + "]\n" + stderrText()).toStdString();
}

bool Gallery::waitForLine(const QString& line, int count) {
    const QDeadlineTimer deadline(10000);
    while (lines().count(line) < count) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return lines().count(line) >= count;
        m_process.waitForReadyRead(100);
    }
    return true;
}

} // namespace wl
