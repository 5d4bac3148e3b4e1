#pragma once

// KR-20 set by hand: the analysis keeps it as a fraction of integer sums, so
// a fixture gives it as the sums of which a decimal is the fraction.

#include <cmath>
#include <optional>

#include "analysis/analysis_results.h"
#include "analysis/test_length.h"

namespace qex {

// The analysis's KR-20 becomes n / d (d > 0) on k included items. With
// KR-20 = k (S - I) / ((k - 1) S): S = k d and I = k d - (k - 1) n.
inline void SetKr20(int k, long long n, long long d) {
    ar().included_items = k;
    ar().kr20_sums = Kr20Sums{k * d - (k - 1) * n, k * d};
}

// The same for `value`, read as the decimal it is written as.
inline void SetKr20(int k, double value) {
    const std::optional<DecimalFraction> f = ShortestDecimal(std::fabs(value));
    SetKr20(k, value < 0 ? -f->numerator : f->numerator, f->denominator);
}

}  // namespace qex
