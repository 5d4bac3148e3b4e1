#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The alternative correct answers.
class TAnswerForm : public ui::Form {
public:
    TAnswerForm() : ui::Form("TAnswerForm", "Alternative Answers") {}
};

}  // namespace qex
