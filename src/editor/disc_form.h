#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The upper and lower group dialog.
class TDiscForm : public ui::Form {
public:
    TDiscForm() : ui::Form("TDiscForm", "Disrimination Percentages") {}
};

}  // namespace qex
