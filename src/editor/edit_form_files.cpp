#include "editor/edit_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TEditForm::Open1Click() {}
void TEditForm::Save1Click() {}
void TEditForm::OpenQEXv330File1Click() {}
void TEditForm::SaveCommaDelimited01Data1Click() {}
void TEditForm::SaveCommaDelimitedRawData1Click() {}
void TEditForm::Insert1Click() {}
void TEditForm::InsertDataKey1Click() {}
void TEditForm::InsertKORVEXdata1Click() {}
void TEditForm::SaveData1Click() {}

}  // namespace qex
