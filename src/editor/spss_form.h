#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// Help on inserting text files into the data editor: how such a file must be
// laid out, a small sample, and a sample SPSS syntax that writes such a file,
// which the user can print or save.
class TSPSSform : public ui::Form {
public:
    TSPSSform();

    ui::Memo Memo1{*this, "Memo1"};
    ui::Memo Memo3{*this, "Memo3"};
    ui::Memo Memo2{*this, "Memo2"};
    ui::Label Label1{*this, "Label1",
                     "Sample SPSS Syntax for saving a TEXT file that will work in QEX:"};
    ui::Memo rich_syntax{*this, "rich_syntax"};
    ui::Button Button1{*this, "Button1", "Print this SPSS Syntax"};
    ui::Button Button2{*this, "Button2", "Save this SPSS Syntax"};
    ui::Button BitBtn1{*this, "BitBtn1", "Close"};

    void Button1Click();
    void Button2Click();
    void BitBtn1Click();

private:
    void LayOut();
};

}  // namespace qex
