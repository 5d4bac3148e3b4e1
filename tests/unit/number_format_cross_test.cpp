// The report formatter works on integers; these cross-checks hold it to the
// long way (the C library's exact expansion, rounded as text) and to printf
// itself, on many doubles of every magnitude the reports meet, on exact ties
// and on values a hair either side of them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "base/number_format_exact.h"

namespace qex {
namespace {

class NumberFormatCrossCheck : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

// Doubles spread over the magnitudes of report values and well beyond:
// random bits, report-like quotients, and the neighbours of both.
std::vector<double> SampleValues() {
    std::mt19937_64 rng(20261214);
    std::vector<double> values = {0.0,   -0.0,  0.5,    1.5,      2.5,         0.0625,
                                  0.125, 9.995, 99.995, 1e15 + 1, 123456789.5, 9.0};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> scale(-12, 24);
    for (int i = 0; i < 3000; ++i) {
        const double v = unit(rng) * std::pow(10.0, scale(rng));
        values.push_back(v);
        values.push_back(-v);
    }
    // Percentages, proportions and means as the statistics make them.
    for (int k = 1; k <= 40; ++k) {
        for (int r = 0; r <= k; ++r) {
            const double q = static_cast<double>(r) / k;
            values.push_back(100.0 * r / k);
            values.push_back(q);
            values.push_back(std::nextafter(q, 0.0));
            values.push_back(std::nextafter(q, 2.0));
        }
    }
    // Quotients whose exact value is a tie at the third or fourth decimal
    // that no double holds (c / 80, c / 160), and their neighbours.
    for (int c = 1; c < 320; ++c) {
        for (double q : {c / 80.0, c / 160.0, -c / 80.0}) {
            values.push_back(q);
            values.push_back(std::nextafter(q, 0.0));
            values.push_back(std::nextafter(q, 1e9));
        }
    }
    // Exact ties at 0 to 6 decimals (odd / 2^(d+1)) and their neighbours.
    for (int d = 0; d <= 6; ++d) {
        for (std::int64_t m = 1; m < 400; m += 2) {
            const double tie = std::ldexp(static_cast<double>(m), -(d + 1));
            values.push_back(tie);
            values.push_back(-tie);
            values.push_back(std::nextafter(tie, 0.0));
            values.push_back(std::nextafter(tie, 1e9));
        }
    }
    return values;
}

TEST_F(NumberFormatCrossCheck, SameTextAsTheExactExpansion) {
    const std::vector<double> values = SampleValues();
    int mismatches = 0;
    for (double v : values) {
        for (int d : {0, 1, 2, 3, 5}) {
            const std::string fast = FormatFixed(v, d);
            const std::string exact = FormatFixedExact(v, d);
            if (fast != exact && ++mismatches <= 10)
                ADD_FAILURE() << "FormatFixed(" << v << ", " << d << "): " << fast << " vs "
                              << exact;
            for (int p : {3, 5, 9}) {
                const std::string fs = FormatSignificant(v, p, d);
                const std::string es = FormatSignificantExact(v, p, d);
                if (fs != es && ++mismatches <= 10)
                    ADD_FAILURE() << "FormatSignificant(" << v << ", " << p << ", " << d
                                  << "): " << fs << " vs " << es;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Below 100, 9 significant digits are finer than up to 6 decimals and 5
// digits finer than up to 2: the value is rounded once, at its last decimal,
// exactly as the fixed form rounds it (rounding at the significant digit
// first would turn a value a hair below a tie into one).
TEST_F(NumberFormatCrossCheck, WhereTheDecimalsAreCoarserTheValueIsRoundedOnceThere) {
    std::vector<double> values = SampleValues();
    // A hair below a tie at the third decimal: 0.mmm49999999996.
    for (int m = 1; m < 1000; ++m) values.push_back((m + 0.49999999996) / 1000.0);
    int mismatches = 0;
    for (double v : values) {
        if (!(std::fabs(v) < 100.0)) continue;
        for (int d = 0; d <= 6; ++d) {
            const std::string fixed = FormatFixed(v, d);
            const std::string nine = FormatSignificant(v, 9, d);
            const std::string five = d <= 2 ? FormatSignificant(v, 5, d) : fixed;
            if ((nine != fixed || five != fixed) && ++mismatches <= 10)
                ADD_FAILURE() << v << " with " << d << " decimals: " << fixed << " fixed, " << nine
                              << " with 9 digits, " << five << " with 5";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// printf rounds an exact tie to even; everywhere else it agrees with ties
// away from zero, so it checks every value that is not a tie. The ties are
// checked against their digits worked out by hand: m / 2^(d+1) with m odd is
// m x 5^(d+1) / 10^(d+1), whose last digit is a 5 that rounds up.
TEST_F(NumberFormatCrossCheck, AgreesWithPrintfAndWithTiesWorkedOut) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(-1000.0, 1000.0);
    for (int i = 0; i < 50000; ++i) {
        const double v = unit(rng);
        const int d = i % 7;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", d, v);
        std::string expected = buffer;
        if (expected == "-0" || expected.find_first_not_of("-0.") == std::string::npos)
            expected = expected.front() == '-' ? expected.substr(1) : expected;
        ASSERT_EQ(FormatFixed(v, d), expected) << v << " with " << d << " decimals";
    }
    for (int d = 0; d <= 6; ++d) {
        std::int64_t five = 1;
        for (int k = 0; k <= d; ++k) five *= 5;
        for (std::int64_t m = 1; m < 2000; m += 2) {
            const double tie = std::ldexp(static_cast<double>(m), -(d + 1));
            const std::int64_t rounded = (m * five + 5) / 10;  // d decimals, away from zero
            std::string digits = std::to_string(rounded);
            if (digits.size() < static_cast<std::size_t>(d) + 1)
                digits.insert(0, static_cast<std::size_t>(d) + 1 - digits.size(), '0');
            std::string expected = digits.substr(0, digits.size() - static_cast<std::size_t>(d));
            if (d > 0) expected += "." + digits.substr(digits.size() - static_cast<std::size_t>(d));
            ASSERT_EQ(FormatFixed(tie, d), expected) << m << " / 2^" << d + 1;
            ASSERT_EQ(FormatFixed(-tie, d), "-" + expected) << m << " / 2^" << d + 1;
        }
    }
}

// A quotient of integers whose exact value is a decimal half prints it
// rounded away from zero, whichever side of the half its double lies: the
// expected digits are worked out in integers, c / q with `places` decimals
// is floor((2 c 10^places + q) / 2q) when c >= 0.
TEST_F(NumberFormatCrossCheck, ExactHalvesOfQuotientsRoundAwayFromZero) {
    auto expected = [](long long c, long long q, int places) {
        long long power = 1;
        for (int i = 0; i < places; ++i) power *= 10;
        const long long digits = (2 * (c < 0 ? -c : c) * power + q) / (2 * q);
        std::string text = std::to_string(digits);
        if (text.size() < static_cast<std::size_t>(places) + 1)
            text.insert(0, static_cast<std::size_t>(places) + 1 - text.size(), '0');
        text.insert(text.size() - static_cast<std::size_t>(places), ".");
        return (c < 0 && digits != 0 ? "-" : "") + text;
    };
    int ties = 0;
    for (long long q : {80, 160, 800, 1600}) {
        for (long long c = -2 * q; c <= 2 * q; ++c) {
            const double v = static_cast<double>(c) / static_cast<double>(q);
            for (int places : {1, 2, 3}) {
                const std::string text = expected(c, q, places);
                ASSERT_EQ(FormatFixed(v, places), text) << c << " / " << q;
                ASSERT_EQ(FormatSignificant(v, 9, places), text) << c << " / " << q;
                ASSERT_EQ(FormatSignificantExact(v, 9, places), text) << c << " / " << q;
            }
            ties += (2 * c * 1000) % q == 0 && (2 * c * 1000 / q) % 2 != 0;
        }
    }
    EXPECT_GT(ties, 0);
    // Ties at the last significant digit: 10.05 .. 99.95 with 3 digits are
    // rounded at the first decimal (12.35 is 12.40).
    for (int n = 100; n < 1000; ++n) {
        const double v = (2.0 * n + 1) / 20;
        const std::string text =
            std::to_string((n + 1) / 10) + "." + std::to_string((n + 1) % 10) + "0";
        ASSERT_EQ(FormatSignificant(v, 3, 2), text) << v;
        ASSERT_EQ(FormatSignificantExact(v, 3, 2), text) << v;
    }
}

// Values the integer path cannot hold go the long way and still come out
// exact: printf writes integers and dyadic fractions without rounding.
TEST_F(NumberFormatCrossCheck, HugeAndTinyValuesStayExact) {
    for (double v : {1e300, -8.5e200, 1.7976931348623157e308}) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
        EXPECT_EQ(FormatFixed(v, 0), buffer);
        EXPECT_EQ(FormatSignificant(v, 9, 2).find('E') != std::string::npos, true);
    }
    EXPECT_EQ(FormatFixed(std::ldexp(1.0, -40), 40), "0.0000000000009094947017729282379150390625");
    EXPECT_EQ(FormatSignificant(5e-324, 3, 0), "0");
    EXPECT_EQ(FormatSignificant(1.5e-300, 3, 302), "0." + std::string(299, '0') + "150");
}

}  // namespace
}  // namespace qex
