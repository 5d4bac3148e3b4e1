// The windows as a desktop with a window manager shows them: a dialog comes up
// centred on the window it is opened from, wherever that window has been moved;
// a chart left open after the full results close stands beside the main
// window (which can come in front of it) and is minimised with it; and Alt
// with a letter that no menu takes types nothing into the text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

#include "dataset/edition.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::CloseLater;
using qt_test::Press;
using qt_test::Program;
using qt_test::Soon;

// Clicks a button as the user does, through its widget.
void ClickButton(ui::Form& f, const std::string& name) {
    auto* b = qobject_cast<QPushButton*>(WidgetFor(f, name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// Moves a window so that its centre is at `centre`.
void CentreAt(QWidget& w, QPoint centre) {
    QRect r = w.frameGeometry();
    r.moveCenter(centre);
    w.move(r.topLeft());
}

QPoint ScreenCentre() {
    return QGuiApplication::primaryScreen()->availableGeometry().center();
}

TEST(WindowPlacement, ADialogComesUpCentredOnTheMainWindowWhereverItWasMoved) {
    Program program(EditionId::QEX);
    program.main.Show();
    FormView& main = ViewOf(program.main);
    ui::Form& grades = program.Find("TGradeForm");
    // Twice, the main window moved in between: the second showing follows it
    // instead of coming up where the first was.
    for (const QPoint shift : {QPoint(-40, -40), QPoint(40, 40)}) {
        SCOPED_TRACE(shift.x());
        CentreAt(main, ScreenCentre() + shift);
        QObject scope;
        bool shown = false;
        QPoint centre;
        Soon(scope, [&] {
            FormView& v = ViewOf(grades);
            shown = v.isVisible();
            centre = v.frameGeometry().center();
            ClickButton(grades, "btn_cancel");
        });
        CloseLater(scope, grades);
        ActionFor(program.main, "SetPercentagesforGrades1")->trigger();
        EXPECT_TRUE(shown);
        EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 2);
    }
    program.main.Close();
}

TEST(WindowPlacement, ADialogOfTheDataEditorComesUpCentredOnTheEditor) {
    Program program(EditionId::QEX);
    program.main.Show();
    program.Click(program.main, "SampleDataSet11");  // has items with alternative answers
    FormView& main = ViewOf(program.main);
    CentreAt(main, ScreenCentre() - QPoint(40, 40));
    ui::Form& editor = program.Find("TEditForm");
    ui::Form& answers = program.Find("TAnswerForm");
    QObject scope;
    bool shown = false;
    QPoint centre;
    QPoint editor_centre;
    QWindow* owner = nullptr;
    Soon(scope, [&] {
        FormView& ev = ViewOf(editor);
        // The user has moved the editor away from the main window.
        CentreAt(ev, ScreenCentre() + QPoint(20, 20));
        editor_centre = ev.frameGeometry().center();
        Soon(scope, [&] {
            FormView& v = ViewOf(answers);
            shown = v.isVisible();
            centre = v.frameGeometry().center();
            owner = v.windowHandle() != nullptr ? v.windowHandle()->transientParent() : nullptr;
            ClickButton(answers, "btn_cancel");
        });
        CloseLater(scope, answers);
        ActionFor(editor, "SetAlternativeCorrectAnswers1")->trigger();
        ClickButton(editor, "Cancel");
    });
    CloseLater(scope, editor);
    ClickButton(program.main, "btn_gotodata");
    EXPECT_TRUE(shown);
    EXPECT_LE((centre - editor_centre).manhattanLength(), 2);
    EXPECT_EQ(owner, ViewOf(editor).windowHandle());
    program.main.Close();
}

TEST(ChartWindow, LeftOpenAfterTheFullResultsCloseItStandsBesideTheMainWindow) {
    Program program(EditionId::QEX);
    program.main.Show();
    program.Click(program.main, "SampleDataSet11");
    ui::Form& results = program.Find("TResultsForm");
    ui::Form& graph = program.Find("TGraph");
    QObject scope;
    QWindow* owner_over_results = nullptr;
    Qt::WindowType type_over_results = Qt::Widget;
    Soon(scope, [&] {
        ClickButton(results, "btn_hist");
        if (QWindow* w = ViewOf(graph).windowHandle()) owner_over_results = w->transientParent();
        type_over_results = ViewOf(graph).windowType();
        ClickButton(results, "BitBtn1");  // Close
    });
    CloseLater(scope, results);
    ClickButton(program.main, "btn_view_examinee");
    EXPECT_FALSE(results.Shown());
    ASSERT_TRUE(graph.Shown());
    FormView& chart = ViewOf(graph);
    FormView& main = ViewOf(program.main);
    // A window manager keeps a dialog above the window it belongs to.
    EXPECT_EQ(type_over_results, Qt::Dialog);
    EXPECT_TRUE(chart.isVisible());
    // Kept above the full results while they were open (and usable while
    // they held every other window), then a window of its own: a window
    // manager keeps no window above the one it belongs to, so the main
    // window can come in front of the chart.
    EXPECT_EQ(owner_over_results, ViewOf(results).windowHandle());
    ASSERT_NE(chart.windowHandle(), nullptr);
    EXPECT_EQ(chart.windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(chart.windowType(), Qt::Window);
    // It goes down with the main window and comes back with it, rather than
    // staying on the screen alone.
    main.showMinimized();
    EXPECT_TRUE(chart.isMinimized());
    main.showNormal();
    EXPECT_FALSE(chart.isMinimized());
    EXPECT_TRUE(chart.isVisible());
    // Minimised on its own, it stays down when the main window comes back.
    chart.showMinimized();
    main.showMinimized();
    main.showNormal();
    EXPECT_TRUE(chart.isMinimized());
    graph.Close();
    program.main.Close();
}

// Esc closes the chart as its close box does, over the full results and
// beside the main window alike; the window below stays.
TEST(ChartWindow, EscClosesIt) {
    Program program(EditionId::QEX);
    program.main.Show();
    program.Click(program.main, "SampleDataSet11");
    ui::Form& results = program.Find("TResultsForm");
    ui::Form& graph = program.Find("TGraph");
    FormView& chart = ViewOf(graph);
    QObject scope;
    bool closed_over_results = false;
    bool results_stayed = false;
    Soon(scope, [&] {
        ClickButton(results, "btn_hist");
        Press(&chart, Qt::Key_Escape);
        closed_over_results = !graph.Shown() && !chart.isVisible();
        results_stayed = results.Shown();
        ClickButton(results, "btn_bar");
        ClickButton(results, "BitBtn1");  // Close
    });
    CloseLater(scope, results);
    ClickButton(program.main, "btn_view_examinee");
    EXPECT_TRUE(closed_over_results);
    EXPECT_TRUE(results_stayed);
    ASSERT_TRUE(graph.Shown());
    Press(&chart, Qt::Key_Escape);
    EXPECT_FALSE(graph.Shown());
    EXPECT_FALSE(chart.isVisible());
    EXPECT_TRUE(program.main.Shown());
    program.main.Close();
}

// Counts the times a window is taken off the screen.
class HideCounter : public QObject {
public:
    explicit HideCounter(QWidget& w) { w.installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && !e->spontaneous()) ++hides;
        return false;
    }
};

// On X11, a window Qt hides and shows again at once can be left unmapped by a
// window manager still busy taking it off the screen: the chart changes from
// a window of its own to a dialog of the full results and back while it
// stays on the screen, with the title-bar buttons it started with.
TEST(ChartWindow, StaysOnTheScreenAsItBecomesADialogOfTheResultsAndAWindowOfItsOwnAgain) {
    Program program(EditionId::QEX);
    program.main.Show();
    program.Click(program.main, "SampleDataSet11");
    ui::Form& results = program.Find("TResultsForm");
    ui::Form& graph = program.Find("TGraph");
    FormView& chart = ViewOf(graph);
    FormView& main = ViewOf(program.main);
    const Qt::WindowFlags own_flags = chart.windowFlags();
    ASSERT_EQ(chart.windowType(), Qt::Window);
    std::optional<HideCounter> counter;
    Qt::WindowType type_over_results = Qt::Widget;
    QWindow* owner_over_results = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        QObject scope;
        Soon(scope, [&] {
            ClickButton(results, "btn_hist");
            // From the second round on, the chart was on the screen already.
            if (!counter) counter.emplace(chart);
            type_over_results = chart.windowType();
            owner_over_results = chart.windowHandle()->transientParent();
            ClickButton(results, "BitBtn1");  // Close
        });
        CloseLater(scope, results);
        ClickButton(program.main, "btn_view_examinee");
        ASSERT_TRUE(chart.isVisible());
        EXPECT_EQ(type_over_results, Qt::Dialog);
        EXPECT_EQ(owner_over_results, ViewOf(results).windowHandle());
        EXPECT_EQ(chart.windowFlags(), own_flags);
        EXPECT_EQ(chart.windowHandle()->flags(), own_flags);
        EXPECT_EQ(chart.windowHandle()->transientParent(), nullptr);
    }
    // Nor does it leave the screen as it follows the main window down and up.
    main.showMinimized();
    main.showNormal();
    EXPECT_TRUE(chart.isVisible());
    EXPECT_EQ(counter->hides, 0);
    graph.Close();
    program.main.Close();
}

TEST(Keys, AltWithALetterThatNoMenuTakesTypesNothing) {
    Program program(EditionId::QEX);
    program.main.Show();
    ui::Form& editor = program.Find("TEditForm");
    QObject scope;
    std::string title;
    std::string data;
    Soon(scope, [&] {
        FormView& v = ViewOf(editor);
        for (const char* name : {"txt_title", "MemoData"}) {
            editor.SetFocus(*editor.Find(name));
            // The editor's Options menu has no letter: Alt+O is a slip, and
            // so is Alt+Shift+Z.
            Press(&v, Qt::Key_O, Qt::AltModifier, "o");
            Press(&v, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier, "Z");
            Press(&v, Qt::Key_X, Qt::NoModifier, "x");
        }
        title = static_cast<ui::Edit*>(editor.Find("txt_title"))->Text();
        data = static_cast<ui::Memo*>(editor.Find("MemoData"))->Text();
        ClickButton(editor, "Cancel");
    });
    CloseLater(scope, editor);
    ClickButton(program.main, "btn_gotodata");
    EXPECT_EQ(title, "x");
    EXPECT_EQ(data, "x");
    program.main.Close();
}

}  // namespace
}  // namespace qex
