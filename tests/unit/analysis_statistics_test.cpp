// The analysis computation: the worked examples, group sizes, normal
// deviates, scoring and grading rules, and the guarded failure sources.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/analysis_results.h"
#include "analysis/incomplete_beta.h"
#include "analysis/item_statistics.h"
#include "analysis/numerics.h"
#include "analysis/scoring.h"
#include "analysis/t_distribution_walk.h"
#include "analysis_test_data.h"
#include "base/text_to_number.h"

namespace qex {
namespace {

using testing::DataWithScores;
using testing::LoadTestData;
using testing::TestData;

constexpr double kFourPlaces = 0.00005;  // values quoted to four decimals

void Analyze(const AnalysisInputs& inputs = {}) {
    RunAnalysisComputation(inputs);
}

// Scoring alone, with the item records refreshed as the analysis does first.
void ScoreOnly() {
    RestoreEntryOrders();
    ScoreExaminees(CorrectTable::Build());
}

// The worked example: four examinees, three items keyed 1, 27 percent groups.
void LoadWorkedExample() {
    TestData t;
    t.key = "111";
    t.rows = {"111", "112", "122", "222"};
    LoadTestData(t);
}

bool AllStoredResultsFinite() {
    const DataSet& d = ds();
    const AnalysisResults& r = ar();
    const double globals[] = {r.test_mean,
                              r.test_variance,
                              r.test_sd,
                              r.median_score,
                              r.min_score,
                              r.max_score,
                              r.skewness,
                              r.kurtosis,
                              r.mean_difficulty,
                              r.kr20(),
                              r.split_half_first_second,
                              r.split_half_odd_even,
                              r.kr21,
                              r.sem,
                              r.mean_discrimination,
                              r.mean_point_biserial};
    for (double v : globals)
        if (!std::isfinite(v)) return false;
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& i = d.items[j];
        const double fields[] = {i.difficulty,
                                 i.discrimination,
                                 i.point_biserial,
                                 i.biserial,
                                 i.high_proportion,
                                 i.low_proportion,
                                 i.mean_score_correct,
                                 i.kr20_if_deleted,
                                 i.mean_if_deleted,
                                 i.variance_if_deleted,
                                 i.corrected_point_biserial,
                                 i.sem_if_deleted,
                                 i.corrected_biserial,
                                 r.item_ordinates[j]};
        for (double v : fields)
            if (!std::isfinite(v)) return false;
    }
    for (int e = 1; e <= d.num_examinees; ++e) {
        const Case_Record& c = d.examinees[e];
        const double fields[] = {
            c.percent_score,        c.band68_upper,         c.band68_lower,
            c.band95_upper,         c.band95_lower,         c.band68_upper_percent,
            c.band68_lower_percent, c.band95_upper_percent, c.band95_lower_percent};
        for (double v : fields)
            if (!std::isfinite(v)) return false;
    }
    return true;
}

TEST(AnalysisWorkedExample, TestStatistics) {
    LoadWorkedExample();
    Analyze();
    const AnalysisResults& r = ar();
    const DataSet& d = ds();
    std::vector<int> scores;
    for (int e = 1; e <= 4; ++e) scores.push_back(d.examinees[e].raw_score);
    EXPECT_EQ(scores, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(d.items[1].difficulty, 0.75);
    EXPECT_EQ(d.items[2].difficulty, 0.5);
    EXPECT_EQ(d.items[3].difficulty, 0.25);
    EXPECT_EQ(r.mean_difficulty, 0.5);
    EXPECT_EQ(r.test_mean, 1.5);
    EXPECT_EQ(r.test_variance, 1.25);
    EXPECT_NEAR(r.test_sd, 1.1180, kFourPlaces);
    EXPECT_EQ(r.median_score, 1.5);
    EXPECT_EQ(r.min_score, 0.0);
    EXPECT_EQ(r.max_score, 3.0);
    EXPECT_NEAR(r.skewness, 0.0, 1e-15);
    EXPECT_NEAR(r.kurtosis, -1.36, 1e-15);
    EXPECT_DOUBLE_EQ(r.kr20(), 0.75);
    EXPECT_DOUBLE_EQ(r.kr21, 0.6);
    EXPECT_NEAR(r.sem, 0.5590, kFourPlaces);
    EXPECT_NEAR(r.split_half_first_second, 0.5222, kFourPlaces);
    EXPECT_NEAR(r.split_half_odd_even, 0.7071, kFourPlaces);

    const Case_Record& two = d.examinees[2];
    EXPECT_NEAR(two.band68_upper, 2.5590, kFourPlaces);
    EXPECT_NEAR(two.band68_lower, 1.4410, kFourPlaces);
    EXPECT_EQ(two.band95_upper, 3.0);
    EXPECT_NEAR(two.band95_lower, 0.8820, kFourPlaces);
    EXPECT_NEAR(two.band68_upper_percent, 85.30, 0.005);
    EXPECT_NEAR(two.band68_lower_percent, 48.03, 0.005);
    EXPECT_EQ(two.band95_upper_percent, 100.0);
    EXPECT_NEAR(two.band95_lower_percent, 29.40, 0.005);
    // Raw scores 0 and k: lower limits 0, upper limits k and 100.
    EXPECT_EQ(d.examinees[4].band68_lower, 0.0);
    EXPECT_EQ(d.examinees[4].band95_lower_percent, 0.0);
    EXPECT_EQ(d.examinees[1].band68_upper, 3.0);
    EXPECT_EQ(d.examinees[1].band68_upper_percent, 100.0);
    EXPECT_TRUE(AllStoredResultsFinite());
}

TEST(AnalysisWorkedExample, ItemStatistics) {
    LoadWorkedExample();
    Analyze();
    const AnalysisResults& r = ar();
    const DataSet& d = ds();
    EXPECT_EQ(r.high_group_size, 1);
    EXPECT_EQ(r.low_group_size, 1);
    EXPECT_EQ(r.high_group_cut, 3);
    EXPECT_EQ(r.low_group_cut, 0);
    EXPECT_EQ(r.mean_discrimination, 1.0);
    EXPECT_NEAR(r.mean_point_biserial, 0.8145, kFourPlaces);

    struct Expected {
        double msc, pbis, z, ordinate, mean_del, var_del, kr20_del, sem_del, cpb, cbis;
    };
    const Expected expected[] = {
        {2.0, 0.7746, 0.6746, 0.3178, 0.75, 0.6875, 0.7273, 0.4330, 0.5222, 0.7117},
        {2.5, 0.8944, 0.0, 0.3989, 1.0, 0.5, 0.5, 0.5, 0.7071, 0.8862},
        {3.0, 0.7746, -0.6746, 0.3178, 1.25, 0.6875, 0.7273, 0.4330, 0.5222, 0.7117},
    };
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE("item " + std::to_string(j));
        const Item_Record& item = d.items[j];
        const Expected& x = expected[j - 1];
        EXPECT_EQ(item.discrimination, 1.0);
        EXPECT_EQ(item.mean_score_correct, x.msc);
        EXPECT_NEAR(item.point_biserial, x.pbis, kFourPlaces);
        EXPECT_NEAR(NormalDeviate(item.difficulty), x.z, 1e-9);
        EXPECT_NEAR(r.item_ordinates[j], x.ordinate, kFourPlaces);
        EXPECT_EQ(item.biserial, 1.0);  // capped (1.0556, 1.1210, 1.0556)
        EXPECT_DOUBLE_EQ(item.mean_if_deleted, x.mean_del);
        EXPECT_DOUBLE_EQ(item.variance_if_deleted, x.var_del);
        EXPECT_NEAR(item.kr20_if_deleted, x.kr20_del, kFourPlaces);
        EXPECT_NEAR(item.sem_if_deleted, x.sem_del, kFourPlaces);
        EXPECT_NEAR(item.corrected_point_biserial, x.cpb, kFourPlaces);
        EXPECT_NEAR(item.corrected_biserial, x.cbis, kFourPlaces);
    }
}

TEST(AnalysisWorkedExample, RepeatedAnalysisGivesIdenticalResults) {
    LoadWorkedExample();
    ds().sort_none = false;
    ds().sort_scor = true;
    ds().sort_numb = false;
    ds().sort_pbis = true;
    Analyze();
    const DataSet first = ds();
    const AnalysisResults first_results = ar();
    ApplyReportOrders();  // leaves other orders behind
    Analyze();
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(ds().items[j].number, j);
        EXPECT_EQ(ds().items[j].corrected_biserial, first.items[j].corrected_biserial);
        EXPECT_EQ(ds().items[j].kr20_if_deleted, first.items[j].kr20_if_deleted);
    }
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(ds().examinees[e].number, e);
        EXPECT_EQ(ds().examinees[e].band95_lower, first.examinees[e].band95_lower);
    }
    EXPECT_EQ(ar().kr20(), first_results.kr20());
    EXPECT_EQ(ar().skewness, first_results.skewness);
    EXPECT_EQ(ar().item_sort_mode, 1);
}

TEST(AnalysisReportOrders, FollowTheOptions) {
    TestData t = DataWithScores({2, 0, 2, 1, 3}, 3);
    t.labels = {"c", "a", "e", "b", "d"};
    LoadTestData(t);
    DataSet& d = ds();
    Analyze();
    d.sort_none = false;
    d.sort_scor = true;
    d.sort_numb = false;
    d.sort_diff = true;
    ApplyReportOrders();
    std::string labels;
    for (int e = 1; e <= 5; ++e) labels += d.examinees[e].label;
    EXPECT_EQ(labels, "abced");  // scores 0, 1, 2, 2, 3
    EXPECT_EQ(ar().item_sort_mode, 2);
    EXPECT_EQ(d.items[1].number, 3);  // the hardest item first
    d.sort_scor = false;
    d.sort_name = true;
    ApplyReportOrders();
    labels.clear();
    for (int e = 1; e <= 5; ++e) labels += d.examinees[e].label;
    EXPECT_EQ(labels, "abcde");
    RestoreEntryOrders();
    EXPECT_EQ(d.examinees[1].label, "c");
    EXPECT_EQ(d.items[1].number, 1);
}

TEST(AnalysisGroups, CutsAndSizesAtTwentySevenPercent) {
    struct Case {
        std::vector<int> scores;
        int high_cut, low_cut, high_size, low_size;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8, 3, 3, 3},
        {{1, 2, 3, 3, 4, 5, 6, 8, 8, 8}, 8, 3, 3, 4},  // ties join the group
        {{2, 3, 5, 5, 5, 5, 5, 5, 7, 8}, 6, 4, 2, 2},  // cuts 5 and 5 moved apart
        {{8, 3, 5, 5, 2, 5, 7, 5, 5, 5}, 6, 4, 2, 2},  // any entry order
    };
    for (const Case& c : cases) {
        LoadTestData(DataWithScores(c.scores, 10));
        Analyze();
        EXPECT_EQ(ar().high_group_cut, c.high_cut);
        EXPECT_EQ(ar().low_group_cut, c.low_cut);
        EXPECT_EQ(ar().high_group_size, c.high_size);
        EXPECT_EQ(ar().low_group_size, c.low_size);
    }
}

TEST(AnalysisGroups, OneHundredFiftyExamineesGiveGroupsOfFortyOne) {
    std::vector<int> scores;
    for (int e = 0; e < 150; ++e) scores.push_back(e % 75);  // distinct enough: 2 per score
    LoadTestData(DataWithScores(scores, 80));
    Analyze();
    EXPECT_EQ(ar().high_group_size, 42);  // 41 nominal, the cut score shared by two
    EXPECT_EQ(ar().high_group_cut, 54);   // x(150 - 41 + 1) = x(110)
    EXPECT_EQ(ar().low_group_cut, 20);    // x(41)
}

TEST(AnalysisNormalDeviate, OutwardSearchOnTheGrid) {
    struct Case {
        double p, z;
    };
    for (Case c : {Case{0.75, 0.6746}, Case{0.9, 1.2817}, Case{0.95, 1.6451}, Case{0.99, 2.3268},
                   Case{0.25, -0.6746}, Case{0.1, -1.2817}, Case{0.05, -1.6451},
                   Case{0.01, -2.3268}, Case{0.5, 0.0}})
        EXPECT_NEAR(NormalDeviate(c.p), c.z, 1e-9) << "p = " << c.p;
    EXPECT_NEAR(NormalDeviate(1.0), 8.31, 0.01);
    EXPECT_NEAR(NormalDeviate(0.0), -39.94, 0.01);
    EXPECT_THROW(NormalDeviate(1.5), AnalysisError);
}

TEST(AnalysisScoring, KeyNineCreditsEveryResponseAndAlternativesCount) {
    TestData t;
    t.key = "193";
    t.rows = {"199", "291", "194", "113"};
    LoadTestData(t);
    ds().accepted_answers[3][2] = 4;  // an alternative correct answer of item 3
    Analyze();
    std::vector<int> scores;
    for (int e = 1; e <= 4; ++e) scores.push_back(ds().examinees[e].raw_score);
    EXPECT_EQ(scores, (std::vector<int>{2, 1, 3, 3}));
    EXPECT_EQ(ds().items[2].num_correct, 4);
}

TEST(AnalysisScoring, HalvesAndParityUseAllItemPositions) {
    TestData t;
    t.key = "11111";
    t.include = "NYYYY";
    t.rows = {"11111", "11211", "21112", "22212"};
    LoadTestData(t);
    Analyze();
    const Case_Record& c = ds().examinees[1];
    EXPECT_EQ(c.raw_score, 4);
    EXPECT_EQ(c.first_half_score, 1);  // positions 1 and 2; item 1 never counts
    EXPECT_EQ(c.second_half_score, 3);
    EXPECT_EQ(c.odd_score, 2);
    EXPECT_EQ(c.even_score, 2);
    EXPECT_EQ(c.percent_score, 100.0);
    EXPECT_EQ(ds().items[1].num_correct, 0);
    EXPECT_EQ(ds().items[1].high_correct, 0);

    t.key = "1";
    t.include = "";
    t.rows = {"1", "2"};
    LoadTestData(t);
    ScoreOnly();
    EXPECT_EQ(ds().examinees[1].first_half_score, 0);
    EXPECT_EQ(ds().examinees[1].second_half_score, 1);
}

TEST(AnalysisScoring, PercentIsTheExactQuotientRoundedOnce) {
    std::vector<int> scores;
    for (int s = 0; s <= 100; ++s) scores.push_back(s);
    LoadTestData(DataWithScores(scores, 100));
    ScoreOnly();
    for (int s = 0; s <= 100; ++s) EXPECT_EQ(ds().examinees[s + 1].percent_score, s);
    LoadTestData(DataWithScores({7}, 10));
    ScoreOnly();
    EXPECT_EQ(ds().examinees[1].percent_score, 70.0);
    // Every k: the correctly rounded double of 100 x raw / k.
    for (int k = 1; k <= 100; ++k) {
        std::vector<int> all;
        for (int s = 0; s <= k; ++s) all.push_back(s);
        LoadTestData(DataWithScores(all, k));
        ScoreOnly();
        for (int s = 0; s <= k; ++s)
            ASSERT_EQ(ds().examinees[s + 1].percent_score,
                      Store(static_cast<long double>(s) / k * 100))
                << s << " of " << k;
    }
}

void SetTwelveGrades() {
    DataSet& d = ds();
    d.grades_none = false;
    d.grades_twelve = true;
    const double cut[] = {94, 91, 88, 84, 81, 78, 74, 71, 68, 64, 61};
    for (int s = 1; s <= 11; ++s) d.grade_cutoffs[s] = cut[s - 1];
}

TEST(AnalysisGrades, OfPercentagesOnEachScale) {
    LoadTestData(DataWithScores({1}, 1));
    DataSet& d = ds();
    EXPECT_EQ(GradeOfPercentage(50.0), "");
    SetTwelveGrades();
    EXPECT_EQ(GradeOfPercentage(90.0), "B+");
    EXPECT_EQ(GradeOfPercentage(61.0), "D-");
    EXPECT_EQ(GradeOfPercentage(60.9), "F ");
    EXPECT_EQ(GradeOfPercentage(100.0), "A ");
    d.grades_twelve = false;
    d.grades_pass_fail = true;
    d.grade_cutoffs[1] = 70;
    EXPECT_EQ(GradeOfPercentage(70.0), "P ");
    EXPECT_EQ(GradeOfPercentage(69.99), "F ");
    d.grades_pass_fail = false;
    d.grades_five = true;
    d.grade_cutoffs[1] = 90;
    d.grade_cutoffs[4] = 80;
    d.grade_cutoffs[7] = 60;
    d.grade_cutoffs[10] = 50;
    EXPECT_EQ(GradeOfPercentage(85.0), "B ");
    EXPECT_EQ(GradeOfPercentage(75.0), "C ");
    EXPECT_EQ(GradeOfPercentage(49.0), "F ");
}

TEST(AnalysisGrades, CountsAndCutOffsReadFromTheDialogTexts) {
    std::vector<int> scores;
    for (int s : {90, 61, 60, 90, 100}) scores.push_back(s);
    LoadTestData(DataWithScores(scores, 100));
    ds().grades_none = false;
    ds().grades_twelve = true;
    AnalysisInputs in;
    const char* texts[] = {"94", "91", "88", "84", "81", "78", "74", "71", "68", "64", "61"};
    for (int s = 1; s <= 11; ++s) in.cutoff_texts[s] = texts[s - 1];
    Analyze(in);
    EXPECT_EQ(ds().grade_cutoffs[3], 88.0);
    EXPECT_EQ(ds().examinees[1].grade, "B+");
    EXPECT_EQ(ds().examinees[2].grade, "D-");
    EXPECT_EQ(ds().examinees[3].grade, "F ");
    std::vector<int> counts;
    for (int s = 1; s <= 12; ++s) counts.push_back(ar().grade_counts[s]);
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1}));

    // Five grades read only slots 1, 4, 7, 10; the others keep their values.
    LoadTestData(DataWithScores(scores, 100));
    ds().grades_none = false;
    ds().grades_five = true;
    AnalysisInputs five;
    five.cutoff_texts[1] = "90";
    five.cutoff_texts[4] = "80";
    five.cutoff_texts[7] = "70";
    five.cutoff_texts[10] = "60";
    five.cutoff_texts[2] = "not read";
    Analyze(five);
    EXPECT_EQ(ds().grade_cutoffs[10], 60.0);
    EXPECT_EQ(ds().grade_cutoffs[2], -1.0);
    EXPECT_EQ(ds().examinees[3].grade, "D ");
    EXPECT_EQ(ar().grade_counts[1], 3);
    EXPECT_EQ(ar().grade_counts[4], 2);
}

TEST(AnalysisGrades, NoCategoriesLeavesGradesEmptyAndBandGradesAlone) {
    LoadWorkedExample();
    ds().examinees.write(1).band68_lower_grade = "X ";
    Analyze();
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(ds().examinees[e].grade, "");
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(ar().grade_counts[s], 0);
    EXPECT_EQ(ds().examinees[1].band68_lower_grade, "X ");
}

TEST(AnalysisGrades, BandGradesOnPassFail) {
    // 4 of 4 items and 3 of 4: with the SEM of these data the lower 68%
    // limit of the examinee at 75% falls below 70.
    LoadTestData(DataWithScores({3, 4, 0, 1, 2, 3, 1}, 4));
    ds().grades_none = false;
    ds().grades_pass_fail = true;
    AnalysisInputs in;
    in.cutoff_texts[1] = "70";
    Analyze(in);
    const Case_Record& c = ds().examinees[1];
    EXPECT_EQ(c.grade, "P ");
    EXPECT_LT(c.band68_lower_percent, 70.0);
    EXPECT_EQ(c.band68_lower_grade, "F ");
    EXPECT_EQ(c.band68_upper_grade, "P ");
}

TEST(AnalysisItemStatistics, ItemsEverybodyAndNobodyAnsweredCorrectly) {
    // Item 1: everybody right; item 4: nobody.
    TestData t;
    t.key = "1111";
    t.rows = {"1113", "1123", "1213", "1223", "1113"};
    LoadTestData(t);
    Analyze();
    const Item_Record& all = ds().items[1];
    EXPECT_EQ(all.point_biserial, 9.0);
    EXPECT_EQ(all.biserial, 0.0);
    EXPECT_EQ(all.corrected_point_biserial, 9.0);
    EXPECT_EQ(all.corrected_biserial, 0.0);
    EXPECT_EQ(all.discrimination, 0.0);
    const Item_Record& none = ds().items[4];
    EXPECT_EQ(none.mean_score_correct, 0.0);
    EXPECT_EQ(none.point_biserial, 0.0);
    EXPECT_EQ(none.biserial, 0.0);
    EXPECT_EQ(none.corrected_point_biserial, 0.0);
    EXPECT_EQ(none.corrected_biserial, 0.0);
    // The mean point-biserial leaves out the 9.0 mark; the mean
    // discrimination counts item 1 with its 0.
    const double mean =
        (ds().items[2].point_biserial + ds().items[3].point_biserial + none.point_biserial) / 3;
    EXPECT_NEAR(ar().mean_point_biserial, mean, 1e-15);
    EXPECT_NEAR(ar().mean_discrimination,
                (ds().items[2].discrimination + ds().items[3].discrimination) / 4, 1e-15);
    EXPECT_TRUE(AllStoredResultsFinite());
}

TEST(AnalysisItemStatistics, SplitHalfWithoutVarianceIsZero) {
    TestData t;
    t.key = "111";
    t.rows = {"111", "112", "121", "222", "211"};
    t.include = "NYY";
    LoadTestData(t);
    Analyze();
    EXPECT_EQ(ar().split_half_first_second, 0.0);  // the first half is item 1 alone
    t.include = "YNY";
    LoadTestData(t);
    Analyze();
    EXPECT_EQ(ar().split_half_odd_even, 0.0);  // the even half is item 2 alone
}

// Without either of two items the rest is a single item, which has no KR-20
// and so no SEM, also where it varies; its correlation with the item is
// defined.
TEST(AnalysisItemStatistics, TwoItemsLeaveKr20AndSemIfDeletedUndefined) {
    TestData t;
    t.key = "11";
    t.rows = {"11", "12", "21", "22", "11", "21"};
    LoadTestData(t);
    Analyze();
    for (int j = 1; j <= 2; ++j) {
        const Item_Record& item = ds().items[j];
        EXPECT_GT(item.variance_if_deleted, 0.0) << j;
        EXPECT_NE(0u, item.undefined & kKr20IfDeletedUndefined) << j;
        EXPECT_NE(0u, item.undefined & kSemIfDeletedUndefined) << j;
        EXPECT_NE(kUndefinedPointBiserial, item.corrected_point_biserial) << j;
    }
    EXPECT_TRUE(AllStoredResultsFinite());
}

// A correlation of exactly 1 or -1 is stored as that or a hair inside, never
// a hair beyond, which the reports would take for the mark of an undefined
// one.
TEST(AnalysisItemStatistics, PerfectCorrelationsAreStoredExactly) {
    // Three identical items, all right for some examinees and all wrong for
    // the others: each correlates 1 with the score and with the rest (twice
    // the item). Four of five right: p 0.8, M 2.4, SD 1.2, mean of those
    // right 3, point-biserial 2 x 0.6 / 1.2; biserial 0.4 / 0.2799 (z
    // 0.8417) = 1.43, capped at 1. Five of six: biserial 0.3727 / 0.2500 (z
    // 0.9674) = 1.49, capped. Rounding puts the point-biserial of the first
    // and the corrected one of the second a hair above 1.
    for (int right : {4, 5}) {
        SCOPED_TRACE(right);
        TestData t;
        t.key = "111";
        t.rows.assign(static_cast<std::size_t>(right), "111");
        t.rows.push_back("222");
        LoadTestData(t);
        Analyze();
        for (int j = 1; j <= 3; ++j) {
            const Item_Record& item = ds().items[j];
            EXPECT_LE(item.point_biserial, 1.0) << j;
            EXPECT_DOUBLE_EQ(1.0, item.point_biserial) << j;
            EXPECT_LE(item.corrected_point_biserial, 1.0) << j;
            EXPECT_DOUBLE_EQ(1.0, item.corrected_point_biserial) << j;
            EXPECT_EQ(1.0, item.biserial) << j;
            EXPECT_EQ(1.0, item.corrected_biserial) << j;
        }
    }
    {
        // Item 1 right only where items 2 and 3 are wrong: scores 1 and 2,
        // item 1 correlates -1 with the score and with the rest (0 and 2),
        // items 2 and 3 correlate 1 with the score. p 0.5 (z 0): the
        // biserial of -1 is -0.5 / 0.398942 = -1.2533, kept below -1.
        TestData t;
        t.key = "111";
        t.rows = {"122", "211"};
        LoadTestData(t);
        Analyze();
        const Item_Record& first = ds().items[1];
        EXPECT_GE(first.point_biserial, -1.0);
        EXPECT_DOUBLE_EQ(-1.0, first.point_biserial);
        EXPECT_GE(first.corrected_point_biserial, -1.0);
        EXPECT_DOUBLE_EQ(-1.0, first.corrected_point_biserial);
        EXPECT_NEAR(-1.2533, first.biserial, kFourPlaces);
        for (int j = 2; j <= 3; ++j) {
            EXPECT_LE(ds().items[j].point_biserial, 1.0) << j;
            EXPECT_DOUBLE_EQ(1.0, ds().items[j].point_biserial) << j;
        }
    }
}

// The halves of a score that does not vary add up to the same total for
// everybody: where they vary they correlate exactly -1, where they do not
// their correlation is undefined.
TEST(AnalysisItemStatistics, SplitHalvesOfAConstantScore) {
    struct Case {
        std::vector<std::string> rows;
        double first_second;
        bool first_second_undefined;
        double odd_even;
        bool odd_even_undefined;
    };
    // 1122 and 1212: first halves 2 and 1, second 0 and 1 (num -1, da 1,
    // db 1); odd 1 and 2, even 1 and 0. 1122 and 2211: first halves 2 and
    // 0; odd and even halves 1 and 1 for both.
    const Case cases[] = {
        {{"1122", "1212"}, -1.0, false, -1.0, false},
        {{"1122", "2211"}, -1.0, false, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[1]);
        TestData t;
        t.key = "1111";
        t.rows = c.rows;
        LoadTestData(t);
        Analyze();
        const AnalysisResults& r = ar();
        ASSERT_TRUE(r.no_score_variance);
        EXPECT_EQ(c.first_second, r.split_half_first_second);
        EXPECT_EQ(c.first_second_undefined, r.split_half_first_second_undefined);
        EXPECT_EQ(c.odd_even, r.split_half_odd_even);
        EXPECT_EQ(c.odd_even_undefined, r.split_half_odd_even_undefined);
    }
}

TEST(AnalysisItemStatistics, Kr20RoundingAboveOneIsHeldAtOne) {
    // Every item answered correctly by exactly the same examinees: KR-20 is
    // 1 in exact arithmetic. For these sizes the evaluation with stored
    // doubles gives 1 + 2^-52 (worked out by hand-written loops of the same
    // formula), which must not leave the SEM without a square root.
    struct Case {
        int examinees, items, right;
    };
    for (Case c : {Case{5, 2, 4}, Case{5, 11, 4}, Case{5, 89, 2}, Case{5, 89, 3}}) {
        std::vector<int> scores;
        for (int e = 0; e < c.examinees; ++e) scores.push_back(e < c.right ? c.items : 0);
        LoadTestData(DataWithScores(scores, c.items));
        try {
            Analyze();
        } catch (const std::exception& e) {
            FAIL() << c.items << " items, " << c.right << " right: " << e.what();
        }
        EXPECT_EQ(ar().kr20(), 1.0);
        EXPECT_EQ(ar().sem, 0.0);
        EXPECT_TRUE(AllStoredResultsFinite());
    }
}

TEST(AnalysisOptionCounts, WholeGroupAndGroupsWithMissingAndZeroResponses) {
    // Scores 3, 2, 1, 0, 3: upper group (cut 3) examinees 1 and 5, lower
    // group (cut 0) examinee 4.
    TestData t;
    t.key = "111";
    t.rows = {"111", "113", "190", "290", "111"};
    LoadTestData(t);
    ds().responses.write(3)[3] = 2;
    Analyze();
    ASSERT_EQ(ar().high_group_cut, 3);
    ASSERT_EQ(ar().low_group_cut, 0);
    const Item_Record& item2 = ds().items[2];
    EXPECT_EQ(item2.option_count[1], 3);
    int counted = 0;
    for (int c = 1; c <= 8; ++c) counted += item2.option_count[c];
    EXPECT_EQ(counted, 3);  // the two 9s count nowhere
    EXPECT_EQ(item2.high_option_count[1], 2);
    EXPECT_EQ(item2.low_option_count[1], 0);
    EXPECT_DOUBLE_EQ(item2.option_proportion[1], 0.6);
    EXPECT_EQ(item2.high_option_proportion[1], 1.0);
    const Item_Record& item3 = ds().items[3];
    EXPECT_EQ(item3.option_count[1], 2);
    EXPECT_EQ(item3.option_count[2], 1);
    EXPECT_EQ(item3.option_count[3], 1);  // the 0 of examinee 4 counts nowhere
    EXPECT_EQ(item3.low_option_count[3], 0);

    // Right/wrong data: 1 counts as RIGHT (entry 1), 0 as WRONG (entry 2).
    ds().right_wrong_data = true;
    Analyze();
    EXPECT_EQ(ds().items[3].option_count[1], 2);
    EXPECT_EQ(ds().items[3].option_count[2], 1);
    EXPECT_EQ(ds().items[3].low_option_count[2], 1);
    EXPECT_DOUBLE_EQ(ds().items[3].low_option_proportion[2], 1.0);
    for (int c = 3; c <= 8; ++c) {
        EXPECT_EQ(ds().items[3].option_count[c], 0);
        EXPECT_EQ(ds().items[3].option_proportion[c], 0.0);
    }
}

// Runs the analysis and returns the message of the AnalysisError it throws.
std::string FailureOf(const AnalysisInputs& in = {}) {
    try {
        Analyze(in);
    } catch (const AnalysisError& e) {
        return e.what();
    }
    return "no error";
}

TEST(AnalysisFailures, EachSourceNamesItsCause) {
    TestData none = DataWithScores({1, 2}, 2);
    none.include = "NN";
    LoadTestData(none);
    EXPECT_NE(FailureOf().find("No item is included"), std::string::npos) << FailureOf();

    LoadTestData(DataWithScores({1, 2, 3}, 3));
    AnalysisInputs over;
    over.group_top_text = "150";
    EXPECT_NE(FailureOf(over).find("upper group share of 150.0% is more than all"),
              std::string::npos)
        << FailureOf(over);
}

// Data whose statistics are partly undefined are analysed: each undefined
// statistic is flagged (and stored as 0), everything else is computed.
TEST(AnalysisUndefined, EachSourceLeavesItsStatisticsUndefined) {
    struct Case {
        const char* what;
        TestData data;
        AnalysisInputs inputs;
        bool no_variance, kr20, high_empty, low_empty, mean_pbis;
        int item_with_undefined_deleted_kr20;  // 0: none
    };
    TestData one_included = DataWithScores({1, 2, 0}, 2);
    one_included.include = "YN";
    TestData flat;  // without item 1 everybody scores 2
    flat.key = "111";
    flat.rows = {"111", "211", "111"};
    AnalysisInputs no_lower;
    no_lower.group_bottom_text = "0";
    const Case cases[] = {
        // Cuts 2 and 2 move to 3 and 1: nobody is in either group.
        {"all the same score", DataWithScores({2, 2, 2}, 2), {}, true, true, true, true, true, 1},
        // 27 percent of one examinee rounds to none.
        {"one examinee", DataWithScores({2}, 3), {}, true, true, true, true, true, 1},
        {"one included item", one_included, {}, false, true, false, false, false, 1},
        {"share of no examinee", DataWithScores({1, 2, 3}, 3), no_lower, false, false, false, true,
         false, 0},
        // Nine examinees scoring 5 and one scoring 6: the cuts move to 6
        // and 4 and the lower group is empty.
        // Without item 6 everybody scores 5.
        {"group emptied by the cuts",
         DataWithScores({5, 5, 5, 5, 6, 5, 5, 5, 5, 5}, 6),
         {},
         false,
         false,
         false,
         true,
         false,
         6},
        {"score without an item", flat, {}, false, false, false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTestData(c.data);
        EXPECT_EQ("no error", FailureOf(c.inputs));
        const AnalysisResults& r = ar();
        EXPECT_EQ(c.no_variance, r.no_score_variance);
        EXPECT_EQ(c.no_variance, r.split_half_first_second_undefined);
        EXPECT_EQ(c.no_variance, r.split_half_odd_even_undefined);
        EXPECT_EQ(c.kr20, r.kr20_undefined);
        EXPECT_EQ(c.kr20, r.kr21_undefined);
        EXPECT_EQ(c.kr20, r.sem_undefined);
        EXPECT_EQ(c.high_empty, r.high_group_empty);
        EXPECT_EQ(c.low_empty, r.low_group_empty);
        EXPECT_EQ(c.mean_pbis, r.mean_point_biserial_undefined);
        for (int j = 1; j <= ds().num_items; ++j) {
            const Item_Record& item = ds().items[j];
            if (item.included != 1) continue;
            EXPECT_EQ(c.high_empty || c.low_empty, (item.undefined & kDiscriminationUndefined) != 0)
                << j;
            EXPECT_EQ(c.high_empty, (item.undefined & kHighProportionUndefined) != 0) << j;
            EXPECT_EQ(c.low_empty, (item.undefined & kLowProportionUndefined) != 0) << j;
            if (c.no_variance) {
                EXPECT_EQ(kUndefinedPointBiserial, item.point_biserial) << j;
            }
            if (j == c.item_with_undefined_deleted_kr20) {
                EXPECT_NE(0u, item.undefined & kKr20IfDeletedUndefined) << j;
            }
        }
        EXPECT_TRUE(AllStoredResultsFinite());
    }
}

// Without score variance the item-rest correlation is still defined: the
// rest score is the constant total minus the item, a correlation of -1.
TEST(AnalysisUndefined, RestScoreOfAConstantTotalCorrelatesMinusOne) {
    TestData t;  // every total 1: item 1 or item 2 right
    t.key = "11";
    t.rows = {"12", "21", "12", "21"};
    LoadTestData(t);
    Analyze();
    ASSERT_TRUE(ar().no_score_variance);
    for (int j = 1; j <= 2; ++j) {
        const Item_Record& item = ds().items[j];
        EXPECT_EQ(kUndefinedPointBiserial, item.point_biserial);
        EXPECT_DOUBLE_EQ(-1.0, item.corrected_point_biserial);
        EXPECT_GT(item.variance_if_deleted, 0.0);  // the rest varies
    }
}

// The biserials divide by the normal ordinate of the item's difficulty.
// Data give a difficulty of 0 (which has no biserial), at least one
// examinee in the most a test holds, or at most all of them: the ordinates at
// the two ends are far from 0.
TEST(AnalysisItemStatistics, EveryDifficultyOfDataHasAnOrdinate) {
    const double fewest = Store(1.0L / kMaxExaminees);
    for (double p : {fewest, 1.0}) {
        const double z = NormalDeviate(p);
        EXPECT_NEAR(p == 1.0 ? 8.31 : -3.72, z, 0.01) << p;
        EXPECT_GT(NormalOrdinate(z), 1e-20) << p;
    }
}

// A difficulty that no data give (the smallest double) walks to a deviate
// near -38.5, whose ordinate is 0: a fault of the program, which builds with
// assertions stop at.
TEST(AnalysisItemStatisticsDeathTest, AZeroOrdinateStopsAnAssertingBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    LoadWorkedExample();
    Analyze();
    ds().items.write(3).difficulty = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(0.0, NormalOrdinate(NormalDeviate(ds().items[3].difficulty)));
    EXPECT_DEATH(ComputeBiserials(), "y > 0");
#endif
}

TEST(AnalysisFailures, TextsThatAreNotNumbers) {
    LoadWorkedExample();
    AnalysisInputs in;
    in.group_bottom_text = "abc";
    try {
        Analyze(in);
        FAIL() << "converted";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    EXPECT_DOUBLE_EQ(ds().high_group_percent, 0.27);  // stored before the failure
    ds().grades_none = false;
    ds().grades_pass_fail = true;
    AnalysisInputs cut;
    cut.cutoff_texts[1] = "";
    EXPECT_THROW(Analyze(cut), ConversionError);
}

TEST(AnalysisFailures, IncompleteBetaConditions) {
    try {
        IncompleteBeta(5000, 0.5, 1.5);
        FAIL() << "accepted x = 1.5";
    } catch (const AnalysisError& e) {
        EXPECT_STREQ(e.what(), "pause in routine BETAI");
    }
    EXPECT_THROW(NormalCdf(std::nan("")), AnalysisError);
}

}  // namespace
}  // namespace qex
