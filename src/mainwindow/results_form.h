#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The full-results window.
class TResultsForm : public ui::Form {
public:
    TResultsForm() : ui::Form("TResultsForm", "View Results") {}

    ui::Button btn_grades{*this, "btn_grades", "Bar Chart for Grades"};
};

}  // namespace qex
