#pragma once

// Pieces of the frequency table of raw scores.

namespace qex {

// Percentile rank of a score held by `frequency` examinees above
// `cumulative_below` lower ones, out of N: the integer part of
// (frequency x 0.5 + cumulative_below) x 100 / N, at least 1.
int PercentileRank(int frequency, int cumulative_below, int num_examinees);

// Stanine 1..9 of a percentile rank.
int StanineOfRank(int percentile_rank);

// Normalized z of a percentile rank, the normal deviate of PR / 100 on the
// 0.01 grid: the grid point last passed by the stepwise search away from 0
// (upward for a rank above 50, downward below 50) before the lower-tail
// probability crosses PR / 100; 0 for a rank of 50.
double NormalizedZ(int percentile_rank);

}  // namespace qex
