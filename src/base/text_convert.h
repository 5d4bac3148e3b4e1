#pragma once

#include <optional>
#include <string>

#include "base/number_format.h"
#include "base/text_to_number.h"

namespace qex {

// The window library's conversions without the error box: an empty optional
// where StrToInt or StrToFloat would throw.
std::optional<int> TryStrToInt(const std::string& s);
std::optional<long double> TryStrToFloat(const std::string& s);

}  // namespace qex
