/*
 * Keeps the one process-wide AnalysisResults as a function-local static, resets it to start-up
 * values, and pairs the data set's grading flags with cut-off texts.
 */
#include "analysis/analysis_results.h"

namespace qex {

AnalysisResults& ar() {
    static AnalysisResults results;
    return results;
}

GradingScale GradingScaleOf(const DataSet& d,
                            const Array1<std::string, kGradeSlots>& cutoff_texts) {
    return GradingScale{d.grades_none, d.grades_pass_fail, d.grades_five, d.grades_twelve,
                        cutoff_texts};
}

void ResetAnalysisResults() {
    ar() = AnalysisResults{};
}

}  // namespace qex
