#include "platform/qt/qt_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <exception>
#include <memory>
#include <string_view>

#include "base/file_writer.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"

namespace qex {

int RunQtProgram(int argc, char** argv, const std::function<ui::Form&()>& start) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QEX"));
    // The program ends when its main window is closed, not when the last
    // window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    return RunQtWindows(start);
}

int RunQtWindows(const std::function<ui::Form&()>& start) {
    BeginProgramRun();
    std::unique_ptr<QtBackend> own_backend;
    if (ui::App().CurrentBackend() == nullptr) {
        own_backend = std::make_unique<QtBackend>();
        ui::App().SetBackend(own_backend.get());
    }
    int status = 0;
    try {
        ui::Form& main = start();
        SetMainForm(&main);
        if (!ProgramQuitting()) {
            if (!main.Shown()) {
                ui::App().ShowModeless(main);
            } else {
                ui::App().GetBackend().ShowModeless(main);
            }
            if (!ProgramQuitting()) status = QApplication::exec();
        }
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("QEX"), ToQ(e.what()));
        status = 1;
    }
    DiscardAllViews();
    SetMainForm(nullptr);
    if (own_backend) ui::App().SetBackend(nullptr);
    return status;
}

bool RenderFormToPng(ui::Form& f, const std::string& path) {
    FormView& v = ViewOf(f);
    v.Flush();
    const bool shown = v.isVisible();
    if (!shown) {
        // Laid out and polished as on screen, but never put on a screen.
        v.setAttribute(Qt::WA_DontShowOnScreen, true);
        v.show();
    }
    // Finish what showing started inside the window (layouts, the scroll bars of
    // text panes), without running anything else that waits in the queue.
    QCoreApplication::sendPostedEvents(&v, 0);
    for (QObject* o : v.findChildren<QObject*>()) QCoreApplication::sendPostedEvents(o, 0);
    const QPixmap image = v.grab();
    if (!shown) {
        v.hide();
        v.setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    // Encoded in memory and written as every file of the program is, so a
    // failed write leaves an earlier picture of that name whole.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
    fileio::WriteFile(path,
                      std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    return true;
}

QWidget* WidgetFor(ui::Form& f, const std::string& name) {
    ui::Control* c = f.Find(name);
    if (c == nullptr) return nullptr;
    FormView& v = ViewOf(f);
    v.Flush();
    return v.WidgetOf(*c);
}

QAction* ActionFor(ui::Form& f, const std::string& name) {
    ui::Control* c = f.Find(name);
    if (c == nullptr) return nullptr;
    return ViewOf(f).ActionOf(*c);
}

std::optional<std::string> DisplayedCaption(ui::Form& f, const std::string& name) {
    if (QAction* a = ActionFor(f, name)) {
        QString text = a->text();
        const qsizetype tab = text.indexOf('\t');
        if (tab >= 0) text = text.left(tab);
        return StripMnemonics(FromQ(text));
    }
    QWidget* w = WidgetFor(f, name);
    if (w == nullptr) return std::nullopt;
    if (auto* l = qobject_cast<QLabel*>(w)) return FromQ(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return StripMnemonics(FromQ(b->text()));
    if (auto* g = qobject_cast<QGroupBox*>(w)) return StripMnemonics(FromQ(g->title()));
    if (auto* e = qobject_cast<QLineEdit*>(w)) return FromQ(e->text());
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return FromQ(m->toPlainText());
    if (qobject_cast<QFrame*>(w) != nullptr) {
        if (auto* caption = w->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            return FromQ(caption->text());
        }
    }
    return std::string();
}

}  // namespace qex
