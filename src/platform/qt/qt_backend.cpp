#include "platform/qt/qt_backend.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "platform/qt/form_view.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"

namespace qex {

namespace {

QString BoxText(const std::string& text) {
    QString t = ToQ(text);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

// Printed text lines up in the columns the reports were written for.
QFont PrintFont() {
    return ShownFont(ui::FontSpec{});
}

bool InsideItemView(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) != nullptr) return true;
    }
    return false;
}

void BringToFront(QWidget& w) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w.raise();
    w.activateWindow();
}

// After one of its dialogs closes, the window that owns it is in front again:
// a window manager may otherwise hand the focus to another window.
struct Refront {
    QPointer<QWidget> owner;
    ~Refront() {
        if (owner && owner->isVisible()) BringToFront(*owner);
    }
};

std::optional<std::string> RunFileDialog(QWidget* parent, const ui::FileDialogOptions& o,
                                         bool save) {
    const Refront refront{parent};
    QString title = ToQ(o.title);
    if (title.isEmpty()) title = save ? QStringLiteral("Save As") : QStringLiteral("Open");
    // Every file dialog starts in the current directory.
    QFileDialog dlg(parent, title, QDir::currentPath(), QtFileFilter(o.filter));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!o.default_ext.empty()) dlg.setDefaultSuffix(ToQ(o.default_ext));
    if (!o.file_name.empty()) dlg.selectFile(ToQ(o.file_name));
    // A save dialog asks before replacing a file (Qt's default); the name it
    // returns is the one the user confirmed.
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return FromQ(QDir::toNativeSeparators(files.first()));
}

}  // namespace

QtBackend::QtBackend() {
    if (QCoreApplication::instance() == nullptr) {
        throw std::logic_error("the Qt back end needs a QApplication");
    }
    QCoreApplication::instance()->installEventFilter(this);
}

QtBackend::~QtBackend() = default;

QWidget* QtBackend::DialogParent() const {
    auto shown = [](ui::Form* f) -> QWidget* {
        if (f == nullptr) return nullptr;
        FormView* v = ExistingViewOf(*f);
        return v != nullptr && v->isVisible() ? v : nullptr;
    };
    // A dialog belongs to the window whose command opens it (the chart window's
    // Save and Print, while the results or the main window wait behind it),
    // unless that command has since shown a modal window, which then owns it.
    const RunningCommand* command = InnermostCommand();
    if (command != nullptr && command->view && command->view->isVisible() &&
        ui::App().ModalDepth() <= command->modal_depth) {
        return command->view;
    }
    if (QWidget* w = shown(ui::App().ActiveForm())) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return shown(ui::App().MainForm());
}

void QtBackend::Place(FormView& v) {
    const bool main = IsMainForm(v.Model());
    if (!main) {
        // Dialogs stay above the window they were opened from.
        QWidget* owner = QApplication::activeWindow();
        if (owner == &v || dynamic_cast<FormView*>(owner) == nullptr) owner = nullptr;
        if (owner == nullptr && ui::App().MainForm() != nullptr) {
            owner = ExistingViewOf(*ui::App().MainForm());
        }
        if (owner != nullptr && owner != &v) {
            v.winId();
            owner->winId();
            if (v.windowHandle() != nullptr && owner->windowHandle() != nullptr) {
                v.windowHandle()->setTransientParent(owner->windowHandle());
            }
        }
    }
    if (v.placed) return;
    v.placed = true;
    QRect screen(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
    QRect around = screen;
    // The main window is centred on the screen, the others on the main window.
    if (!main && ui::App().MainForm() != nullptr) {
        if (FormView* mv = ExistingViewOf(*ui::App().MainForm());
            mv != nullptr && mv->isVisible()) {
            around = mv->frameGeometry();
        }
    }
    QRect r(QPoint(0, 0), v.size());
    r.moveCenter(around.center());
    r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() - r.width())));
    r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() - r.height())));
    v.move(r.topLeft());
}

void QtBackend::RunModal(ui::Form& f) {
    FormView& v = ViewOf(f);
    v.Flush();
    if (v.isVisible()) v.hide();
    v.setWindowModality(Qt::ApplicationModal);
    Place(v);
    v.live = true;
    v.ApplyModelFocus();
    v.show();
    BringToFront(v);

    QPointer<FormView> guard(&v);
    QEventLoop loop;
    QEventLoop* outer = v.modal_loop;
    v.modal_loop = &loop;
    while (!f.Closing() && !ProgramQuitting()) loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->modal_loop = outer;
        guard->hide();
    }
}

void QtBackend::ShowModeless(ui::Form& f) {
    FormView& v = ViewOf(f);
    v.Flush();
    if (v.windowModality() != Qt::NonModal) {
        v.hide();
        v.setWindowModality(Qt::NonModal);
    }
    Place(v);
    v.live = true;
    v.ApplyModelFocus();
    v.show();
    BringToFront(v);
}

void QtBackend::FormClosed(ui::Form& f) {
    FormView* v = ExistingViewOf(f);
    if (v == nullptr) return;
    if (v->modal_loop != nullptr) v->modal_loop->quit();
    const bool shown_modeless = v->live && v->isVisible() && v->windowModality() == Qt::NonModal;
    v->hide();
    // The main window ends the program when it closes, whether by its close box
    // or by a command such as File > Exit.
    if (shown_modeless && IsMainForm(f) && !ProgramQuitting()) EndProgram();
}

void QtBackend::MessageBox(const std::string& text) {
    const Refront refront{DialogParent()};
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("QEX"), BoxText(text), QMessageBox::Ok,
                    refront.owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtBackend::ErrorBox(const std::string& text) {
    const Refront refront{DialogParent()};
    QMessageBox box(QMessageBox::Critical, QStringLiteral("QEX"), BoxText(text), QMessageBox::Ok,
                    refront.owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<std::string> QtBackend::OpenDialog(const ui::FileDialogOptions& o) {
    return RunFileDialog(DialogParent(), o, false);
}

std::optional<std::string> QtBackend::SaveDialog(const ui::FileDialogOptions& o) {
    return RunFileDialog(DialogParent(), o, true);
}

bool QtBackend::FontDialog(ui::FontSpec& font) {
    // The dialog opens on the face the text is drawn in, so that OK without a
    // change keeps what the user sees.
    const QFont shown = ShownFont(font);
    const QString family = QFontInfo(shown).family();
    QFont initial(family, shown.pointSize());
    initial.setBold(font.bold);
    initial.setItalic(font.italic);
    // The dialog picks a style by its name, which differs from face to face
    // ("Book", "Regular", "Oblique"): name the face's own style of that
    // weight and slant, or the dialog falls on the first it lists.
    for (const QString& style : QFontDatabase::styles(family)) {
        // An oblique style counts as slanted too.
        const QFont face = QFontDatabase::font(family, style, initial.pointSize());
        if (face.bold() == font.bold && (face.style() != QFont::StyleNormal) == font.italic) {
            initial.setStyleName(style);
            break;
        }
    }
    bool ok = false;
    const Refront refront{DialogParent()};
    const QFont chosen = QFontDialog::getFont(&ok, initial, refront.owner, QStringLiteral("Font"));
    if (!ok) return false;
    font.name = FromQ(chosen.family());
    if (chosen.pointSize() > 0) font.size = chosen.pointSize();
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    return true;
}

QPrinter& QtBackend::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool QtBackend::PrintDialog() {
    const Refront refront{DialogParent()};
    QPrintDialog dlg(&Printer(), refront.owner);
    if (dlg.exec() == QDialog::Accepted) return true;
    EndPrintJob();
    return false;
}

QPrinter& QtBackend::JobPrinter() {
    QPrinter& printer = Printer();
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
        EndPrintJob();
        throw std::runtime_error("No printer is installed.");
    }
    return printer;
}

void QtBackend::EndPrintJob() {
    // What a print dialog chose (a printer, a file) serves the one print it was
    // shown for: a later print without a dialog must not write over that file.
    printer_.reset();
}

void QtBackend::Print(const std::string& title, const std::vector<std::string>& lines) {
    QPrinter& printer = JobPrinter();
    struct End {
        QtBackend* b;
        ~End() { b->EndPrintJob(); }
    } end{this};
    printer.setDocName(ToQ(title));
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("The printer could not be started.");
    painter.setFont(PrintFont());
    const QFontMetrics fm = painter.fontMetrics();
    const int line_height = std::max(1, fm.lineSpacing());
    const int page_lines = std::max(1, printer.height() / line_height);
    const int columns = std::max(1, printer.width() / std::max(1, fm.horizontalAdvance('M')));
    int row = 0;
    auto put = [&](const QString& text) {
        if (row == page_lines) {
            printer.newPage();
            row = 0;
        }
        painter.drawText(0, row * line_height + fm.ascent(), text);
        ++row;
    };
    for (const std::string& line : lines) {
        const QString text = ToQ(line);
        if (text.isEmpty()) {
            put(text);
            continue;
        }
        // Long lines go on over the next lines, as a text pane prints them.
        for (qsizetype at = 0; at < text.size(); at += columns) put(text.mid(at, columns));
    }
    painter.end();
}

void QtBackend::PrintImage(const std::string& title, const ui::Image& image) {
    QPrinter& printer = JobPrinter();
    struct End {
        QtBackend* b;
        ~End() { b->EndPrintJob(); }
    } end{this};
    printer.setDocName(ToQ(title));
    const QImage picture = ToQImage(image);
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("The printer could not be started.");
    if (!picture.isNull()) {
        // As large as the page allows, in its own proportions, at the top left.
        const QSize size =
            picture.size().scaled(printer.width(), printer.height(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), picture);
    }
    painter.end();
}

void QtBackend::SetClipboard(const std::string& text) {
    QString t = ToQ(text);
    t.replace("\r\n", "\n");
    QGuiApplication::clipboard()->setText(t);
}

std::string QtBackend::Clipboard() {
    return FromQ(QGuiApplication::clipboard()->text());
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return false;
    auto* view = dynamic_cast<FormView*>(w->window());
    if (view == nullptr) return false;
    // A key travels up to the parents when the focused widget passes it on;
    // only its first stop counts.
    QWidget* target = view->focusWidget();
    if (target == nullptr) target = view;
    if (w != target) return false;
    if (&view->Model() != ui::App().ActiveForm()) return false;
    return HandleKey(w, *view, event);
}

bool QtBackend::HandleKey(QWidget* target, FormView& /*view*/, QEvent* event) {
    auto* ke = static_cast<QKeyEvent*>(event);
    const std::string key = ShortcutFromKey(ke->key(), ke->modifiers());
    if (key.empty()) return false;
    const bool in_memo = qobject_cast<QPlainTextEdit*>(target) != nullptr;
    const bool editing_cell = InsideItemView(target);
    // Enter makes a new line in a memo; a grid cell being edited keeps Enter
    // and Esc to finish or drop the edit.
    if (key == "Enter" && (in_memo || editing_cell)) return false;
    if (key == "Esc" && editing_cell) return false;

    if (event->type() == QEvent::ShortcutOverride) {
        // Alt and a letter alone stays a mnemonic of the menu bar or a button.
        const bool mnemonic = ke->modifiers().testFlag(Qt::AltModifier) &&
                              !ke->modifiers().testFlag(Qt::ControlModifier) &&
                              !(ke->key() >= Qt::Key_F1 && ke->key() <= Qt::Key_F35);
        if (mnemonic) return false;
        // Let the key come as a key press, where the layer sees it first.
        event->accept();
        return true;
    }
    if (key == "Enter") {
        // Enter on a focused button presses that button, as on any dialog.
        if (auto* b = qobject_cast<QPushButton*>(target); b != nullptr && b->isEnabled()) {
            b->click();
            return true;
        }
    }
    return ui::App().PressKey(key);
}

}  // namespace qex
