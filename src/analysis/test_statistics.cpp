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

    // The mean and the variance are quotients of integer sums, each rounded
    // once: (N x Q - S^2) / N^2 for the variance.
    long long S = 0, Q = 0;
    for (int e = 1; e <= N; ++e) {
        S += x[e];
        Q += static_cast<long long>(x[e]) * x[e];
    }
    r.test_mean = Ratio(S, N);
    r.test_variance = Ratio(N * Q - S * S, static_cast<long long>(N) * N);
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
        item.difficulty = Ratio(count, N);
    }
    // The mean of the difficulties is the number of correct answers over N x k,
    // rounded once.
    long long correct_answers = 0;
    for (int j = 1; j <= n; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included == 1) correct_answers += item.num_correct;
    }
    r.mean_difficulty = k >= 1 ? Ratio(correct_answers, static_cast<long long>(N) * k) : 0.0;
}

void ComputeKR20() {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    r.kr20_sums = Kr20Sums{};
    r.kr20_undefined = d.num_included_items < 2 || r.no_score_variance;
    if (r.kr20_undefined) return;
    // KR-20 is the fraction of these sums (Kr20Of): never above 1, since the
    // score variance is at most k times the sum of the item variances.
    r.kr20_sums = ExactKr20Sums();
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
        // KR-21 = k / (k - 1) x (1 - k x p x (1 - p) / variance) with p the mean
        // difficulty C / (N k) and the variance score_sum / N^2 (Kr20Sums):
        // (k x score_sum - C x (N k - C)) / ((k - 1) x score_sum).
        long long C = 0;
        for (int j = 1; j <= d.num_items; ++j)
            if (d.items[j].included == 1) C += d.items[j].num_correct;
        const long long N = d.num_examinees;
        const long long score_sum = r.kr20_sums.score_sum;  // defined where KR-21 is
        r.kr21 = Ratio(k * score_sum - C * (N * k - C), (k - 1) * score_sum);
    }
    r.sem = 0.0;
    r.sem_undefined = r.kr20_undefined;
    if (!r.sem_undefined) r.sem = Store(std::sqrt(1.0L - r.kr20()) * r.test_sd);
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
