#include "editor/edit_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TEditForm::SaveCommaDelimited01Data1Click() {}
void TEditForm::SaveCommaDelimitedRawData1Click() {}
void TEditForm::SaveData1Click() {}

}  // namespace qex
