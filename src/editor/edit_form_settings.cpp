#include "editor/edit_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TEditForm::SetTableofSpecifications1Click() {}
void TEditForm::SetAlternativeCorrectAnswers1Click() {}

}  // namespace qex
