#pragma once

#include <string>

#include "analysis/test_length.h"
#include "dataset/array1.h"
#include "dataset/data_set.h"

namespace qex {

inline constexpr int kGradeCategories = 12;

// A grading scale: the data set's four grading flags and the cut-off texts
// by grade slot (1 A .. 11 D-, as AnalysisInputs holds them).
struct GradingScale {
    bool none = true, pass_fail = false, five = false, twelve = false;
    Array1<std::string, kGradeSlots> cutoff_texts;
};

// The data set's grading flags with the given cut-off texts.
GradingScale GradingScaleOf(const DataSet& d, const Array1<std::string, kGradeSlots>& cutoff_texts);

// The result globals of the analysis that do not live in the examinee and item
// records. One instance lives for the whole run (`ar`); every analysis
// overwrites what it computes, and the report writers read it afterwards
// without recomputing.
struct AnalysisResults {
    // Examinees per grade category, best category first: pass/fail uses slots
    // 1 (P) and 2 (F); five grades 1..5 (A, B, C, D, F); twelve grades 1..12
    // (A, A-, B+, B, B-, C+, C, C-, D+, D, D-, F).
    Array1<int, kGradeCategories> grade_counts;

    // Descriptive statistics of the raw scores (variances divide by N).
    double test_mean = 0.0;
    double test_variance = 0.0;
    double test_sd = 0.0;
    double median_score = 0.0;
    double min_score = 0.0, max_score = 0.0;
    double skewness = 0.0;
    double kurtosis = 0.0;  // excess kurtosis: mean of z^4 minus 3

    // Number of included items k of the analysis: the reliability below was
    // computed on that many items, whatever the editor has changed since.
    int included_items = 0;

    // Reliability.
    double mean_difficulty = 0.0;
    // KR-20 as a fraction of integer sums over the included_items above (0
    // and 0 where it is undefined). It is the one source of KR-20: its value,
    // the statistics built on it and the test lengths for a reliability all
    // come from it, so an exact half is known as one.
    Kr20Sums kr20_sums;
    double kr20() const { return Kr20Of(included_items, kr20_sums); }
    double split_half_first_second = 0.0;
    double split_half_odd_even = 0.0;
    double kr21 = 0.0;
    double sem = 0.0;  // standard error of measurement from KR-20

    // Upper and lower groups.
    int high_group_size = 0, low_group_size = 0;
    int high_group_cut = 0;  // lowest raw score of the upper group
    int low_group_cut = 0;   // highest raw score of the lower group
    double mean_discrimination = 0.0;
    double mean_point_biserial = 0.0;  // over included items whose value is not the 9.0 mark
    // Normal ordinate at each included item's difficulty, by item position.
    Array1<double, kMaxItems> item_ordinates;

    // Statistics the data leave undefined; the reports show them as
    // undefined, never as the number stored (0). One examinee, or every
    // examinee with the same score, leaves no score variance: z scores,
    // skewness, kurtosis, every point-biserial, KR-20, KR-21 and SEM with the
    // confidence bands are undefined, and a split half too unless its halves
    // vary (they then correlate -1). One included item
    // leaves KR-20, KR-21 and SEM undefined. A group share that rounds to no
    // examinee, or a group emptied when its cut moved away from the other,
    // leaves that group's cut score, its proportions and every discrimination
    // index undefined.
    bool no_score_variance = false;
    bool kr20_undefined = false;
    bool kr21_undefined = false;
    bool sem_undefined = false;
    bool split_half_first_second_undefined = false;
    bool split_half_odd_even_undefined = false;
    bool high_group_empty = false;
    bool low_group_empty = false;
    bool mean_point_biserial_undefined = false;  // no item with a defined point-biserial
    bool MeanDiscriminationUndefined() const { return high_group_empty || low_group_empty; }

    // The scale the analysis graded with: the letters of the examinee records
    // came from it, whatever the grading dialog and options show since.
    GradingScale grading;

    // Mode of the last SortItems call of the analysis: 1 item number, 2
    // difficulty, 3 discrimination, 4 point-biserial.
    int item_sort_mode = 1;
};

// The process-wide analysis results.
AnalysisResults& ar();

// Start-up values (everything zero, item_sort_mode 1); also used by tests.
void ResetAnalysisResults();

// The mark stored as point-biserial (and corrected point-biserial) where the
// correlation is undefined: an item that every examinee answered correctly,
// every item of a test without score variance, an item whose score without it
// has no variance. The reports print stars, the item statistics file 9.000,
// and it sorts after every real value.
inline constexpr double kUndefinedPointBiserial = 9.0;

// Whether an item's biserial is undefined: it is the point-biserial scaled by
// a factor of the difficulty, so it is undefined exactly where that is (the
// mark). The corrected biserial follows the corrected point-biserial alike.
inline bool BiserialUndefined(const Item_Record& item) {
    return item.point_biserial == kUndefinedPointBiserial;
}
inline bool CorrectedBiserialUndefined(const Item_Record& item) {
    return item.corrected_point_biserial == kUndefinedPointBiserial;
}

}  // namespace qex
