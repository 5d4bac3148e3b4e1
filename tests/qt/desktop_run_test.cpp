// The programs as a desktop user runs them: leaving the program ends it, text
// lines up in whatever fixed-pitch face the desktop has, the font dialog starts
// from what is drawn, and the chart window's dialogs leave it in front.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::LinesUpInColumns;
using qt_test::Program;
using qt_test::Soon;

// The three editions that each whole-program test below runs, each paired with the name its
// failure traces show.
const std::vector<std::pair<EditionId, const char*>> kEditions = {
    {EditionId::QEX, "QEX"}, {EditionId::QEX425, "QEX425"}, {EditionId::QEX330, "QEX330"}};

// For every edition and each way out, the program is started inside RunQtWindows and left from a
// queued step. The loop must return 0 with the main form no longer shown. A 5-second timer exits
// with 2 instead, so it sets timed_out rather than letting a stuck loop hang the run.
TEST(ProgramRun, FileExitAndTheCloseBoxLeaveTheEventLoopInEveryProgram) {
    struct Way {
        const char* name;
        std::function<void(ui::Form&)> leave;
    };
    // Two ways out: the Exit1 menu action, and closing the main form's view as the close box
    // would.
    const std::vector<Way> ways = {
        {"File > Exit", [](ui::Form& main) { ActionFor(main, "Exit1")->trigger(); }},
        {"close box", [](ui::Form& main) { ViewOf(main).close(); }},
    };
    for (const auto& [id, edition] : kEditions) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(edition) + ", " + way.name);
            // scope is the context of this pass's timers. Destroying it at the end of the
            // iteration cancels the 5-second timer, so it cannot fire into a later pass.
            QObject scope;
            bool shown = false;
            bool timed_out = false;
            ui::Form* main = nullptr;
            const int status = RunQtWindows([&]() -> ui::Form& {
                main = &StartProgram(EditionFor(id));
                Soon(scope, [&] {
                    // shown records whether the main view was visible at the moment the leave step
                    // ran, before that step ends the loop.
                    shown = ViewOf(*main).isVisible();
                    way.leave(*main);
                });
                // A program that stays in its loop fails here instead of hanging.
                QTimer::singleShot(5000, &scope, [&] {
                    timed_out = true;
                    QCoreApplication::exit(2);
                });
                return *main;
            });
            EXPECT_TRUE(shown);
            EXPECT_FALSE(timed_out);
            EXPECT_EQ(status, 0);
            ASSERT_NE(main, nullptr);
            EXPECT_FALSE(main->Shown());
            // Each pass starts its own program with StartProgram, so each one is shut down before
            // the next pass begins.
            ShutDownProgram();
        }
    }
}

// An installed family that lines up in columns, asked for by its own name.
std::string SomeInstalledFixedPitchFamily() {
    // The first family that resolves to its own name and passes LinesUpInColumns is returned. An
    // empty string means none is installed, and the caller then adds no kept case.
    for (const QString& family : QFontDatabase::families()) {
        const QFont f(family, 10);
        if (QFontInfo(f).family() == family && LinesUpInColumns(f)) return FromQ(family);
    }
    return {};
}

// Each asked name must yield an installed face that lines up at 10 points, also with the two extra
// flags. Only the found fixed-pitch family must be kept as asked. Every other name except Courier
// New must fall back to one shared face.
TEST(Fonts, TextMeantToLineUpIsDrawnInAnInstalledFaceThatDoes) {
    struct Case {
        std::string asked;
        bool kept;  // the face asked for is the one drawn
    };
    std::vector<Case> cases = {
        {"Courier New", false},       // the windows' own face, rarely on a Linux desktop
        {"DejaVu Sans", false},       // installed by the setup script, but proportional
        {"No Such Face QEX", false},  // not installed at all
    };
    if (const std::string fixed = SomeInstalledFixedPitchFamily(); !fixed.empty()) {
        cases.push_back({fixed, true});
    }
    const QStringList installed = QFontDatabase::families();
    std::string stand_in;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const QFont f = FixedPitchFont(c.asked, 10);
        const std::string drawn = FromQ(QFontInfo(f).family());
        EXPECT_TRUE(LinesUpInColumns(f)) << drawn;
        EXPECT_TRUE(LinesUpInColumns(FixedPitchFont(c.asked, 10, true, false))) << drawn;
        EXPECT_TRUE(installed.contains(ToQ(drawn))) << drawn;
        EXPECT_EQ(QFontInfo(f).pointSize(), 10);
        if (c.kept) {
            EXPECT_EQ(drawn, c.asked);
        } else if (c.asked != "Courier New") {
            // Every stand-in is the same face.
            if (stand_in.empty()) stand_in = drawn;
            EXPECT_EQ(drawn, stand_in);
        }
    }
    // The windows' face name is drawn as the memos draw it, in runs too.
    EXPECT_EQ(QFontInfo(ShownFont(ui::FontSpec{})).family(),
              QFontInfo(FixedPitchFont("Courier New", 10)).family());
}

// What the text of `pe` around widget position `at` is drawn in.
QFontInfo DrawnAt(QPlainTextEdit& pe, int at) {
    // resolve fills whatever the character format leaves unset from the box's own font. The result
    // is therefore the face actually drawn there: Bold 12 where the run set it, the plain font
    // elsewhere.
    QTextCursor cur(pe.document());
    cur.setPosition(at);
    return QFontInfo(cur.charFormat().font().resolve(pe.font()));
}

// Both result boxes are tried, with and without a Bold 12 selection, answering OK and Cancel: 8
// cases. Font1 must open on the face drawn at position 1, and neither answer may change the font
// runs or the drawn text.
TEST(FontDialog, OpensOnTheFaceTheTextIsDrawnInAndChangesNothingWithoutAChoice) {
    Program program(EditionId::QEX);
    program.Click(program.main, "SampleDataSet11");
    struct Case {
        const char* form;
        const char* box;
        bool accept;
        // The selection holds Bold 12 when the dialog opens, not the box's own font.
        bool bold12;
    };
    std::vector<Case> cases;
    for (const char* form : {"TResultsForm", "TReportForm"}) {
        const char* box = std::string(form) == "TResultsForm" ? "results_box" : "report_box";
        for (const bool bold12 : {false, true}) {
            for (const bool accept : {true, false}) cases.push_back({form, box, accept, bold12});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + (c.accept ? " OK" : " Cancel") +
                     (c.bold12 ? " Bold 12" : ""));
        QObject scope;
        ui::Form& form = program.Find(c.form);
        auto* memo = static_cast<ui::Memo*>(form.Find(c.box));
        ASSERT_NE(memo, nullptr);
        // The lines are 22, 18 and 18 characters long, so with one separator each the second line
        // spans positions 23 to 40. A selection from 0 to 40 stops just before its B. Positions 1,
        // 20 and 39 fall inside the selection; position 45, in the third line, falls outside it.
        memo->SetLines({"Name      Score  Grade", "ann          12  B", "bob           9  C"});
        auto* pe = qobject_cast<QPlainTextEdit*>(WidgetFor(form, c.box));
        ASSERT_NE(pe, nullptr);
        memo->SetSelection(0, 40);
        if (c.bold12) memo->SetSelectionFont({"Courier New", 12, true, false});
        ViewOf(form).Flush();
        const QFontInfo plain(pe->font());
        const QFontInfo before = DrawnAt(*pe, 1);
        // A cursor's format at position 1 is that of character 0, inside the selection. So it
        // reads 12 and bold only when the Bold 12 run was applied.
        ASSERT_EQ(before.pointSize(), c.bold12 ? 12 : 10);
        ASSERT_EQ(before.bold(), c.bold12);
        const auto runs = memo->FontRuns();

        QFont offered;
        bool dialog_seen = false;
        // The dialog is answered from a queued step because trigger returns only after the modal
        // dialog closes. The font it offers is recorded before it is accepted or rejected.
        Soon(scope, [&] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            dialog_seen = true;
            offered = dialog->currentFont();
            if (c.accept) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        // Whatever modal widget is still up after 5 seconds is closed, so a dialog that is never
        // answered ends the case instead of hanging it.
        QTimer::singleShot(5000, &scope, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        ActionFor(form, "Font1")->trigger();
        ViewOf(form).Flush();
        ASSERT_TRUE(dialog_seen);
        EXPECT_EQ(QFontInfo(offered).family(), before.family());
        EXPECT_EQ(QFontInfo(offered).pointSize(), before.pointSize());
        EXPECT_FALSE(QFontInfo(offered).italic());
        EXPECT_EQ(QFontInfo(offered).bold(), before.bold());
        // The selection looks as before, and so does the text after it.
        EXPECT_TRUE(std::equal(runs.begin(), runs.end(), memo->FontRuns().begin(),
                               memo->FontRuns().end(), [](const auto& a, const auto& b) {
                                   return a.start == b.start && a.length == b.length &&
                                          a.font == b.font;
                               }));
        for (int at : {1, 20, 39}) {
            const QFontInfo drawn = DrawnAt(*pe, at);
            EXPECT_EQ(drawn.family(), before.family()) << "at " << at;
            EXPECT_EQ(drawn.pointSize(), before.pointSize()) << "at " << at;
            EXPECT_EQ(drawn.bold(), before.bold());
            EXPECT_FALSE(drawn.italic());
        }
        // Position 45 lies past the selection and must keep the box's plain font at 10 points,
        // whichever answer was given.
        EXPECT_EQ(DrawnAt(*pe, 45).family(), plain.family());
        EXPECT_EQ(DrawnAt(*pe, 45).pointSize(), 10);
    }
}

// Save1 and Print1 are each tried while the results form is open and again after it was closed.
// Each must open a dialog of the named class, parented to the chart's view. The chart view must
// then be the active window and still shown.
TEST(ChartWindow, ItsDialogsBelongToItAndLeaveItInFront) {
    Program program(EditionId::QEX);
    program.main.Show();
    program.Click(program.main, "SampleDataSet11");
    ui::Form& results = program.Find("TResultsForm");
    ui::Form& graph = program.Find("TGraph");
    struct Case {
        const char* item;
        const char* dialog;
    };
    const std::vector<Case> cases = {{"Save1", "QFileDialog"}, {"Print1", "QPrintDialog"}};
    // While the full results wait behind the chart, and after they were closed.
    for (const bool results_open : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.item) +
                         (results_open ? ", results open" : ", results closed"));
            QObject scope;
            QWidget* owner = nullptr;
            QString kind;
            QWidget* in_front = nullptr;
            // use_chart clicks btn_hist through Dispatch. A queued step then records the modal
            // dialog's class and parent and closes it as Cancel would. processEvents lets
            // activation settle before the active window is read.
            auto use_chart = [&] {
                ui::App().Dispatch(
                    [&] { static_cast<ui::Button*>(results.Find("btn_hist"))->Click(); });
                Soon(scope, [&] {
                    QWidget* dialog = QApplication::activeModalWidget();
                    if (dialog == nullptr) return;
                    kind = QString::fromLatin1(dialog->metaObject()->className());
                    owner = dialog->parentWidget();
                    dialog->close();  // as Cancel
                });
                ActionFor(graph, c.item)->trigger();
                QCoreApplication::processEvents();
                in_front = QApplication::activeWindow();
            };
            // With the results open, the chart is used from a queued step while the dispatched
            // examinee click is under way, and that step then closes the results. The 5-second
            // timer closes them as well, in case the step never runs.
            if (results_open) {
                Soon(scope, [&] {
                    use_chart();
                    results.Close();
                });
                QTimer::singleShot(5000, &scope, [&] { results.Close(); });
                ui::App().Dispatch([&] {
                    static_cast<ui::Button*>(program.main.Find("btn_view_examinee"))->Click();
                });
            } else {
                use_chart();
            }
            EXPECT_EQ(kind, QString::fromLatin1(c.dialog));
            EXPECT_EQ(owner, &ViewOf(graph));
            EXPECT_EQ(in_front, &ViewOf(graph));
            EXPECT_TRUE(graph.Shown());
        }
    }
    // The chart and the main form stay open across all four passes and are closed only once, here.
    graph.Close();
    program.main.Close();
}

}  // namespace
}  // namespace qex
