// The test length for a reliability, worked out as a fraction of integers:
// exact halves go to the even neighbour, whichever side of the half the
// floating-point product would land. Expected counts worked out by hand.

#include "analysis/test_length.h"

#include <gtest/gtest.h>

namespace qex {
namespace {

TEST(TestLength, CountsFromTheIntegerSumsOfKr20) {
    struct Case {
        int k;
        Kr20Sums sums;
        long long target_numerator, target_denominator;
        long long items;
    };
    // count = t / (1 - t) x (k x item_sum - score_sum) / (score_sum - item_sum)
    const Case cases[] = {
        {39, {900, 1476}, 4, 5, 234},    // 4 x 33624 / 576 = 233.5
        {39, {900, 1476}, 9, 10, 525},   // 525.375
        {39, {900, 1476}, 8, 10, 234},   // 0.8 written as a decimal
        {45, {1428, 6324}, 9, 10, 106},  // 9 x 57936 / 4896 = 106.5 (even below)
        {45, {1428, 6324}, 4, 5, 47},    // 47.33
        {2, {3, 5}, 9, 10, 4},           // 9 x 1 / 2 = 4.5 (even below)
        {2, {5, 7}, 9, 10, 14},          // 9 x 3 / 2 = 13.5 (even above)
        {2, {5, 3}, 9, 10, -32},         // KR-20 below 0: -31.5, even away from 0
        {2, {7, 5}, 9, 10, -40},         // -40.5, even towards 0
        {3, {2, 6}, 4, 5, 0},            // KR-20 = 1: nothing to add
        {40, {1, 2}, 0, 1, 0},           // a target of 0 needs no items
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "k " << c.k << ", sums " << c.sums.item_sum << "/" << c.sums.score_sum
                     << ", target " << c.target_numerator << "/" << c.target_denominator);
        const std::optional<long long> items =
            ItemsForReliability(c.k, c.sums, c.target_numerator, c.target_denominator);
        ASSERT_TRUE(items.has_value());
        EXPECT_EQ(c.items, *items);
    }
    // KR-20 of 0 (item_sum = score_sum), no score variance, a target of 1:
    // no length.
    EXPECT_FALSE(ItemsForReliability(10, {5, 5}, 4, 5).has_value());
    EXPECT_FALSE(ItemsForReliability(10, {0, 0}, 4, 5).has_value());
    EXPECT_FALSE(ItemsForReliability(10, {3, 5}, 1, 1).has_value());
}

TEST(TestLength, TheDecimalADoubleStandsFor) {
    struct Case {
        double value;
        long long numerator, denominator;
    };
    const Case cases[] = {{0.8, 8, 10},       {0.9, 9, 10},       {0.99, 99, 100}, {0.0, 0, 1},
                          {0.125, 125, 1000}, {0.333, 333, 1000}, {0.75, 75, 100}};
    for (const Case& c : cases) {
        const std::optional<DecimalFraction> f = ShortestDecimal(c.value);
        ASSERT_TRUE(f.has_value()) << c.value;
        EXPECT_EQ(c.numerator, f->numerator) << c.value;
        EXPECT_EQ(c.denominator, f->denominator) << c.value;
    }
    EXPECT_FALSE(ShortestDecimal(-0.5).has_value());
    EXPECT_FALSE(ShortestDecimal(1e-30).has_value());  // more decimals than a fraction holds
}

}  // namespace
}  // namespace qex
