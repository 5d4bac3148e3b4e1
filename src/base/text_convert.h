#pragma once

#include <optional>
#include <string>

#include "base/number_format.h"
#include "base/text_to_number.h"

namespace qex {

// StrToInt and StrToFloat for the checks that report a text of their own
// (a message box of their own wording, or none): an empty optional where
// those would throw, so that no command ends in the error box.
std::optional<int> TryStrToInt(const std::string& s);
std::optional<long double> TryStrToFloat(const std::string& s);

}  // namespace qex
