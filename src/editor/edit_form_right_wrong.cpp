#include "editor/edit_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TEditForm::DataareRightWrongData1Click() {}
void TEditForm::ConvertDatatoRightWrongData1Click() {}
void TEditForm::ConvertBacktoOriginalData1Click() {}
void TEditForm::SecretSetupVQH11Click() {}

}  // namespace qex
