#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The acknowledgments: a thank-you line and a pane naming those who helped
// with the program's design and documentation and the books it drew on.
class TAckForm : public ui::Form {
public:
    TAckForm();

    ui::Label Label1{*this, "Label1",
                     "QEX owes much to colleagues who tried it out and to the published methods "
                     "and algorithms on which its statistics rest."};
    ui::Memo Memo1{*this, "Memo1"};
    ui::Button BitBtn1{*this, "BitBtn1", "Close"};

private:
    void LayOut();
};

}  // namespace qex
