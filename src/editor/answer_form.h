#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "dataset/alternative_answer_row.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The alternative correct answers: one grid row per item whose include code is
// A, holding the item number, its number of options, its key and up to eight
// further correct answers. A row belongs to the item its column 0 names: when
// the include codes change, building the grid again puts each item's answers
// into that item's new row (and keeps those of an item no longer coded A, for
// when it is coded A again). OK stores the answers in the data set's accepted
// answers.
class TAnswerForm : public ui::Form {
public:
    TAnswerForm();

    ui::Label Label21{
        *this, "Label21",
        "For each item, identify any additional correct answers (leave blank if not needed)."};
    ui::StringGrid titlegrid{*this, "titlegrid"};
    ui::StringGrid StringGrid1{*this, "StringGrid1"};
    ui::Button btn_ok{*this, "btn_ok", "OK"};
    ui::Button btn_cancel{*this, "btn_cancel", "Cancel"};

    ui::MenuItem File1{*this, "File1", "File"};
    ui::MenuItem Cancel1{*this, "Cancel1", "Close (Cancel)", &File1};
    ui::MenuItem CloseSaveExit1{*this, "CloseSaveExit1", "Save && Exit (OK)", &File1};

    void btn_okClick();
    void btn_cancelClick();

    // Sets the shown width of the answer grid and of its headings: the item,
    // options and key columns and one column per further possible answer.
    void SetShownColumns(int columns);

    // The rows 0..RowCount()-1 as they stand.
    std::vector<AlternativeAnswerRow> Rows() const;

    // Lays the grid out anew with one row per item of `items` (item number,
    // options and key as given, in that order), each holding the further
    // answers typed for that very item, in whatever row they stood; rows left
    // over are emptied.
    struct ItemOfRow {
        int item;
        std::string options, key;
    };
    void LayOutRows(const std::vector<ItemOfRow>& items);

    // Forgets every row and every answer typed: the grid as at start-up.
    void ForgetRows();

private:
    void LayOut();
    void EmptyRow(int row);
    // The further answers (columns 3..10) last seen in the row of each item.
    std::map<int, std::array<std::string, 8>> further_answers_;
};

// The answers of earlier data go: no item counts as having its alternatives
// set, and the answer grid (in a program that has it) is empty. Run by every
// command that puts other data into the editor.
void ForgetAlternativeAnswers();

// The alternative-answer row of every item coded A in the data set's include
// line, in item order, with the answers it is scored against (see
// RowsOfItemsAsScored); none in a program without alternative answers.
std::vector<AlternativeAnswerRow> AlternativeRowsOfDataSet();

// The alternative answers an output of the main window lists: those the last
// analysis listed; with no analysis to describe, those of the data in hand.
std::vector<AlternativeAnswerRow> AlternativeRowsOfOutputs();

}  // namespace qex
