#include "analysis/option_counts.h"

#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "analysis/record_sorts.h"
#include "dataset/data_set.h"

namespace qex {

void CountOptions() {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    r.item_sort_mode = 1;
    SortItems(r.item_sort_mode);

    const int N = d.num_examinees;
    const int n = d.num_items;
    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items[j];
        item.option_count.fill(0);
        item.high_option_count.fill(0);
        item.low_option_count.fill(0);
    }
    if (r.high_group_size < 1 || r.low_group_size < 1)
        throw AnalysisError(
            "The upper or lower group is empty: option proportions cannot be computed.");

    const bool right_wrong = d.right_wrong_data;
    for (int e = 1; e <= N; ++e) {
        const int score = d.examinees[e].raw_score;
        const bool high = score >= r.high_group_cut;
        const bool low = score <= r.low_group_cut;
        const ResponseRow& row = d.responses[e];
        for (int j = 1; j <= n; ++j) {
            Item_Record& item = d.items[j];
            if (item.included != 1) continue;
            const int response = row[j];
            int option = 0;
            if (right_wrong) {
                option = response == 1 ? 1 : (response == 0 ? 2 : 0);
            } else if (response >= 1 && response <= kMaxOptionSlots) {
                option = response;
            }
            if (option == 0) continue;
            ++item.option_count[option];
            if (high) ++item.high_option_count[option];
            if (low) ++item.low_option_count[option];
        }
    }

    const int last = right_wrong ? 2 : kMaxOptionSlots;
    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items[j];
        if (item.included != 1) continue;
        for (int c = 1; c <= kMaxOptionSlots; ++c) {
            if (c > last) {
                item.option_proportion[c] = 0.0;
                item.high_option_proportion[c] = 0.0;
                item.low_option_proportion[c] = 0.0;
                continue;
            }
            item.option_proportion[c] = Store(ext{static_cast<ext>(item.option_count[c])} / N);
            item.high_option_proportion[c] =
                Store(ext{static_cast<ext>(item.high_option_count[c])} / r.high_group_size);
            item.low_option_proportion[c] =
                Store(ext{static_cast<ext>(item.low_option_count[c])} / r.low_group_size);
        }
    }
}

}  // namespace qex
