#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// Help on the codes of the data editor: the digits of the data and the answer
// key on the left, the include codes on the right. Its texts never change;
// the right pane may be edited on screen, and nothing reads it.
class TCodeForm : public ui::Form {
public:
    TCodeForm();

    ui::Memo Memo1{*this, "Memo1"};
    ui::Memo Memo2{*this, "Memo2"};
    ui::Button BitBtn1{*this, "BitBtn1", "&Close"};

    void BitBtn1Click();

private:
    void LayOut();
};

}  // namespace qex
