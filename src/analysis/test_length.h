#pragma once

#include <optional>

namespace qex {

// KR-20 as the exact fraction of the analysis's integer sums:
// KR-20 = k / (k - 1) x (1 - item_sum / score_sum), where item_sum is N^2
// times the sum of the item variances (c x (N - c) for an item that c of the
// N examinees answered correctly) and score_sum is N^2 times the variance of
// the raw scores (N x the sum of the squared scores - the square of their
// sum).
struct Kr20Sums {
    long long item_sum = 0;
    long long score_sum = 0;
};

// KR-20 of a test of k included items from its sums, rounded once to the
// nearest double: the one value of KR-20 that every output shows and every
// statistic built on it uses. 0 where it is undefined (k below 2, no score
// variance).
double Kr20Of(int k, Kr20Sums sums);

// How long a test of k included items must be for a KR-20 of `target`
// (Spearman-Brown prophecy): the factor L = target x (1 - KR-20) / (KR-20 x
// (1 - target)) rounded once to the nearest double, and the count k x L
// rounded to the nearest integer with exact halves to the even neighbour
// (none when it is beyond the integers). Both come from the fraction of
// integer sums and the decimal the target stands for, so an exact half of
// either is known as one. None when KR-20 is 0 or undefined or the target is
// 1 or negative.
struct TestLength {
    double factor = 0.0;
    std::optional<long long> items;
};
std::optional<TestLength> TestLengthFor(int k, Kr20Sums sums, double target);

// The length a test of k included items needs for a KR-20 of
// target_numerator / target_denominator (Spearman-Brown prophecy, k x L with
// L = target x (1 - KR-20) / (KR-20 x (1 - target))), rounded to the nearest
// integer with exact halves to the even neighbour. The count is worked out as
// a fraction of integers: it is the same fraction whatever the floating-point
// KR-20 made of it, so an exact half is known as one and never lands a hair
// either side. None when KR-20 is 0 or undefined, the target is 1, or the
// count is beyond the integers.
std::optional<long long> ItemsForReliability(int k, Kr20Sums sums, long long target_numerator,
                                             long long target_denominator);

// A decimal written as the fraction numerator / 10^decimals: the shortest
// decimal that reads back as `value` (0.8 for the double nearest 0.8). None
// for a value that is negative, not finite, or has more than 17 decimals.
struct DecimalFraction {
    long long numerator = 0;
    long long denominator = 1;
};
std::optional<DecimalFraction> ShortestDecimal(double value);

}  // namespace qex
