#include "analysis/item_statistics.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/analysis_results.h"
#include "analysis/byte_sums.h"
#include "analysis/numerics.h"
#include "analysis/record_sorts.h"
#include "analysis/t_distribution_walk.h"
#include "base/number_format.h"
#include "dataset/data_set.h"

namespace qex {

namespace {

std::string Percent(double share) {
    return FormatSignificant(share * 100.0, 6, 1);
}

void CheckNominal(int size, int N, double share, const char* which) {
    if (size > N)
        throw AnalysisError(std::string("The ") + which + " group share of " + Percent(share) +
                            "% is more than all examinees.");
}

// The discrimination index of an item is this over GroupProduct: the
// proportion right in the upper group minus that in the lower group, over a
// common denominator.
long long DiscriminationNumerator(const Item_Record& item, const AnalysisResults& r) {
    return static_cast<long long>(item.high_correct) * r.low_group_size -
           static_cast<long long>(item.low_correct) * r.high_group_size;
}

long long GroupProduct(const AnalysisResults& r) {
    return static_cast<long long>(r.high_group_size) * r.low_group_size;
}

}  // namespace

int NominalGroupSize(int num_examinees, double share) {
    const ext product = static_cast<ext>(num_examinees) * share;
    // Only a product that can round to a size within the class is rounded: a
    // share beyond it is more than all examinees however far it goes, one at
    // or below none gives no examinee, and neither wraps round to a size it
    // is not.
    if (product >= static_cast<ext>(num_examinees) + 1) return num_examinees + 1;
    if (product <= 0) return 0;
    return static_cast<int>(RoundHalfEven(product));
}

void ComputeGroupsAndDiscrimination(const CorrectTable& correct) {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    const int N = d.num_examinees;
    const int n = d.num_items;
    const int k = d.num_included_items;

    // Ascending scores (the order of the score sort; ties do not matter here).
    const std::vector<int> x = AscendingRawScores();

    const int nH = NominalGroupSize(N, d.high_group_percent);
    const int nL = NominalGroupSize(N, d.low_group_percent);
    CheckNominal(nH, N, d.high_group_percent, "upper");
    CheckNominal(nL, N, d.low_group_percent, "lower");

    // A share that rounds to no examinee gives no group: its cut lies beyond
    // every score, so that nobody joins it, and the other group keeps its own
    // cut (there is nothing to move it away from).
    r.high_group_cut = nH >= 1 ? x[N - nH + 1] : k + 1;
    r.low_group_cut = nL >= 1 ? x[nL] : -1;
    // The groups never share an examinee: move the cuts apart.
    if (nH >= 1 && nL >= 1) {
        while (r.low_group_cut >= r.high_group_cut) {
            --r.low_group_cut;
            ++r.high_group_cut;
        }
    }
    r.high_group_size = 0;
    r.low_group_size = 0;
    for (int e = 1; e <= N; ++e) {
        if (x[e] >= r.high_group_cut) ++r.high_group_size;
        if (x[e] <= r.low_group_cut) ++r.low_group_size;
    }
    // A group that no examinee reaches has no proportions, and the items no
    // discrimination index.
    r.high_group_empty = r.high_group_size == 0;
    r.low_group_empty = r.low_group_size == 0;

    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items.write(j);
        item.high_correct = item.low_correct = 0;
    }
    // Per examinee in entry order: 1 in the upper (lower) group, else 0.
    std::vector<std::uint8_t> in_high(static_cast<std::size_t>(N), 0), in_low(in_high);
    for (int e = 1; e <= N; ++e) {
        const int s = d.examinees[e].raw_score;
        in_high[static_cast<std::size_t>(e - 1)] = s >= r.high_group_cut ? 1 : 0;
        in_low[static_cast<std::size_t>(e - 1)] = s <= r.low_group_cut ? 1 : 0;
    }
    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items.write(j);
        if (item.included != 1) continue;
        const std::uint8_t* column = correct.Column(j);  // 0 or 1 per examinee
        item.high_correct = static_cast<int>(SumOfBothBits(column, in_high.data(), in_high.size()));
        item.low_correct = static_cast<int>(SumOfBothBits(column, in_low.data(), in_low.size()));
        item.undefined &=
            ~(kHighProportionUndefined | kLowProportionUndefined | kDiscriminationUndefined);
        item.high_proportion = 0.0;
        item.low_proportion = 0.0;
        item.discrimination = 0.0;
        if (r.high_group_empty) {
            item.undefined |= kHighProportionUndefined;
        } else {
            item.high_proportion = Ratio(item.high_correct, r.high_group_size);
        }
        if (r.low_group_empty) {
            item.undefined |= kLowProportionUndefined;
        } else {
            item.low_proportion = Ratio(item.low_correct, r.low_group_size);
        }
        if (r.MeanDiscriminationUndefined()) {
            item.undefined |= kDiscriminationUndefined;
        } else {
            // The difference of the two proportions, as one fraction.
            item.discrimination = Ratio(DiscriminationNumerator(item, r), GroupProduct(r));
        }
    }
    r.mean_discrimination = 0.0;
    if (r.MeanDiscriminationUndefined()) return;
    long long sum = 0;
    for (int j = 1; j <= n; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included == 1) sum += DiscriminationNumerator(item, r);
    }
    r.mean_discrimination = Ratio(sum, GroupProduct(r) * k);
}

void ComputePointBiserials(const CorrectTable& correct) {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    const int n = d.num_items;
    const std::vector<int> x = RawScoresInEntryOrder();
    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items.write(j);
        if (item.included != 1) continue;
        // A sum of integer scores, exact in a double at every step (it stays
        // far below 2^53), so an integer sum gives the very same value.
        const std::uint8_t* column = correct.Column(j);
        long long sum = 0;
        for (std::size_t e = 0; e < x.size(); ++e) sum += column[e] * x[e];  // 0 or 1 times x
        const double T = static_cast<double>(sum);
        item.mean_score_correct = item.num_correct >= 1 ? Store(ext{T} / item.num_correct) : 0.0;
    }
    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items.write(j);
        if (item.included != 1) continue;
        const ext p = item.difficulty;
        // Without score variance no item correlates with the score.
        if (item.difficulty == 1.0 || r.no_score_variance) {
            item.point_biserial = kUndefinedPointBiserial;
        } else {
            item.point_biserial = WithinCorrelationRange(
                Store(std::sqrt(p / (1.0L - p)) *
                      ((ext{item.mean_score_correct} - r.test_mean) / r.test_sd)));
        }
    }
    double sum = 0.0;
    int count = 0;
    for (int j = 1; j <= n; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included != 1 || item.point_biserial == kUndefinedPointBiserial) continue;
        sum = Store(ext{sum} + item.point_biserial);
        ++count;
    }
    r.mean_point_biserial = 0.0;
    r.mean_point_biserial_undefined = count == 0;
    if (count > 0) r.mean_point_biserial = Store(ext{sum} / count);
}

double NormalOrdinate(double z) {
    const ext root_two_pi = std::sqrt(6.283185307179586477L);
    const double h = Store(ext{z} * z * -0.5L);
    return Store(std::exp(ext{h}) / root_two_pi);
}

namespace {

// The biserial counterpart of a point-biserial `pbis` of an item of
// difficulty p (not 0) with normal ordinate y, capped at 1 (a value below -1
// stays).
double Biserial(double p, double y, double pbis) {
    // Data give a difficulty of at least 1 / 9999 (or 0, handled by the
    // callers) and at most 1, whose deviates (about -3.7 to 8.3) all have an
    // ordinate far above the smallest double.
    assert(y > 0.0);
    const double biserial = Store(std::sqrt((1.0L - p) * p) / y * pbis);
    return biserial > 1.0 ? 1.0 : biserial;
}

}  // namespace

void ComputeBiserials() {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    for (int j = 1; j <= d.num_items; ++j) {
        Item_Record& item = d.items.write(j);
        if (item.included != 1) continue;
        const double p = item.difficulty;
        const double y = NormalOrdinate(NormalDeviate(p));
        r.item_ordinates[j] = y;
        if (p == 0.0 || (BiserialUndefined(item) && p != 1.0)) {
            // Also the biserial of an undefined point-biserial, which the
            // reports show as undefined; p = 1 keeps the product below (0).
            item.biserial = 0.0;
        } else {
            item.biserial = Biserial(p, y, item.point_biserial);
        }
    }
}

void ComputeItemDeletedStatistics(const CorrectTable& correct) {
    DataSet& d = ds();
    const AnalysisResults& r = ar();
    const int N = d.num_examinees;
    const int n = d.num_items;
    const int k = d.num_included_items;
    const std::vector<int> raw = RawScoresInEntryOrder();
    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items.write(j);
        if (item.included != 1) continue;

        // Sums of integers and of integer squares: exact in a double at every
        // step (at most 9999 x 100^2), so integer sums give the same values.
        const std::uint8_t* column = correct.Column(j);
        long long sum = 0, sum_squares = 0;
        for (std::size_t e = 0; e < raw.size(); ++e) {
            const long long x = raw[e] - column[e];
            sum += x;
            sum_squares += x * x;
        }
        item.mean_if_deleted = Ratio(sum, N);
        item.variance_if_deleted = Ratio(static_cast<long long>(N) * sum_squares - sum * sum,
                                         static_cast<long long>(N) * N);
        item.undefined &= ~(kKr20IfDeletedUndefined | kSemIfDeletedUndefined);

        // KR-20 of the other items, from their sums as for the whole test.
        Kr20Sums rest;
        for (int i = 1; i <= n; ++i) {
            const Item_Record& other = d.items[i];
            if (other.included == 1 && i != j)
                rest.item_sum +=
                    static_cast<long long>(other.num_correct) * (N - other.num_correct);
        }
        rest.score_sum = static_cast<long long>(N) * sum_squares - sum * sum;
        if (!(item.variance_if_deleted > 0.0) || k < 3) {
            // Every examinee has the same score without the item, or a
            // single item is left (KR-20 needs two, as for the whole test):
            // no reliability, and so no SEM, for the rest of the test.
            item.kr20_if_deleted = 0.0;
            item.undefined |= kKr20IfDeletedUndefined | kSemIfDeletedUndefined;
        } else {
            item.kr20_if_deleted = Kr20Of(k - 1, rest);
        }
        item.sem_if_deleted = 0.0;
        if ((item.undefined & kSemIfDeletedUndefined) == 0)
            item.sem_if_deleted = Store(std::sqrt(ext{item.variance_if_deleted}) *
                                        std::sqrt(1.0L - item.kr20_if_deleted));

        const double p = item.difficulty;
        if (p == 1.0) {
            item.corrected_point_biserial = kUndefinedPointBiserial;
        } else {
            const double q = Store((1.0L - p) * p);
            const ext root_q = std::sqrt(ext{q});
            // The point-biserial times SD is the item's covariance term with
            // the score; without score variance it is 0 (and the
            // point-biserial itself undefined).
            const double pbis = r.no_score_variance ? 0.0 : item.point_biserial;
            const double sd = r.no_score_variance ? 0.0 : r.test_sd;
            double A = Store(ext{pbis} * sd);
            A = Store(ext{A} - root_q);
            double B = q;
            B = Store(ext{B} + r.test_variance);
            B = Store(ext{B} - root_q * (2.0L * pbis * sd));
            // B is the variance of the score without the item: without it
            // there is no correlation. The variance from the integer sums
            // above is exactly 0 then, where B may keep a rounding residue.
            item.corrected_point_biserial =
                B > 0.0 && item.variance_if_deleted > 0.0
                    ? WithinCorrelationRange(Store(ext{A} / std::sqrt(ext{B})))
                    : kUndefinedPointBiserial;
        }

        if (p == 0.0 || (CorrectedBiserialUndefined(item) && p != 1.0)) {
            item.corrected_biserial = 0.0;
        } else {
            item.corrected_biserial =
                Biserial(p, r.item_ordinates[j], item.corrected_point_biserial);
        }
    }
}

}  // namespace qex
