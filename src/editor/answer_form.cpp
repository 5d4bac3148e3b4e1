#include "editor/answer_form.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "analysis/scoring.h"
#include "base/text_convert.h"
#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "mainwindow/program_windows.h"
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
                // The dialog comes back on the first cell a message named.
                if (!d.alt_dialog_pending) StringGrid1.FocusCell(c, r);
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
                StringGrid1.FocusCell(c, r);
                d.alt_dialog_pending = true;
                ui::ShowMessage(
                    "One of your alternative correct answers is not a value between 1 and the "
                    "number of options for that item -- check item #" +
                    std::to_string(item_of_row()));
                continue;
            }
            const int item = item_of_row();
            if (c == 2) {
                // The key: every slot holds it until a further answer is
                // stored, so an answer emptied since an earlier OK is gone.
                d.accepted_answers[item].fill(v);
                d.alternatives_set[item] = true;
            } else {
                d.accepted_answers[item][c - 1] = v;
            }
        }
    }
}

std::vector<AlternativeAnswerRow> TAnswerForm::Rows() const {
    std::vector<AlternativeAnswerRow> rows(
        static_cast<std::size_t>(std::max(StringGrid1.RowCount(), 0)));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            rows[r][c] = StringGrid1.Cell(static_cast<int>(c), static_cast<int>(r));
        }
    }
    return rows;
}

void TAnswerForm::EmptyRow(int row) {
    for (int c = 0; c < kGridColumns; ++c) {
        if (!StringGrid1.Cell(c, row).empty()) StringGrid1.SetCell(c, row, "");
    }
}

void TAnswerForm::LayOutRows(const std::vector<ItemOfRow>& items) {
    // Every row that names an item, also beyond the row count, where a reader
    // may have put the rows before the grid is built.
    for (int r = 0; r < std::max(StringGrid1.RowCount(), kMaxItems); ++r) {
        const auto item = TryStrToInt(StringGrid1.Cell(0, r));
        if (!item || *item < 1 || *item > kMaxItems) continue;
        std::array<std::string, 8>& kept = further_answers_[*item];
        for (int c = 3; c < kGridColumns; ++c) {
            kept[static_cast<std::size_t>(c - 3)] = StringGrid1.Cell(c, r);
        }
    }
    const int old_rows = StringGrid1.RowCount();
    int r = 0;
    for (const ItemOfRow& it : items) {
        StringGrid1.SetRowCount(r + 1);
        StringGrid1.SetCell(0, r, std::to_string(it.item));
        StringGrid1.SetCell(1, r, it.options);
        StringGrid1.SetCell(2, r, it.key);
        const auto kept = further_answers_.find(it.item);
        for (int c = 3; c < kGridColumns; ++c) {
            StringGrid1.SetCell(c, r,
                                kept != further_answers_.end()
                                    ? kept->second[static_cast<std::size_t>(c - 3)]
                                    : std::string());
        }
        ++r;
    }
    // Rows of items no longer coded A: their answers are kept by item above.
    for (int row = r; row < std::max(old_rows, kMaxItems); ++row) EmptyRow(row);
}

void TAnswerForm::ForgetRows() {
    further_answers_.clear();
    for (int r = 0; r < std::max(StringGrid1.RowCount(), kMaxItems); ++r) EmptyRow(r);
    StringGrid1.SetRowCount(1);
}

void ForgetAlternativeAnswers() {
    ds().alternatives_of_earlier_data = true;
    if (W().AnswerForm != nullptr) W().AnswerForm->ForgetRows();
}

std::vector<AlternativeAnswerRow> AlternativeRowsOfDataSet() {
    if (W().AnswerForm == nullptr) return {};
    const DataSet& d = ds();
    return RowsOfItemsAsScored(ItemsCodedA(d.include, d.num_items), W().AnswerForm->Rows());
}

std::vector<AlternativeAnswerRow> AlternativeRowsOfOutputs() {
    return HasAnalysedData() ? AnalysedAlternativeRows() : AlternativeRowsOfDataSet();
}

void TAnswerForm::btn_cancelClick() {
    ds().alt_dialog_pending = false;
}

}  // namespace qex
