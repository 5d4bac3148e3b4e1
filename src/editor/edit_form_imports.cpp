#include "editor/edit_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TEditForm::Insert1Click() {}
void TEditForm::InsertDataKey1Click() {}
void TEditForm::InsertKORVEXdata1Click() {}

}  // namespace qex
