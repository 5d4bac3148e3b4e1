#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

namespace qex {

// Every formula of the analysis is evaluated in extended precision (the x87
// 80-bit type on this platform, 64-bit mantissa) and its result is stored as a
// 64-bit double. Keeping that split, and the order of the sums, is what makes
// the results reproducible to the last bit.
using ext = long double;

static_assert(sizeof(long double) > sizeof(double),
              "the statistics expect an extended-precision long double");

// Rounds an extended-precision result to the double it is stored as.
inline double Store(ext v) {
    return static_cast<double>(v);
}

// num / den (den not 0) rounded once to the nearest double. A statistic that
// is a quotient of integer counts or sums is stored so: it then reads back as
// the decimal it is, an exact half (43 / 80 = 0.5375) included, which the
// report rounds away from zero. Integers below 2^53 are exact doubles, and
// one division of them rounds once; larger ones go through the extended
// quotient.
inline double Ratio(long long num, long long den) {
    constexpr long long kExact = 1LL << 53;
    if (num > -kExact && num < kExact && den > -kExact && den < kExact)
        return static_cast<double>(num) / static_cast<double>(den);
    return static_cast<double>(static_cast<ext>(num) / static_cast<ext>(den));
}

// A correlation as stored: no correlation lies beyond -1 or 1, so a value
// beyond them is one of exactly -1 or 1 that rounding pushed a hair past
// (the answers to an item that agree with the score, item for item).
inline double WithinCorrelationRange(double r) {
    return r > 1.0 ? 1.0 : (r < -1.0 ? -1.0 : r);
}

// An analysis that cannot go on: no item to score, a group share beyond all
// examinees, an argument outside a function's domain. The message names the
// cause; nothing computed after the point of failure is stored. (Statistics
// the data leave undefined are flagged instead, not thrown.)
class AnalysisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Round to the nearest integer, exact halves to the even neighbour, taken from
// the extended-precision value (150 x 0.27 rounds to 41 because the product
// keeps the bits that a double would lose).
inline long long RoundHalfEven(ext v) {
    if (!(std::fabs(v) < 9.2e18L)) throw AnalysisError("Round: value out of integer range");
    ext r = std::floor(v);
    const ext diff = v - r;
    if (diff > 0.5L || (diff == 0.5L && std::fmod(r, 2.0L) != 0.0L)) r += 1.0L;
    return static_cast<long long>(r);
}

}  // namespace qex
