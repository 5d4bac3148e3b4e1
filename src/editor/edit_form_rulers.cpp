#include "editor/edit_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TEditForm::txt_itemsChange() {}
void TEditForm::txt_label_lengthChange() {}

}  // namespace qex
