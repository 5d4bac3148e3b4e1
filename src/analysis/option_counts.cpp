#include "analysis/option_counts.h"

#include <array>
#include <cstdint>
#include <vector>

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
        Item_Record& item = d.items.write(j);
        item.option_count.fill(0);
        item.high_option_count.fill(0);
        item.low_option_count.fill(0);
    }
    // The option slot each response digit counts in (0: none).
    const bool right_wrong = d.right_wrong_data;
    std::array<std::uint8_t, 256> slot_of{};
    if (right_wrong) {
        slot_of[1] = 1;
        slot_of[0] = 2;
    } else {
        for (int option = 1; option <= kMaxOptionSlots; ++option)
            slot_of[static_cast<std::size_t>(option)] = static_cast<std::uint8_t>(option);
    }
    // Counted in flat tables first, one per kind of examinee (bit 1 upper
    // group, bit 2 lower group; the groups may overlap), so that each
    // response is one increment: item j, slot c at (kind, j * kSlots + c).
    // Slot 0 gathers the responses that count nowhere.
    constexpr int kSlots = kMaxOptionSlots + 1;
    const std::size_t table_size = static_cast<std::size_t>((n + 1) * kSlots);
    std::vector<int> by_kind(4 * table_size, 0);
    std::vector<int> included_items;
    for (int j = 1; j <= n; ++j)
        if (d.items[j].included == 1) included_items.push_back(j);
    for (int e = 1; e <= N; ++e) {
        const int score = d.examinees[e].raw_score;
        const std::size_t kind =
            (score >= r.high_group_cut ? 1u : 0u) | (score <= r.low_group_cut ? 2u : 0u);
        int* table = by_kind.data() + kind * table_size;
        const std::int8_t* row = d.responses[e].begin() - 1;  // item j at row[j]
        for (int j : included_items)
            ++table[j * kSlots + slot_of[static_cast<std::uint8_t>(row[j])]];
    }
    for (int j : included_items) {
        Item_Record& item = d.items.write(j);
        for (int c = 1; c <= kMaxOptionSlots; ++c) {
            const std::size_t at = static_cast<std::size_t>(j * kSlots + c);
            const int neither = by_kind[at], high = by_kind[table_size + at],
                      low = by_kind[2 * table_size + at], both = by_kind[3 * table_size + at];
            item.option_count[c] = neither + high + low + both;
            item.high_option_count[c] = high + both;
            item.low_option_count[c] = low + both;
        }
    }

    const int last = right_wrong ? 2 : kMaxOptionSlots;
    for (int j = 1; j <= n; ++j) {
        Item_Record& item = d.items.write(j);
        if (item.included != 1) continue;
        for (int c = 1; c <= kMaxOptionSlots; ++c) {
            if (c > last) {
                item.option_proportion[c] = 0.0;
                item.high_option_proportion[c] = 0.0;
                item.low_option_proportion[c] = 0.0;
                continue;
            }
            item.option_proportion[c] = Ratio(item.option_count[c], N);
            // An empty group has no proportions (the item's proportion bits
            // say so); its counts are 0.
            item.high_option_proportion[c] =
                r.high_group_empty ? 0.0 : Ratio(item.high_option_count[c], r.high_group_size);
            item.low_option_proportion[c] =
                r.low_group_empty ? 0.0 : Ratio(item.low_option_count[c], r.low_group_size);
        }
    }
}

}  // namespace qex
