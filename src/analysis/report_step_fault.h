#pragma once

// For tests only: a step run at the start of WriteReportText (report_text.h),
// empty in the program. A test sets it to make the report step fail as a full
// disk or a lack of memory would; nothing in the program includes this header.

#include <functional>

namespace qex {

std::function<void()>& ReportStepFault();

}  // namespace qex
