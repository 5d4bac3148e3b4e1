// Record sorts: the fast sort must give exactly the order of the plain
// selection sort, ties included.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "analysis/record_sorts.h"
#include "analysis_test_data.h"

namespace qex {
namespace {

// The plain selection sort, written out as the reports' order is defined:
// each pass takes the greatest key of the unsorted part, the one nearest the
// end among equal keys, and exchanges it into the last unsorted position.
template <class Key>
std::vector<int> PlainSelectionSort(const std::vector<Key>& keys) {
    // The keys are copied because the sort exchanges them. at[p] ends as the original index of the
    // key in sorted position p.
    std::vector<Key> k = keys;
    std::vector<int> at(keys.size());
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int>(i);
    // A worked trace with keys {5,3,5,3}. At i = 3, index 2 wins (the 5 at index 0 is not
    // greater), giving at {0,1,3,2}. At i = 2, index 0 wins, giving {3,1,0,2}. At i = 1 nothing
    // moves. The result is {3,1,0,2}, the D,B,A,C order asserted below.
    for (int i = static_cast<int>(k.size()) - 1; i >= 1; --i) {
        int best = i;
        for (int t = i - 1; t >= 0; --t)
            if (k[t] > k[best]) best = t;
        if (best != i) {
            std::swap(k[i], k[best]);
            std::swap(at[i], at[best]);
        }
    }
    return at;
}

// Fixed seeds make each failing round reproducible, and the round number is reported.
TEST(AnalysisRecordSorts, FastOrderEqualsSelectionSortOnDataFullOfTies) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        // m may be 0 or 1, where the outer loop of the plain sort never runs.
        const int m = static_cast<int>(rng() % 60);
        const int distinct = 1 + static_cast<int>(rng() % 6);  // few values: many ties
        std::vector<int> keys(static_cast<std::size_t>(m));
        for (int& key : keys) key = static_cast<int>(rng() % static_cast<unsigned>(distinct));
        ASSERT_EQ(SelectionSortOrder(keys), PlainSelectionSort(keys)) << "round " << round;
    }
    // Larger arrays, as the examinee sorts meet them.
    for (int round = 0; round < 20; ++round) {
        // These arrays average about 50 keys per value. The plain sort makes about two million
        // comparisons per round, so only 20 rounds are run.
        std::vector<int> keys(2000);
        for (int& key : keys) key = static_cast<int>(rng() % 40);
        ASSERT_EQ(SelectionSortOrder(keys), PlainSelectionSort(keys));
    }
}

// The shapes the fast sort takes short cuts on: keys already ascending (with
// ties, and spoilt by one late descent), a shuffle of distinct entry numbers,
// and integer keys too widely spread to be counted.
TEST(AnalysisRecordSorts, FastOrderEqualsSelectionSortOnSortedShuffledAndWideKeys) {
    std::mt19937 rng(99);
    for (int round = 0; round < 300; ++round) {
        const int m = 2 + static_cast<int>(rng() % 300);
        std::vector<int> ascending(static_cast<std::size_t>(m));
        int value = 0;
        // Steps of 0, 1 or 2 give a non-decreasing run with ties, and value ends equal to the last
        // key.
        for (int& key : ascending) key = value += static_cast<int>(rng() % 3);
        ASSERT_EQ(SelectionSortOrder(ascending), PlainSelectionSort(ascending));
        std::vector<int> spoilt = ascending;
        // Half the last key, placed at a random position, is usually out of order with its
        // neighbours.
        spoilt[rng() % spoilt.size()] = value / 2;
        ASSERT_EQ(SelectionSortOrder(spoilt), PlainSelectionSort(spoilt)) << "round " << round;
        std::vector<int> numbers(static_cast<std::size_t>(m));
        for (int i = 0; i < m; ++i) numbers[i] = i + 1;
        std::shuffle(numbers.begin(), numbers.end(), rng);
        ASSERT_EQ(SelectionSortOrder(numbers), PlainSelectionSort(numbers));
        std::vector<int> wide(static_cast<std::size_t>(m));
        // Only four distinct keys, but spread over a range of three million.
        for (int& key : wide) key = static_cast<int>(rng() % 4) * 1000000 - 2000000;
        ASSERT_EQ(SelectionSortOrder(wide), PlainSelectionSort(wide));
    }
}

TEST(AnalysisRecordSorts, FastOrderEqualsSelectionSortForDoublesAndLabels) {
    std::mt19937 rng(7);
    // -0.0 and 0.0 are equal under operator>, so their relative order must come from position
    // alone. The two 0.25 entries form another tie.
    const std::vector<double> values = {-0.5, -0.0, 0.0, 0.25, 0.25, 9.0, 1.0 / 3.0};
    // std::string compares its chars as unsigned char. So "" sorts first, "ab" sorts before "ab ",
    // "Ab" sorts before "a", and "\xe9" sorts after every ASCII label.
    const std::vector<std::string> labels = {"", " ", "a", "ab", "ab ", "Ab", "\xe9", "0"};
    for (int round = 0; round < 500; ++round) {
        std::vector<double> d(rng() % 40);
        for (double& v : d) v = values[rng() % values.size()];
        ASSERT_EQ(SelectionSortOrder(d), PlainSelectionSort(d));
        std::vector<std::string> s(rng() % 40);
        for (std::string& v : s) v = labels[rng() % labels.size()];
        ASSERT_EQ(SelectionSortOrder(s), PlainSelectionSort(s));
    }
}

// Labels in current record order, each followed by a comma.
std::string LabelsInOrder() {
    std::string out;
    for (int e = 1; e <= ds().num_examinees; ++e) out += ds().examinees[e].label + ",";
    return out;
}

// Raw scores are written straight into the records, so the sort tests do not depend on scoring.
void LoadScores(const std::vector<std::string>& labels, const std::vector<int>& scores) {
    testing::TestData t = testing::DataWithScores(scores, 5);
    t.labels = labels;
    testing::LoadTestData(t);
    for (std::size_t e = 0; e < scores.size(); ++e)
        ds().examinees.write(static_cast<int>(e) + 1).raw_score = scores[e];
}

// The tie order is not entry order: the three scores of 1 come out as A, E, C.
TEST(AnalysisRecordSorts, ScoreSortTieOrders) {
    LoadScores({"A", "B", "C", "D"}, {5, 3, 5, 3});
    SortExamineesByScore();
    EXPECT_EQ(LabelsInOrder(), "D,B,A,C,");
    SortExamineesByNumber();
    EXPECT_EQ(LabelsInOrder(), "A,B,C,D,");

    LoadScores({"A", "B", "C", "D", "E"}, {1, 2, 1, 2, 1});
    SortExamineesByScore();
    EXPECT_EQ(LabelsInOrder(), "A,E,C,B,D,");
}

// Keys equal to or already above the rest are never exchanged, because only a strictly greater key
// replaces the last position.
TEST(AnalysisRecordSorts, EqualKeysAndSortedKeysNeverMove) {
    LoadScores({"A", "B", "C"}, {4, 4, 4});
    SortExamineesByScore();
    EXPECT_EQ(LabelsInOrder(), "A,B,C,");
    LoadScores({"A", "B", "C"}, {1, 2, 3});
    SortExamineesByScore();
    EXPECT_EQ(LabelsInOrder(), "A,B,C,");
}

// "Abc" sorts first because 'A' is below 'a', and "ab" sorts before "ab " as a prefix.
TEST(AnalysisRecordSorts, LabelsCompareByteByByte) {
    LoadScores({"abc", "Abc", "ab", "ab "}, {1, 1, 1, 1});
    SortExamineesByLabel();
    EXPECT_EQ(LabelsInOrder(), "Abc,ab,ab ,abc,");
    // The whole record moves with its label.
    EXPECT_EQ(ds().examinees[1].number, 2);
    LoadScores({"b", "", "1", " "}, {1, 1, 1, 1});
    SortExamineesByLabel();
    EXPECT_EQ(LabelsInOrder(), ", ,1,b,");
}

// In mode 4 the items order by point-biserial ascending: -0.1, 0.3, then the two 9.0 marks with
// item 1 before item 3. Mode 1 restores item-number order.
TEST(AnalysisRecordSorts, PointBiserialMarkSortsLast) {
    testing::LoadTestData(testing::DataWithScores({1, 2}, 4));
    DataSet& d = ds();
    const double pbis[] = {9.0, 0.3, 9.0, -0.1};
    for (int j = 1; j <= 4; ++j) d.items.write(j).point_biserial = pbis[j - 1];
    SortItems(4);
    std::vector<int> numbers;
    for (int j = 1; j <= 4; ++j) numbers.push_back(d.items[j].number);
    EXPECT_EQ(numbers, (std::vector<int>{4, 2, 1, 3}));
    SortItems(1);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(d.items[j].number, j);
}

// Items 1 and 3 have their numbers exchanged before sorting. Each refresh copies included, key and
// num_options from the data-set arrays by item number, so the record numbered 1, at position 3,
// receives item 1's values.
TEST(AnalysisRecordSorts, SortItemsRefreshesFromTheDataSetInAnyMode) {
    testing::LoadTestData(testing::DataWithScores({1, 2}, 3));
    DataSet& d = ds();
    d.items.write(1).number = 3;
    d.items.write(3).number = 1;
    d.item_included[1] = 0;
    d.item_key[1] = 9;
    d.item_num_options[1] = 2;
    for (int mode : {0, 5}) {
        SortItems(mode);
        EXPECT_EQ(d.items[1].number, 3) << "mode " << mode << " must not reorder";
        EXPECT_EQ(d.items[3].number, 1);
        EXPECT_EQ(d.items[3].included, 0);
        EXPECT_EQ(d.items[3].key, 9);
        EXPECT_EQ(d.items[3].num_options, 2);
        EXPECT_EQ(d.items[1].included, 1);
    }
    // One item: nothing to order, still refreshed.
    testing::LoadTestData(testing::DataWithScores({1}, 1));
    ds().item_key[1] = 4;
    SortItems(2);
    EXPECT_EQ(ds().items[1].key, 4);
}

}  // namespace
}  // namespace qex
