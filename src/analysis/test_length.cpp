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

}  // namespace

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
