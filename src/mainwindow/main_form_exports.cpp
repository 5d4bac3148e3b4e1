#include "mainwindow/main_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TZelForm::SaveItemFile1Click() {}
void TZelForm::SaveRightWrongData1Click() {}
void TZelForm::SetALTfileOK1Click() {}
void TZelForm::SaveAltfile1Click() {}

}  // namespace qex
