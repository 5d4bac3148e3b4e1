#include "mainwindow/results_form.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "base/number_format.h"
#include "chart/bar_series.h"
#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "mainwindow/graph_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/selection_font.h"
#include "platform/application.h"

namespace qex {

std::vector<ChartBar> ScoreHistogram(const std::vector<int>& scores, double min_score,
                                     double max_score, int item_count) {
    const ext min = min_score;
    const ext max = max_score;
    long long k = RoundHalfEven(std::sqrt(static_cast<ext>(scores.size()))) + 1;
    if (k > 35) k = 35;
    if (k < 3) k = 3;
    long long w = RoundHalfEven((max - min + 1) / static_cast<ext>(k));
    ext first = min;
    if (w < 1) {
        // A width of 0 (a score range of less than half the bin count, or
        // everybody with the same score) would never reach the top score,
        // and would give all bins the same bounds. Each bin is one score
        // instead, and the bins stay within the scores a test of this many
        // items can give: they start at the lowest score, or lower where
        // they would pass the highest possible one.
        w = 1;
        const long long top = std::max<long long>(item_count, std::llround(max_score));
        k = std::min(k, top + 1);
        first = std::max<ext>(0, std::min<ext>(min, static_cast<ext>(top - k + 1)));
    }
    // More bins of the same width until the top one reaches the highest score.
    // The score range is at most the item count, so there are never more bins
    // than scores.
    while (max - (static_cast<ext>(k) * static_cast<ext>(w) + first) > 0) ++k;

    std::vector<double> bounds(static_cast<std::size_t>(k) + 1);
    bounds[0] = Store(first - 0.5L);
    for (std::size_t j = 1; j < bounds.size(); ++j) {
        bounds[j] = Store(static_cast<ext>(bounds[j - 1]) + static_cast<ext>(w));
    }
    std::vector<ChartBar> bars(static_cast<std::size_t>(k));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double mid = Store((static_cast<ext>(bounds[i]) + bounds[i + 1]) / 2);
        bars[i].label = FormatFixed(mid, 0);
    }
    // Each score goes to the highest bin whose lower bound it reaches, so the
    // top bin also takes a score above its upper bound.
    for (const int score : scores) {
        for (std::size_t i = bars.size(); i-- > 0;) {
            if (score >= bounds[i]) {
                ++bars[i].count;
                break;
            }
        }
    }
    return bars;
}

std::vector<ChartBar> ScoreBars(const std::vector<int>& scores, double min_score,
                                double max_score) {
    const auto lo = static_cast<long long>(std::trunc(min_score));
    const auto hi = static_cast<long long>(std::trunc(max_score));
    std::vector<ChartBar> bars;
    for (long long v = lo; v <= hi; ++v) {
        ChartBar b;
        b.label = FormatInt(v);
        b.count = static_cast<int>(std::count(scores.begin(), scores.end(), v));
        bars.push_back(b);
    }
    return bars;
}

std::vector<ChartBar> GradeBars(bool pass_fail, bool five, bool twelve,
                                const std::vector<int>& grade_counts) {
    // Labels worst grade first; each with the slot of its count (best first).
    std::vector<std::pair<const char*, int>> order;
    if (pass_fail) {
        order = {{"Fail", 2}, {"Pass", 1}};
    } else if (five) {
        order = {{"F", 5}, {"D", 4}, {"C", 3}, {"B", 2}, {"A", 1}};
    } else if (twelve) {
        order = {{"F ", 12}, {"D-", 11}, {"D ", 10}, {"D+", 9}, {"C-", 8}, {"C ", 7},
                 {"C+", 6},  {"B-", 5},  {"B ", 4},  {"B+", 3}, {"A-", 2}, {"A ", 1}};
    }
    std::vector<ChartBar> bars;
    for (const auto& [label, slot] : order) {
        const auto i = static_cast<std::size_t>(slot - 1);
        bars.push_back({label, i < grade_counts.size() ? grade_counts[i] : 0});
    }
    return bars;
}

namespace {

// The raw scores of the examinees of the last analysis, in any order.
std::vector<int> RawScores() {
    // Those it scored, whatever the editor has accepted since.
    const AnalysedDataInPlace analysed;
    const DataSet& d = ds();
    const int n = std::clamp(d.num_examinees, 0, static_cast<int>(decltype(d.examinees)::capacity));
    std::vector<int> scores;
    scores.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) scores.push_back(d.examinees[i].raw_score);
    return scores;
}

}  // namespace

TResultsForm::TResultsForm() : ui::Form("TResultsForm", "View Results") {
    LayOut();
    results_box.fixed_pitch = true;
    results_box.word_wrap = false;
    Label1.word_wrap = true;
    BitBtn1.is_cancel = true;
    BitBtn1.closes_form = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Exit1.OnClick = [this] { Exit1Click(); };
    Save1.OnClick = [this] { Save1Click(); };
    Print1.OnClick = [this] { Print1Click(); };
    Cut1.OnClick = [this] { Cut1Click(); };
    Copy1.OnClick = [this] { Copy1Click(); };
    Paste1.OnClick = [this] { Paste1Click(); };
    Font1.OnClick = [this] { Font1Click(); };
    btn_hist.OnClick = [this] { btn_histClick(); };
    btn_bar.OnClick = [this] { btn_barClick(); };
    btn_grades.OnClick = [this] { btn_gradesClick(); };
    ApplyEdition();
}

void TResultsForm::LayOut() {
    client_width = 900;
    client_height = 640;
    results_box.bounds = {8, 8, 884, 520};
    Label1.bounds = {8, 534, 884, 40};
    btn_grades.bounds = {8, 596, 200, 32};
    btn_bar.bounds = {216, 596, 200, 32};
    btn_hist.bounds = {424, 596, 200, 32};
    BitBtn1.bounds = {772, 596, 120, 32};
}

void TResultsForm::ApplyEdition() {
    const Edition& e = CurrentEdition();
    const ResultsWindowLayout& r = e.results_window;
    SetCaption(r.caption);
    if (!r.note.empty()) Label1.SetCaption(r.note);
    // Without the chart window there are no chart buttons.
    for (ui::Button* b : {&btn_grades, &btn_bar, &btn_hist}) b->SetVisible(e.has_graph_window);
    if (r.plain_read_only) {
        results_box.read_only = true;
        // No menu at all: nothing to save, print, copy or format.
        for (ui::MenuItem* m : {&File1, &Edit1, &Format1}) {
            m->SetVisible(false);
            m->SetEnabled(false);
        }
    }
}

void TResultsForm::EnableSave(bool enabled) {
    if (!CurrentEdition().results_window.plain_read_only) Save1.SetEnabled(enabled);
}

void TResultsForm::Save1Click() {
    W().ZelForm->btn_saveresultsClick();
}

void TResultsForm::Print1Click() {
    ui::App().Print("QEX Output", results_box.Lines());
}

void TResultsForm::Cut1Click() {
    if (results_box.SelLength() == 0) return;
    ui::App().SetClipboard(results_box.SelectedText());
    results_box.ReplaceSelection("");
}

void TResultsForm::Copy1Click() {
    if (results_box.SelLength() == 0) return;
    ui::App().SetClipboard(results_box.SelectedText());
}

void TResultsForm::Paste1Click() {
    const std::string text = ui::App().Clipboard();
    if (!text.empty()) results_box.ReplaceSelection(text);
}

void TResultsForm::Font1Click() {
    ChooseSelectionFont(results_box, FontDialog1);
}

void TResultsForm::DrawChart(const std::string& title, bool marks, int bar_width_percent,
                             const std::vector<ChartBar>& bars) {
    TGraph* g = W().Graph;
    if (g == nullptr) return;
    g->Series1.Clear();
    g->Series1.SetMarksVisible(marks);
    g->Chart1.ClearTitle();
    g->Chart1.AddTitleLine(title);
    g->Series1.SetBarWidthPercent(bar_width_percent);
    for (const ChartBar& b : bars) g->Series1.Add(b.count, b.label, chart::kAqua);
    g->Show();
}

void TResultsForm::btn_histClick() {
    if (!HasAnalysedData()) return;
    DrawChart("Histogram for Scores", true, 100,
              ScoreHistogram(RawScores(), ar().min_score, ar().max_score, ar().included_items));
}

void TResultsForm::btn_barClick() {
    if (!HasAnalysedData()) return;
    DrawChart("Bar Chart for Scores", false, 70,
              ScoreBars(RawScores(), ar().min_score, ar().max_score));
}

void TResultsForm::btn_gradesClick() {
    if (!HasAnalysedData()) return;
    // The categories of the scale the counts were made with, whatever the
    // grading options say since.
    const GradingScale& scale = ar().grading;
    const std::vector<int> counts(ar().grade_counts.begin(), ar().grade_counts.end());
    DrawChart("Bar Chart for Letter Grades", true, 70,
              GradeBars(scale.pass_fail, scale.five, scale.twelve, counts));
}

}  // namespace qex
