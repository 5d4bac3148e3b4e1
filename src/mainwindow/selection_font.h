#pragma once

// The Font command of the two report windows.

#include "platform/controls.h"

namespace qex {

// Opens the font dialog on the font the selection of `box` is shown in
// (`dialog` keeps the dialog's font between uses); only a font the user chose
// goes to the selection, so OK without a change, or Cancel, leaves the text
// as it is.
void ChooseSelectionFont(ui::Memo& box, ui::FontSpec& dialog);

}  // namespace qex
