#include "analysis/test_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/analysis_results.h"
#include "analysis/byte_sums.h"
#include "analysis/numerics.h"
#include "analysis/record_sorts.h"
#include "dataset/data_set.h"

namespace qex {

namespace {

// The factor k / (k - 1) of KR-20 and KR-21 (k at least 2).
double LengthFactor(int k) {
    return Store(ext{static_cast<ext>(k)} / (k - 1));
}

double Clamp(double v, double low, double high) {
    return v < low ? low : (v > high ? high : v);
}

// The integer sums KR-20 is the fraction of (Kr20Sums): N^2 times the sum of
// the item variances and N^2 times the score variance.
Kr20Sums ExactKr20Sums() {
    const DataSet& d = ds();
    const long long N = d.num_examinees;
    Kr20Sums sums;
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included == 1) sums.item_sum += item.num_correct * (N - item.num_correct);
    }
    long long S = 0, Q = 0;
    for (int e = 1; e <= N; ++e) {
        const long long x = d.examinees[e].raw_score;
        S += x;
        Q += x * x;
    }
    sums.score_sum = N * Q - S * S;
    return sums;
}

}  // namespace

void ComputeScoreStatistics() {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    const int N = d.num_examinees;
    const int k = d.num_included_items;

    // Ascending scores, the order of the score sort; equal scores are
    // interchangeable for every sum below.
    const std::vector<int> x = AscendingRawScores();

    const int m = N / 2 + 1;
    if (N % 2 == 1) {
        r.median_score = x[m];
    } else {
        r.median_score = Store(ext{static_cast<ext>(x[m - 1] + x[m])} / 2);
    }

    double S = 0.0, Q = 0.0;
    for (int e = 1; e <= N; ++e) S = Store(ext{S} + x[e]);
    r.test_mean = Store(ext{S} / N);
    const double S2 = Store(ext{S} * S);
    for (int e = 1; e <= N; ++e) Q = Store(ext{Q} + static_cast<long long>(x[e]) * x[e]);
    r.test_variance = Store((ext{Q} - ext{S2} / N) / N);
    r.test_sd = Store(std::sqrt(ext{r.test_variance}));

    r.min_score = k;
    r.max_score = 0;
    for (int e = 1; e <= N; ++e) {
        if (x[e] < r.min_score) r.min_score = x[e];
        if (x[e] > r.max_score) r.max_score = x[e];
    }

    // One examinee, or every score the same: no z scores, nothing to divide
    // the moments by. The statistics built on the variance stay undefined.
    r.no_score_variance = N < 2 || !(r.test_sd > 0.0);
    r.skewness = 0.0;
    r.kurtosis = 0.0;
    if (r.no_score_variance) return;

    double sum3 = 0.0, sum4 = 0.0;
    for (int e = 1; e <= N; ++e) {
        const double z = Store((ext{static_cast<ext>(x[e])} - r.test_mean) / r.test_sd);
        sum3 = Store(ext{sum3} + ext{z} * z * z);
        sum4 = Store(ext{sum4} + ext{z} * z * z * z);
    }
    r.skewness = Store(ext{sum3} / N);
    r.kurtosis = Store(ext{sum4} / N - 3);
}

void ComputeItemDifficulty(const CorrectTable& correct) {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    const int N = d.num_examinees;
    const int n = d.num_items;
    const int k = d.num_included_items;
    for (int j = 1; j <= n; ++j) d.items.write(j).num_correct = 0;
    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items.write(j);
        if (item.included != 1) continue;
        const std::uint8_t* column = correct.Column(j);
        const int count = static_cast<int>(SumOfBits(column, static_cast<std::size_t>(N)));
        item.num_correct = count;
        item.difficulty = Store(ext{static_cast<ext>(count)} / N);
    }
    r.mean_difficulty = 0.0;
    for (int j = 1; j <= n; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included == 1)
            r.mean_difficulty = Store(r.mean_difficulty + ext{item.difficulty} / k);
    }
}

void ComputeKR20() {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    r.kr20 = 0.0;
    r.kr20_sums = Kr20Sums{};
    r.kr20_undefined = d.num_included_items < 2 || r.no_score_variance;
    if (r.kr20_undefined) return;
    r.kr20_sums = ExactKr20Sums();
    const double f = LengthFactor(d.num_included_items);
    double V = 0.0;
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included == 1) V = Store(V + (1.0L - item.difficulty) * item.difficulty);
    }
    r.kr20 = Store((ext{r.test_variance} - V) / r.test_variance * f);
    // KR-20 cannot exceed 1; only rounding puts it above, when every item is
    // answered correctly by exactly the same examinees.
    if (r.kr20 > 1.0) r.kr20 = 1.0;
}

void ComputeSplitHalves() {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    const int N = d.num_examinees;
    // A half without variance leaves its correlation at 0 while the score
    // varies. Without score variance the halves add up to the same score
    // for everybody: either both vary, and correlate exactly -1, or neither
    // does and there is nothing to correlate (undefined).
    auto correlate = [&](auto a_of, auto b_of, bool& undefined) {
        double Sab = 0.0, Sa = 0.0, Sb = 0.0, Saa = 0.0, Sbb = 0.0;
        for (int e = 1; e <= N; ++e) {
            const Case_Record& c = d.examinees[e];
            const long long a = a_of(c), b = b_of(c);
            Sab = Store(ext{Sab} + a * b);
            Sa = Store(ext{Sa} + a);
            Sb = Store(ext{Sb} + b);
            Saa = Store(ext{Saa} + a * a);
            Sbb = Store(ext{Sbb} + b * b);
        }
        const double num = Store(ext{static_cast<ext>(N)} * Sab - ext{Sa} * Sb);
        const double SaSa = Store(ext{Sa} * Sa);
        const double SbSb = Store(ext{Sb} * Sb);
        const double da = Store(ext{static_cast<ext>(N)} * Saa - SaSa);
        const double db = Store(ext{static_cast<ext>(N)} * Sbb - SbSb);
        undefined = false;
        // Exact integer terms, three extended steps (error < 2^-62): the stored r never passes +-1.
        if (da > 0.0 && db > 0.0)
            return WithinCorrelationRange(Store(ext{num} / std::sqrt(ext{da} * db)));
        undefined = r.no_score_variance;
        return 0.0;
    };
    r.split_half_first_second = correlate([](const Case_Record& c) { return c.first_half_score; },
                                          [](const Case_Record& c) { return c.second_half_score; },
                                          r.split_half_first_second_undefined);
    r.split_half_odd_even = correlate([](const Case_Record& c) { return c.odd_score; },
                                      [](const Case_Record& c) { return c.even_score; },
                                      r.split_half_odd_even_undefined);
}

void ComputeKR21AndSEM() {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    const int k = d.num_included_items;
    r.kr21 = 0.0;
    r.kr21_undefined = k < 2 || r.no_score_variance;
    if (!r.kr21_undefined) {
        const double f = LengthFactor(k);
        const double t =
            Store(ext{static_cast<ext>(k)} * r.mean_difficulty * (1.0L - r.mean_difficulty));
        r.kr21 = Store((ext{r.test_variance} - t) / r.test_variance * f);
    }
    r.sem = 0.0;
    r.sem_undefined = r.kr20_undefined;
    if (!r.sem_undefined) r.sem = Store(std::sqrt(1.0L - r.kr20) * r.test_sd);
}

void ComputeConfidenceBands() {
    DataSet& d = ds();
    const AnalysisResults& r = ar();
    const int k = d.num_included_items;
    const double sem = r.sem;
    const bool grading = d.grades_pass_fail || d.grades_five || d.grades_twelve;
    for (int e = 1; e <= d.num_examinees; ++e) {
        Case_Record& c = d.examinees.write(e);
        const ext x = c.raw_score;
        c.band68_upper = Clamp(Store(x + sem), 0.0, k);
        c.band68_lower = Clamp(Store(x - sem), 0.0, k);
        c.band95_upper = Clamp(Store(2.0L * sem + x), 0.0, k);
        c.band95_lower = Clamp(Store(x - 2.0L * sem), 0.0, k);
        c.band68_upper_percent = Clamp(Store((x + sem) / k * 100), 0.0, 100.0);
        c.band68_lower_percent = Clamp(Store((x - sem) / k * 100), 0.0, 100.0);
        c.band95_upper_percent = Clamp(Store((2.0L * sem + x) / k * 100), 0.0, 100.0);
        c.band95_lower_percent = Clamp(Store((x - 2.0L * sem) / k * 100), 0.0, 100.0);
        if (grading) {
            c.band68_upper_grade = GradeOfPercentage(c.band68_upper_percent);
            c.band68_lower_grade = GradeOfPercentage(c.band68_lower_percent);
            c.band95_upper_grade = GradeOfPercentage(c.band95_upper_percent);
            c.band95_lower_grade = GradeOfPercentage(c.band95_lower_percent);
        }
    }
}

}  // namespace qex
