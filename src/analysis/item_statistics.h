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
// precision and halves rounded to even (150 x 0.27 gives 41).
int NominalGroupSize(int num_examinees, double share);

// Cut scores, group sizes, upper/lower counts and proportions, discrimination
// and its mean. Throws AnalysisError when a share gives no examinee (or more
// than all) and when a group is empty after its cut was moved apart from the
// other.
void ComputeGroupsAndDiscrimination(const CorrectTable& correct);

// Mean score of those correct and point-biserial (9.0 for an item everybody
// answered correctly), and their mean over the items with a defined value
// (throws AnalysisError when there is none).
void ComputePointBiserials(const CorrectTable& correct);

// Normal deviate (NormalDeviate) and ordinate of each item's difficulty and
// the biserial correlation, capped at 1.
void ComputeBiserials();

// Mean, variance, KR-20 and SEM without each item, and the corrected
// (item-rest) point-biserial and biserial. With two included items the test
// without an item has one item, for which KR-20 is undefined: kr20_if_deleted
// is then 0. Throws AnalysisError when the score without an item has no
// variance. A KR-20 above 1 (rounding only) is stored as 1.
void ComputeItemDeletedStatistics(const CorrectTable& correct);

}  // namespace qex
