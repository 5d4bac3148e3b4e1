// The QEX program with its Qt windows, started as a person starts it, which
// quits as soon as its main window has drawn itself: the whole-process
// benchmark times it from its start to its exit (bench/process_bench.cpp).
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/qt/qt_program.h"

namespace {

// Watches every paint of the application; once a top-level window has been
// painted (its children are painted in the same pass), the program quits
// from the event loop, as closing the main window would end it.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!quitting_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                quitting_ = true;
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    return qex::RunQtProgram(argc, argv, []() -> qex::ui::Form& {
        qApp->installEventFilter(new QuitAfterFirstPaint(qApp));
        return qex::StartProgram(qex::EditionFor(qex::EditionId::QEX));
    });
}
