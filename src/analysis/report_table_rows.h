#pragma once

// Rows of the table-of-specifications section, with the cutting of long item
// lists into pieces.

#include <string>
#include <vector>

#include "analysis/numerics.h"

namespace qex {

// Cuts `text` at the break positions (counted from 1, ascending). A piece
// that would end just before a comma takes the comma; one whose next-but-one
// character is a comma takes both characters, so that no item number is
// split; the last piece runs to the end.
std::vector<std::string> SplitAtBreaks(const std::string& text, const std::vector<int>& breaks);

// The lines of one content-area or cognitive-level row: name, average
// difficulty of its `count` items and item list, the list cut into pieces of
// about 40 characters under the item column; no line at all for a list longer
// than 160.
std::vector<std::string> TableRowLines(const std::string& name, int count, double average,
                                       const std::string& list);

// The lines of one cell of the combined table: area and level names, average
// difficulty and item list (or "<no items specified>"), the row cut into
// pieces under the item column when longer than 80; no line beyond 140.
std::vector<std::string> CombinedRowLines(const std::string& area_name,
                                          const std::string& level_name, int count, double average,
                                          const std::string& list);

}  // namespace qex
