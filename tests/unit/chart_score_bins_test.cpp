// The bars of the three charts of the full-results window: the histogram's
// bins, widths and labels, the score bar chart and the grade chart. Expected
// values are worked by hand from the rules of the charts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/results_form.h"

namespace qex {
namespace {

std::vector<std::string> Labels(const std::vector<ChartBar>& bars) {
    std::vector<std::string> out;
    for (const auto& b : bars) out.push_back(b.label);
    return out;
}

std::vector<int> Counts(const std::vector<ChartBar>& bars) {
    std::vector<int> out;
    for (const auto& b : bars) out.push_back(b.count);
    return out;
}

TEST(ScoreHistogram, SixBinsOfFiveFromTenToForty) {
    // 23 examinees: k = Round(4.796) + 1 = 6, w = Round(31 / 6) = 5; bounds
    // 9.5 .. 39.5; the score 40 lies above the last bound and still counts in
    // the top bin.
    const std::vector<int> scores = {10, 14, 14, 15, 19, 20, 21, 22, 24, 25, 26, 28,
                                     29, 30, 31, 33, 34, 35, 36, 38, 39, 40, 40};
    const auto bars = ScoreHistogram(scores, 10, 40, 40);
    EXPECT_EQ(Labels(bars), (std::vector<std::string>{"12", "17", "22", "27", "32", "37"}));
    EXPECT_EQ(Counts(bars), (std::vector<int>{3, 2, 4, 4, 4, 6}));
}

TEST(ScoreHistogram, HalfWidthGoesToEvenAndBinsWidenToTheTopScore) {
    // w = Round(15 / 6 = 2.5) = 2; 6 x 2 + 10 = 22 is below 24, so k = 7.
    // The scores 10 and 11 share the first bar.
    std::vector<int> scores(20, 17);
    scores.insert(scores.end(), {10, 11, 24});
    const auto bars = ScoreHistogram(scores, 10, 24, 24);
    EXPECT_EQ(Labels(bars), (std::vector<std::string>{"11", "13", "15", "17", "19", "21", "23"}));
    EXPECT_EQ(Counts(bars), (std::vector<int>{2, 0, 0, 20, 0, 0, 1}));
}

TEST(ScoreHistogram, OddHalfWidthRoundsUpAndMidpointsRoundAwayFromZero) {
    // 23 examinees from 0 to 20: w = Round(21 / 6 = 3.5) = 4; bounds -0.5,
    // 3.5, ..., 23.5; midpoints 1.5, 5.5, ... are written 2, 6, ...
    std::vector<int> scores(21, 0);
    scores.push_back(3);
    scores.push_back(20);
    const auto bars = ScoreHistogram(scores, 0, 20, 20);
    EXPECT_EQ(Labels(bars), (std::vector<std::string>{"2", "6", "10", "14", "18", "22"}));
    EXPECT_EQ(Counts(bars), (std::vector<int>{22, 0, 0, 0, 0, 1}));
}

TEST(ScoreHistogram, BinCountFollowsTheSquareRootOfN) {
    // The score range is one less than the bin count, so the width is 1 and
    // no bin is added: the number of bars is the first k.
    const struct {
        int n;
        std::size_t bins;
    } cases[] = {{1, 3}, {2, 3}, {6, 3}, {7, 4}, {30, 6}, {1122, 34}, {1123, 35}, {9999, 35}};
    for (const auto& c : cases) {
        const std::vector<int> scores(static_cast<std::size_t>(c.n), 0);
        const auto bars = ScoreHistogram(scores, 0, static_cast<double>(c.bins - 1), 100);
        EXPECT_EQ(bars.size(), c.bins) << "N = " << c.n;
        int total = 0;
        for (const auto& b : bars) total += b.count;
        EXPECT_EQ(total, c.n);
    }
}

TEST(ScoreHistogram, NarrowRangeGetsBinsOneScoreWide) {
    // 23 examinees from 10 to 12: k = 6, Round(3 / 6) = 0, raised to one
    // score: six bins from the lowest score while the test has room above it,
    // else ending at its number of items.
    const std::vector<int> scores = {10, 10, 11, 12, 12, 12, 10, 11, 11, 11, 12, 12,
                                     10, 10, 11, 12, 12, 12, 10, 11, 11, 11, 12};
    // Everybody with the same score: N = 3 or 5 gives k = 3.
    const struct {
        std::vector<int> scores;
        double min, max;
        int items;
        std::vector<std::string> labels;
        std::vector<int> counts;
    } cases[] = {
        {scores, 10, 12, 40, {"10", "11", "12", "13", "14", "15"}, {6, 8, 9, 0, 0, 0}},
        {scores, 10, 12, 13, {"8", "9", "10", "11", "12", "13"}, {0, 0, 6, 8, 9, 0}},
        {scores, 10, 12, 12, {"7", "8", "9", "10", "11", "12"}, {0, 0, 0, 6, 8, 9}},
        {std::vector<int>(5, 7), 7, 7, 10, {"7", "8", "9"}, {5, 0, 0}},
        {std::vector<int>(3, 2), 2, 2, 2, {"0", "1", "2"}, {0, 0, 3}},
        {std::vector<int>(3, 1), 1, 1, 1, {"0", "1"}, {0, 3}},
        {std::vector<int>(3, 0), 0, 0, 1, {"0", "1"}, {3, 0}},
        {std::vector<int>(5, 7), 7, 7, 8, {"6", "7", "8"}, {0, 5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        const auto bars = ScoreHistogram(c.scores, c.min, c.max, c.items);
        EXPECT_EQ(Labels(bars), c.labels);
        EXPECT_EQ(Counts(bars), c.counts);
    }
}

TEST(ScoreHistogram, WideningMayPassFortyBins) {
    // 757 examinees: k = Round(27.51) + 1 = 29, w = Round(42 / 29) = 1, and
    // the widening goes on to 41 bins, one per score; the top bin (lower
    // bound 39.5) takes both 40 and 41.
    std::vector<int> scores;
    for (int i = 0; i < 757; ++i) scores.push_back(i % 42);
    const auto bars = ScoreHistogram(scores, 0, 41, 41);
    ASSERT_EQ(bars.size(), 41u);
    EXPECT_EQ(bars.front().label, "0");
    EXPECT_EQ(bars.back().label, "40");
    EXPECT_EQ(bars[0].count, 19);  // 757 = 18 x 42 + 1: score 0 comes 19 times
    EXPECT_EQ(bars[1].count, 18);
    EXPECT_EQ(bars.back().count, 36);
}

TEST(ScoreBars, OneBarPerScoreValueEvenWhenNobodyHadIt) {
    const auto bars = ScoreBars({7, 9, 9, 7, 7}, 7, 9);
    EXPECT_EQ(Labels(bars), (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(Counts(bars), (std::vector<int>{3, 0, 2}));
    const auto one = ScoreBars({0, 0}, 0, 0);
    EXPECT_EQ(Labels(one), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Counts(one), (std::vector<int>{2}));
}

TEST(GradeBars, WorstGradeFirstForEveryScale) {
    const std::vector<int> counts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    auto pf = GradeBars(true, false, false, counts);
    EXPECT_EQ(Labels(pf), (std::vector<std::string>{"Fail", "Pass"}));
    EXPECT_EQ(Counts(pf), (std::vector<int>{2, 1}));
    auto five = GradeBars(false, true, false, counts);
    EXPECT_EQ(Labels(five), (std::vector<std::string>{"F", "D", "C", "B", "A"}));
    EXPECT_EQ(Counts(five), (std::vector<int>{5, 4, 3, 2, 1}));
    auto twelve = GradeBars(false, false, true, counts);
    EXPECT_EQ(Labels(twelve), (std::vector<std::string>{"F ", "D-", "D ", "D+", "C-", "C ", "C+",
                                                        "B-", "B ", "B+", "A-", "A "}));
    EXPECT_EQ(Counts(twelve), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The first mode set wins, tested pass/fail, five, twelve; none: no bars.
    EXPECT_EQ(GradeBars(true, true, true, counts).size(), 2u);
    EXPECT_TRUE(GradeBars(false, false, false, counts).empty());
}

}  // namespace
}  // namespace qex
