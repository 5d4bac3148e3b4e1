#pragma once

#include <optional>
#include <string>

namespace qex {

class TEditForm;

// The column rulers of the data editor: two lines above the data window (ID
// label part and item part) and two above the key, options and include lines
// (item part only). A character appended to a full ruler is dropped.
inline constexpr std::size_t kDataRulerCapacity = 106;
inline constexpr std::size_t kKeyRulerCapacity = 105;

extern std::string ruler_data_upper, ruler_data_lower, ruler_key_upper, ruler_key_lower;

struct RulerLayout {
    int label_part = 0;     // P: columns of the ID label (none when 0 or less)
    int item_columns = 0;   // K
    bool end_mark = false;  // the number of items is known: mark the last item column
};

// The layout for the two fields: neither given, only the items, only the
// label, or both. Empty when both are given and the label and the items do
// not fit in 105 columns.
std::optional<RulerLayout> ChooseRulerLayout(bool label_given, int label_length, bool items_given,
                                             int num_items);

struct RulerTexts {
    std::string data_upper, data_lower, key_upper, key_lower;
};

// The four ruler texts of a layout; `num_items` gives the end mark's number
// and, at 100 or more, one more "0" after the tens mark of column 100.
RulerTexts BuildRulers(const RulerLayout& layout, int num_items);

// Shows the rulers the editor has before its fields first change.
void ShowDesignRulers(TEditForm& editor);

// Rebuilds the rulers from the editor's two fields and the data set.
void RebuildRulers(TEditForm& editor);

}  // namespace qex
