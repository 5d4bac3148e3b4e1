#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The grade-report viewer.
class TReportForm : public ui::Form {
public:
    TReportForm() : ui::Form("TReportForm", "Grade Reports") {}
};

}  // namespace qex
