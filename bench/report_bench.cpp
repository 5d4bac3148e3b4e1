// The analysis with its report text on the largest data set: 9999 examinees x
// 100 items, five options, responses drawn from a simple ability model so
// that the statistics have realistic spreads.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "analysis/analysis.h"
#include "analysis/analysis_results.h"
#include "analysis/report_text.h"
#include "dataset/data_set.h"

namespace {

// Builds 9999 examinees by 100 items from seed 7, with a title, comments, five grades, examinees
// sorted by score and items by point-biserial, so the report writes every section it can.
void LoadLargeDataSet() {
    using namespace qex;
    SetDataSetDefaults();
    ResetAnalysisResults();
    DataSet& d = ds();
    constexpr int N = 9999;
    constexpr int n = 100;
    std::mt19937 rng(7);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::uniform_int_distribution<int> option(1, 5);
    d.num_examinees = N;
    d.num_items = n;
    d.num_included_items = n;
    d.max_item_options = 5;
    // Matches the labels written below, which are five characters long.
    d.label_length = 5;
    d.title = "Benchmark";
    d.comments = "9999 examinees, 100 items";
    d.grades_none = false;
    d.grades_five = true;
    d.sort_none = false;
    d.sort_scor = true;
    d.sort_numb = false;
    d.sort_pbis = true;
    // One past n because items are numbered from 1.
    double difficulty[n + 1];
    for (int j = 1; j <= n; ++j) {
        d.item_key[j] = static_cast<std::int8_t>(option(rng));
        d.item_num_options[j] = 5;
        d.item_included[j] = 1;
        for (int s = 1; s <= kMaxAccepted; ++s) d.accepted_answers[j][s] = d.item_key[j];
        d.items.write(j).number = j;
        difficulty[j] = normal(rng);
    }
    for (int e = 1; e <= N; ++e) {
        d.examinees.write(e).number = e;
        // substr(1) drops the leading 1: e = 1 gives "10001", then "0001", then "E0001", and e =
        // 9999 gives "E9999".
        d.examinees.write(e).label = "E" + std::to_string(10000 + e).substr(1);
        const double ability = normal(rng);
        for (int j = 1; j <= n; ++j) {
            // The floor of 0.2 equals the chance of guessing one option in five; ability equal to
            // difficulty gives 0.6.
            const double p = 0.2 + 0.8 / (1.0 + std::exp(-1.7 * (ability - difficulty[j])));
            // A wrong draw can still land on the key, so an answer is right with probability p +
            // (1 - p) / 5 before missing responses are applied.
            int response = uniform(rng) < p ? d.item_key[j] : option(rng);
            // Drawn after the response, so the missing code 9 overrides a right answer as often as
            // a wrong one.
            if (uniform(rng) < 0.01) response = 9;  // missing
            d.responses.write(e)[j] = static_cast<std::int8_t>(response);
        }
    }
}

qex::AnalysisInputs Inputs() {
    qex::AnalysisInputs in;
    // Entry s - 1 goes to slot s: slot 1 takes "90", slot 4 "80", slot 7 "70", slot 10 "60", and
    // the slots between stay empty.
    const char* cutoffs[] = {"90", "", "", "80", "", "", "70", "", "", "60", ""};
    for (int s = 1; s <= qex::kGradeSlots; ++s) in.cutoff_texts[s] = cutoffs[s - 1];
    return in;
}

// Carries the same cutoff texts to the report, so its grades match the ones the analysis used.
qex::ReportInputs ReportInputsOf(const qex::AnalysisInputs& in) {
    qex::ReportInputs r;
    for (int s = 1; s <= qex::kGradeSlots; ++s) r.cutoff_texts[s] = in.cutoff_texts[s];
    return r;
}

// What the analysis command computes and writes after the editor accepted
// the data: statistics, report orders and the three texts.
void BM_AnalysisWithReportText(benchmark::State& state) {
    LoadLargeDataSet();
    const qex::AnalysisInputs in = Inputs();
    const qex::ReportInputs report = ReportInputsOf(in);
    std::size_t lines = 0;
    for (auto _ : state) {
        // The analysis runs again each iteration, so the time covers the statistics, the report
        // orders and all three texts.
        qex::RunAnalysisComputation(in);
        qex::ApplyReportOrders();
        const qex::ReportText text = qex::WriteReportText(report);
        // Counts the quick examinee, quick item and full result lines together.
        lines = text.quick_examinees.size() + text.quick_items.size() + text.full_results.size();
        benchmark::DoNotOptimize(lines);
    }
    // The line count is the one from the last iteration.
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_AnalysisWithReportText)->Unit(benchmark::kMillisecond);

// The report text alone, on the results of one analysis.
void BM_ReportText(benchmark::State& state) {
    LoadLargeDataSet();
    const qex::AnalysisInputs in = Inputs();
    const qex::ReportInputs report = ReportInputsOf(in);
    // A single analysis outside the loop, so only the report orders and the text writing are
    // timed.
    qex::RunAnalysisComputation(in);
    for (auto _ : state) {
        qex::ApplyReportOrders();
        const qex::ReportText text = qex::WriteReportText(report);
        // Keeps the full results text in use so its writing cannot be dropped.
        benchmark::DoNotOptimize(text.full_results.data());
    }
}
BENCHMARK(BM_ReportText)->Unit(benchmark::kMillisecond);

}  // namespace
