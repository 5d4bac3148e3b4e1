// Data sets with a statistic the data leave undefined are analysed, and every
// pane and file shows what is defined, with the undefined statistics as stars
// (empty fields in the item statistics file) and a note at the end of each
// pane saying why. One case per source of an
// undefined statistic; each is checked on the quick panes, the full results,
// the results file with its quick files, the grade reports viewed and saved,
// the item statistics file and the charts. Expected lines are worked out by
// hand from the report layouts. A correlation of exactly 1 or -1 is defined:
// it shows as 1.000 or -1.000 on every pane and file, its biserial too.
#include <gtest/gtest.h>

#include <cfenv>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "editor/disc_form.h"
#include "editor/grade_form.h"
#include "import_export_support.h"
#include "mainwindow/graph_form.h"
#include "mainwindow/report_form.h"
#include "mainwindow/results_form.h"
#include "mainwindow/spearman_form.h"

namespace qex {
namespace {

using Lines = std::vector<std::string>;

// In an expected line: any run of characters.
const std::string kAny = "\x01";

bool Matches(const std::string& expected, const std::string& line) {
    const std::size_t any = expected.find(kAny);
    if (any == std::string::npos) return expected == line;
    const std::string head = expected.substr(0, any);
    const std::string tail = expected.substr(any + kAny.size());
    return line.size() >= head.size() + tail.size() && line.compare(0, head.size(), head) == 0 &&
           line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
}

void ExpectContains(const Lines& text, const Lines& expected, const char* where) {
    for (const std::string& e : expected) {
        bool found = false;
        for (const std::string& line : text) found = found || Matches(e, line);
        EXPECT_TRUE(found) << where << " lacks [" << e << "]";
    }
}

Lines FileLines(const std::string& bytes) {
    return SplitLines(bytes, LineBreaks::kLf, FinalLineBreak::kEndsTheLastLine);
}

struct Case {
    const char* what = "";
    const char* name = "";                                                     // of the test
    std::function<void(testing_support::ProgramInScratchFolder&)> settings{};  // before the data
    std::string cases{}, items{}, key{}, options{}, include{};
    Lines data{};
    Lines examinee_pane{}, item_pane{}, full_results{};
    Lines grade_report_lines{};  // one score line per examinee
    Lines item_statistics{};     // the rows after the header, whole
    Lines bar_chart{};           // label=value of each bar of the score bar chart
    Lines item_pane_end{};       // the last lines of the quick item pane, when given
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class UndefinedStatisticsOutputs : public testing_support::ProgramInScratchFolder {
protected:
    void Check(const Case& c) {
        SCOPED_TRACE(c.what);
        if (c.settings) c.settings(*this);
        Fill(c.cases, c.items, "2", c.key, c.options, c.include, c.data);
        ASSERT_TRUE(Validate());
        // Nothing divides by zero, takes a root of a negative number or
        // overflows on the way: the floating-point flags stay clear.
        std::feclearexcept(FE_ALL_EXCEPT);
        Run([&] { Main().btn_analyzeClick(); });
        EXPECT_EQ(0, std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
        ASSERT_EQ(Lines{}, backend.TakeMessages());
        EXPECT_TRUE(Main().btn_saveresults.Enabled());

        const Lines& examinees = Main().memo_results.Lines();
        const Lines& items = Main().memo_items.Lines();
        const Lines& full = W().ResultsForm->results_box.Lines();
        ExpectContains(examinees, c.examinee_pane, "quick examinee pane");
        ExpectContains(items, c.item_pane, "quick item pane");
        if (!c.item_pane_end.empty()) {
            const std::size_t n = c.item_pane_end.size();
            ASSERT_GE(items.size(), n);
            EXPECT_EQ(c.item_pane_end,
                      Lines(items.end() - static_cast<std::ptrdiff_t>(n), items.end()));
        }
        ExpectContains(full, c.examinee_pane, "full results");
        ExpectContains(full, c.item_pane, "full results");
        ExpectContains(full, c.full_results, "full results");

        // Save Full Results with both quick files: each file holds its text.
        Main().chk_save_score_file.SetChecked(true);
        Main().chk_save_item_file.SetChecked(true);
        backend.AnswerSave(Path("results.txt"));
        Run([&] { Main().btn_saveresultsClick(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        const Lines results = FileLines(ReadFile(Path("results.txt")));
        ExpectContains(results, full, "results file");
        ExpectContains(FileLines(ReadFile(Path("results.exm"))), examinees, "quick examinee file");
        ExpectContains(FileLines(ReadFile(Path("results.itm"))), items, "quick item file");

        // Grade reports, viewed and saved.
        backend.modal_driver = [&](ui::Form&) { W().ReportForm->BitBtn1.Click(); };
        Run([&] { Main().ViewGradeReports1Click(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        ExpectContains(W().ReportForm->report_box.Lines(), c.grade_report_lines,
                       "grade reports viewed");
        backend.AnswerSave(Path("grades.rpt"));
        Run([&] { Main().SaveGradeReports1Click(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        ExpectContains(FileLines(ReadFile(Path("grades.rpt"))), c.grade_report_lines,
                       "grade reports saved");

        // The item statistics file, whole.
        Main().txt_zel_name.SetText("quiz");
        Run([&] { Main().SaveItemFile1Click(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        Lines stats{
            "item,correct,diff,pbis,biserial,pbis_del,discrim,high,low,kr20_del,mean_del,sd_del,"
            "sem_del"};
        stats.insert(stats.end(), c.item_statistics.begin(), c.item_statistics.end());
        const Lines written = FileLines(ReadFile(Path("quiz_item_stats.txt")));
        ASSERT_EQ(stats.size(), written.size());
        for (std::size_t i = 0; i < stats.size(); ++i)
            EXPECT_TRUE(Matches(stats[i], written[i]))
                << "[" << stats[i] << "] [" << written[i] << "]";

        // The charts of the full results window.
        TResultsForm& r = *W().ResultsForm;
        Run([&] { r.btn_histClick(); });
        Run([&] { r.btn_barClick(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        Lines bars;
        for (const auto& b : W().Graph->Series1.Bars())
            bars.push_back(b.label + "=" + std::to_string(static_cast<int>(b.value)));
        EXPECT_EQ(c.bar_chart, bars);
        Run([&] { r.btn_gradesClick(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
    }
};

void FiveGradesWithLetterBands(testing_support::ProgramInScratchFolder& t) {
    TGradeForm& g = *W().GradeForm;
    g.rdo_grade5.SetChecked(true);
    g.txt_gradeA.SetText("90");
    g.txt_gradeB.SetText("80");
    g.txt_gradeC.SetText("70");
    g.txt_gradeD.SetText("60");
    g.btn_grade_OKClick();
    (void)t;
    W().ZelForm->rdo_use_lettersClick();
}

void LowerGroupOfTenPercent(testing_support::ProgramInScratchFolder&) {
    TDiscForm& disc = *W().DiscForm;
    disc.txt_disc_top.SetText("27.0");
    disc.txt_disc_bottom.SetText("10.0");
    disc.BitBtn1Click();
}

const std::string kUndefinedRawBands = "  ( ***-  ***)   ( ***-  ***) ";

// One data set per source of an undefined statistic.
const Case kCases[] = {
    // Three examinees, all 2 of 2: no score variance, so no z score,
    // skewness, kurtosis, point-biserial, biserial, KR-20, KR-21, SEM, band,
    // split half or Spearman-Brown; the cuts 2 and 2 move to 3 and 1 and
    // leave both groups empty; without either item everybody scores 1.
    {
        .what = "all 2 of 2",
        .name = "EveryExamineeWithTheSameScore",
        .settings = FiveGradesWithLetterBands,
        .cases = "3",
        .items = "2",
        .key = "12",
        .options = "33",
        .data = {"AA12", "BB12", "CC12"},
        .examinee_pane =
            {
                "AA    2  100.00%   A   ( ***-  ***) ( ***-  ***)  (**, **)",
                "CC    2  100.00%   A   ( ***-  ***) ( ***-  ***)  (**, **)",
                "Percentage Grading Scale:  A = 90, B = 80, C = 70, D = 60",
                "Standard Deviation  = 0.000",
                "Skewness            = *****",
                "Kurtosis            = *****",
                "***** = undefined for these data:",
                "  every examinee has the same score",
            },
        .item_pane =
            {
                "Item 01     3   1.000   *****    0 (****)    0 (****)   *****    *****",
                "Item 02     3   1.000   *****    0 (****)    0 (****)   *****    *****",
                "Mean Item Discrimination   = *****",
                "Mean Point Biserial        = *****",
                "KR20 (Alpha)               = *****",
                "KR21                       = *****",
                "SEM (from KR20)            = *****",
                "High Grp Min Score (n=0)   = *****",
                "Low Grp Max Score (n=0)    = *****",
                "***** = undefined for these data:",
                "  every examinee has the same score",
                "  no examinee is in the upper group",
                "  no examinee is in the lower group",
                "  without either item one item is left",
            },
        .full_results =
            {
                // z undefined; PR 50, whose normal deviate is 0.
                "   2    ****     3   1.000     3   100.00       50         5         0.00",
                "  A       3   @@@",
                "Split-Half (1st/ 2nd) Reliability = ***** (with Spearman-Brown = undefined)",
                "Split-Half (Odd/Even) Reliability = ***** (with Spearman-Brown = undefined)",
                "Minimum Disc. Index  =  *****, Maximum Disc. Index  = *****",
                "Minimum Pt. Biserial =  *****, Maximum Pt. Biserial = *****",
                "To obtain a KR-20 Reliability of .80, the test length cannot be estimated",
                "  because KR-20 is undefined for these data.",
                "Item 01     1.000      0.000    *****    *****     *****     *****",
                "+ indicates that KR20 (*****) improves if the item is removed",
                "Mean Biserial Correlation = *****",
                "Minimum Biserial Corr.    = *****",
                "Maximum Biserial Corr.    = *****",
                "  1  TOTAL    3*(1.000)    0 (0.000)    0 (0.000)",
                "     High     0 (*****)    0 (*****)    0 (*****)",
                "     Low      0 (*****)    0 (*****)    0 (*****)",
                "     Diff     0 (*****)    0 (*****)    0 (*****)",
            },
        .grade_report_lines = {"AA   2=100.0%", "BB   2=100.0%", "CC   2=100.0%"},
        // Everybody right: the point-biserials keep their mark and the biserial
        // its 0.000; the empty groups' fields and KR-20 and SEM without the item
        // are empty.
        .item_statistics = {"1,3,1.000,9.000,0.000,9.000,,,,,1.000,0.000,",
                            "2,3,1.000,9.000,0.000,9.000,,,,,1.000,0.000,"},
        .bar_chart = {"2=3"},
    },
    // A make-up test: 27 percent of one examinee is no examinee, and one
    // score has no variance. Item 3 is answered wrong (4 for 3).
    {
        .what = "one examinee",
        .name = "OneExaminee",
        .cases = "1",
        .items = "3",
        .key = "123",
        .options = "444",
        .data = {"AA124"},
        .examinee_pane =
            {
                "AA    2   66.67%      " + kUndefinedRawBands,
                "Minimum Score       = 2.000 = 66.7%",
                "Skewness            = *****",
                "  there is one examinee",
            },
        .item_pane =
            {
                "Item 01     1   1.000   *****    0 (****)    0 (****)   *****    *****",
                "Item 03     0   0.000   *****    0 (****)    0 (****)   *****    *****",
                "High Grp Min Score (n=0)   = *****",
                "Low Grp Max Score (n=0)    = *****",
                "  there is one examinee",
                "  no examinee is in the upper group",
                "  no examinee is in the lower group",
            },
        .full_results =
            {
                // PR (1 x 0.5) x 100 / 1 = 50.
                "   2    ****     1   1.000     1   100.00       50         5         0.00",
                "Split-Half (1st/ 2nd) Reliability = ***** (with Spearman-Brown = undefined)",
                "Item 03     2.000      0.000    *****    *****     *****     *****",
            },
        .grade_report_lines = {"AA   2=66.7%  # 3-4"},
        // Item 3 (p = 0): its biserial is undefined like its point-biserial.
        .item_statistics = {"1,1,1.000,9.000,0.000,9.000,,,,,1.000,0.000,",
                            "2,1,1.000,9.000,0.000,9.000,,,,,1.000,0.000,",
                            "3,0,0.000,9.000,,9.000,,,,,2.000,0.000,"},
        .bar_chart = {"2=1"},
    },
    // Scores 3, 2, 3; without item 1 everybody scores 2: KR-20, SEM and the
    // corrected correlations of item 1 are undefined. Groups: cuts 3 and 2,
    // AA and CC above, BB below.
    {
        .what = "score without item 1 constant",
        .name = "ScoreWithoutAnItemHasNoVariance",
        .cases = "3",
        .items = "3",
        .key = "111",
        .options = "222",
        .data = {"AA111", "BB211", "CC111"},
        // Item 1 correlates exactly 1 with the score (mean of those right 3, M
        // 8/3, SD sqrt(2/9): sqrt(2) x (1/3) / 0.4714); its biserial 0.4714 /
        // 0.3636 x 1 is capped at 1.
        .item_pane =
            {
                "Item 01     2   0.667   1.000    2 (1.00)    0 (0.00)   1.000    *****",
                "High Grp Min Score (n=2)   = 3.000",
                "Low Grp Max Score (n=1)    = 2.000",
                "***** = undefined for these data:",
                "  without some item every examinee has the same score",
            },
        .full_results = {"Item 01     2.000      0.000    *****    *****     1.000     *****"},
        .grade_report_lines = {"AA   3=100.0%", "BB   2=66.7%  # 1-2", "CC   3=100.0%"},
        .item_statistics = {"1,2,0.667,1.000,1.000,9.000,1.000,1.000,0.000,,2.000,0.000,",
                            "2," + kAny, "3," + kAny},
        .bar_chart = {"2=1", "3=2"},
    },
    // Eight examinees on two items, seven scoring 1 and one scoring 2:
    // nominal groups of 2 (8 x 0.27 = 2.16), cuts 1 and 1 moved to 2 and 0,
    // and nobody scores 0. Mean 1.125, variance 0.109375, SD 0.330719.
    // Item 1: p 0.625, mean of those right 1.2, point-biserial
    // sqrt(0.625 / 0.375) x 0.075 / 0.330719 = 0.293; item 2: p 0.5, mean
    // 1.25, 0.378; each correlates -0.775 with the other (the rest score).
    {
        .what = "empty lower group",
        .name = "LowerGroupEmptiedByTheCuts",
        .cases = "8",
        .items = "2",
        .key = "12",
        .options = "33",
        .data = {"E113", "E232", "E313", "E432", "E513", "E632", "E713", "E812"},
        .item_pane =
            {
                "Item 01     5   0.625   *****    1 (1.00)    0 (****)   0.293   -0.775",
                "Item 02     4   0.500   *****    1 (1.00)    0 (****)   0.378   -0.775",
                "Mean Item Discrimination   = *****",
                "Mean Point Biserial        = 0.335",
                // (0.109375 - 0.484375) / 0.109375 x 2
                "KR20 (Alpha)               = -6.857",
                "High Grp Min Score (n=1)   = 2.000",
                "Low Grp Max Score (n=0)    = *****",
                "***** = undefined for these data:",
                "  no examinee is in the lower group",
                "  without either item one item is left",
            },
        // Without either item the other alone is left: no KR-20 and no SEM, and
        // no '+' for an improvement over the test's -6.857. Corrected biserials
        // sqrt(0.234375) / 0.379182 x -0.774597 = -0.989 and 0.5 / 0.398942 x
        // -0.774597 = -0.971.
        .full_results =
            {
                "Item 01     0.500      0.500    *****    *****     0.374    -0.989",
                "Item 02     0.625      0.484    *****    *****     0.474    -0.971",
                "+ indicates that KR20 (-6.857) improves if the item is removed",
                "Minimum Disc. Index  =  *****, Maximum Disc. Index  = *****",
                "     High     1 (1.000)    0 (0.000)    0 (0.000)",
                "     Low      0 (*****)    0 (*****)    0 (*****)",
                "     Diff     1 (*****)    0 (*****)    0 (*****)",
            },
        .grade_report_lines = {"E1   1=50.0%  # 2-3", "E8   2=100.0%"},
        // Biserials: item 1 z 0.3187, ordinate 0.379182, sqrt(0.234375) /
        // 0.379182 x 0.292770 = 0.374; item 2 z 0, 0.5 / 0.398942 x 0.377964 =
        // 0.474.
        .item_statistics = {"1,5,0.625,0.293,0.374,-0.775,,1.000,,,0.500,0.500,",
                            "2,4,0.500,0.378,0.474,-0.775,,1.000,,,0.625,0.484,"},
        .bar_chart = {"1=7", "2=1"},
    },
    // Item 2 excluded: KR-20 and KR-21 need two items, the SEM and the bands
    // come from KR-20. Scores 1, 0, 0 of one item.
    {
        .what = "one included item",
        .name = "OneIncludedItem",
        .cases = "3",
        .items = "2",
        .key = "11",
        .options = "22",
        .include = "YN",
        .data = {"AA11", "BB21", "CC22"},
        .examinee_pane =
            {
                "AA    1  100.00%      " + kUndefinedRawBands,
                "BB    0    0.00%      " + kUndefinedRawBands,
                "***** = undefined for these data:",
                "  one item is included",
            },
        // The one item is the score: it correlates exactly 1 with it, and its
        // biserial sqrt(2/9) / 0.3636 x 1 is capped at 1.
        .item_pane =
            {
                "Item 01     1   0.333   1.000    1 (1.00)    0 (0.00)   1.000    *****",
                "KR20 (Alpha)               = *****",
                "KR21                       = *****",
                "SEM (from KR20)            = *****",
                "Items Excluded from Analysis:  2",
            },
        .full_results =
            {
                "  because KR-20 is undefined for these data.",
                "Item 01     0.000      0.000    *****    *****     1.000     *****",
                "+ indicates that KR20 (*****) improves if the item is removed",
            },
        .grade_report_lines = {"AA   1=100.0%", "BB   0= 0.0%  # 1-2", "CC   0= 0.0%  # 1-2"},
        .item_statistics = {"1,1,0.333,1.000,1.000,9.000,1.000,1.000,0.000,,0.000,0.000,"},
        .bar_chart = {"0=2", "1=1"},
    },
    // A lower group of 10 percent of three examinees rounds to none. Scores
    // 2, 1, 0: mean 1, variance 2/3, SD 0.8165; both point-biserials
    // sqrt(2) x 0.5 / 0.8165 = 0.866, the items correlate 0.5; KR-20
    // (2/3 - 4/9) / (2/3) x 2 = 0.667, SEM sqrt(1/3) x 0.8165 = 0.4714.
    {
        .what = "lower share of no examinee",
        .name = "GroupShareOfNoExaminee",
        .settings = LowerGroupOfTenPercent,
        .cases = "3",
        .items = "2",
        .key = "12",
        .options = "33",
        .data = {"AA12", "BB13", "CC33"},
        .examinee_pane =
            {
                // 2 - 0.4714 and 2 - 0.9428; the upper limits held to the 2 items.
                "AA    2  100.00%        ( 1.5-  2.0)   ( 1.1-  2.0) ",
            },
        .item_pane =
            {
                "Item 01     2   0.667   *****    1 (1.00)    0 (****)   0.866    0.500",
                "Item 02     1   0.333   *****    1 (1.00)    0 (****)   0.866    0.500",
                "KR20 (Alpha)               = 0.667",
                "High Grp Min Score (n=1)   = 2.000",
                "Low Grp Max Score (n=0)    = *****",
                "***** = undefined for these data:",
                "  no examinee is in the lower group",
                "  without either item one item is left",
            },
        .full_results =
            {
                "     High     1 (1.000)    0 (0.000)    0 (0.000)",
                "     Low      0 (*****)    0 (*****)    0 (*****)",
                "     Diff     1 (*****)    0 (*****)    0 (*****)",
            },
        .grade_report_lines = {"AA   2=100.0%", "BB   1=50.0%  # 2-3",
                               "CC   0= 0.0%  # 1-3  # 2-3"},
        // Biserials capped at 1 (z -+0.4308, ordinate 0.3638: 1.122). Without
        // either item no KR-20 and no SEM.
        .item_statistics = {"1,2,0.667,0.866,1.000,0.500,,1.000,,,0.333,0.471,",
                            "2,1,0.333,0.866,1.000,0.500,,1.000,,,0.667,0.471,"},
        .bar_chart = {"0=1", "1=1", "2=1"},
    },
    // Scores 2, 1, 0, 1, 2: M 1.2, variance 0.56, each item p 0.6 (variance
    // 0.24), KR-20 (0.56 - 0.48) / 0.56 x 2 = 0.286. Without either item
    // the other alone is left, a test of one item: no KR-20 and so no SEM
    // (its SD is 0.490). Point-biserials sqrt(1.5) x 0.4667 / 0.7483 = 0.764,
    // the items correlate 1/6; biserials (z 0.2534, ordinate 0.386337)
    // 0.489898 / 0.386337 x 0.763763 = 0.968 and x 1/6 = 0.211. Cuts 2 and
    // 0: AA and EE above, CC below.
    {
        .what = "two included items",
        .name = "TwoIncludedItems",
        .cases = "5",
        .items = "2",
        .key = "11",
        .options = "22",
        .data = {"AA11", "BB21", "CC22", "DD12", "EE11"},
        .item_pane =
            {
                "Item 01     3   0.600   1.000    2 (1.00)    0 (0.00)   0.764    0.167",
                "Item 02     3   0.600   1.000    2 (1.00)    0 (0.00)   0.764    0.167",
                "KR20 (Alpha)               = 0.286",
                "***** = undefined for these data:",
                "  without either item one item is left",
            },
        .full_results =
            {
                "Item 01     0.600      0.490    *****    *****     0.968     0.211",
                "Item 02     0.600      0.490    *****    *****     0.968     0.211",
                "+ indicates that KR20 (0.286) improves if the item is removed",
            },
        .grade_report_lines = {"AA   2=100.0%", "BB   1=50.0%  # 1-2", "CC   0= 0.0%  # 1-2  # 2-2",
                               "DD   1=50.0%  # 2-2"},
        .item_statistics = {"1,3,0.600,0.764,0.968,0.167,1.000,1.000,0.000,,0.600,0.490,",
                            "2,3,0.600,0.764,0.968,0.167,1.000,1.000,0.000,,0.600,0.490,"},
        .bar_chart = {"0=1", "1=2", "2=2"},
        // The rest varies: the note gives no other reason.
        .item_pane_end = {"Low Grp Max Score (n=1)    = 0.000", "***** = undefined for these data:",
                          "  without either item one item is left"},
    },
    // Scores 2, 1, 2: without item 1 everybody scores 1 (item 2 is right
    // for all), a variance of exactly 0 however the correlation's own terms
    // round: item 1's corrected point-biserial and biserial are undefined.
    // Item 1 correlates exactly 1 with the score (mean of those right 2, M
    // 5/3, SD sqrt(2/9): sqrt(2) x (1/3) / 0.4714); its biserial 0.4714 /
    // 0.3636 is capped at 1. Item 2, right for all, has the mark. Cuts 2 and
    // 1: AA and CC above, BB below.
    {
        .what = "score without one of two items constant",
        .name = "ScoreWithoutOneOfTwoItemsHasNoVariance",
        .cases = "3",
        .items = "2",
        .key = "11",
        .options = "22",
        .data = {"AA11", "BB21", "CC11"},
        .item_pane =
            {
                "Item 01     2   0.667   1.000    2 (1.00)    0 (0.00)   1.000    *****",
                "Item 02     3   1.000   0.000    2 (1.00)    1 (1.00)   *****    *****",
                "Mean Point Biserial        = 1.000",
                "***** = undefined for these data:",
                "  without some item every examinee has the same score",
                "  without either item one item is left",
            },
        .full_results =
            {
                "Item 01     1.000      0.000    *****    *****     1.000     *****",
                "Item 02     0.667      0.471    *****    *****     *****     *****",
            },
        .grade_report_lines = {"AA   2=100.0%", "BB   1=50.0%  # 1-2", "CC   2=100.0%"},
        .item_statistics = {"1,2,0.667,1.000,1.000,9.000,1.000,1.000,0.000,,1.000,0.000,",
                            "2,3,1.000,9.000,0.000,9.000,0.000,1.000,1.000,,0.667,0.471,"},
        .bar_chart = {"1=1", "2=2"},
    },
    // Three identical items, four examinees right on all and one wrong on
    // all: every point-biserial and corrected point-biserial is exactly 1
    // (p 0.8, M 2.4, SD 1.2, mean of those right 3: 2 x 0.6 / 1.2; the
    // rest is twice the item), every biserial 0.4 / 0.2799 (z 0.8417) capped
    // at 1. Nothing is undefined. KR-20 (1.44 - 0.48) / 1.44 x 1.5 = 1.
    // Without an item: mean 1.6, SD 0.8, KR-20 (0.64 - 0.32) / 0.64 x 2 = 1
    // (no improvement on 1), SEM 0.
    {
        .what = "point-biserials of 1",
        .name = "PointBiserialsOfExactlyOne",
        .cases = "5",
        .items = "3",
        .key = "111",
        .options = "222",
        .data = {"AA111", "BB111", "CC111", "DD111", "EE222"},
        .item_pane =
            {
                "Item 01     4   0.800   1.000    4 (1.00)    0 (0.00)   1.000    1.000",
                "Item 02     4   0.800   1.000    4 (1.00)    0 (0.00)   1.000    1.000",
                "Item 03     4   0.800   1.000    4 (1.00)    0 (0.00)   1.000    1.000",
                "Mean Point Biserial        = 1.000",
            },
        .full_results =
            {
                "Minimum Pt. Biserial =  1.000, Maximum Pt. Biserial = 1.000",
                "Item 01     1.600      0.800    1.000    0.000     1.000     1.000",
                "Item 03     1.600      0.800    1.000    0.000     1.000     1.000",
                "Mean Biserial Correlation = 1.000",
                "Minimum Biserial Corr.    = 1.000",
                "Maximum Biserial Corr.    = 1.000",
            },
        .grade_report_lines = {"AA   3=100.0%", "EE   0= 0.0%  # 1-2  # 2-2  # 3-2"},
        .item_statistics =
            {"1,4,0.800,1.000,1.000,1.000,1.000,1.000,0.000,1.000,1.600,0.800,0.000",
             "2,4,0.800,1.000,1.000,1.000,1.000,1.000,0.000,1.000,1.600,0.800,0.000",
             "3,4,0.800,1.000,1.000,1.000,1.000,1.000,0.000,1.000,1.600,0.800,0.000"},
        .bar_chart = {"0=1", "1=0", "2=0", "3=4"},
    },
    // Both examinees score 2 of 4, so nothing that needs score variance is
    // defined, but the halves vary: first halves 2 and 1, second 0 and 1
    // (num -1, da 1, db 1); odd 1 and 2, even 1 and 0. Both correlate
    // exactly -1, whose Spearman-Brown correction alone is undefined.
    // Items 2 and 3 (p 0.5) correlate -1 with the rest (1, 2 and 2, 1);
    // the biserial of that is -0.5 / 0.398942 = -1.253. Without item 2:
    // variance 0.25, V' 0.25, KR-20 0 and SEM 0.5.
    {
        .what = "split halves of -1",
        .name = "SplitHalvesOfMinusOne",
        .cases = "2",
        .items = "4",
        .key = "1111",
        .options = "2222",
        .data = {"AA1122", "BB1212"},
        .item_pane =
            {
                "Item 02     1   0.500   *****    0 (****)    0 (****)   *****   -1.000",
                "Item 03     1   0.500   *****    0 (****)    0 (****)   *****   -1.000",
                "***** = undefined for these data:",
                "  every examinee has the same score",
            },
        .full_results =
            {
                "Split-Half (1st/ 2nd) Reliability = -1.000 (with Spearman-Brown = undefined)",
                "Split-Half (Odd/Even) Reliability = -1.000 (with Spearman-Brown = undefined)",
                "Item 02     1.500      0.500    0.000    0.500     *****    -1.253",
            },
        .grade_report_lines = {"AA   2=50.0%  # 3-2  # 4-2", "BB   2=50.0%  # 2-2  # 4-2"},
        .item_statistics = {"1,2,1.000,9.000,0.000,9.000,,,,,1.000,0.000,",
                            "2,1,0.500,9.000,,-1.000,,,,0.000,1.500,0.500,0.500",
                            "3,1,0.500,9.000,,-1.000,,,,0.000,1.500,0.500,0.500",
                            "4,0,0.000,9.000,,9.000,,,,,2.000,0.000,"},
        .bar_chart = {"2=2"},
    },
};

class UndefinedStatisticsDataSets : public UndefinedStatisticsOutputs,
                                    public ::testing::WithParamInterface<Case> {};

TEST_P(UndefinedStatisticsDataSets, EveryOutput) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, UndefinedStatisticsDataSets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

// The prophecy calculator has no reliability to start from: it shows stars
// and says why when asked for a length.
TEST_F(UndefinedStatisticsOutputs, SpearmanBrownWithoutKr20) {
    Fill("3", "2", "2", "12", "33", "", {"AA12", "BB12", "CC12"});
    ASSERT_TRUE(Validate());
    Run([&] { Main().btn_analyzeClick(); });
    ASSERT_EQ(Lines{}, backend.TakeMessages());
    TSpearmanForm& f = *W().SpearmanForm;
    std::string shown;
    backend.modal_driver = [&](ui::Form&) {
        shown = f.txt_rel_out.Text();
        ui::App().PressKey("Enter");
        ui::App().PressKey("Esc");
    };
    Run([&] { Main().SpearmanBrownProphecy1Click(); });
    EXPECT_EQ("*****", shown);
    EXPECT_EQ(Lines{"error: The reliability (KR-20) of the test analyzed is undefined for its "
                    "data, so no test length can be computed from it."},
              backend.TakeMessages());
    EXPECT_EQ("", f.txt_totalitems.Text());
}

}  // namespace
}  // namespace qex
