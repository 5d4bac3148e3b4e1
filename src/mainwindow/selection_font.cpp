/*
 * Loads the selection's starting font into the dialog and applies only a confirmed, changed
 * choice.
 */
#include "mainwindow/selection_font.h"

#include "platform/application.h"

namespace qex {

void ChooseSelectionFont(ui::Memo& box, ui::FontSpec& dialog) {
    dialog = box.FontAt(box.SelStart());
    const ui::FontSpec shown = dialog;
    if (!ui::App().FontDialog(dialog) || dialog == shown) return;
    box.SetSelectionFont(dialog);
}

}  // namespace qex
