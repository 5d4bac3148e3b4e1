// The opening of the full results text: examinee analysis with the frequency
// table, and the text graphs with their size limits. Expected rows are worked
// out by hand from the layouts; the normalized z scores come from the normal
// table (the t distribution with 10000 degrees of freedom differs from it by
// less than 1e-5 at these points).

#include <cmath>

#include "analysis/report_frequency.h"
#include "report_test_support.h"

namespace qex::report_test {
namespace {

using FrequencyTable = ReportTest;
using TextGraphs = ReportTest;

TEST_F(FrequencyTable, PercentileRankAndStanineEdges) {
    // The worked comments below read the arguments as the count at the score, the count below it
    // and the total: the rank is (count / 2 + below) x 100 / total, truncated, so here (0.5 + 0) x
    // 100 / 2 = 25.
    EXPECT_EQ(25, PercentileRank(1, 0, 2));
    EXPECT_EQ(33, PercentileRank(2, 0, 3));   // (1 + 0) x 100 / 3
    EXPECT_EQ(83, PercentileRank(1, 2, 3));   // (0.5 + 2) x 100 / 3
    // The expected 1 shows that a rank truncated to 0 is raised to 1.
    EXPECT_EQ(1, PercentileRank(1, 0, 300));  // 0.5 x 100 / 300 truncates to 0
    // (0.5 + 9998) x 100 / 9999 = 99.995 truncates to 99, so even a single top examinee among
    // nearly ten thousand stays below 100.
    EXPECT_EQ(99, PercentileRank(1, 9998, 9999));
    // Each stanine appears with the lowest and the highest rank of its band (1 covers 1 to 4, 2
    // covers 5 to 10, and so on up to 9 at 96 to 99), so every edge between two stanines is
    // checked from both sides.
    const std::pair<int, int> stanines[] = {{1, 1},  {4, 1},  {5, 2},  {10, 2}, {11, 3}, {22, 3},
                                            {23, 4}, {39, 4}, {40, 5}, {59, 5}, {60, 6}, {76, 6},
                                            {77, 7}, {88, 7}, {89, 8}, {95, 8}, {96, 9}, {99, 9}};
    // The streamed rank names the failing case in the test output.
    for (const auto& [pr, stanine] : stanines) EXPECT_EQ(stanine, StanineOfRank(pr)) << pr;
}

// The expected values are the 0.01 grid point nearest 0 at or before the deviate of rank / 100, so
// the deviate is cut toward zero rather than rounded: 0.9945 for rank 84 shows as 0.99.
TEST_F(FrequencyTable, NormalizedZIsTheGridPointBeforeTheCrossing) {
    // Phi(-0.67) = 0.2514, Phi(-0.68) = 0.2483: the search passes -0.67.
    EXPECT_NEAR(-0.67, NormalizedZ(25), 1e-9);
    // Rank 75 mirrors rank 25, so the search gives the same size with the sign turned.
    EXPECT_NEAR(0.67, NormalizedZ(75), 1e-9);
    // Phi(0.99) = 0.8389, Phi(1.00) = 0.8413: steps up to 1.00, shows 0.99.
    EXPECT_NEAR(0.99, NormalizedZ(84), 1e-9);
    // Phi(0.95) = 0.8289, Phi(0.96) = 0.8315.
    EXPECT_NEAR(0.95, NormalizedZ(83), 1e-9);
    // Phi(-0.43) = 0.3336, Phi(-0.44) = 0.3300 (0.32997).
    EXPECT_NEAR(-0.43, NormalizedZ(33), 1e-9);
}

// The rank alone gives the direction of the search, whatever side of the
// mean the score lies on. Expected values from python3's
// statistics.NormalDist: the 0.01 grid point next to 0 from the deviate.
TEST_F(FrequencyTable, NormalizedZIsTheDeviateOfTheRankOnEitherSideOfTheMiddle) {
    // Ranks that mirror each other around 50 give equal sizes with opposite signs; 50 itself makes
    // no step and stays at 0.00, and ranks 1 and 99 give the widest values, -2.32 and 2.32.
    const std::pair<int, double> cases[] = {
        {40, -0.25},  // inv_cdf(0.40) = -0.2533
        {60, 0.25},   // 0.2533
        {46, -0.10},  // -0.1004
        {54, 0.10},   // 0.1004
        {49, -0.02},  // -0.0251
        {51, 0.02},   // 0.0251
        {50, 0.00},   // no step at all
        {1, -2.32},   // -2.3263
        {99, 2.32},   // 2.3263
    };
    // The streamed rank names the failing case.
    for (const auto& [rank, expected] : cases)
        EXPECT_NEAR(expected, NormalizedZ(rank), 1e-9) << rank;
}

// Scores 0, 3, 3, 4, 4: mean 2.8, so score 3 lies above it (z 0.14) with
// percentile rank 40; its Zn is the deviate of 0.40, -0.25, not -0.01.
TEST_F(FrequencyTable, ScoreAboveTheMeanWithRankBelowTheMiddle) {
    // The z column is worked from test_mean and test_sd set by hand, so they hold the true mean
    // and the population standard deviation of these five scores.
    SetScores({0, 3, 3, 4, 4});
    ar().test_mean = 2.8;
    ar().test_sd = std::sqrt(2.16);  // variance (0 + 9 + 9 + 16 + 16) / 5 - 2.8^2
    ReportLines out;
    WriteExamineeAnalysis({"<quick examinee pane>"}, out);
    // Eight opening lines for a one-line pane plus the seven heading lines of the table put the
    // first score row at out[15].
    ASSERT_GE(out.size(), 18u);
    // Score 0: z = -2.8 / 1.4697 = -1.91, PR 10, stanine 2, Zn of 0.10 is -1.28.
    EXPECT_EQ("   0   -1.91     1   0.200     1    20.00       10         2        -1.28", out[15]);
    // Score 3: z = 0.2 / 1.4697 = 0.14, PR (1 + 1) x 100 / 5 = 40, stanine 5.
    EXPECT_EQ("   3    0.14     2   0.400     3    60.00       40         5        -0.25", out[16]);
    // Score 4: z = 1.2 / 1.4697 = 0.82, PR (1 + 3) x 100 / 5 = 80, stanine 7,
    // Zn of 0.80 is 0.84 (inv_cdf 0.8416).
    EXPECT_EQ("   4    0.82     2   0.400     5   100.00       80         7         0.84", out[17]);
}

// The lines of the frequency table section.
std::vector<std::string> TableOf(const std::vector<int>& scores, double mean, double sd) {
    // Stores the scores and the mean and standard deviation the z column is worked from, then
    // writes the section with a one-line pane.
    SetScores(scores);
    ar().test_mean = mean;
    ar().test_sd = sd;
    ReportLines out;
    WriteExamineeAnalysis({"<quick examinee pane>"}, out);
    // Drops the eight opening lines that a one-line pane gives (title, comment, starred heading,
    // blank, pane line, blank), so the result starts at the table's own heading.
    return std::vector<std::string>(out.begin() + 8, out.end());
}

// Seven lines, so in a TableOf result the first score row is at index 7.
const std::vector<std::string> kTableHead = {
    "===============",
    "Frequency Table",
    "===============",
    "",
    "         Z           Rel.   Cum.   Cum.     Percentile           Normalized",
    "Score  Score  Freq.  Freq.  Freq.  Percent     Rank     Stanine   Zn Score ",
    "-----  -----  -----  -----  -----  -------  ----------  -------  ----------",
};

// Prepends the fixed heading, so each test lists only its score rows, the totals and the closing
// blank.
std::vector<std::string> WithHead(const std::vector<std::string>& rows) {
    std::vector<std::string> all = kTableHead;
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

// With two pane lines the opening is nine lines: title, comment, the heading between two rows of
// 75 stars, a blank, the pane, and a blank.
TEST_F(FrequencyTable, OpeningLinesRepeatTheQuickPane) {
    // A 70-character title checks that the title line is not cut to a width.
    ds().title = std::string(70, 'T');
    ds().comments = "Unit 3 quiz";
    SetScores({3, 7});
    ar().test_mean = 5;
    ar().test_sd = 2;
    ReportLines out;
    WriteExamineeAnalysis({"pane line 1", "pane line 2"}, out);
    const std::vector<std::string> head(out.begin(), out.begin() + 9);
    ExpectLines({"TITLE:   " + std::string(70, 'T'), "COMMENT: Unit 3 quiz", std::string(75, '*'),
                 "Examinee Analysis", std::string(75, '*'), "", "pane line 1", "pane line 2", ""},
                head);
    // "TITLE:   " is 9 characters, and 9 + 70 = 79.
    EXPECT_EQ(79u, out[0].size());
}

// Scores 3 and 7 with mean 5 and sd 2 give z -1.00 and 1.00; the PR of 3 is (0.5 + 0) x 100 / 2 =
// 25, stanine 4 and Zn -0.67. The scores are given as 7, 3 but the rows come out in ascending
// order.
TEST_F(FrequencyTable, TwoExamineesThreeAndSeven) {
    ExpectLines(WithHead({
                    "   3   -1.00     1   0.500     1    50.00       25         4        -0.67",
                    "   7    1.00     1   0.500     2   100.00       75         6         0.67",
                    "              =====  =====",
                    "     Totals:     2   1.000",
                    "",
                }),
                TableOf({7, 3}, 5.0, 2.0));
    // One row for each distinct score.
    EXPECT_EQ(2, rr().frequency_rows);
}

// Both examinees at 2 fall in one row, with frequency 2, a cumulative frequency of 2 of 3 (66.67%)
// and PR (1 + 0) x 100 / 3 = 33.
TEST_F(FrequencyTable, TiedScoresShareARow) {
    // Scores 2, 2, 5: mean 3, variance 2, z = -0.7071 and 1.4142.
    ExpectLines(WithHead({
                    "   2   -0.71     2   0.667     2    66.67       33         4        -0.43",
                    "   5    1.41     1   0.333     3   100.00       83         7         0.95",
                    "              =====  =====",
                    "     Totals:     3   1.000",
                    "",
                }),
                TableOf({2, 5, 2}, 3.0, 1.4142135623730951));
}

TEST_F(FrequencyTable, WidthsOfLargeCountsAndExtremeZ) {
    // 150 examinees at 0 and one at 100: z = -0.0816 and 12.2474 (sd 8.1109).
    std::vector<int> scores(150, 0);
    scores.push_back(100);
    const double mean = 100.0 / 151;
    const double sd = std::sqrt(10000.0 / 151 - mean * mean);
    // After the seven heading lines, rows[7] and rows[8] are the two score rows and rows[9] is the
    // ===== rule, so the totals line is rows[10]; the three-digit counts and z = 12.25 must still
    // fit their columns.
    const std::vector<std::string> rows = TableOf(scores, mean, sd);
    // PR of the first row: 75 x 100 / 151 = 49.67 -> 49, stanine 5; the
    // second: (0.5 + 150) x 100 / 151 = 99.67 -> 99, stanine 9.
    EXPECT_EQ("   0   -0.08   150   0.993   150    99.34       49         5        -0.02", rows[7]);
    EXPECT_EQ(" 100   12.25     1   0.007   151   100.00       99         9         2.32", rows[8]);
    EXPECT_EQ("     Totals:   151   1.000", rows[10]);
}

// Below 100 the table's 5 significant digits are finer than its decimals:
// each number is rounded once, at its last decimal. Rounded at the fifth
// digit first, the figures in brackets would be printed. Values from python3
// fractions and decimal.
TEST_F(FrequencyTable, EachNumberIsRoundedOnceAtItsLastDecimal) {
    // Scores 1 (5 examinees), 2 (2), 3 (4), 4 (12): mean 3, variance 34/23.
    std::vector<int> scores;
    // 5 + 2 + 4 + 12 = 23 examinees, with scores summing to 5 + 4 + 12 + 48 = 69, so the mean is
    // 69 / 23 = 3.
    for (const auto& [score, count] : {std::pair{1, 5}, {2, 2}, {3, 4}, {4, 12}})
        scores.insert(scores.end(), static_cast<std::size_t>(count), score);
    ExpectLines(WithHead({
                    // z = -2 / sqrt(34/23) = -1.644957 [-1.65]
                    "   1   -1.64     5   0.217     5    21.74       10         2        -1.28",
                    // 7 of 23 = 30.434783 % [30.44]
                    "   2   -0.82     2   0.087     7    30.43       26         4        -0.64",
                    "   3    0.00     4   0.174    11    47.83       39         4        -0.27",
                    "   4    0.82    12   0.522    23   100.00       73         6         0.61",
                    "              =====  =====",
                    "     Totals:    23   1.000",
                    "",
                }),
                TableOf(scores, 3.0, std::sqrt(34.0 / 23)));
    // 10 of 85 at score 0, 75 at 1: mean 15/17, variance 30/289; 10 of 85 is
    // 11.764706 % [11.77].
    scores.assign(10, 0);
    // 10 + 75 = 85 examinees; rows[7] below is the row of score 0.
    scores.insert(scores.end(), 75, 1);
    EXPECT_EQ("   0   -2.74    10   0.118    10    11.76        5         2        -1.64",
              TableOf(scores, 75.0 / 85, std::sqrt(30.0 / 289))[7]);
    // 13 of 107 at score 0, 94 at 1: mean 94/107, variance 1222/11449; 13 of
    // 107 is 0.1214953 [0.122].
    scores.assign(13, 0);
    // 13 + 94 = 107 examinees.
    scores.insert(scores.end(), 94, 1);
    EXPECT_EQ("   0   -2.69    13   0.121    13    12.15        6         2        -1.55",
              TableOf(scores, 94.0 / 107, std::sqrt(1222.0 / 11449))[7]);
}

// Older editions print only the eight opening lines of a one-line pane, ending in the blank line.
TEST_F(FrequencyTable, OlderProgramsHaveNone) {
    SelectEdition(EditionId::QEX425);
    SetScores({3, 7});
    ReportLines out;
    WriteExamineeAnalysis({"pane"}, out);
    EXPECT_EQ(8u, out.size());
    EXPECT_EQ("", out.back());
}

// ---------------------------------------------------------------------------

ReportLines GraphsOf(const std::vector<int>& scores) {
    // lo starts at 100 and hi at 0, so any score from 0 to 100 replaces them; the graphs run from
    // min_score to max_score.
    SetScores(scores);
    int lo = 100, hi = 0;
    for (int s : scores) {
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    ar().min_score = lo;
    ar().max_score = hi;
    ReportLines out;
    WriteTextGraphs(out);
    return out;
}

// The bar graph has one row for every score from min to max, so 4 appears with a count of 0; the
// stem-and-leaf display splits stem 0 into a line for 0 to 4 and a line for 5 to 9.
TEST_F(TextGraphs, BarGraphAndStemAndLeafWithoutGrading) {
    ExpectLines({"=========",
                 "Bar Graph",
                 "=========",
                 "",
                 "Score    Count  Graph (each @ represents 1 case)",
                 "-------  -----  --------------------------------",
                 "  3.00      1   @",
                 "  4.00      0   ",
                 "  5.00      2   @@",
                 "",
                 "",
                 "=====================",
                 "Stem-and-Leaf Display",
                 "=====================",
                 "",
                 "Stem Leaves (width=10)",
                 "---- -----------------",
                 "  0 . 3",
                 "  0 . 55",
                 ""},
                GraphsOf({5, 3, 5}));
}

// Collects the stem lines, from the line after the dashed rule up to the first empty line.
std::vector<std::string> StemLines(const std::vector<int>& scores) {
    const ReportLines out = GraphsOf(scores);
    std::vector<std::string> stems;
    for (auto it = std::find(out.begin(), out.end(), "---- -----------------") + 1;
         it != out.end() && !it->empty(); ++it)
        stems.push_back(*it);
    return stems;
}

TEST_F(TextGraphs, StemAndLeafBlocksOfFive) {
    // 12 and 14 fall in the block 10 to 14 and 15 in 15 to 19, so stem 1 prints twice; each leaf
    // is the ones digit, in ascending order.
    ExpectLines({"  1 . 24", "  1 . 5", "  2 . 3"}, StemLines({12, 14, 15, 23}));
    ExpectLines({"  0 . 89", "  1 . 0"}, StemLines({8, 9, 10}));
    // A block without examinees prints its stem; 100 is a third "9 . " line.
    ExpectLines({"  8 . 7", "  9 . ", "  9 . 7", "  9 . 00"}, StemLines({100, 87, 97, 100}));
}

// Six lines of title and column heading come before the rows, and there is one row per score from
// 0, so score s sits at out[6 + s] and 100 at out[106], one column wider.
TEST_F(TextGraphs, ScoreZeroAndScoreHundredRows) {
    const ReportLines out = GraphsOf({0, 0, 100});
    EXPECT_EQ("  0.00      2   @@", out[6]);
    EXPECT_EQ("  1.00      0   ", out[7]);
    EXPECT_EQ(" 100.00      1   @", out[106]);
}

// The chart prints grade_counts as set here, not counts worked from the fifteen scores; in
// pass/fail mode index 1 is Pass and 2 is Fail, and the chart is the last nine lines.
TEST_F(TextGraphs, GradeChartByGradingMode) {
    std::vector<int> scores(15, 10);
    ds().grades_pass_fail = true;
    ar().grade_counts[1] = 12;
    ar().grade_counts[2] = 3;
    ReportLines out = GraphsOf(scores);
    const std::vector<std::string> chart(out.end() - 9, out.end());
    ExpectLines(
        {"", "===========================", "Bar Chart for Letter Grades",
         "===========================", "", "Grade  Count  Graph (each @ represents 1 case)",
         "-----  -----  --------------------------------", "Pass     12   @@@@@@@@@@@@",
         "Fail      3   @@@"},
        chart);

    ds().grades_pass_fail = false;
    ds().grades_twelve = true;
    // Clears the pass/fail counts; in twelve-grade mode index 3 is B+ and 12 is F.
    ar().grade_counts.fill(0);
    ar().grade_counts[3] = 14;
    ar().grade_counts[12] = 1;
    out = GraphsOf(scores);
    const std::vector<std::string> rows(out.end() - 12, out.end());
    ExpectLines(
        {"  A       0   ", "  A-      0   ", "  B+     14   @@@@@@@@@@@@@@", "  B       0   ",
         "  B-      0   ", "  C+      0   ", "  C       0   ", "  C-      0   ", "  D+      0   ",
         "  D       0   ", "  D-      0   ", "  F       1   @"},
        rows);

    ds().grades_twelve = false;
    ds().grades_five = true;
    // Five grades give five rows, so the A row is fifth from the end and the F row is last.
    out = GraphsOf(scores);
    EXPECT_EQ("  A ", out[out.size() - 5].substr(0, 4));
    EXPECT_EQ("  F ", out.back().substr(0, 4));
}

std::size_t Count(const ReportLines& out, const std::string& line) {
    return static_cast<std::size_t>(std::count(out.begin(), out.end(), line));
}

// Between 200 and 201 cases the stem-and-leaf display and the grade chart turn into notices; the
// bar graph holds until 999 and is a notice at 1000. Each notice sits between rules of its own
// length: 9 + 43 = 52, 21 + 43 = 64, 27 + 43 = 70.
TEST_F(TextGraphs, SizeLimits) {
    ds().grades_five = true;
    const std::string bar_notice = "Bar Graph (not printed due to large number of cases)";
    const std::string stem_notice =
        "Stem-and-Leaf Display (not printed due to large number of cases)";
    const std::string grade_notice =
        "Bar Chart for Letter Grades (not printed due to large number of cases)";

    ReportLines out = GraphsOf(std::vector<int>(200, 4));
    EXPECT_EQ(1u, Count(out, "Bar Graph"));
    EXPECT_EQ(1u, Count(out, "Stem-and-Leaf Display"));
    EXPECT_EQ(1u, Count(out, "Bar Chart for Letter Grades"));

    out = GraphsOf(std::vector<int>(201, 4));
    EXPECT_EQ(1u, Count(out, "Bar Graph"));
    EXPECT_EQ(1u, Count(out, stem_notice));
    EXPECT_EQ(1u, Count(out, grade_notice));
    EXPECT_EQ(0u, Count(out, "Bar Chart for Letter Grades"));
    // Also without grading the grade notice is printed.
    ds().grades_five = false;
    ds().grades_none = true;
    out = GraphsOf(std::vector<int>(201, 4));
    // The grade notice depends only on the number of cases, not on the grading mode.
    EXPECT_EQ(1u, Count(out, grade_notice));

    out = GraphsOf(std::vector<int>(1000, 4));
    // At 1000 cases the whole output is the three notices.
    ExpectLines({std::string(52, '='), bar_notice, std::string(52, '='), "", "", "",
                 std::string(64, '='), stem_notice, std::string(64, '='), "", "", "",
                 std::string(70, '='), grade_notice, std::string(70, '='), ""},
                out);
    out = GraphsOf(std::vector<int>(999, 4));
    EXPECT_EQ(1u, Count(out, "Bar Graph"));
}

// QEX425 prints all three graphs even at 1000 cases, and its bar graph title has a rule of equals
// signs above and below; QEX330 underlines each title with stars only.
TEST_F(TextGraphs, OlderProgramsHaveNoLimitsAndStarredTitles) {
    SelectEdition(EditionId::QEX425);
    ds().grades_five = true;
    ReportLines out = GraphsOf(std::vector<int>(1000, 4));
    EXPECT_EQ(1u, Count(out, "Bar Graph"));
    EXPECT_EQ(1u, Count(out, "Stem-and-Leaf Display"));
    EXPECT_EQ(1u, Count(out, "Bar Chart for Letter Grades"));
    EXPECT_EQ(2u, Count(out, "========="));  // above and below its title

    // grades_five is still set and the grade counts are untouched, so the chart lists A to F, all
    // at 0.
    SelectEdition(EditionId::QEX330);
    out = GraphsOf({3, 4});
    ExpectLines({"Bar Graph",
                 "*********",
                 "",
                 "Score    Count  Graph (each @ represents 1 case)",
                 "-------  -----  --------------------------------",
                 "  3.00      1   @",
                 "  4.00      1   @",
                 "",
                 "",
                 "Stem-and-Leaf Display",
                 std::string(21, '*'),
                 "",
                 "Stem Leaves (width=10)",
                 "---- -----------------",
                 "  0 . 34",
                 "",
                 "",
                 "Bar Chart for Letter Grades",
                 std::string(27, '*'),
                 "",
                 "Grade  Count  Graph (each @ represents 1 case)",
                 "-----  -----  --------------------------------",
                 "  A       0   ",
                 "  B       0   ",
                 "  C       0   ",
                 "  D       0   ",
                 "  F       0   "},
                out);
}

}  // namespace
}  // namespace qex::report_test
