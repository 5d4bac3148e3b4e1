#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The alternative correct answers: one grid row per item whose include code is
// A, holding the item number, its number of options, its key and up to eight
// further correct answers. The grid is itself the lasting record of the
// alternatives (the data file and the reports read its cells); its cells are
// held by row position, also outside the shown width and row count. OK stores
// the answers in the data set's accepted answers.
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

private:
    void LayOut();
};

}  // namespace qex
