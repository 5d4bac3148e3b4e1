#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The user agreement.
class TUserForm : public ui::Form {
public:
    TUserForm() : ui::Form("TUserForm", "User Agreement") {}
};

}  // namespace qex
