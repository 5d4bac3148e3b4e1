#include <string>

#include "base/text_convert.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "editor/rulers.h"
#include "platform/application.h"

namespace qex {

// The label-length field is checked as it is typed; a converted value goes to
// the data set at once, and the rulers follow unless the check failed.
void TEditForm::txt_label_lengthChange() {
    DataSet& d = ds();
    d.ruler_error = false;
    if (!txt_label_length.Text().empty()) {
        if (const auto v = TryStrToInt(txt_label_length.Text())) {
            d.label_length = *v;
        } else {
            ui::ShowMessage("Length of Examinee ID Label must be an integer");
            d.ruler_error = true;
        }
        if (d.label_length < 0) {
            ui::ShowMessage("Length of Examinee ID Label must be positive value");
            SetFocus(txt_label_length);
            d.ruler_error = true;
        } else if (d.label_length > kMaxLineLength) {
            ui::ShowMessage(
                "Length of Examinee ID Label plus data must be less than 105 (even smaller if you "
                "want any data)");
            SetFocus(txt_label_length);
            d.ruler_error = true;
        }
    }
    if (d.ruler_error) return;
    RebuildRulers(*this);
}

// The item-count field likewise; "Set Table of Specifications..." is enabled
// only while the count is valid.
void TEditForm::txt_itemsChange() {
    DataSet& d = ds();
    const Edition& e = CurrentEdition();
    SetTableofSpecifications1.SetEnabled(false);
    d.ruler_error = false;
    if (!txt_items.Text().empty()) {
        if (const auto v = TryStrToInt(txt_items.Text())) {
            d.num_items = *v;
        } else {
            ui::ShowMessage("Number of Items must be an integer");
            d.ruler_error = true;
        }
        if (d.num_items < 1 || d.num_items > e.max_items) {
            ui::ShowMessage("Number of Items must be between 1 and " + std::to_string(e.max_items));
            SetFocus(txt_items);
            d.ruler_error = true;
        }
    }
    if (!d.ruler_error) RebuildRulers(*this);
    if (!txt_items.Text().empty() && !d.ruler_error) {
        SetTableofSpecifications1.SetEnabled(true);
        if (e.items_change_fills_include) {
            txt_include.SetText(std::string(static_cast<std::size_t>(d.num_items), 'Y'));
        }
    }
}

}  // namespace qex
