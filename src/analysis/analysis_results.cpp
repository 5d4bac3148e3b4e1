#include "analysis/analysis_results.h"

namespace qex {

AnalysisResults& ar() {
    static AnalysisResults results;
    return results;
}

void ResetAnalysisResults() {
    ar() = AnalysisResults{};
}

}  // namespace qex
