/*
 * Builds the user agreement window: a read-only pane of fixed text and one button that closes it.
 */
#include "mainwindow/user_form.h"

namespace qex {

TUserForm::TUserForm() : ui::Form("TUserForm", "User Agreement") {
    close_box = false;
    LayOut();
    // Read-only keeps the agreement text as set, and fixed pitch gives each underline of = or -
    // the same width as the heading above it.
    Memo1.read_only = true;
    Memo1.fixed_pitch = true;
    Memo1.word_wrap = true;
    // One line per paragraph: the pane wraps them at its own width, so that no
    // word is left alone on a line.
    Memo1.SetLines({
        "USER AGREEMENT",
        "==============",
        "",
        "By installing or using QEX you accept the terms below. If you do not accept them, do "
        "not use the program.",
        "",
        "LICENSE",
        "-------",
        "",
        "QEX is free. You may use it, and you may copy it and give it to others, as long as the "
        "program and this agreement are passed on unchanged and together. QEX may not be sold, "
        "rented or bundled with anything that is sold.",
        "",
        "Questions about this agreement may be sent to Quorvane Test Tools, "
        "qex@quorvane.example.",
        "",
        "TERMS OF USE",
        "------------",
        "",
        "QEX is meant to help teachers and researchers look at the items and the scores of their "
        "tests. Decisions about examinees remain the responsibility of the person who makes them: "
        "check the data you enter and read the results with care before you act on them.",
        "",
        "DISCLAIMER OF WARRANTY",
        "----------------------",
        "",
        "QEX is provided \"as is\", without warranty of any kind, express or implied, including "
        "fitness for a particular purpose. Quorvane is not liable for any loss or damage that "
        "arises from the use of the program or from the inability to use it.",
    });
    // The one button is both default and cancel, so Enter and Esc both press it and close the
    // window.
    BitBtn1.is_default = true;
    BitBtn1.is_cancel = true;
    BitBtn1.closes_form = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

// The pane fills the window above a centred button: with 12-pixel margins the pane is 560 - 2 × 12
// = 536 wide, and the button starts at (560 - 110) / 2 = 225.
void TUserForm::LayOut() {
    client_width = 560;
    client_height = 420;
    Memo1.bounds = {12, 12, 536, 344};
    BitBtn1.bounds = {225, 372, 110, 32};
}

void TUserForm::BitBtn1Click() {
    Close();
}

}  // namespace qex
