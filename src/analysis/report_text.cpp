/*
 * Builds the three report texts in one fixed order: the quick examinee pane, then the quick item
 * pane, then the full results text. The full results text repeats both panes and appends each
 * section in turn. Values the sections keep live in one function-local ReportResults, which is
 * shared across calls.
 */
#include "analysis/report_text.h"

#include "analysis/analysis_results.h"
#include "analysis/report_numbers.h"
#include "analysis/report_step_fault.h"

namespace qex {

ReportResults& rr() {
    static ReportResults results;
    return results;
}

ReportLines FullResultsLines(const ReportLines& quick_examinee_lines,
                             const ReportLines& quick_item_lines, const ReportInputs& inputs) {
    ReportLines out;
    // Only a capacity estimate (both panes, seven lines per item, 600 more); the vector still
    // grows past it if a section writes more.
    out.reserve(quick_examinee_lines.size() + quick_item_lines.size() +
                static_cast<std::size_t>(ds().num_items) * 7 + 600);
    WriteExamineeAnalysis(quick_examinee_lines, out);
    WriteTextGraphs(out);
    WriteItemAndTestAnalysis(quick_item_lines, out);
    WriteTableOfSpecificationsAnalysis(out);
    WriteAnswerKeyAnalysis(inputs.alternative_rows, out);
    WriteOptionsAnalysis(out);
    return out;
}

std::function<void()>& ReportStepFault() {
    static std::function<void()> fault;
    return fault;
}

ReportText WriteReportText(const ReportInputs& inputs) {
    // An installed hook runs before ForgetReportNumbers and before any line is built, so anything
    // it throws leaves the texts unbuilt.
    if (ReportStepFault()) ReportStepFault()();
    ForgetReportNumbers();
    ReportText text;
    text.quick_examinees = QuickExamineeLines(inputs.cutoff_texts);
    text.quick_items = QuickItemLines();
    text.full_results = FullResultsLines(text.quick_examinees, text.quick_items, inputs);
    return text;
}

}  // namespace qex
