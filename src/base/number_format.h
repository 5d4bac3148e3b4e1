#pragma once

#include <string>

namespace qex {

// The decimal separator of every number the program writes or reads. It is
// taken once from the user's numeric locale (a full stop when that locale has
// none or a multi-byte one); SetDecimalSeparator overrides it, for tests.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// An integer in decimal, with a minus sign when negative.
std::string FormatInt(long long value);

// How a double is rounded at a decimal place: on its exact decimal
// expansion, with ties away from zero (0.0625 with 3 decimals is "0.063"),
// except that a double that stands for a tie at that place rounds as the tie,
// away from zero too. A quotient of integers such as 43 / 80 = 0.5375 is
// stored a hair below the tie; it prints 0.538 like 21 / 80 = 0.2625, stored a
// hair above, prints 0.263. A statistic whose exact value is a tie but which
// goes through a square root and a few more operations (a z of exactly 1.125,
// a point-biserial of exactly 0.6875) lands a few doubles below it, and stands
// for it too. A double further below keeps its own side.

// Whether `magnitude` stands for the decimal tie whose nearest double is
// `tie`: it is that double, or one of the kTieNoiseSteps doubles just below
// it. A quotient of integers that is not a tie stays outside the band: with a
// denominator up to 10^8, a value below 1000 and the third decimal to round
// at, it lies at least 10^-12 from the tie, four doubles at most 5 x 10^-13.
inline constexpr int kTieNoiseSteps = 4;
bool StandsForTie(double tie, double magnitude);

// Fixed-point with exactly `decimals` decimals (0 or more) and at least one
// digit before the separator, rounded at the last printed decimal as above; a
// value that rounds to zero has no minus sign (-0.0004 is "0.000").
std::string FormatFixed(double value, int decimals);

// The value rounded once, as above, at whichever is coarser: its
// `precision`-th significant digit or its last decimal, then written with
// exactly `decimals` decimals, padded with
// zeros (150.1234 with precision 5 and 3 decimals is "150.120"; 11.7647 with
// precision 5 and 2 decimals is "11.76"). When the integer part of the rounded
// value has more than `precision` digits the scientific form is used instead:
// the significant digits with trailing zeros dropped, a point after the first
// digit when more follow, "E" and the exponent (1881 with precision 3 is
// "1.88E3").
std::string FormatSignificant(double value, int precision, int decimals);

// Report layouts write their numbers with 9 significant digits unless a
// section says otherwise.
inline constexpr int kReportPrecision = 9;

}  // namespace qex
