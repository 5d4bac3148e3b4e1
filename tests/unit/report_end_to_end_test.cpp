// The report text of whole analyses of small data sets, each expected text
// written by hand from the layouts with the values of the worked example
// (four examinees, three items; its statistics are worked out in the
// description of the test and item statistics).

#include "report_test_support.h"

namespace qex::report_test {
namespace {

using ReportText = ReportTest;

// Raw scores 3, 2, 1, 0 on three items keyed 1 with two options each.
void WorkedExample() {
    LoadResponses({"111", "112", "122", "222"}, "111", 2);
    DataSet& d = ds();
    d.title = "Worked example";
    d.comments = "Four examinees";
    d.high_group_percent = 27.0;
    d.low_group_percent = 27.0;
}

TEST_F(ReportText, WorkedExampleWholeText) {
    WorkedExample();
    const qex::ReportText text = AnalyseAndReport();
    const std::vector<std::string> expected = FixtureLines("worked_example.txt");
    ExpectLines(expected, text.full_results);
    // The panes are the lines that the full results repeat.
    ExpectLines(std::vector<std::string>(expected.begin() + 6, expected.begin() + 6 + 20),
                text.quick_examinees);
    const auto items = std::find(expected.begin(), expected.end(), "Item and Test Analysis") + 3;
    ExpectLines(std::vector<std::string>(items, items + 19), text.quick_items);
    // The writers find the records in entry and item order.
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(e, ds().examinees[e].number);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(j, ds().items[j].number);
    EXPECT_EQ(1, ar().item_sort_mode);
}

TEST_F(ReportText, WorkedExampleGradedSortedAndInLetters) {
    // Pass/fail at 60 percent, bands in letters, examinees by score, items by
    // difficulty. The examinee with 2 correct (66.67%) passes; its 68% band
    // in percents is 48.03 to 85.30, graded "F " and "P ".
    WorkedExample();
    DataSet& d = ds();
    d.grades_none = false;
    d.grades_pass_fail = true;
    d.use_raw = false;
    d.show_letter_grades = true;
    d.sort_none = false;
    d.sort_scor = true;
    d.sort_numb = false;
    d.sort_diff = true;
    ReportInputs inputs;
    inputs.cutoff_texts[1] = "60";
    const qex::ReportText text = AnalyseAndReport(inputs);

    const std::string rule(74, '=');
    ExpectLines({"                  Ltr   ~68% C.I.    ~68% C.I.   ~68% C.I. ",
                 "ID Score Percent Grade (Raw Score)   (Percents)  (Letters)",
                 "-- ----- ------- ----- ------------ ------------ ---------",
                 // x = 0: 68% band 0 to 0.559 (0 to 18.63%)
                 "E4    0    0.00%   F   ( 0.0-  0.6) ( 0.0- 18.6)  (F , F )",
                 "E3    1   33.33%   F   ( 0.4-  1.6) (14.7- 52.0)  (F , F )",
                 "E2    2   66.67%  Pass ( 1.4-  2.6) (48.0- 85.3)  (F , P )",
                 "E1    3  100.00%  Pass ( 2.4-  3.0) (81.4-100.0)  (P , P )", rule,
                 "These results have been sorted by score", rule,
                 "Percentage Grading Scale:  Pass = 60", rule, "", "Number of Examinees = 4",
                 "Minimum Score       = 0.000 = 0.0%", "Maximum Score       = 3.000 = 100.0%",
                 "Median Score        = 1.500 = 50.0%", "Mean Score          = 1.500 = 50.0%",
                 "Standard Deviation  = 1.118", "Variance            = 1.250",
                 "Skewness            = 0.000", "Kurtosis            = -1.360"},
                text.quick_examinees);
    // Hardest item first.
    EXPECT_EQ("Item 03     1   0.250   1.000    1 (1.00)    0 (0.00)   0.775    0.522",
              text.quick_items[3]);
    EXPECT_EQ("Item 01     3   0.750   1.000    1 (1.00)    0 (0.00)   0.775    0.522",
              text.quick_items[5]);
    EXPECT_EQ("These results have been sorted by item difficulty", text.quick_items[7]);
    // The additional item analysis keeps that order; the options analysis
    // goes by item number.
    const auto additional =
        std::find(text.full_results.begin(), text.full_results.end(),
                  "-------  ----------  --------  -------  -------  --------  --------");
    ASSERT_NE(additional, text.full_results.end());
    EXPECT_EQ("Item 03     1.250      0.829    0.727    0.433     1.000     0.712",
              *(additional + 1));
    // The grade chart: two passing, two failing.
    ExpectLines({"Pass      2   @@", "Fail      2   @@", "", "\f"},
                Slice(text.full_results, "Pass      2   @@", "TITLE:   Worked example"));
}

TEST_F(ReportText, ItemEverybodyAnsweredAndAnExcludedItem) {
    // Scores on items 1..3 are 3, 2, 1, 1, 3; item 2 everybody answers
    // correctly; item 4 is excluded. Groups of 27%: one examinee nominally,
    // cuts 3 and 1, two examinees each.
    LoadResponses({"1111", "1121", "2122", "2122", "1112"}, "1111", 2, "YYYN");
    ds().high_group_percent = 27.0;
    ds().low_group_percent = 27.0;
    const qex::ReportText text = AnalyseAndReport();
    EXPECT_EQ("Item 02     5   1.000   0.000    2 (1.00)    2 (1.00)   *****    *****",
              text.quick_items[4]);
    EXPECT_EQ("Items Excluded from Analysis:  4", text.quick_items[9]);
    const auto& full = text.full_results;
    const auto stars = std::find_if(full.begin(), full.end(), [](const std::string& l) {
        return l.rfind("Item 02  ", 0) == 0 && l.size() > 20 &&
               l.substr(l.size() - 20) == "     *****     *****";
    });
    EXPECT_NE(stars, full.end());
    EXPECT_EQ(1, std::count(full.begin(), full.end(), " 1,  2,  3"));
    EXPECT_EQ(1, std::count(full.begin(), full.end(), " 4"));
    EXPECT_EQ(1, std::count(full.begin(), full.end(), "  # 1-1  # 2-1  # 3-1"));
    // Item 4 prints no block in the options analysis.
    EXPECT_EQ(0, std::count(full.begin(), full.end(), "  4  TOTAL    0*(0.000)    0 (0.000)"));
}

}  // namespace
}  // namespace qex::report_test
