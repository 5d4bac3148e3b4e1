#include "mainwindow/main_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TZelForm::ViewGradeReports1Click() {}
void TZelForm::SaveGradeReports1Click() {}

}  // namespace qex
