// Sums of 0/1 bytes eight at a time: every length around the word and lane
// limits, all ones (the fullest lanes) and random bits, against a plain count.

#include "analysis/byte_sums.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qex {
namespace {

TEST(ByteSums, MatchAPlainCountAtEveryLimit) {
    std::mt19937 rng(5);
    for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 2039u, 2040u, 2041u, 4087u, 4096u, 9999u}) {
        for (int fill = 0; fill < 3; ++fill) {
            std::vector<std::uint8_t> a(n), b(n);
            for (std::size_t i = 0; i < n; ++i) {
                a[i] = fill == 0 ? 1 : static_cast<std::uint8_t>(rng() & 1u);
                b[i] = fill == 2 ? static_cast<std::uint8_t>(rng() & 1u) : 1;
            }
            long long ones = 0, both = 0;
            for (std::size_t i = 0; i < n; ++i) {
                ones += a[i];
                both += a[i] && b[i] ? 1 : 0;
            }
            EXPECT_EQ(SumOfBits(a.data(), n), ones) << n << " bytes, fill " << fill;
            EXPECT_EQ(SumOfBothBits(a.data(), b.data(), n), both) << n << " bytes, fill " << fill;
        }
    }
}

}  // namespace
}  // namespace qex
