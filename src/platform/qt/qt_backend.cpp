#include "platform/qt/qt_backend.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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
#include "platform/qt/grid_widget.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/print_file_box.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_kind.h"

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

// A window that comes in front keeps the windows shown from it without
// blocking it (the chart over the full results) above it: a window manager
// may raise a modal window (the full results, owned by the main window) above
// the windows it owns in turn.
void KeepDialogsAbove(const QWidget& owner) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    const QWindow* handle = owner.windowHandle();
    if (handle == nullptr) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &owner || dynamic_cast<FormView*>(w) == nullptr) continue;
        if (!w->isVisible() || w->isMinimized() || w->windowModality() != Qt::NonModal) continue;
        const QWindow* h = w->windowHandle();
        if (h != nullptr && h->transientParent() == handle) w->raise();
    }
}

// After one of its dialogs closes, the window that owns it is in front again:
// a window manager may otherwise hand the focus to another window.
struct Refront {
    QPointer<QWidget> owner;
    ~Refront() {
        if (owner && owner->isVisible()) BringToFront(*owner);
    }
};

QSize FileDialogSize(const QFileDialog& dlg) {
    QSize size = dlg.sizeHint().expandedTo(QSize(960, 540));
    if (const QScreen* screen = dlg.screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    return size;
}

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
    // Wide enough for the names, sizes, types and dates side by side.
    dlg.resize(FileDialogSize(dlg));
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

QWidget* QtBackend::Owner(const FormView& v) const {
    auto shown = [&v](QWidget* w) -> QWidget* {
        return w != nullptr && w != &v && w->isVisible() && dynamic_cast<FormView*>(w) != nullptr
                   ? w
                   : nullptr;
    };
    // The window whose command shows it (the full results for the chart, the
    // data editor for its dialogs), unless that command has since shown
    // another modal window, which then owns it.
    const RunningCommand* command = InnermostCommand();
    const std::size_t own_showing = v.Model().Modal() ? 1 : 0;
    if (command != nullptr && ui::App().ModalDepth() <= command->modal_depth + own_showing) {
        if (QWidget* w = shown(command->view)) return w;
    }
    // A modal window shown from inside another showing, such as the dialog
    // the data editor opens as it comes up, belongs to the window below it.
    const auto& modal = ui::App().ModalForms();
    const auto at = std::find(modal.begin(), modal.end(), &v.Model());
    if (at != modal.end() && at != modal.begin()) {
        if (QWidget* w = shown(ExistingViewOf(**(at - 1)))) return w;
    }
    if (QWidget* w = shown(QApplication::activeWindow())) return w;
    if (ui::App().MainForm() != nullptr) return shown(ExistingViewOf(*ui::App().MainForm()));
    return nullptr;
}

void QtBackend::Place(FormView& v) {
    const bool main = IsMainForm(v.Model());
    QWidget* owner = main ? nullptr : Owner(v);
    if (owner != nullptr) {
        // Dialogs stay above the window they were opened from, and go with it
        // when it is minimised. A window of its own shown from another (the
        // chart from the full results) is kept above it as a dialog is, until
        // that window closes.
        Qt::WindowFlags flags = v.windowFlags();
        if (v.Model().minimize_box) {
            flags = (TitleBarFlags(v.Model()) & ~Qt::WindowType_Mask) | Qt::Dialog;
            v.shown_from = owner;
        }
        owner->winId();
        SetKindInPlace(v, flags, owner->windowHandle());
    }
    // A window on the screen stays where the user has put it; one that comes
    // up is centred again on the window it comes from, wherever that is now.
    // The main window is centred on the screen once, at the start.
    if (v.isVisible() || (main && v.placed)) return;
    v.placed = true;
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect around = owner != nullptr ? owner->frameGeometry() : area;
    // The window manager's frame around the window is as wide as the owner's.
    QMargins frame;
    if (owner != nullptr) {
        const QRect inner = owner->geometry();
        const QRect outer = owner->frameGeometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    QRect r(QPoint(0, 0), v.size().grownBy(frame));
    r.moveCenter(around.center());
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width() + 1)));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height() + 1)));
    // Placed by its inside, which means the same whether or not the window
    // manager has framed the window yet.
    v.setGeometry(QRect(r.topLeft() + QPoint(frame.left(), frame.top()), v.size()));
}

void QtBackend::HandOverTransients(FormView& gone) {
    // The main window closes only as the program ends.
    if (IsMainForm(gone.Model()) || ProgramQuitting()) return;
    QWindow* from = gone.windowHandle();
    if (from == nullptr) return;
    QWindow* to = from->transientParent();
    if (to == nullptr || !to->isVisible()) {
        to = nullptr;
        if (ui::Form* m = ui::App().MainForm()) {
            if (FormView* mv = ExistingViewOf(*m); mv != nullptr && mv != &gone) {
                to = mv->windowHandle();
            }
        }
    }
    QWidget* heir = nullptr;
    bool handed_over = false;
    std::vector<QWidget*> standing;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* view = dynamic_cast<FormView*>(w);
        if (view == nullptr || view == &gone || !view->isVisible()) continue;
        if (to != nullptr && view->windowHandle() == to) heir = view;
        QWindow* handle = view->windowHandle();
        if (handle == nullptr || handle->transientParent() != from) continue;
        // A window of its own (the chart) is handed over to stand beside the
        // others, so that a click on any of them brings that one in front; it follows
        // the main window when that is minimised (FollowMainWindow).
        const bool own = view->Model().minimize_box;
        if (own) {
            // A window manager keeps a dialog above the windows of its
            // program: the chart becomes a window like the main one.
            SetKindInPlace(*view, TitleBarFlags(view->Model()), nullptr);
            standing.push_back(view);
        } else if (to != nullptr) {
            SetKindInPlace(*view, view->windowFlags(), to);
        } else {
            continue;
        }
        handed_over = true;
    }
    // The window below the one that closed has the focus, rather than a
    // window that was kept above the one that closed.
    if (handed_over && heir != nullptr) BringToFront(*heir);
    // A chart the user was just looking at stays in sight above it, until a
    // click on the main window brings that in front.
    for (QWidget* w : standing) w->raise();
}

std::vector<FormView*> QtBackend::TakeBackTransients(FormView& owner) {
    std::vector<FormView*> taken;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* view = dynamic_cast<FormView*>(w);
        if (view == nullptr || view == &owner || !view->isVisible()) continue;
        if (view->shown_from != &owner || view->windowModality() != Qt::NonModal) continue;
        owner.winId();
        // Left as a window of its own, it would stay behind the windows this
        // one holds, blocked by it; as its dialog it is above it and usable.
        if (view->isMinimized()) view->showNormal();
        SetKindInPlace(*view, (TitleBarFlags(view->Model()) & ~Qt::WindowType_Mask) | Qt::Dialog,
                       owner.windowHandle());
        taken.push_back(view);
    }
    return taken;
}

void QtBackend::ShowModalWindow(ui::Form& f) {
    FormView& v = ViewOf(f);
    v.Flush();
    if (v.isVisible()) v.hide();
    v.setWindowModality(Qt::ApplicationModal);
    Place(v);
    // A chart left open from an earlier showing of the full results comes
    // back above them, as their dialog: one before they come up, which Qt
    // then leaves usable beside them.
    const std::vector<FormView*> dialogs = TakeBackTransients(v);
    v.live = true;
    v.PrepareShowing();
    v.ApplyModelFocus();
    v.Opening();
    v.show();
    BringToFront(v);
    for (FormView* d : dialogs) {
        // Named theirs again once they are on the screen: a window manager
        // takes no window as an owner before it has it.
        SetKindInPlace(*d, d->windowFlags(), v.windowHandle());
        d->raise();
    }
}

void QtBackend::RunModal(ui::Form& f) {
    FormView& v = ViewOf(f);
    // What the activation handler changed, and where it put the focus.
    v.Flush();
    if (!v.isVisible() || v.windowModality() != Qt::ApplicationModal) {
        ShowModalWindow(f);
    } else if (f.FocusRequested()) {
        v.PrepareShowing();
        v.ApplyModelFocus();
        v.Opening();
    }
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
    // A window already on the screen only comes to the front, its focus kept.
    const bool opening = !v.isVisible();
    if (opening) v.PrepareShowing();
    if (v.windowModality() != Qt::NonModal) {
        v.hide();
        v.setWindowModality(Qt::NonModal);
    }
    Place(v);
    v.live = true;
    v.ApplyModelFocus();
    if (opening) v.Opening();
    v.show();
    BringToFront(v);
}

void QtBackend::FormClosed(ui::Form& f) {
    FormView* v = ExistingViewOf(f);
    if (v == nullptr) return;
    if (v->modal_loop != nullptr) v->modal_loop->quit();
    const bool shown_modeless = v->live && v->isVisible() && v->windowModality() == Qt::NonModal;
    v->hide();
    // A chart left open over the full results passes to the window below.
    HandOverTransients(*v);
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

bool QtBackend::QuestionBox(const std::string& text) {
    const Refront refront{DialogParent()};
    QMessageBox box(QMessageBox::Question, QStringLiteral("QEX"), BoxText(text),
                    QMessageBox::Yes | QMessageBox::No, refront.owner);
    box.setTextFormat(Qt::PlainText);
    // No is what Enter and Esc give: a question asked before something is
    // replaced is answered Yes only on purpose.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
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
    // OK on the face the dialog opened on keeps the font's own name, which the
    // face only stands in for.
    if (QFontInfo(chosen).family() == family && chosen.pointSize() == initial.pointSize() &&
        chosen.bold() == font.bold && chosen.italic() == font.italic) {
        return true;
    }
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
    // A print to a file is proposed in the current folder, as every file
    // dialog starts there (Qt would propose the home folder).
    if (Printer().outputFileName().isEmpty()) {
        if (QLineEdit* file = PrintToFileNameBox(dlg)) {
            const QString name = QFileInfo(file->text()).fileName();
            file->setText(
                QDir::current().filePath(name.isEmpty() ? QStringLiteral("print.pdf") : name));
        }
    }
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

void DrawTextPages(QPainter& painter, const QSize& page, const std::vector<std::string>& lines,
                   const std::function<void()>& new_page) {
    // Every line runs left to right, as the report's columns do. Left to Qt,
    // a line whose first letter is written right to left (a Hebrew label)
    // would be turned round whole, its label printed after the last column.
    painter.setLayoutDirection(Qt::LeftToRight);
    const QFontMetrics fm = painter.fontMetrics();
    const int line_height = std::max(1, fm.lineSpacing());
    const int page_lines = std::max(1, page.height() / line_height);
    const int columns = std::max(1, page.width() / std::max(1, fm.horizontalAdvance('M')));
    int row = 0;
    auto put = [&](const QString& text) {
        if (row == page_lines) {
            new_page();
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
    DrawTextPages(painter, QSize(printer.width(), printer.height()), lines,
                  [&printer] { printer.newPage(); });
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

void QtBackend::FollowMainWindow(FormView& main) {
    if (main.isMinimized()) {
        // The windows that stand beside the main window go down with it,
        // rather than staying alone on the screen.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* view = dynamic_cast<FormView*>(w);
            if (view == nullptr || view == &main || !view->Model().minimize_box) continue;
            if (!view->isVisible() || view->isMinimized()) continue;
            const QWindow* handle = view->windowHandle();
            if (handle != nullptr && handle->transientParent() != nullptr) continue;
            view->showMinimized();
            minimised_with_main_.emplace_back(view);
        }
        return;
    }
    // And come back with it, behind it.
    bool restored = false;
    for (const QPointer<FormView>& view : minimised_with_main_) {
        if (view && view->isVisible() && view->isMinimized()) {
            view->showNormal();
            restored = true;
        }
    }
    minimised_with_main_.clear();
    if (restored) BringToFront(main);
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowStateChange) {
        auto* view = dynamic_cast<FormView*>(watched);
        if (view != nullptr && IsMainForm(view->Model()) && !ProgramQuitting()) {
            FollowMainWindow(*view);
        }
        return false;
    }
    // A window that comes on the screen is raised once more when Qt asks for
    // its activation, which it does only once the window is mapped (the
    // full results as they open again with the chart left open).
    if (type == QEvent::Expose) {
        const auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isExposed()) return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() != window) continue;
            if (auto* view = dynamic_cast<FormView*>(w)) KeepDialogsAbove(*view);
            break;
        }
        return false;
    }
    // A window manager raises a window as it is activated and as it is
    // clicked, also when it is active already.
    if (type == QEvent::WindowActivate || type == QEvent::MouseButtonPress) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            if (auto* view = dynamic_cast<FormView*>(w->window())) KeepDialogsAbove(*view);
        }
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return false;
    if (auto* menu = qobject_cast<QMenu*>(w)) return LeaveMenu(*menu, event);
    auto* view = dynamic_cast<FormView*>(w->window());
    if (view == nullptr) return false;
    // A key travels up to the parents when the focused widget passes it on;
    // only its first stop counts.
    QWidget* target = view->focusWidget();
    if (target == nullptr) target = view;
    if (w != target) return false;
    // While the menu bar is active (Alt alone), keys choose a menu and Esc
    // leaves the bar: they are not the window's.
    if (qobject_cast<QMenuBar*>(target) != nullptr) return false;
    if (QApplication::activePopupWidget() != nullptr) return false;
    // Ctrl+Tab and Ctrl+Shift+Tab leave a grid in one step, as they leave a
    // multi-line box: Tab goes through its cells one by one.
    if (auto* ke = static_cast<QKeyEvent*>(event);
        ke->modifiers().testFlag(Qt::ControlModifier) &&
        (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)) {
        for (QWidget* p = target; p != nullptr && p != view; p = p->parentWidget()) {
            auto* grid = dynamic_cast<GridWidget*>(p);
            if (grid == nullptr) continue;
            if (type == QEvent::KeyPress) {
                grid->Leave(ke->key() == Qt::Key_Tab &&
                            !ke->modifiers().testFlag(Qt::ShiftModifier));
            }
            event->accept();
            return true;
        }
    }
    if (&view->Model() != ui::App().ActiveForm()) {
        // A window shown beside the others (the chart) has no keys of its
        // own but Esc, which closes it.
        const ui::Form& f = view->Model();
        const auto* ke = static_cast<QKeyEvent*>(event);
        if (IsMainForm(f) || !f.Shown() || f.Modal() || ke->key() != Qt::Key_Escape ||
            ke->modifiers() != Qt::NoModifier) {
            return false;
        }
    }
    return HandleKey(w, *view, event);
}

bool QtBackend::LeaveMenu(QMenu& menu, QEvent* event) {
    if (leaving_menu_ || event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    // Only a menu of a window's menu bar; Esc in a submenu goes back to the
    // menu it came from.
    auto* bar = qobject_cast<QMenuBar*>(menu.parentWidget());
    if (bar == nullptr || dynamic_cast<FormView*>(bar->window()) == nullptr) return false;
    if (!bar->actions().contains(menu.menuAction())) return false;
    // The menu closes as usual, which leaves the bar active with the menu's
    // title lit; a second Esc on the bar gives the keyboard back to the box
    // that had it, so that what is typed next lands there.
    QPointer<QMenuBar> guard(bar);
    leaving_menu_ = true;
    QApplication::sendEvent(&menu, event);
    leaving_menu_ = false;
    if (guard && guard->hasFocus()) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(guard, &esc);
    }
    return true;
}

bool QtBackend::HandleKey(QWidget* target, FormView& view, QEvent* event) {
    auto* ke = static_cast<QKeyEvent*>(event);
    const std::string key = ShortcutFromKey(ke->key(), ke->modifiers());
    if (key.empty()) return false;
    const auto* memo = qobject_cast<QPlainTextEdit*>(target);
    const bool in_memo = memo != nullptr;
    const bool editing_cell = InsideItemView(target);
    // Enter makes a new line in a memo the user can type into, and presses
    // the default button from a read-only one; a grid cell being edited keeps
    // Enter and Esc to finish or drop the edit.
    if (key == "Enter" && ((in_memo && !memo->isReadOnly()) || editing_cell)) return false;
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
    if (ui::App().PressKeyOn(view.Model(), key)) return true;
    // Alt with a letter asks for a menu or a button. Where none answers, it
    // types nothing either: a mistaken Alt+O must not put an "o" into the data.
    const bool alt =
        ke->modifiers().testFlag(Qt::AltModifier) && !ke->modifiers().testFlag(Qt::ControlModifier);
    return alt && !ke->text().isEmpty() && ke->text().front().isPrint();
}

}  // namespace qex
