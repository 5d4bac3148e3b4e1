#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The about box. Its first three panels are also the banner that every
// analysis copies and the saved results and grade reports print, so their
// captions are single lines of plain text.
class TAboutForm : public ui::Form {
public:
    TAboutForm();

    ui::Panel Panel6{*this, "Panel6", " QEX "};
    ui::Panel Panel1{*this, "Panel1"};
    ui::Panel Panel2{*this, "Panel2"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::Panel Panel5{*this, "Panel5"};
    ui::Panel Panel7{*this, "Panel7"};
    ui::Label Label2{*this, "Label2", ""};
    ui::Label Label1{*this, "Label1", ""};
    ui::Button BitBtn1{*this, "BitBtn1", "&Close"};

    void BitBtn1Click();

private:
    void LayOut();
};

}  // namespace qex
