#include "editor/edit_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TEditForm::Codes1Click() {}

}  // namespace qex
