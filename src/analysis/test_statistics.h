#pragma once

#include "analysis/scoring.h"

namespace qex {

// The statistics of the test as a whole and of each examinee's score, with
// population moments (variances divide by N). Each formula is evaluated in
// extended precision from its operands as stored and stored as a double, in
// the summation orders below; results go to AnalysisResults (`ar()`) and the
// records. All expect the examinees in entry order and the items in item
// order, and leave them so.

// Median, mean, variance, SD, minimum, maximum, skewness and excess kurtosis
// of the raw scores (sums taken in ascending score order). With one examinee
// or every examinee at the same score there is no variance to divide by:
// no_score_variance is set and skewness and kurtosis are undefined (0).
void ComputeScoreStatistics();

// num_correct of every item (0 for excluded ones), difficulty of the included
// ones, and their mean.
void ComputeItemDifficulty(const CorrectTable& correct);

// KR-20; undefined (0, kr20_undefined) with a single included item (no
// factor k / (k - 1)) or without score variance. A value above 1, which only
// rounding can give, is stored as 1.
void ComputeKR20();

// Correlations of first/second half and of odd/even scores (positions among
// all items); 0 when either half has no variance while the whole score has
// some; undefined (0, split_half_first_second_undefined,
// split_half_odd_even_undefined) when neither the halves nor the whole score
// vary. Halves of a score without variance that do vary correlate -1.
void ComputeSplitHalves();

// KR-21 and the standard error of measurement sqrt(1 - KR-20) x SD, each
// undefined (0) where KR-20 is (KR-21 has the same divisors).
void ComputeKR21AndSEM();

// Confidence bands of every examinee: raw limits clamped to 0..k, percentage
// limits (from the unclamped sums) clamped to 0..100, and their grades when a
// grading scale is in force (left as they were otherwise). Without a SEM the
// bands are undefined; the limits then hold the score itself.
void ComputeConfidenceBands();

}  // namespace qex
