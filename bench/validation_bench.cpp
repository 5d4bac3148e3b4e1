// The editor's validation of the largest data set: 9999 examinees x 100 items.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "editor/edit_form.h"
#include "editor/validation.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace {

// Starts the whole program on a headless backend, fills the editor form with a 9999 x 100 data set
// and times only ValidateEditorData; start-up, filling and shutdown stay outside the timed loop.
void BM_ValidateEditorData(benchmark::State& state) {
    qex::ui::HeadlessBackend backend;
    qex::ui::App().SetBackend(&backend);
    qex::StartProgram(qex::EditionFor(qex::EditionId::QEX));
    qex::TEditForm& f = *qex::W().EditForm;
    // The fixed seed gives the same key and responses on every run, each a digit from 1 to 5.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> digit(1, 5);
    std::string key;
    for (int i = 0; i < 100; ++i) key += static_cast<char>('0' + digit(rng));
    std::vector<std::string> lines;
    for (int e = 1; e <= 9999; ++e) {
        // to_string(10000 + e).substr(1) pads to four digits: e = 7 gives "10007", then "0007", so
        // the label "E0007" has the five characters txt_label_length states.
        std::string line = "E" + std::to_string(10000 + e).substr(1);
        for (int i = 0; i < 100; ++i) line += static_cast<char>('0' + digit(rng));
        lines.push_back(line);
    }
    f.txt_cases.SetText("9999");
    f.txt_items.SetText("100");
    f.txt_label_length.SetText("5");
    f.txt_answer_key.SetText(key);
    f.MemoData.SetLines(lines);
    for (auto _ : state) {
        bool error = false;
        qex::ValidateEditorData(error);
        // A failed validation marks the benchmark as an error instead of timing it.
        if (error) state.SkipWithError("validation failed");
        benchmark::DoNotOptimize(qex::ds().responses[9999][100]);
    }
    qex::ShutDownProgram();
    qex::ui::App().SetBackend(nullptr);
}
BENCHMARK(BM_ValidateEditorData)->Unit(benchmark::kMillisecond);

}  // namespace
