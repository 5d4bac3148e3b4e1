#include "analysis/analysis.h"

#include "analysis/analysis_results.h"
#include "analysis/item_statistics.h"
#include "analysis/numerics.h"
#include "analysis/option_counts.h"
#include "analysis/record_sorts.h"
#include "analysis/scoring.h"
#include "analysis/test_statistics.h"
#include "base/text_to_number.h"

namespace qex {

void ReadGroupShares(const std::string& top_text, const std::string& bottom_text) {
    DataSet& d = ds();
    d.high_group_percent = Store(StrToFloat(top_text) / 100);
    d.low_group_percent = Store(StrToFloat(bottom_text) / 100);
}

void ReadGradeCutoffs(const Array1<std::string, kGradeSlots>& cutoff_texts) {
    DataSet& d = ds();
    auto read = [&](int slot) { d.grade_cutoffs[slot] = Store(StrToFloat(cutoff_texts[slot])); };
    if (d.grades_pass_fail || d.grades_five || d.grades_twelve) read(1);
    if (d.grades_five || d.grades_twelve) {
        read(4);
        read(7);
        read(10);
    }
    if (d.grades_twelve) {
        for (int slot : {2, 5, 8, 11}) read(slot);
        for (int slot : {3, 6, 9}) read(slot);
    }
}

void RestoreEntryOrders() {
    SortExamineesByNumber();
    ar().item_sort_mode = 1;
    SortItems(ar().item_sort_mode);
}

namespace {

// Excluded items are never analysed, but their records take part in the item
// sorts: statistics an earlier data set left there would decide the order of
// tied included items. They start from zero in every analysis instead.
void ClearExcludedItemStatistics() {
    DataSet& d = ds();
    for (int i = 1; i <= d.num_items; ++i) {
        Item_Record& it = d.items.write(i);
        if (it.included != 0) continue;
        Item_Record fresh;
        fresh.number = it.number;
        fresh.included = it.included;
        fresh.key = it.key;
        fresh.num_options = it.num_options;
        it = fresh;
    }
}

}  // namespace

void RunAnalysisComputation(const AnalysisInputs& inputs) {
    RestoreEntryOrders();
    ClearExcludedItemStatistics();
    ReadGroupShares(inputs.group_top_text, inputs.group_bottom_text);
    ReadGradeCutoffs(inputs.cutoff_texts);
    ar().grading = GradingScaleOf(ds(), inputs.cutoff_texts);
    RestoreEntryOrders();

    // Every stage below walks the examinees in entry order and the items in
    // item order; the stages that need the scores in order sort a copy of
    // them, so the records stay where they are.
    const CorrectTable correct = CorrectTable::Build();
    ScoreExaminees(correct);
    ComputeScoreStatistics();
    ComputeItemDifficulty(correct);
    ComputeGroupsAndDiscrimination(correct);
    ComputePointBiserials(correct);
    ComputeBiserials();
    ComputeKR20();
    ComputeSplitHalves();
    ComputeItemDeletedStatistics(correct);
    ComputeKR21AndSEM();
    ComputeConfidenceBands();
    CountOptions();
}

void ApplyReportOrders() {
    const DataSet& d = ds();
    RestoreEntryOrders();
    if (d.sort_none) {
        SortExamineesByNumber();
    } else if (d.sort_name) {
        SortExamineesByLabel();
    } else if (d.sort_scor) {
        SortExamineesByScore();
    }
    int mode = 1;
    if (d.sort_numb) {
        mode = 1;
    } else if (d.sort_diff) {
        mode = 2;
    } else if (d.sort_disc) {
        mode = 3;
    } else if (d.sort_pbis) {
        mode = 4;
    }
    ar().item_sort_mode = mode;
    SortItems(mode);
}

}  // namespace qex
