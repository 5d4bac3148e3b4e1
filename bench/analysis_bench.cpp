// The whole analysis computation on the largest data set: 9999 examinees by
// 100 items of five options, drawn from a three-parameter logistic model.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "analysis/analysis.h"
#include "analysis/analysis_results.h"
#include "analysis/record_sorts.h"
#include "analysis/t_distribution_walk.h"
#include "dataset/data_set.h"

namespace {

// Fills the shared data set from a fixed seed after resetting its defaults and the analysis
// results, so every benchmark starts from the same state and the same responses; items and
// examinees are numbered from 1.
void LoadLargestDataSet() {
    using namespace qex;
    SetDataSetDefaults();
    ResetAnalysisResults();
    DataSet& d = ds();
    const int N = kMaxExaminees, n = kMaxItems;
    d.num_examinees = N;
    d.num_items = n;
    d.num_included_items = n;
    d.max_item_options = 5;
    std::mt19937 rng(12345);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Sized one past kMaxItems because index 0 is never used.
    double a[kMaxItems + 1], b[kMaxItems + 1], c[kMaxItems + 1];
    for (int j = 1; j <= n; ++j) {
        // rng() % 5 gives a key from 1 to 5.
        d.item_key[j] = static_cast<std::int8_t>(1 + rng() % 5);
        d.item_num_options[j] = 5;
        d.item_included[j] = 1;
        // Every accepted-answer slot holds the key, so only the key scores.
        for (int s = 1; s <= kMaxAccepted; ++s) d.accepted_answers[j][s] = d.item_key[j];
        d.items.write(j).number = j;
        // The discrimination a falls in [0.6, 2.0), the difficulty b is standard normal and the
        // guessing floor c falls in [0.1, 0.25).
        a[j] = 0.6 + 1.4 * uniform(rng);
        b[j] = normal(rng);
        c[j] = 0.1 + 0.15 * uniform(rng);
    }
    for (int e = 1; e <= N; ++e) {
        d.examinees.write(e).number = e;
        // For e = 1, to_string gives "100001" and the insert makes it "S100001".
        d.examinees.write(e).label = std::to_string(100000 + e).insert(0, 1, 'S');
        const double theta = normal(rng);
        for (int j = 1; j <= n; ++j) {
            // When theta equals b, p is c + (1 - c) / 2, which is 0.6 for c = 0.2.
            const double p = c[j] + (1 - c[j]) / (1 + std::exp(-1.7 * a[j] * (theta - b[j])));
            int r;
            // About 1% of responses become 9, outside the options 1 to 5; a fresh draw then
            // decides right against wrong.
            if (uniform(rng) < 0.01) {
                r = 9;
            } else if (uniform(rng) < p) {
                r = d.item_key[j];
            } else {
                // Shifting draws at or above the key up by one spreads the wrong answers evenly
                // over the other four options: for key 3, 1 and 2 stay, 3 becomes 4 and 4 becomes
                // 5.
                r = 1 + static_cast<int>(rng() % 4);
                if (r >= d.item_key[j]) ++r;
            }
            d.responses.write(e)[j] = static_cast<std::int8_t>(r);
        }
    }
}

// A first analysis: nothing remembered from an earlier one.
void BM_AnalysisComputation(benchmark::State& state) {
    LoadLargestDataSet();
    for (auto _ : state) {
        // Called inside the loop so that no iteration reuses deviates kept by the one before.
        qex::ForgetNormalDeviates();
        qex::RunAnalysisComputation(qex::AnalysisInputs{});
        // Keeps the KR-20 sums in use so the computation cannot be dropped.
        benchmark::DoNotOptimize(qex::ar().kr20_sums);
    }
}
BENCHMARK(BM_AnalysisComputation)->Unit(benchmark::kMillisecond);

// The same with the report orders applied and undone, as the analysis
// command does around its report text (examinees by score, items by
// point-biserial).
void BM_AnalysisWithReportOrders(benchmark::State& state) {
    LoadLargestDataSet();
    qex::DataSet& d = qex::ds();
    d.sort_none = false;
    d.sort_scor = true;
    d.sort_numb = false;
    d.sort_pbis = true;
    for (auto _ : state) {
        qex::ForgetNormalDeviates();
        qex::RunAnalysisComputation(qex::AnalysisInputs{});
        // Undoing the orders right away lets the next iteration start again from entry order.
        qex::ApplyReportOrders();
        qex::RestoreEntryOrders();
    }
}
BENCHMARK(BM_AnalysisWithReportOrders)->Unit(benchmark::kMillisecond);

void BM_SortExamineesByScore(benchmark::State& state) {
    LoadLargestDataSet();
    // One analysis before the loop gives the examinees scores to sort; sorting back by number
    // returns them to entry order for the next iteration.
    qex::RunAnalysisComputation(qex::AnalysisInputs{});
    for (auto _ : state) {
        qex::SortExamineesByScore();
        qex::SortExamineesByNumber();
    }
}
BENCHMARK(BM_SortExamineesByScore)->Unit(benchmark::kMillisecond);

}  // namespace
