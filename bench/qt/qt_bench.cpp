// The real windows on the largest data set (9999 examinees x 100 items), on
// Qt's offscreen platform: how long each step takes from the person's action
// until the window has drawn its answer. Not a test: CI does not run it.
//
//   QT_QPA_PLATFORM=offscreen ./qex_qt_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <random>
#include <string>

#include "largest_data.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"

namespace {

struct LargestData {
    std::string key;
    QString text;  // the data lines as a person pastes them
};

const LargestData& Largest() {
    static const LargestData data = [] {
        const qex::bench::LargestDataText d = qex::bench::MakeLargestData("\n");
        return LargestData{d.key, QString::fromStdString(d.text)};
    }();
    return data;
}

// Everything the window has queued (deferred redraws of text panes, layout)
// runs, then the window paints itself as it would on screen.
void Settle(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    window.repaint();
}

template <class T>
T* Widget(qex::ui::Form& f, const char* name) {
    return qobject_cast<T*>(qex::WidgetFor(f, name));
}

// One program with its Qt windows for the whole run.
class Program {
public:
    Program() {
        qex::ui::App().SetBackend(&backend_);
        qex::StartProgram(qex::EditionFor(qex::EditionId::QEX));
        main_view().show();
    }
    ~Program() {
        qex::DiscardAllViews();
        qex::ShutDownProgram();
        qex::ui::App().SetBackend(nullptr);
    }
    qex::TZelForm& main() { return *qex::W().ZelForm; }
    qex::TEditForm& editor() { return *qex::W().EditForm; }
    qex::TResultsForm& results() { return *qex::W().ResultsForm; }
    qex::FormView& main_view() { return qex::ViewOf(main()); }

    // Shows the data editor as "Go To Data Editor" does (modally, with the
    // current data), runs `inside` once it is up, and returns when it closes.
    void InEditor(const std::function<void(qex::FormView&)>& inside) {
        QTimer::singleShot(0, [this, inside] { inside(qex::ViewOf(editor())); });
        main().rdo_edit_data.SetChecked(true);
        main().btn_gotodataClick();
    }

private:
    qex::QtBackend backend_;
};

Program* g_program = nullptr;  // made by the first benchmark, ended before the application

Program& TheProgram() {
    if (g_program == nullptr) g_program = new Program;
    return *g_program;
}

// Types the editor's fields and leaves the pasted data in the data window.
void FillEditorFields(qex::TEditForm& e) {
    e.txt_title.SetText("Benchmark");
    e.txt_cases.SetText("9999");
    e.txt_items.SetText("100");
    e.txt_label_length.SetText("5");
    e.txt_answer_key.SetText(Largest().key);
}

// Ctrl+V of the 9999 data lines into the empty data window, until the
// window has drawn them and the editor's model holds them.
void BM_QtPasteData(benchmark::State& state) {
    Program& p = TheProgram();
    for (auto _ : state) {
        double seconds = 0;
        p.InEditor([&](qex::FormView& view) {
            FillEditorFields(p.editor());
            p.editor().MemoData.SetLines({});
            Settle(view);
            auto* memo = Widget<QPlainTextEdit>(p.editor(), "MemoData");
            memo->setFocus();
            QElapsedTimer clock;
            clock.start();
            memo->insertPlainText(Largest().text);
            Settle(view);
            seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
            if (p.editor().MemoData.Lines().size() != 9999) state.SkipWithError("paste lost lines");
            p.editor().CancelClick();
        });
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_QtPasteData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The data lines put into the data window by a command (inserting a text
// file, opening a data file), until the window has drawn them.
void BM_QtInsertData(benchmark::State& state) {
    Program& p = TheProgram();
    std::vector<std::string> lines;
    for (const QString& line : Largest().text.split('\n')) lines.push_back(line.toStdString());
    for (auto _ : state) {
        double seconds = 0;
        p.InEditor([&](qex::FormView& view) {
            p.editor().MemoData.SetLines({});
            Settle(view);
            std::vector<std::string> copy = lines;
            QElapsedTimer clock;
            clock.start();
            p.editor().MemoData.SetLines(std::move(copy));
            Settle(view);
            seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
            p.editor().CancelClick();
        });
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_QtInsertData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A click on Close && Analyze with the data in the editor, until the main
// window has drawn its two quick panes.
void BM_QtCloseAndAnalyze(benchmark::State& state) {
    Program& p = TheProgram();
    p.InEditor([&](qex::FormView& view) {
        FillEditorFields(p.editor());
        p.editor().MemoData.SetText(Largest().text.toStdString());
        Settle(view);
        p.editor().BitBtn1Click();  // OK: keep the data, analyse later
    });
    for (auto _ : state) {
        QElapsedTimer clock;
        p.InEditor([&](qex::FormView& view) {
            Settle(view);
            clock.start();
            Widget<QAbstractButton>(p.editor(), "btn_done")->click();
        });
        Settle(p.main_view());
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        if (p.main().memo_results.Lines().size() < 9999) state.SkipWithError("no analysis");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_QtCloseAndAnalyze)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// "View Full Results && Graphs" after an analysis, until the results window
// has drawn its first page of the full results.
void BM_QtOpenFullResults(benchmark::State& state) {
    Program& p = TheProgram();
    if (p.main().memo_results.Lines().size() < 9999) {
        p.InEditor([&](qex::FormView& view) {
            FillEditorFields(p.editor());
            p.editor().MemoData.SetText(Largest().text.toStdString());
            Settle(view);
            p.editor().btn_doneClick();
        });
    }
    state.counters["lines"] = static_cast<double>(p.results().results_box.Lines().size());
    for (auto _ : state) {
        double seconds = 0;
        QElapsedTimer clock;
        Settle(p.main_view());
        QTimer::singleShot(0, [&] {
            qex::FormView& view = qex::ViewOf(p.results());
            Settle(view);
            seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
            p.results().Close();
        });
        clock.start();
        Widget<QAbstractButton>(p.main(), "btn_view_examinee")->click();
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_QtOpenFullResults)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Scrolling the open full results: one page down, and a drag of the scroll
// bar to a far place, each until the pane has drawn it.
void ScrollFullResults(benchmark::State& state, bool page) {
    Program& p = TheProgram();
    qex::FormView& view = qex::ViewOf(p.results());
    view.show();
    Settle(view);
    auto* box = Widget<QPlainTextEdit>(p.results(), "results_box");
    QScrollBar* bar = box->verticalScrollBar();
    std::mt19937 rng(1);
    bar->setValue(0);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (page) {
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            if (bar->value() == bar->maximum()) bar->setValue(0);
        } else {
            bar->setValue(static_cast<int>(rng() % static_cast<unsigned>(bar->maximum() + 1)));
        }
        box->viewport()->repaint();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    }
    view.hide();
}
void BM_QtScrollFullResultsPage(benchmark::State& state) {
    ScrollFullResults(state, true);
}
void BM_QtScrollFullResultsJump(benchmark::State& state) {
    ScrollFullResults(state, false);
}
BENCHMARK(BM_QtScrollFullResultsPage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtScrollFullResultsJump)->UseManualTime()->Unit(benchmark::kMillisecond);

// From nothing to the main window drawn on the screen, waiting for its first
// command (the application object itself exists already).
void BM_QtProgramReady(benchmark::State& state) {
    delete g_program;  // the shared program, if the benchmarks before made it
    g_program = nullptr;
    for (auto _ : state) {
        qex::QtBackend backend;
        qex::ui::App().SetBackend(&backend);
        QElapsedTimer clock;
        clock.start();
        qex::ui::Form& main = qex::StartProgram(qex::EditionFor(qex::EditionId::QEX));
        qex::FormView& view = qex::ViewOf(main);
        view.show();
        Settle(view);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        qex::DiscardAllViews();
        qex::ShutDownProgram();
        qex::ui::App().SetBackend(nullptr);
    }
}
BENCHMARK(BM_QtProgramReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_program;
    return 0;
}
