#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// Help on the answer-key and include codes.
class TCodeForm : public ui::Form {
public:
    TCodeForm() : ui::Form("TCodeForm", "Help for Answer Key Codes and Include Item? Codes") {}
};

}  // namespace qex
