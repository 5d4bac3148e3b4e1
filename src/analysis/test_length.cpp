#include "analysis/test_length.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace qex {

namespace {

__extension__ typedef __int128 Wide;

// n / d rounded to the nearest integer, exact halves to the even one (d > 0).
Wide RoundHalfEvenQuotient(Wide n, Wide d) {
    Wide q = n / d;
    Wide rem = n % d;
    if (rem < 0) {  // floor division
        q -= 1;
        rem += d;
    }
    const Wide twice = 2 * rem;
    if (twice > d || (twice == d && q % 2 != 0)) q += 1;
    return q;
}

constexpr Wide kExactInDouble = Wide{1} << 53;

// n / d (d not 0) rounded to the nearest double. Integers below 2^53 are exact
// doubles, and one division of them rounds once; larger ones go through the
// extended type's 64-bit quotient.
double Quotient(Wide n, Wide d) {
    const auto magnitude = [](Wide v) { return v < 0 ? -v : v; };
    if (magnitude(n) < kExactInDouble && magnitude(d) < kExactInDouble)
        return static_cast<double>(static_cast<long long>(n)) /
               static_cast<double>(static_cast<long long>(d));
    return static_cast<double>(static_cast<long double>(n) / static_cast<long double>(d));
}

}  // namespace

double Kr20Of(int k, Kr20Sums sums) {
    // KR-20 = k / (k - 1) x (1 - item_sum / score_sum)
    //       = k x (score_sum - item_sum) / ((k - 1) x score_sum).
    if (k < 2 || sums.score_sum <= 0) return 0.0;
    return Quotient(Wide{k} * (Wide{sums.score_sum} - sums.item_sum), Wide{k - 1} * sums.score_sum);
}

std::optional<TestLength> TestLengthFor(int k, Kr20Sums sums, double target) {
    if (k < 2 || sums.score_sum <= 0 || !(target >= 0.0 && target < 1.0)) return {};
    const std::optional<DecimalFraction> t = ShortestDecimal(target);
    if (!t) {
        // A target too small for a decimal fraction (below 10^-17): the
        // factor in floating point; the count is 0 or as good as.
        const long double kr20 = Kr20Of(k, sums);
        if (kr20 == 0) return {};
        const long double factor = target * (1 - kr20) / (kr20 * (1 - target));
        TestLength length;
        length.factor = static_cast<double>(factor);
        const long double count = std::nearbyint(k * factor);
        if (std::fabs(count) < 9e18L) length.items = static_cast<long long>(count);
        return length;
    }
    // L = t / (1 - t) x (k x item_sum - score_sum) / (k x (score_sum - item_sum)).
    const Wide rest = Wide{t->denominator} - t->numerator;
    const Wide over = Wide{sums.score_sum} - sums.item_sum;
    if (sums.score_sum <= 0 || rest <= 0 || over == 0) return {};
    TestLength length;
    length.factor =
        Quotient(Wide{t->numerator} * (Wide{k} * sums.item_sum - sums.score_sum), rest * k * over);
    length.items = ItemsForReliability(k, sums, t->numerator, t->denominator);
    return length;
}

std::optional<long long> ItemsForReliability(int k, Kr20Sums sums, long long target_numerator,
                                             long long target_denominator) {
    // k x L = t / (1 - t) x (k x item_sum - score_sum) / (score_sum - item_sum)
    // with t = target_numerator / target_denominator.
    const Wide rest = Wide{target_denominator} - target_numerator;
    const Wide over = Wide{sums.score_sum} - sums.item_sum;
    if (sums.score_sum <= 0 || target_denominator <= 0 || rest == 0 || over == 0) return {};
    Wide n = Wide{target_numerator} * (Wide{k} * sums.item_sum - sums.score_sum);
    Wide d = rest * over;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Wide items = RoundHalfEvenQuotient(n, d);
    if (items > std::numeric_limits<long long>::max() ||
        items < std::numeric_limits<long long>::min())
        return {};
    return static_cast<long long>(items);
}

std::optional<DecimalFraction> ShortestDecimal(double value) {
    if (!std::isfinite(value) || value < 0) return {};
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc()) return {};
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    DecimalFraction f;
    int decimals = -1;  // digits after the point; -1 before it
    for (char c : text) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        if (decimals >= 0) ++decimals;
        if (decimals > 17 || f.numerator > (std::numeric_limits<long long>::max() - 9) / 10)
            return {};
        f.numerator = f.numerator * 10 + (c - '0');
    }
    for (int i = 0; i < decimals; ++i) f.denominator *= 10;
    return f;
}

}  // namespace qex
