#pragma once

// What the Qt tests share: the program's windows for one test, where their
// pictures go, and whether a font lines up in columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <functional>
#include <string>

#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_text.h"

// Qt's own step before a key press (exported by QtGui, used by its test tools):
// the focused widget may claim the key, else Qt's shortcuts may take it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace qex::qt_test {

// Runs `step` once the next (nested) loop is running; a step left over when
// `scope` goes never runs.
inline void Soon(QObject& scope, std::function<void()> step) {
    QTimer::singleShot(0, &scope, std::move(step));
}

// A modal showing that a failing step left open ends after a while.
inline void CloseLater(QObject& scope, ui::Form& f) {
    QTimer::singleShot(5000, &scope, [&f] { f.Close(); });
}

// A key as the window system delivers it to `target`: after Qt's shortcut step.
inline void KeyTo(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                  const QString& text = {}) {
    if (qt_sendShortcutOverrideEvent(target, 0, key, mods, text, false, 1)) return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

// A key as the window system delivers it: to the focused widget of the window,
// after Qt's shortcut step.
inline void Press(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                  const QString& text = {}) {
    KeyTo(window->focusWidget() != nullptr ? window->focusWidget() : window, key, mods, text);
}

// Keys go to the window a person works in: wait until it is the active one.
inline void Activate(QWidget& w) {
    // The offscreen platform keeps a hidden window as its active one, and so
    // does not activate it again when it is shown again: another window in
    // between, as a window manager would have, puts that right.
    if (QApplication::activeWindow() != &w) {
        QWidget other;
        other.show();
        other.windowHandle()->requestActivate();
        QApplication::processEvents();
        other.hide();
        w.activateWindow();
    }
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != &w && waited.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    EXPECT_EQ(QApplication::activeWindow(), &w);
}

// The program's windows for one test; gone again at its end.
struct Program {
    explicit Program(EditionId id) : main(StartProgram(EditionFor(id))) { SetMainForm(&main); }
    ~Program() {
        DiscardAllViews();
        SetMainForm(nullptr);
        ShutDownProgram();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ui::Form& Find(const std::string& name) {
        ui::Form* f = ui::App().FindForm(name);
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }
    // Chooses a menu item as the user does: an exception goes to the error box.
    void Click(ui::Form& f, const std::string& name) {
        ui::Control* c = f.Find(name);
        ASSERT_NE(c, nullptr) << name;
        ui::App().Dispatch([c] { static_cast<ui::MenuItem*>(c)->Click(); });
    }
    ui::Form& main;
};

// A file in the folder of the pictures the tests draw, made when first asked.
inline std::string OutFile(const std::string& name) {
    const QString dir = QCoreApplication::applicationDirPath() + "/qt_windows";
    QDir().mkpath(dir);
    return FromQ(dir + "/" + ToQ(name));
}

// Text in `f` lines up in columns, measured on its own terms: runs of narrow,
// wide, blank and stroke characters are as long as a run of digits.
inline bool LinesUpInColumns(const QFont& f) {
    const QFontMetricsF fm(f);
    const double digits = fm.horizontalAdvance(QString(10, '0'));
    if (digits <= 0) return false;
    for (const char c : {'i', 'W', ' ', '.', '|'}) {
        if (std::abs(fm.horizontalAdvance(QString(10, QLatin1Char(c))) - digits) > 0.05) {
            return false;
        }
    }
    return true;
}

}  // namespace qex::qt_test
