#pragma once

#include "analysis/scoring.h"

namespace qex {

// The statistics of every included item: upper and lower groups with the
// discrimination index, point-biserial and biserial correlations, and the test
// statistics if the item were deleted. Numerics as in test_statistics.h; the
// stages expect the examinees in entry order, the items in item order, the
// group shares of the data set (`high_group_percent`, `low_group_percent`)
// holding fractions, and the earlier stages done (scores, score statistics,
// difficulty).

// Nominal group size: Round(N x share), the product taken in extended
// precision and halves rounded to even (150 x 0.27 gives 41). A share whose
// product rounds beyond N gives N + 1 (more than all), one at or below none
// gives 0, whatever their size.
int NominalGroupSize(int num_examinees, double share);

// Cut scores, group sizes, upper/lower counts and proportions, discrimination
// and its mean. A share that gives no examinee, or a group emptied when its
// cut moved apart from the other, leaves that group empty (high_group_empty,
// low_group_empty): its proportions, every discrimination index and their
// mean are undefined. Throws AnalysisError for a share of more than all.
void ComputeGroupsAndDiscrimination(const CorrectTable& correct);

// Mean score of those correct and point-biserial (9.0 for an item everybody
// answered correctly, and for every item when the scores have no variance;
// held to -1..1 otherwise), and their mean over the items with a defined
// value (undefined when there is none).
void ComputePointBiserials(const CorrectTable& correct);

// The ordinate of the standard normal density at `z`, as the biserials take
// it: h := z x z x (-0.5) stored, then exp(h) / sqrt(2 pi).
double NormalOrdinate(double z);

// Normal deviate (NormalDeviate) and ordinate of each item's difficulty and
// the biserial correlation, capped at 1 (undefined where the point-biserial
// is, BiserialUndefined).
void ComputeBiserials();

// Mean, variance, KR-20 and SEM without each item, and the corrected
// (item-rest) point-biserial and biserial. KR-20 and SEM without an item are
// undefined (ItemUndefined bits) when the score without it has no variance,
// and when two items are included (the test without one has a single item,
// for which KR-20 is undefined); the corrected point-biserial is undefined
// (the 9.0 mark) when that score has no variance, and held to -1..1
// otherwise. A KR-20 above 1 (rounding only) is stored as 1.
void ComputeItemDeletedStatistics(const CorrectTable& correct);

}  // namespace qex
