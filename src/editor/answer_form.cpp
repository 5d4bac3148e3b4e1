#include "editor/answer_form.h"

#include <stdexcept>
#include <string>

#include "dataset/data_set.h"
#include "dataset/text_convert.h"
#include "platform/application.h"

namespace qex {

namespace {

constexpr int kGridColumns = 11;  // item, options, key and eight further answers
constexpr int kColumnWidth = 64;
constexpr int kRowHeight = 22;

}  // namespace

TAnswerForm::TAnswerForm() : ui::Form("TAnswerForm", "Alternative Answers") {
    close_box = false;
    LayOut();
    titlegrid.keeps_outside_cells = true;
    titlegrid.fixed_rows = 0;
    titlegrid.fixed_cols = 0;
    titlegrid.SetRowCount(3);
    titlegrid.SetEnabled(false);
    // The headings cannot be edited, but are read: dark on light, not greyed.
    titlegrid.SetTextColor(ui::colors::kBlack);
    titlegrid.SetBackground(ui::colors::kCream);
    StringGrid1.keeps_outside_cells = true;
    StringGrid1.fixed_rows = 0;
    StringGrid1.fixed_cols = 3;
    StringGrid1.SetRowCount(1);
    SetShownColumns(kGridColumns);
    btn_ok.is_default = true;
    btn_ok.closes_form = true;
    btn_cancel.is_cancel = true;
    btn_cancel.closes_form = true;
    btn_ok.OnClick = [this] { btn_okClick(); };
    btn_cancel.OnClick = [this] { btn_cancelClick(); };
    // The menu twins act as the buttons their captions name.
    Cancel1.OnClick = [this] {
        btn_cancelClick();
        Close();
    };
    CloseSaveExit1.OnClick = [this] {
        btn_okClick();
        Close();
    };
}

void TAnswerForm::LayOut() {
    client_width = kGridColumns * kColumnWidth + 40;
    client_height = 470;
    Label21.bounds = {12, 10, client_width - 24, 20};
    titlegrid.bounds = {12, 38, kGridColumns * kColumnWidth + 4, 3 * kRowHeight + 4};
    StringGrid1.bounds = {12, 38 + 3 * kRowHeight + 6, kGridColumns * kColumnWidth + 20, 300};
    btn_ok.bounds = {client_width / 2 - 130, 424, 110, 32};
    btn_cancel.bounds = {client_width / 2 + 20, 424, 110, 32};
}

void TAnswerForm::SetShownColumns(int columns) {
    for (ui::StringGrid* g : {&titlegrid, &StringGrid1}) {
        g->SetColCount(columns);
        g->col_widths.assign(static_cast<std::size_t>(std::max(columns, 1)), kColumnWidth);
    }
}

void TAnswerForm::btn_okClick() {
    DataSet& d = ds();
    d.alt_dialog_pending = false;
    for (int r = 0; r < StringGrid1.RowCount(); ++r) {
        // The item of the row, as the messages name it and as its answers are
        // stored; a row that does not name an item of the data set is refused.
        auto item_of_row = [&] {
            const int item = StrToInt(StringGrid1.Cell(0, r));
            if (item < 1 || item > kMaxItems) {
                throw std::runtime_error("Item number " + std::to_string(item) +
                                         " in the alternative answers is out of range");
            }
            return item;
        };
        for (int c = 2; c < kGridColumns; ++c) {
            const std::string t = StringGrid1.Cell(c, r);
            if (!t.empty() && !TryStrToInt(t)) {
                d.alt_dialog_pending = true;
                ui::ShowMessage(
                    "One of your alternative correct answers is not an integer -- check item #" +
                    std::to_string(item_of_row()));
            }
            // After the first error nothing more is range-tested or stored.
            if (d.alt_dialog_pending || t.empty()) continue;
            const int v = StrToInt(t);
            const int options = StrToInt(StringGrid1.Cell(1, r));
            if (v > options || v < 1) {
                d.alt_dialog_pending = true;
                ui::ShowMessage(
                    "One of your alternative correct answers is not a value between 1 and the "
                    "number of options for that item -- check item #" +
                    std::to_string(item_of_row()));
                continue;
            }
            d.accepted_answers[item_of_row()][c - 1] = v;
        }
    }
}

void TAnswerForm::btn_cancelClick() {
    ds().alt_dialog_pending = false;
}

}  // namespace qex
