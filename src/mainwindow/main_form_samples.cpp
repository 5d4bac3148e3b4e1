#include "mainwindow/main_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TZelForm::SampleDataSet11Click() {}
void TZelForm::SampleDataSet21Click() {}
void TZelForm::SampleDataSet31Click() {}

}  // namespace qex
