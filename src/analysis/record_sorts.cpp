/*
 * Reorders the data set's examinee and item records in place by a key. SelectionSortOrder gives
 * the order, and Permute moves each record once along the cycles of that permutation. Examinees
 * can be keyed by number, label or raw score. SortItems keys the items by number, difficulty,
 * discrimination or point-biserial for modes 1 to 4. For any mode, it then refreshes each item's
 * included flag, key and option count from the data set's per-number arrays. AscendingRawScores
 * gives the sorted scores by counting, without moving any record.
 */
#include "analysis/record_sorts.h"

#include <string>
#include <string_view>

#include "dataset/data_set.h"

namespace qex {

namespace {

// Clamps a record count into 0..capacity, so a count beyond the arrays never drives a loop past
// them.
int Bounded(int count, std::size_t capacity) {
    return std::clamp(count, 0, static_cast<int>(capacity));
}

// Moves records 1..m of `records` into the order `order` (0-based indexes of
// the records before the move), one cycle of the permutation at a time, so
// each record moves once and no second array of records is made.
template <class Records>
void Permute(Records& records, const std::vector<int>& order) {
    const int m = static_cast<int>(order.size());
    std::vector<bool> placed(static_cast<std::size_t>(m), false);
    for (int start = 0; start < m; ++start) {
        if (placed[start] || order[start] == start) continue;
        auto held = std::move(records.write(start + 1));
        int p = start;
        // New position p takes the old record order[p]. With order {2, 0, 1}, slot 1 gets old
        // record 3, slot 3 gets old record 2, and slot 2 gets the held old record 1.
        while (order[p] != start) {
            records.write(p + 1) = std::move(records.write(order[p] + 1));
            placed[p] = true;
            p = order[p];
        }
        records.write(p + 1) = std::move(held);
        placed[p] = true;
    }
}

template <class KeyOf>
void SortExaminees(KeyOf key_of) {
    DataSet& d = ds();
    const int n = Bounded(d.num_examinees, kMaxExaminees);
    using Key = std::decay_t<decltype(key_of(d.examinees[1]))>;
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(n));
    for (int e = 1; e <= n; ++e) keys.push_back(key_of(d.examinees[e]));
    Permute(d.examinees, SelectionSortOrder(keys));
}

}  // namespace

void SortExamineesByNumber() {
    SortExaminees([](const Case_Record& r) { return r.number; });
}

void SortExamineesByLabel() {
    // A string view compares its bytes as unsigned characters, a prefix first.
    SortExaminees([](const Case_Record& r) { return std::string_view(r.label); });
}

void SortExamineesByScore() {
    SortExaminees([](const Case_Record& r) { return r.raw_score; });
}

std::vector<int> AscendingRawScores() {
    const DataSet& d = ds();
    const int n = Bounded(d.num_examinees, kMaxExaminees);
    // The vector is 1-based and element 0 is unused, which matches the callers' x[1..N].
    std::vector<int> x(static_cast<std::size_t>(n) + 1, 0);
    if (n == 0) return x;
    int lo = d.examinees[1].raw_score, hi = lo;
    for (int e = 1; e <= n; ++e) {
        lo = std::min(lo, d.examinees[e].raw_score);
        hi = std::max(hi, d.examinees[e].raw_score);
    }
    // The range is taken in long long so that extreme scores cannot overflow the size.
    std::vector<int> count(static_cast<std::size_t>(static_cast<long long>(hi) - lo) + 1, 0);
    for (int e = 1; e <= n; ++e) ++count[static_cast<std::size_t>(d.examinees[e].raw_score - lo)];
    std::size_t at = 1;
    for (std::size_t v = 0; v < count.size(); ++v)
        for (int c = 0; c < count[v]; ++c) x[at++] = lo + static_cast<int>(v);
    return x;
}

void SortItems(int mode) {
    DataSet& d = ds();
    const int n = Bounded(d.num_items, kMaxItems);
    if (mode >= 1 && mode <= 4) {
        std::vector<double> keys;
        keys.reserve(static_cast<std::size_t>(n));
        for (int p = 1; p <= n; ++p) {
            const Item_Record& r = d.items[p];
            switch (mode) {
                case 1:
                    keys.push_back(r.number);
                    break;
                case 2:
                    keys.push_back(r.difficulty);
                    break;
                case 3:
                    keys.push_back(r.discrimination);
                    break;
                default:
                    keys.push_back(r.point_biserial);
                    break;
            }
        }
        Permute(d.items, SelectionSortOrder(keys));
    }
    // The refresh runs even for a mode outside 1..4, where nothing moves. Because it looks values
    // up by item number, each value follows its record.
    for (int p = 1; p <= n; ++p) {
        Item_Record& r = d.items.write(p);
        r.included = d.item_included[r.number];
        r.key = d.item_key[r.number];
        r.num_options = d.item_num_options[r.number];
    }
}

}  // namespace qex
