/*
 * Shows the code window modally when the editor's Codes command is chosen.
 */
#include "editor/code_form.h"
#include "editor/edit_form.h"
#include "mainwindow/program_windows.h"

namespace qex {

void TEditForm::Codes1Click() {
    W().CodeForm->ShowModal();
}

}  // namespace qex
