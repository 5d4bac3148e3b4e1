#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace qex {

// A text that does not convert to the number a command needs. The message is
// the one shown in the error box.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Leading blanks, an optional sign and decimal digits, nothing after them, and
// within the 32-bit range. Anything else is no integer.
std::optional<int> TryStrToInt(const std::string& s);
// As TryStrToInt, but a text that does not convert throws ConversionError.
int StrToInt(const std::string& s);

// The decimal separator of every formatted and parsed number: the user's numeric
// locale, read once; tests may set it.
char DecimalSeparator();
void SetDecimalSeparator(char c);
void ReadDecimalSeparatorFromLocale();

// A decimal number written with DecimalSeparator(), optionally with an exponent;
// leading and trailing blanks allowed.
std::optional<double> TryStrToFloat(const std::string& s);
double StrToFloat(const std::string& s);

}  // namespace qex
