#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The grading scale dialog.
class TGradeForm : public ui::Form {
public:
    TGradeForm() : ui::Form("TGradeForm", "Grade Percentages") {}
};

}  // namespace qex
