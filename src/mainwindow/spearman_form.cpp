/*
 * Runs the Spearman-Brown dialog. Open resets the desired reliability to 0.80, fills the fields
 * from the last analysis and shows the window modally. Calculate reads the desired value and
 * checks it, then asks TestLengthFor for the length factor and item count and shows how far that
 * count is from the current length. The desired value is kept in the data set, and the factor and
 * difference in the form's own fields. A calculation that cannot go on throws AnalysisError, which
 * the command that ran it shows as an error.
 */
#include "mainwindow/spearman_form.h"

#include <optional>

#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "analysis/test_length.h"
#include "base/number_format.h"
#include "base/text_to_number.h"
#include "dataset/data_set.h"
#include "platform/application.h"

namespace qex {

TSpearmanForm::TSpearmanForm() : ui::Form("TSpearmanForm", "Spearman-Brown Prophecy Formula") {
    close_box = false;
    LayOut();
    // These five fields only display values computed here, so the user cannot type into them.
    for (ui::Edit* e :
         {&txt_rel_out, &txt_moreitems, &txt_multiplier, &txt_current, &txt_totalitems}) {
        e->read_only = true;
    }
    txt_sbrel.SetText("0.80");
    lbl_more_fewer.Hide();
    lbl_more_fewer.SetTextColor(ui::colors::kRed);
    Label7.SetTextColor(ui::colors::kRed);
    // Enter runs Calculate, and Esc presses OK, which closes the window.
    btn_calc.is_default = true;
    BitBtn1.is_cancel = true;
    BitBtn1.closes_form = true;
    btn_calc.OnClick = [this] { btn_calcClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

void TSpearmanForm::LayOut() {
    client_width = 560;
    client_height = 420;
    const int label_x = 12, field_x = 330;
    int y = 14;
    // Each row puts a label and its field on one line, 32 pixels below the row before; the label
    // sits 3 pixels lower to line up with the field's text.
    auto row = [&](ui::Label& l, ui::Edit& e) {
        l.bounds = {label_x, y + 3, 316, 20};
        e.bounds = {field_x, y, 90, 24};
        y += 32;
    };
    row(Label1, txt_rel_out);
    row(Label2, txt_sbrel);
    // Placed before y advances, so the word more or fewer stands to the right of the count field
    // in the next row.
    lbl_more_fewer.bounds = {field_x + 98, y + 3, 60, 20};
    row(Label3, txt_moreitems);
    row(Label4, txt_multiplier);
    row(Label5, txt_current);
    // Three labels share the total row so that TOTAL can be coloured red on its own.
    Label6.bounds = {label_x, y + 3, 78, 20};
    Label7.bounds = {label_x + 78, y + 3, 46, 20};
    Label8.bounds = {label_x + 126, y + 3, 190, 20};
    txt_totalitems.bounds = {field_x, y, 90, 24};
    y += 32;
    Label9.bounds = {label_x, y + 3, 500, 20};
    y += 36;
    Label10.bounds = {label_x, y, 500, 20};
    Label11.bounds = {label_x + 20, y + 24, 500, 20};
    Label12.bounds = {label_x, y + 48, 100, 20};
    Label13.bounds = {label_x + 20, y + 80, 40, 20};
    Label14.bounds = {label_x + 64, y + 70, 300, 20};
    Label15.bounds = {label_x + 64, y + 92, 300, 20};
    btn_calc.bounds = {300, 378, 120, 32};
    BitBtn1.bounds = {428, 378, 120, 32};
}

void TSpearmanForm::Open() {
    DataSet& d = ds();
    // Each opening starts again from 0.80, not from the value of the last calculation.
    d.desired_reliability = 0.8;
    txt_sbrel.SetText(FormatFixed(d.desired_reliability, 3));
    txt_rel_out.SetText(ar().kr20_undefined ? std::string("*****") : FormatFixed(ar().kr20(), 3));
    // The test the reliability belongs to: the one analysed last.
    txt_current.SetText(FormatInt(ar().included_items));
    txt_moreitems.SetText("");
    txt_totalitems.SetText("");
    txt_multiplier.SetText("");
    lbl_more_fewer.Hide();
    ShowModal();
}

void TSpearmanForm::btn_calcClick() {
    DataSet& d = ds();
    const int k = ar().included_items;
    try {
        d.desired_reliability = static_cast<double>(StrToFloat(txt_sbrel.Text()));
    } catch (const ConversionError&) {
        ui::ShowMessage("Reliability must a numeric value between 0.0 and 1.0");
        SetFocus(txt_sbrel);
    }
    const double desired = d.desired_reliability;
    // Values above 0.99 are refused because, as the message says, a desired 1.0 leaves the formula
    // undefined; negative values are refused as well.
    if (static_cast<ext>(desired) > 0.99L || desired < 0.0) {
        ui::ShowMessage(
            "Reliability must a numeric value between 0.0 and 0.99 -- note that if desired "
            "reliability is 1.0, the formula results in an undefined value.");
        SetFocus(txt_sbrel);
        return;
    }
    // A test without reliability cannot be lengthened to any: say so instead
    // of dividing by zero.
    if (ar().kr20_undefined) {
        throw AnalysisError(
            "The reliability (KR-20) of the test analyzed is undefined for its data, so no test "
            "length can be computed from it.");
    }
    // An empty result is reported as a reliability of 0; a result that is present may still lack
    // an item count, which is handled below.
    const std::optional<TestLength> length = TestLengthFor(k, ar().kr20_sums, desired);
    if (!length) {
        throw AnalysisError(
            "The reliability of the test analyzed is 0, so no test length reaches the desired "
            "reliability.");
    }
    const double factor = length->factor;
    length_factor = factor;
    // A missing count, or one beyond a billion either way, ends the calculation; the bound keeps
    // total minus k within int before the cast below.
    if (!length->items || *length->items > 1000000000LL || *length->items < -1000000000LL) {
        throw AnalysisError("The test length needed for this reliability is too large to compute.");
    }
    const long long total = *length->items;
    added_items = static_cast<int>(total - k);
    // A shorter test is shown as a positive count with fewer underlined: a total of 25 with k of
    // 30 gives added_items -5, so the field shows 5 and the label reads fewer.
    if (added_items < 0) {
        txt_moreitems.SetText(FormatInt(-added_items));
        lbl_more_fewer.SetUnderline(true);
        lbl_more_fewer.SetBold(true);
        lbl_more_fewer.SetCaption("fewer");
    } else {
        txt_moreitems.SetText(FormatInt(added_items));
        lbl_more_fewer.SetUnderline(false);
        lbl_more_fewer.SetBold(true);
        lbl_more_fewer.SetCaption("more");
    }
    lbl_more_fewer.Show();
    // Rewrites the input in the same three-decimal form Open uses, so 0.9 becomes 0.900.
    txt_sbrel.SetText(FormatFixed(desired, 3));
    txt_multiplier.SetText(FormatSignificant(factor, 3, 2));
    // added_items + k equals total, the item count TestLengthFor returned.
    txt_totalitems.SetText(FormatInt(added_items + k));
}

}  // namespace qex
