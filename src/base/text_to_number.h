#pragma once

#include <stdexcept>
#include <string>

namespace qex {

// A text that does not convert to a number. Its message is what the error box
// shows when it ends a command, e.g. "'abc' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text to integer: optional blanks, an optional sign, then decimal digits or a
// hexadecimal number after "$" or "0x"; nothing may follow. A decimal value
// outside the 32-bit range does not convert. A hexadecimal one of up to 32
// bits is that bit pattern ("$FFFFFFFF" is -1), and a sign before it negates
// the pattern within 32 bits ("-$80000000" is -2147483648, "-$FFFFFFFF" is 1).
// The message of a text that does not convert shows its control characters
// as visible signs.
int StrToInt(const std::string& text);

// Text to number: optional blanks, an optional sign, digits with at most one
// decimal separator (DecimalSeparator()) and at least one digit, an optional
// exponent "E" or "e" with optional sign and digits, optional trailing blanks.
// The result keeps extended precision; callers store it where they need it.
// A number beyond the range of a double does not convert.
long double StrToFloat(const std::string& text);

}  // namespace qex
