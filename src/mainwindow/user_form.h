#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The user agreement: a fixed text in four sections. The window checks
// nothing and records nothing.
class TUserForm : public ui::Form {
public:
    TUserForm();

    ui::Memo Memo1{*this, "Memo1"};
    ui::Button BitBtn1{*this, "BitBtn1", "&Close"};

    void BitBtn1Click();

private:
    void LayOut();
};

}  // namespace qex
