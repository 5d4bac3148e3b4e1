#pragma once

// The grade reports of the last analysis: an instructor list (grading
// scale, answer key, alternative correct answers, then every examinee's raw
// score, percentage and wrong answers) followed by one individual report per
// examinee with an item-by-item table. Two layouts: the paged file that
// "Save Grade Reports" writes, and the text that "View Grade Reports" shows.
//
// Both read the data set as the caller left it, with the examinees in entry
// order and the items in item order (RestoreEntryOrders), and nothing else:
// the caller copies in what they read from windows.

#include <optional>
#include <vector>

#include "analysis/analysis_results.h"
#include "analysis/report_text.h"
#include "dataset/array1.h"
#include "dataset/data_set.h"

namespace qex {

struct GradeReportInputs {
    // The grading dialog's cut-off edits by grade slot, exactly as typed
    // (1 txt_gradeA .. 11 txt_gradeDm, as in ReportInputs).
    Array1<std::string, kGradeSlots> cutoff_texts;
    // The scale the examinees' letters came from (the analysis keeps it);
    // when not given, the data set's grading flags with `cutoff_texts`. Its
    // cut-offs are printed above the list, and with no grading no letter is.
    std::optional<GradingScale> scale;
    // Rows 0.. of the alternative-answer grid; the first
    // `num_alternative_items` are read, a missing row reads as empty cells.
    std::vector<AlternativeAnswerRow> alternative_rows;
};

// Items per column of the item tables of the last saved and viewed reports.
extern int report_items_per_column;
extern int view_items_per_column;

// The saved grade reports after the file preamble: the paged instructor list
// and the individual reports, separated by form-feed lines. A grid cell or a
// missing-data symbol that is not an integer throws ConversionError; the
// lines built until then stay in `out`.
void AppendSavedGradeReports(const GradeReportInputs& inputs, ReportLines& out);

// The text of the grade reports window.
ReportLines ViewedGradeReportLines(const GradeReportInputs& inputs);

}  // namespace qex
