#include "mainwindow/main_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TZelForm::btn_saveresultsClick() {}

}  // namespace qex
