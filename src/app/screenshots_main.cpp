// Draws the windows a newcomer sees first into PNG files, without a screen:
// the main window after Sample Data Set #1, the full results window and the
// histogram of the scores. Usage: qex-screenshots [FOLDER] (default: .)

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <string>

#include "base/file_writer.h"
#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_program.h"

namespace {

bool Draw(qex::ui::Form& f, const QString& folder, const char* name) {
    const std::string path = QDir(folder).filePath(name).toStdString();
    try {
        if (!qex::RenderFormToPng(f, path)) {
            std::fprintf(stderr, "could not write %s: the picture could not be made\n",
                         path.c_str());
            return false;
        }
    } catch (const qex::fileio::FileWriteError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

// Runs the menu item or button `name` of `f` as a click of the user.
void Click(qex::ui::Form& f, const char* name) {
    qex::ui::Control* c = f.Find(name);
    if (c == nullptr) return;
    qex::ui::App().Dispatch([c] {
        if (c->GetKind() == qex::ui::Kind::MenuItem) {
            static_cast<qex::ui::MenuItem*>(c)->Click();
        } else if (c->GetKind() == qex::ui::Kind::Button) {
            static_cast<qex::ui::Button*>(c)->Click();
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    bool ok = true;
    {
        qex::QtBackend backend;
        qex::ui::App().SetBackend(&backend);
        qex::ui::Form& main = qex::StartProgram(qex::EditionFor(qex::EditionId::QEX));
        qex::SetMainForm(&main);
        qex::ui::App().ShowModeless(main);
        Click(main, "SampleDataSet11");
        QCoreApplication::processEvents();
        ok = Draw(main, folder, "main_window.png") && ok;
        qex::ui::Form* results = qex::ui::App().FindForm("TResultsForm");
        qex::ui::Form* graph = qex::ui::App().FindForm("TGraph");
        if (results != nullptr && graph != nullptr) {
            // Inside the full results window, shown as the user opens it.
            QTimer::singleShot(0, [&] {
                ok = Draw(*results, folder, "full_results.png") && ok;
                Click(*results, "btn_hist");
                QCoreApplication::processEvents();
                ok = Draw(*graph, folder, "histogram.png") && ok;
                results->Close();
            });
            Click(main, "btn_view_examinee");
        } else {
            ok = false;
        }
        qex::DiscardAllViews();
        qex::SetMainForm(nullptr);
        qex::ShutDownProgram();
        qex::ui::App().SetBackend(nullptr);
    }
    return ok ? 0 : 1;
}
