/*
 * Checks and stores the discrimination group percentages. The constructor fills both edits with
 * 27.0 and wires the three buttons. OK parses and range-checks the two edits in order, writing
 * each parsed value into the data set as it goes. It leaves the outcome in the data set's
 * dialog_error flag, which Cancel clears.
 */
#include "editor/disc_form.h"

#include "base/text_convert.h"
#include "dataset/data_set.h"
#include "platform/application.h"

namespace qex {

bool GroupSumAbove(double high, double low, long double limit) {
    // Both values are widened before the add, so rounding of the double sum cannot hide a total
    // just over the limit.
    const long double sum = static_cast<long double>(high) + static_cast<long double>(low);
    return sum > limit;
}

TDiscForm::TDiscForm() : ui::Form("TDiscForm", "Disrimination Percentages") {
    close_box = false;
    LayOut();
    txt_disc_top.SetText("27.0");
    txt_disc_bottom.SetText("27.0");
    BitBtn1.is_default = true;
    BitBtn1.closes_form = true;
    BitBtn2.is_cancel = true;
    BitBtn2.closes_form = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
}

void TDiscForm::LayOut() {
    client_width = 460;
    client_height = 170;
    Label1.bounds = {16, 14, 440, 20};
    Label2.bounds = {60, 50, 70, 20};
    txt_disc_top.bounds = {136, 46, 70, 24};
    Label4.bounds = {212, 50, 20, 20};
    Label3.bounds = {60, 84, 70, 20};
    txt_disc_bottom.bounds = {136, 80, 70, 24};
    Label5.bounds = {212, 84, 20, 20};
    Button1.bounds = {280, 62, 110, 28};
    BitBtn1.bounds = {110, 126, 110, 30};
    BitBtn2.bounds = {240, 126, 110, 30};
}

void TDiscForm::BitBtn1Click() {
    DataSet& d = ds();
    bool error = false;
    // Shows the message, puts focus in the edit at fault and marks the failure; whether the checks
    // go on is left to the caller.
    auto fail = [&](const char* message, ui::Edit& focus) {
        ui::ShowMessage(message);
        SetFocus(focus);
        error = true;
    };
    // Every exit runs this, so dialog_error always holds the result of this click, including a
    // failed parse.
    const auto finish = [&] { d.dialog_error = error; };

    // The first errors end the checks; a lower percentage out of range is
    // still followed by the total check.
    if (const auto top = TryStrToFloat(txt_disc_top.Text())) {
        // Stored before its range check, so an out-of-range top value still reaches the data set,
        // with dialog_error set.
        d.high_group_percent = static_cast<double>(*top);
    } else {
        fail("Percentage must be a numeric value between 0-100", txt_disc_top);
        return finish();
    }
    if (d.high_group_percent < 0.0 || d.high_group_percent > 100.0) {
        fail("Percentage must be between 0 and 100", txt_disc_top);
        return finish();
    }
    if (const auto bottom = TryStrToFloat(txt_disc_bottom.Text())) {
        d.low_group_percent = static_cast<double>(*bottom);
    } else {
        fail("Percentage must be a numeric value between 0-100", txt_disc_bottom);
        return finish();
    }
    // Unlike the top value, an out-of-range bottom value does not return here, so the total check
    // below may show a second message and move focus again.
    if (d.low_group_percent < 0.0 || d.low_group_percent > 100.0) {
        fail("Percentage must be between 0 and 100", txt_disc_bottom);
    }
    if (GroupSumAbove(d.high_group_percent, d.low_group_percent, 100.0L)) {
        // Focus goes to the bottom edit only when it is above 50: top 30 and bottom 75 (total 105)
        // focus the bottom edit, and top 60 and bottom 45 focus the top edit.
        fail("Percentages cannot total more than 100",
             d.low_group_percent > 50.0 ? txt_disc_bottom : txt_disc_top);
    } else if (GroupSumAbove(d.high_group_percent, d.low_group_percent, 80.0L)) {
        // A warning only: 45 + 40 = 85 shows it, yet error stays false and the values are kept.
        ui::ShowMessage("Percentages provided do not provide a very large middle group");
    }
    finish();
}

void TDiscForm::BitBtn2Click() {
    // The percentages stored by an earlier OK stay as they are.
    ds().dialog_error = false;
}

void TDiscForm::Button1Click() {
    // Only the edits change; the data set keeps its percentages until OK.
    txt_disc_top.SetText("27.0");
    txt_disc_bottom.SetText("27.0");
}

}  // namespace qex
