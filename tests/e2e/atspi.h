// The accessibility bus from the test's side: runs atspi_driver.py against a
// program started with kAccessibilityOn, on the session bus that scripts/test
// started (DBUS_SESSION_BUS_ADDRESS).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace e2e {

// Put into a Program's environment: Qt then serves the accessibility bus
// without waiting for a screen reader to ask for it.
inline const QString kAccessibilityOn = QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");

struct AtspiResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// atspi_driver.py COMMAND PID ARGS...; see that script for the commands.
inline AtspiResult atspi(const QString& command, qint64 pid, const QStringList& args = {}) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(TT_SOURCE_DIR "/tests/e2e/atspi_driver.py"), command,
                        QString::number(pid)} +
                args);
    AtspiResult r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("atspi_driver.py did not finish");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace e2e
