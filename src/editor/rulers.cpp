/*
 * Builds the text of the data editor's four column rulers and shows it on the form's labels.
 * ChooseRulerLayout turns which of the two fields are filled into a label width, a count of item
 * columns and whether to mark the last item. BuildRulers turns that layout into the four texts.
 * ShowRulers stores them in the four globals and sets the captions from them. RebuildRulers runs
 * this whole path from the form's fields and the data set, and ShowDesignRulers shows one fixed
 * layout.
 */
#include "editor/rulers.h"

#include <algorithm>

#include "dataset/data_set.h"
#include "editor/edit_form.h"
#include "platform/application.h"

namespace qex {

// The texts last shown; ShowRulers sets them before the captions are read from them.
std::string ruler_data_upper, ruler_data_lower, ruler_key_upper, ruler_key_lower;

namespace {

// Adds the text one character at a time while the ruler is below capacity and drops the rest. At
// 105 of 106 characters, appending "10" keeps only "1".
void Append(std::string& ruler, const std::string& text, std::size_t capacity) {
    for (char c : text) {
        if (ruler.size() < capacity) ruler += c;
    }
}

void ShowRulers(TEditForm& f, const RulerTexts& t) {
    ruler_data_upper = t.data_upper;
    ruler_data_lower = t.data_lower;
    ruler_key_upper = t.key_upper;
    ruler_key_lower = t.key_lower;
    f.lbl_scale1.SetCaption(ruler_data_upper);
    f.lbl_scale2.SetCaption(ruler_data_lower);
    f.lbl_key_scale1.SetCaption(ruler_key_upper);
    f.lbl_key_scale2.SetCaption(ruler_key_lower);
}

}  // namespace

// With neither field, the item part runs the full item width with no end mark. With only the
// items, there is no label part, but the last item is marked. With only the label, the item part
// is whatever the line leaves, capped at kMaxItems.
std::optional<RulerLayout> ChooseRulerLayout(bool label_given, int label_length, bool items_given,
                                             int num_items) {
    if (!label_given && !items_given) return RulerLayout{0, kMaxItems, false};
    if (!label_given) return RulerLayout{0, num_items, true};
    if (!items_given) {
        // Taken wide: a label length typed as the lowest int would overflow.
        const long long columns =
            std::min<long long>(kMaxItems, static_cast<long long>(kMaxLineLength) - label_length);
        return RulerLayout{label_length, static_cast<int>(columns), false};
    }
    // The sum is taken as long long so that two large ints cannot overflow before the comparison.
    if (static_cast<long long>(label_length) + num_items > kMaxLineLength) return std::nullopt;
    return RulerLayout{label_length, num_items, true};
}

RulerTexts BuildRulers(const RulerLayout& layout, int num_items) {
    RulerTexts t;
    const int p = layout.label_part;
    // The label part is P columns. Its last column is '|' on both lines, and the others are '-'
    // below. Above them goes as much of a heading as fits. For P = 8 the lines are "ID     |" and
    // "-------|".
    for (int c = 1; c <= p && t.data_lower.size() < kDataRulerCapacity; ++c) {
        char upper = ' ';
        if (c == p) {
            upper = '|';
        } else if (p >= 12 && c <= 11) {
            upper = "Examinee ID"[c - 1];
        } else if (p >= 9 && p <= 11 && c <= 8) {
            upper = "Examinee"[c - 1];
        } else if (p >= 3 && p <= 8 && c <= 2) {
            upper = "ID"[c - 1];
        }
        Append(t.data_upper, std::string(1, upper), kDataRulerCapacity);
        Append(t.data_lower, std::string(1, c == p ? '|' : '-'), kDataRulerCapacity);
    }
    // This is where the item part starts. It equals P unless the capacity cut the label part, and
    // it is 0 when P is 0 or less.
    const std::size_t label_columns = t.data_lower.size();
    for (int k = 1; k <= layout.item_columns; ++k) {
        if (t.data_upper.size() >= kDataRulerCapacity &&
            t.data_lower.size() >= kDataRulerCapacity) {
            break;
        }
        // Below: '1' at the first item, '0' at each tenth, '5' at the other fifths and '.'
        // elsewhere. Above: "Item#" over items 1 to 5, then the tens digit over each multiple of
        // five, so item 15 reads '1' over '5'.
        char lower = '.';
        if (k == 1)
            lower = '1';
        else if (k % 10 == 0)
            lower = '0';
        else if (k % 5 == 0)
            lower = '5';
        Append(t.data_lower, std::string(1, lower), kDataRulerCapacity);
        std::string upper = " ";
        if (k <= 5)
            upper = std::string(1, "Item#"[k - 1]);
        else if (k % 5 == 0)
            upper = std::to_string(k / 10);
        Append(t.data_upper, upper, kDataRulerCapacity);
    }
    if (layout.end_mark && num_items >= 1) {
        // Read downwards, the tens and the units of the last item's number.
        const std::size_t at = label_columns + static_cast<std::size_t>(num_items) - 1;
        if (at < t.data_upper.size()) t.data_upper[at] = std::to_string(num_items / 10)[0];
        if (at < t.data_lower.size()) t.data_lower[at] = static_cast<char>('0' + num_items % 10);
    }
    if (num_items >= 100) Append(t.data_upper, "0", kDataRulerCapacity);
    // The key rulers repeat the item part of the data rulers, so the key lines line up with the
    // data columns. When the label fills the ruler or there are no item columns, the key rulers
    // are empty.
    const auto item_part = [&](const std::string& data) {
        if (label_columns >= data.size() || layout.item_columns <= 0) return std::string();
        std::string part =
            data.substr(label_columns, static_cast<std::size_t>(layout.item_columns));
        return part.substr(0, kKeyRulerCapacity);
    };
    t.key_upper = item_part(t.data_upper);
    t.key_lower = item_part(t.data_lower);
    return t;
}

void ShowDesignRulers(TEditForm& editor) {
    // The key rulers come from a build without a label, so their item part does not lose the
    // data-ruler room that the five label columns take.
    RulerTexts t = BuildRulers(RulerLayout{5, kMaxItems, false}, 0);
    const RulerTexts key = BuildRulers(RulerLayout{0, kMaxItems, false}, 0);
    t.key_upper = key.key_upper;
    t.key_lower = key.key_lower;
    ShowRulers(editor, t);
}

void RebuildRulers(TEditForm& f) {
    const DataSet& d = ds();
    // The rulers are emptied first, so a refused layout leaves no stale rulers on the form.
    ShowRulers(f, RulerTexts{});
    // Whether a field was filled is read from the form's text; the values themselves come from the
    // data set.
    const bool label_given = !f.txt_label_length.Text().empty();
    const bool items_given = !f.txt_items.Text().empty();
    const auto layout = ChooseRulerLayout(label_given, d.label_length, items_given, d.num_items);
    if (!layout) {
        ui::ShowMessage(
            "Length of Examinee ID Label plus data must be less than 105 -- maximum label length "
            "here must be < " +
            std::to_string(kMaxLineLength - d.num_items));
        f.SetFocus(f.txt_label_length);
        return;
    }
    // Only a layout that fits reaches here; its ruler texts replace the emptied ones.
    ShowRulers(f, BuildRulers(*layout, d.num_items));
}

}  // namespace qex
