// The whole program without windows on the largest data set: start-up, 9999
// examinees x 100 items pasted into the data editor, Close && Analyze (the
// validation, the analysis and every report text), and the start-up alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "editor/edit_form_files.h"
#include "largest_data.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace {

struct LargestData {
    std::string key;
    std::string text;  // the data lines as pasted: CR LF between lines
};

const LargestData& Largest() {
    static const LargestData data = [] {
        qex::bench::LargestDataText d = qex::bench::MakeLargestData("\r\n");
        return LargestData{std::move(d.key), std::move(d.text)};
    }();
    return data;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One person's first job: the program starts, "Go To Data Editor" with new
// data, the data are pasted, the fields typed, Close && Analyze.
void RunWholeJob(qex::ui::HeadlessBackend& backend) {
    const LargestData& data = Largest();
    qex::StartProgram(qex::EditionFor(qex::EditionId::QEX));
    qex::TZelForm& main = *qex::W().ZelForm;
    main.rdo_sort_scorClick();
    main.rdo_sort_pbisClick();
    backend.modal_driver = [&data](qex::ui::Form& f) {
        qex::TEditForm* editor = qex::W().EditForm;
        if (&f != editor) return;
        editor->txt_title.SetText("Benchmark");
        editor->txt_cases.SetText("9999");
        editor->txt_items.SetText("100");
        editor->txt_label_length.SetText("5");
        editor->txt_answer_key.SetText(data.key);
        editor->MemoData.SetText(data.text);
        editor->btn_doneClick();
    };
    main.rdo_enter_data.SetChecked(true);
    main.btn_gotodataClick();
    backend.modal_driver = nullptr;
}

void BM_WholeHeadlessJob(benchmark::State& state) {
    Largest();
    qex::ui::HeadlessBackend backend;
    qex::ui::App().SetBackend(&backend);
    std::size_t lines = 0;
    for (auto _ : state) {
        RunWholeJob(backend);
        lines = qex::W().ResultsForm->results_box.Lines().size();
        if (lines < 9999) {
            const std::string why = backend.messages.empty() ? "" : backend.messages.back().text;
            state.SkipWithError(("the analysis did not run: " + why).c_str());
        }
        qex::ShutDownProgram();
    }
    qex::ui::App().SetBackend(nullptr);
    state.counters["full_results_lines"] = static_cast<double>(lines);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_WholeHeadlessJob)->Unit(benchmark::kMillisecond);

// Opening a data file of 9999 x 100 into the data editor (read, parsed, its
// fields and data window filled), from a file the editor wrote.
void BM_OpenLargestDataFile(benchmark::State& state) {
    const LargestData& data = Largest();
    qex::ui::HeadlessBackend backend;
    qex::ui::App().SetBackend(&backend);
    qex::StartProgram(qex::EditionFor(qex::EditionId::QEX));
    qex::TEditForm& editor = *qex::W().EditForm;
    editor.txt_title.SetText("Benchmark");
    editor.txt_cases.SetText("9999");
    editor.txt_items.SetText("100");
    editor.txt_label_length.SetText("5");
    editor.txt_answer_key.SetText(data.key);
    editor.MemoData.SetText(data.text);
    const std::string path =
        (std::filesystem::temp_directory_path() / "qex_bench_largest.qex").string();
    qex::WriteEditorDataFile(path, qex::DataFileLayout::Qex);
    for (auto _ : state) {
        qex::OpenDataFile(path, qex::DataFileLayout::Qex);
        if (editor.MemoData.Lines().size() != 9999) state.SkipWithError("lines lost");
    }
    std::remove(path.c_str());
    qex::ShutDownProgram();
    qex::ui::App().SetBackend(nullptr);
}
BENCHMARK(BM_OpenLargestDataFile)->Unit(benchmark::kMillisecond);

// From nothing to the main window waiting for its first command.
void BM_ProgramReady(benchmark::State& state) {
    qex::ui::HeadlessBackend backend;
    qex::ui::App().SetBackend(&backend);
    for (auto _ : state) {
        qex::ui::Form& main = qex::StartProgram(qex::EditionFor(qex::EditionId::QEX));
        benchmark::DoNotOptimize(&main);
        state.PauseTiming();
        qex::ShutDownProgram();
        state.ResumeTiming();
    }
    qex::ui::App().SetBackend(nullptr);
}
BENCHMARK(BM_ProgramReady)->Unit(benchmark::kMillisecond);

}  // namespace
