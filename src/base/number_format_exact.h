#pragma once

#include <string>

namespace qex {

// The formatting of number_format.h done the long way: the C library writes
// the exact decimal expansion of the double (up to its last digit when
// needed), reads back a tie to see whether the double stands for it, and the
// digits are rounded as text. Any double and any number of decimals; slow.
// The fast formatter hands it the values its integer arithmetic cannot hold,
// and the tests compare the two.
std::string FormatFixedExact(double value, int decimals);
std::string FormatSignificantExact(double value, int precision, int decimals);

}  // namespace qex
