// Report number formatting, text-to-number conversion and rounding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/incomplete_beta.h"
#include "analysis/item_statistics.h"
#include "analysis/numerics.h"
#include "base/number_format.h"
#include "base/number_format_exact.h"
#include "base/text_to_number.h"

namespace qex {
namespace {

// The double `steps` doubles below `x`.
double Below(double x, int steps) {
    for (int i = 0; i < steps; ++i) x = std::nextafter(x, 0.0);
    return x;
}

class AnalysisNumberFormat : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(AnalysisNumberFormat, FixedRoundsHalfAwayFromZeroOnTheDecimalTheDoubleStandsFor) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.0625, 3, "0.063"},  // an exact tie: away from zero
        {-0.0625, 3, "-0.063"},
        {-0.0004, 3, "0.000"},  // rounds to zero: no minus sign
        {-0.0, 3, "0.000"},
        {0.0005, 3, "0.001"},  // 0.0005 is stored a little above .0005
        {0.0045, 3, "0.005"},  // ... and 0.0045 a little below, standing for it
        // The noise a few operations leave below a tie still stands for it;
        // a double further below keeps its own side.
        {Below(0.0045, kTieNoiseSteps), 3, "0.005"},
        {Below(0.0045, kTieNoiseSteps + 1), 3, "0.004"},
        {2.675, 2, "2.68"},  // stored as 2.67499999...
        {-2.675, 2, "-2.68"},
        {Below(2.675, kTieNoiseSteps), 2, "2.68"},
        {Below(2.675, kTieNoiseSteps + 1), 2, "2.67"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {12.3, 3, "12.300"},
        {0.522, 3, "0.522"},
        {-0.143, 3, "-0.143"},
        {9.0, 3, "9.000"},
        {999.9996, 3, "1000.000"},
        {1e20, 1, "100000000000000000000.0"},
        {0.1, 20, "0.10000000000000000555"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

// One rounding, at whichever is coarser: the p-th significant digit or the
// d-th decimal. Expected texts worked out on the exact decimal expansion of
// each double (python3's decimal.Decimal(value)); the fast formatter and the
// long way must both give them.
TEST_F(AnalysisNumberFormat, OneRoundingAtTheCoarserOfDigitsAndDecimals) {
    struct Case {
        double value;
        int precision, decimals;
        const char* text;
    };
    const Case cases[] = {
        // The significant digits are coarser: rounded there, padded with zeros.
        {150.1234, 5, 3, "150.120"},
        {-150.1234, 5, 3, "-150.120"},
        {12.345, 3, 2, "12.30"},  // 12.3450000000000006
        {123.4, 3, 2, "123.00"},
        {999.4, 3, 1, "999.0"},
        {123456789.0, 9, 0, "123456789"},
        {0.000123456, 3, 6, "0.000123"},
        // More integer digits than significant ones: the scientific form.
        {1881.0, 3, 0, "1.88E3"},
        {1881.0, 3, 2, "1.88E3"},
        {-1881.0, 3, 0, "-1.88E3"},
        {1800.0, 3, 2, "1.8E3"},
        {1000.0, 3, 0, "1E3"},
        {999.5, 3, 1, "1E3"},    // rounds up across the digit count
        {99999.6, 5, 1, "1E5"},  // likewise
        {99994.6, 5, 1, "99995.0"},
        {1234567890.0, 9, 0, "1.23456789E9"},
        // The decimals are coarser: rounded once, at the last decimal. Rounding
        // at the significant digit first would give the figure in brackets.
        {11.764705882352942, 5, 2, "11.76"},  // 10 of 85 in percent [11.77]
        {-11.764705882352942, 5, 2, "-11.76"},
        {45.45454545454545, 5, 2, "45.45"},    // 5 of 11 [45.46]
        {2.45495, 5, 2, "2.45"},               // [2.46]
        {-1.6449566416599486, 5, 2, "-1.64"},  // [-1.65]
        {0.645497, 5, 3, "0.645"},             // [0.646]
        {-0.645497, 5, 3, "-0.645"},
        {0.12149532710280374, 5, 3, "0.121"},  // 13 of 107 [0.122]
        {1.2349500001, 5, 2, "1.23"},          // [1.24]
        {0.4449, 3, 2, "0.44"},                // [0.45]
        {12.3456789, 9, 3, "12.346"},
        {85.3, 9, 2, "85.30"},
        // Exact ties go away from zero, at either bound, and so do the doubles
        // a few operations leave just below them; further below or above a
        // tie a value goes to its own side.
        {0.125, 5, 2, "0.13"},
        {-0.125, 5, 2, "-0.13"},
        {2.5, 5, 0, "3"},
        {0.0625, 9, 3, "0.063"},
        {0.375, 2, 3, "0.380"},  // the tie at the second significant digit
        {-0.375, 2, 3, "-0.380"},
        {1.5, 1, 3, "2.000"},
        {2.5, 1, 2, "3.00"},
        {Below(0.125, 1), 5, 2, "0.13"},
        {Below(0.125, kTieNoiseSteps), 5, 2, "0.13"},
        {Below(0.125, kTieNoiseSteps + 1), 5, 2, "0.12"},
        {std::nextafter(0.125, 1.0), 5, 2, "0.13"},
        {Below(0.375, kTieNoiseSteps), 2, 3, "0.380"},
        {Below(0.375, kTieNoiseSteps + 1), 2, 3, "0.370"},
        {std::nextafter(0.375, 1.0), 2, 3, "0.380"},
        // Values that round to zero have no minus sign.
        {-0.004, 5, 2, "0.00"},
        {0.0049, 5, 2, "0.00"},
        {-0.00004, 3, 4, "0.0000"},
        {-0.0004, 9, 3, "0.000"},
        {0.0, 9, 3, "0.000"},
        // Rounding across a power of ten.
        {99.9996, 5, 3, "100.000"},
        {99.9996, 5, 2, "100.00"},
        {99.9996, 4, 3, "100.000"},  // the fourth digit is the coarser here
        {-99.9996, 5, 2, "-100.00"},
        {9.99996, 5, 3, "10.000"},
        {0.99996, 5, 3, "1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " with " << c.precision << " digits, "
                                          << c.decimals << " decimals");
        EXPECT_EQ(FormatSignificant(c.value, c.precision, c.decimals), c.text);
        EXPECT_EQ(FormatSignificantExact(c.value, c.precision, c.decimals), c.text);
    }
}

TEST_F(AnalysisNumberFormat, DecimalSeparatorComesFromOnePlace) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatFixed(0.0625, 3), "0,063");
    EXPECT_EQ(FormatSignificant(1881.0, 3, 0), "1,88E3");
    EXPECT_EQ(StrToFloat("27,5"), 27.5L);
    EXPECT_THROW(StrToFloat("27.5"), ConversionError);
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatFixed(0.0625, 3), "0.063");
}

TEST_F(AnalysisNumberFormat, IntegersInDecimal) {
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-17), "-17");
    EXPECT_EQ(FormatInt(9999), "9999");
}

TEST_F(AnalysisNumberFormat, TextToNumberAndItsErrors) {
    EXPECT_EQ(StrToFloat("27.0"), 27.0L);
    EXPECT_EQ(StrToFloat(" -1.5e2 "), -150.0L);
    EXPECT_EQ(StrToFloat("5."), 5.0L);
    EXPECT_EQ(StrToFloat(".5"), 0.5L);
    // Extended precision is kept: 0.27 as an extended differs from the double.
    EXPECT_NE(StrToFloat("0.27"), static_cast<long double>(0.27));
    for (const char* bad : {"", " ", "abc", "1.2.3", "1e", "12a", "+", "."}) {
        try {
            StrToFloat(bad);
            ADD_FAILURE() << "'" << bad << "' converted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(bad) + "' is not a valid floating point value");
        }
    }
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7"), -7);
    EXPECT_EQ(StrToInt("$1F"), 31);
    EXPECT_EQ(StrToInt("0x10"), 16);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", "abc", "1.5", "7 ", "2147483648", "--1"}) {
        try {
            StrToInt(bad);
            ADD_FAILURE() << "'" << bad << "' converted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

TEST(AnalysisRounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5L), 0);
    EXPECT_EQ(RoundHalfEven(1.5L), 2);
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    EXPECT_EQ(RoundHalfEven(-3.5L), -4);
    EXPECT_EQ(RoundHalfEven(40.50000000000001L), 41);
    EXPECT_EQ(RoundHalfEven(2.4999L), 2);
}

TEST(AnalysisRounding, NominalGroupSizesAt27Percent) {
    // The share as the analysis makes it from the group dialog's "27.0".
    const double share = Store(StrToFloat("27.0") / 100);
    EXPECT_GT(share, 0.27L);
    struct Case {
        int n, size;
    };
    for (Case c : {Case{1, 0}, Case{4, 1}, Case{10, 3}, Case{23, 6}, Case{50, 14}, Case{150, 41},
                   Case{250, 68}, Case{350, 95}})
        EXPECT_EQ(NominalGroupSize(c.n, share), c.size) << "N = " << c.n;
    // In double arithmetic the product would be exactly 40.5 and round to 40.
    volatile double product = 150 * share;
    EXPECT_EQ(product, 40.5);
}

}  // namespace
}  // namespace qex

namespace qex {
namespace {

// Reference values from R: pbeta(x, a, b) and lgamma(x). The continued
// fraction stops once a term changes it by less than 3e-7 of its value.
TEST(AnalysisIncompleteBeta, AgreesWithR) {
    struct Case {
        double a, b, x, value;
    };
    const Case cases[] = {
        {5000, 0.5, 0.9999, 0.31731050725795373},
        {5000, 0.5, 0.999, 0.0015615791602892829},
        {5000, 0.5, 0.99, 1.1849636488949217e-23},
        {5000, 0.5, 0.9, 4.1123160890499728e-231},
        {2, 3, 0.4, 0.52480000000000004},
        {0.5, 0.5, 0.3, 0.36901011956554525},
        {10, 20, 0.6, 0.99847777782691294},
        {5000, 0.5, 0.8, 0.0},  // underflows to 0 without an error
        {5000, 0.5, 0.0, 0.0},
        {5000, 0.5, 1.0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(IncompleteBeta(c.a, c.b, c.x), c.value, 3e-7 * c.value)
            << c.a << " " << c.b << " " << c.x;
    struct Gamma {
        double x, value;
    };
    for (Gamma g : {Gamma{0.5, 0.57236494292470008}, Gamma{1, 0}, Gamma{2.5, 0.28468287047291918},
                    Gamma{10, 12.801827480081469}, Gamma{5000, 37582.626315685353},
                    Gamma{5000.5, 37586.884887281063}})
        EXPECT_NEAR(LogGamma(g.x), g.value, 2e-10 * std::max(1.0, g.value)) << g.x;
}

}  // namespace
}  // namespace qex
