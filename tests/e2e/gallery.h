// The date edit gallery as the end-to-end tests drive it: started with
// --only LABEL on the test display in ro_RO, its event lines read as they
// come; and the count of the process's visible windows, which tells when a
// drop-down opened or closed.
// Used by tests/e2e/dateedit_e2e_test.cpp and datetime_e2e_test.cpp.
#pragma once

#include "x11driver.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace e2e {

// Visible windows of the process, named or not.
inline int visibleWindows(qint64 pid) {
    const QString out = Xdo::run(
        {"search", "--all", "--pid", QString::number(pid), "--onlyvisible", "--class", "."});
    return int(out.split('\n', Qt::SkipEmptyParts).size());
}

// Polls the display until the process shows `n` windows (or 10 s pass).
inline bool waitForWindowCount(qint64 pid, int n) {
    for (int i = 0; i < 200; ++i) {
        if (visibleWindows(pid) == n)
            return true;
        QThread::msleep(50);
    }
    return false;
}

// The gallery, started with --only LABEL; its stdout lines are read as they
// come. The locale is ro_RO through LANG, or the one given through LC_ALL.
class Gallery {
public:
    // extraEnv: NAME=VALUE entries put into its environment as well.
    explicit Gallery(const QString& label, const QString& lcAll = {},
                     const QStringList& extraEnv = {}) {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LANG", "ro_RO.UTF-8");
        if (lcAll.isEmpty())
            env.remove("LC_ALL");
        else
            env.insert("LC_ALL", lcAll);
        env.remove("LC_TIME");
        for (const QString& entry : extraEnv)
            env.insert(entry.section('=', 0, 0), entry.section('=', 1));
        m_process.setProcessEnvironment(env);
        const QString binary = QFileInfo(QStringLiteral(TT_BINARY))
                                   .dir()
                                   .filePath("../examples/gallery/transtalvon-gallery");
        m_process.start(binary, {"--only", label});
        m_process.waitForStarted(10000);
    }
    ~Gallery() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    qint64 pid() const { return m_process.processId(); }
    // Waits until a line equal to `line` was printed (or 10 s pass).
    bool waitForLine(const QString& line) {
        for (int i = 0; i < 100; ++i) {
            if (lines().contains(line))
                return true;
            m_process.waitForReadyRead(100);
        }
        return false;
    }
    QStringList lines() {
        m_out += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_out).split('\n', Qt::SkipEmptyParts);
    }

private:
    QProcess m_process;
    QByteArray m_out;
};

} // namespace e2e
