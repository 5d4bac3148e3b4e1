// How the windows come up: the buttons of each title bar, the codes help
// closed by Enter, the data editor on the screen before the dialog it opens
// as it comes up, and file and print dialogs that start where the others do,
// show their columns and say what they are for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <map>
#include <string>
#include <vector>

#include "dataset/edition.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/print_file_box.h"
#include "platform/qt/qt_program.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::CloseLater;
using qt_test::Press;
using qt_test::Program;
using qt_test::Soon;

// A safety net for a test whose dialog is never closed: five seconds on, whatever modal widget is
// active is closed so its event loop returns. The timer belongs to `scope`, so it never fires once
// `scope` is destroyed at the end of the case.
void CloseDialogLater(QObject& scope) {
    QTimer::singleShot(5000, &scope, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
}

// ASSERT_NE in a void helper returns only from this helper, so a missing button fails the test
// without stopping the caller. The click itself is synchronous.
void ClickButton(ui::Form& f, const std::string& name) {
    auto* b = qobject_cast<QPushButton*>(WidgetFor(f, name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// The two title-bar buttons a window may carry; the defaulted comparison needs C++20.
struct TitleBar {
    bool minimise = false;
    bool close = false;
    bool operator==(const TitleBar&) const = default;
};

// Gives EXPECT_EQ readable text to print on a mismatch, such as "minimise close" against "close";
// minimise alone gives "minimise " with a trailing space.
std::string Describe(const TitleBar& t) {
    if (!t.minimise && !t.close) return "no buttons";
    return std::string(t.minimise ? "minimise " : "") + (t.close ? "close" : "");
}

TEST(TitleBars, EachWindowHasItsMinimiseAndCloseButtonsAndNoMaximise) {
    const TitleBar none{false, false};
    const TitleBar close{false, true};
    const TitleBar both{true, true};
    // Keyed by class name; the ASSERT below fails for any form of a program that is not listed
    // here.
    const std::map<std::string, TitleBar> expected = {
        {"TZelForm", both},      {"TEditForm", close},  {"TUserForm", none},
        {"TAboutForm", none},    {"TCodeForm", none},   {"TGenForm", none},
        {"TResultsForm", close}, {"TGradeForm", none},  {"TDiscForm", none},
        {"TSpearmanForm", none}, {"TAckForm", none},    {"TTableForm", none},
        {"TAnswerForm", none},   {"TReportForm", none}, {"TGraph", both},
        {"TSPSSform", close},
    };
    // Each edition gets its own Program, so ui::App().Forms() lists only that edition's windows.
    for (const EditionId id : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        Program program(id);
        for (ui::Form* f : ui::App().Forms()) {
            SCOPED_TRACE(EditionFor(id).version + " " + f->ClassName());
            auto it = expected.find(f->ClassName());
            ASSERT_NE(it, expected.end());
            TitleBar want = it->second;
            // The older table window can be closed by its close box.
            if (id == EditionId::QEX330 && f->ClassName() == "TTableForm") want = close;
            const Qt::WindowFlags flags = ViewOf(*f).windowFlags();
            // Read from the view's Qt window flags, so the check covers what the window system is
            // asked to draw.
            const TitleBar got{flags.testFlag(Qt::WindowMinimizeButtonHint),
                               flags.testFlag(Qt::WindowCloseButtonHint)};
            EXPECT_EQ(Describe(got), Describe(want));
            // Every window has a fixed size, so none can be maximised.
            EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
            EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
            // Only windows of their own can go behind the others.
            EXPECT_EQ(ViewOf(*f).windowType(), want.minimise ? Qt::Window : Qt::Dialog);
        }
    }
}

TEST(TitleBars, AWindowWithoutCloseBoxIgnoresTheWindowManagersClose) {
    Program program(EditionId::QEX);
    for (const char* name : {"TGradeForm", "TGenForm", "TAboutForm"}) {
        SCOPED_TRACE(name);
        ui::Form& f = program.Find(name);
        QObject scope;
        bool still_shown = false;
        // Runs inside ShowModal's loop: the view gets a plain close request, pending events are
        // handled, and visibility is recorded before the form closes itself so that ShowModal
        // returns.
        Soon(scope, [&] {
            ViewOf(f).close();  // as the window manager's close or Alt+F4
            QCoreApplication::processEvents();
            still_shown = f.Shown() && ViewOf(f).isVisible();
            f.Close();
        });
        // Closes the form if the callback above never runs.
        CloseLater(scope, f);
        f.ShowModal();
        EXPECT_TRUE(still_shown);
    }
}

TEST(CodesHelp, EnterClosesItInEveryProgram) {
    for (const EditionId id : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        // With the focus in the read-only codes list, and on the button.
        for (const char* focus : {"Memo1", "BitBtn1"}) {
            SCOPED_TRACE(EditionFor(id).version + " " + focus);
            Program program(id);
            ui::Form& help = program.Find("TCodeForm");
            help.SetFocus(*help.Find(focus));
            QObject scope;
            bool was_shown = false;
            Soon(scope, [&] {
                FormView& v = ViewOf(help);
                was_shown = v.isVisible();
                // An ASSERT here leaves only the lambda, so Return is never pressed; the window
                // then stays open until CloseLater, and the visibility check below fails.
                ASSERT_EQ(v.ControlOf(v.focusWidget()), help.Find(focus));
                Press(&v, Qt::Key_Return);
            });
            CloseLater(scope, help);
            help.ShowModal();
            EXPECT_TRUE(was_shown);
            EXPECT_FALSE(help.Shown());
            // Closed by the key, not by the test's safety net.
            EXPECT_FALSE(ViewOf(help).isVisible());
        }
    }
}

// The data editor comes up reset, and what its input mode opens stands over it.
TEST(DataEditor, ComesUpResetUnderTheDialogItsInputModeOpens) {
    struct Case {
        const char* mode;
        bool file_dialog;  // else the generator
    };
    // The first case expects a file dialog to come up over the editor; the second expects the
    // generator window.
    for (const Case c : {Case{"rdo_read_file", true}, Case{"rdo_generate", false}}) {
        SCOPED_TRACE(c.mode);
        Program program(EditionId::QEX);
        program.main.Show();
        ui::Form& editor = program.Find("TEditForm");
        ui::Form& generator = program.Find("TGenForm");
        static_cast<ui::Edit*>(editor.Find("txt_title"))->SetText("Last week's quiz");
        static_cast<ui::RadioButton*>(program.main.Find(c.mode))->SetChecked(true);
        QObject scope;
        bool editor_up = false;
        QString title_shown = "?";
        QWidget* dialog = nullptr;
        QWidget* owner = nullptr;
        // Runs while the editor's modal loop holds the dialog it opened, and records what is on
        // the screen at that moment.
        Soon(scope, [&] {
            FormView& ev = ViewOf(editor);
            editor_up = ev.isVisible();
            title_shown = static_cast<QLineEdit*>(WidgetFor(editor, "txt_title"))->text();
            dialog = QApplication::activeModalWidget();
            if (c.file_dialog) {
                if (auto* fd = qobject_cast<QFileDialog*>(dialog)) {
                    owner = fd->parentWidget();
                    fd->reject();
                }
            } else if (dialog == ExistingViewOf(generator)) {
                QWindow* handle = dialog->windowHandle();
                owner = handle != nullptr && handle->transientParent() == ev.windowHandle()
                            ? &ev
                            : nullptr;
                ClickButton(generator, "btn_cancel");
            }
            // Queued afterwards, so the editor is cancelled only after its dialog has been
            // dismissed.
            Soon(scope, [&] { ClickButton(editor, "Cancel"); });
        });
        CloseDialogLater(scope);
        CloseLater(scope, editor);
        // Blocks until the editor closes, whether by the callbacks or by one of the two safety
        // nets.
        ClickButton(program.main, "btn_gotodata");
        EXPECT_TRUE(editor_up);
        EXPECT_EQ(title_shown, QString());
        ASSERT_NE(dialog, nullptr);
        // Fails if no dialog of the expected kind was found, since owner then stays null.
        EXPECT_EQ(owner, ExistingViewOf(editor));
        EXPECT_FALSE(editor.Shown());
        program.main.Close();
    }
}

// Sample Data Set #1 analysed, its full results shown and the histogram
// opened from them; the chart window.
ui::Form& ShowHistogramOfSample1(Program& program) {
    // The main window is shown first so the menu command runs as it would on the screen.
    program.main.Show();
    program.Click(program.main, "SampleDataSet11");
    ui::Form& results = program.Find("TResultsForm");
    ui::App().Dispatch([&] { static_cast<ui::Button*>(results.Find("btn_hist"))->Click(); });
    return program.Find("TGraph");
}

TEST(FileDialogs, SayWhatTheyAreForAndShowTheirColumnsWhole) {
    Program program(EditionId::QEX);
    ui::Form& graph = ShowHistogramOfSample1(program);
    QObject scope;
    QString title;
    bool columns_whole = false;
    Soon(scope, [&] {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (fd == nullptr) return;
        title = fd->windowTitle();
        // Detail view, laid out by processing events, shows the column header whose visible
        // section widths are summed below.
        fd->setViewMode(QFileDialog::Detail);
        QCoreApplication::processEvents();
        auto* tree = fd->findChild<QTreeView*>();
        if (tree != nullptr) {
            const QHeaderView* header = tree->header();
            int columns = 0;
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i)) columns += header->sectionSize(i);
            }
            // The columns count as whole only when their combined width fits the tree's viewport.
            columns_whole = columns <= tree->viewport()->width();
        }
        fd->reject();
    });
    CloseDialogLater(scope);
    // Blocks until the save dialog is rejected, either by the callback or by CloseDialogLater.
    ActionFor(graph, "Save1")->trigger();
    EXPECT_EQ(title, "Save Graph");
    EXPECT_TRUE(columns_whole);
    graph.Close();
    program.main.Close();
}

TEST(PrintDialog, ProposesAFileInTheCurrentFolder) {
    Program program(EditionId::QEX);
    ui::Form& graph = ShowHistogramOfSample1(program);
    QObject scope;
    QString proposed;
    bool box_found = false;
    Soon(scope, [&] {
        auto* pd = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (pd == nullptr) return;
        // A null result means the dialog's file box was not found, and box_found stays false.
        if (QLineEdit* file = PrintToFileNameBox(*pd)) {
            box_found = true;
            proposed = file->text();
        }
        pd->reject();
    });
    CloseDialogLater(scope);
    ActionFor(graph, "Print1")->trigger();
    // Qt's print dialog still names its file box as the program expects.
    EXPECT_TRUE(box_found);
    // Only the folder is compared, so any file name proposed inside the current working directory
    // passes.
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QDir::current().absolutePath());
    graph.Close();
    program.main.Close();
}

}  // namespace
}  // namespace qex
