#include "analysis/report_undefined_note.h"

#include "analysis/analysis_results.h"
#include "dataset/data_set.h"

namespace qex {

std::vector<std::string> UndefinedNote(UndefinedNoteScope scope) {
    const DataSet& d = ds();
    const AnalysisResults& r = ar();
    std::vector<std::string> reasons;
    if (r.no_score_variance) {
        reasons.push_back(d.num_examinees == 1 ? "there is one examinee"
                                               : "every examinee has the same score");
    } else if (r.kr20_undefined) {
        reasons.push_back("one item is included");
    }
    if (scope == UndefinedNoteScope::All) {
        if (r.high_group_empty) reasons.push_back("no examinee is in the upper group");
        if (r.low_group_empty) reasons.push_back("no examinee is in the lower group");
        bool constant_rest = false;
        for (int j = 1; j <= d.num_items; ++j) {
            const Item_Record& item = d.items[j];
            if (item.included != 1) continue;
            // Undefined without the item because the rest does not vary
            // (not only because one item is left).
            constant_rest = constant_rest || ((item.undefined & kKr20IfDeletedUndefined) != 0 &&
                                              !(item.variance_if_deleted > 0.0));
        }
        // Implied by the reasons above when there is no score variance or a
        // single item.
        if (constant_rest && !r.no_score_variance && !r.kr20_undefined)
            reasons.push_back("without some item every examinee has the same score");
        // The test without either of two items is one item, which has no
        // KR-20 and so no SEM.
        if (d.num_included_items == 2) reasons.push_back("without either item one item is left");
    }
    if (reasons.empty()) return {};
    std::vector<std::string> out{"***** = undefined for these data:"};
    for (const std::string& reason : reasons) out.push_back("  " + reason);
    return out;
}

}  // namespace qex
