#pragma once

// What the tests that run on a real X server under a window manager share
// (tests/qt/under_window_manager.sh starts Xvfb and openbox for them): the X
// tools they ask and drive, whether such a server is there, and a wait for the
// server, the window manager and Qt to answer.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <initializer_list>

namespace qex::qt_test {

// The output of an X tool, or empty when it failed.
inline QString ToolOutput(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(15000) || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// True on an X server whose window manager is running, with every one of
// `tools` installed beside xprop.
inline bool WindowManagerRunning(std::initializer_list<const char*> tools) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) return false;
    for (const char* tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
    }
    return ToolOutput("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}

// Lets the server, the window manager and Qt answer until `done` holds, for
// up to 15 s: a machine busy with other tests can be slow to map and restack
// windows.
inline bool Until(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 15000) return false;
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

}  // namespace qex::qt_test
