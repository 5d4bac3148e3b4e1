#include "editor/edit_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TEditForm::Open1Click() {}
void TEditForm::Save1Click() {}
void TEditForm::OpenQEXv330File1Click() {}

}  // namespace qex
