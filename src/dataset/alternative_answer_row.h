#pragma once

#include <array>
#include <string>

namespace qex {

// One row of the alternative-answer grid: column 0 the item number, 1 its
// number of options, 2 its key, 3..10 the 2nd to 9th correct answers (empty
// when not given). The grid, the analysis that lists its rows and every
// output that prints them share this one type.
using AlternativeAnswerRow = std::array<std::string, 11>;

}  // namespace qex
