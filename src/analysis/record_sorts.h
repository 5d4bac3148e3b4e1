#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace qex {

// The record sorts shared by the analysis and the output writers. Each one
// reorders the records in place, ascending by its key, in exactly the order of
// this selection sort (which is not stable, and whose tie order the reports
// show):
//
//   for i = m down to 2:
//     best := i
//     for t = i - 1 down to 1: if key(t) > key(best) then best := t
//     if best <> i then exchange records i and best
//
// so among equal keys the record at the highest position is taken first.
void SortExamineesByNumber();  // entry order
void SortExamineesByLabel();   // ID label, byte by byte (unsigned), shorter prefix first
void SortExamineesByScore();   // raw score

// Items by 1 number, 2 difficulty, 3 discrimination, 4 point-biserial; any
// other mode keeps the order. Whatever the mode, every item record 1..n then
// takes `included`, `key` and `num_options` from the data set's per-item
// arrays, indexed by the record's own number.
void SortItems(int mode);

// The raw scores of examinees 1..N in ascending order at indexes 1..N (index
// 0 holds 0), for the statistics that need the scores in order but not the
// records; counted, as scores are small integers.
std::vector<int> AscendingRawScores();

// The order the selection sort above gives, found in O(m log m) (O(m) for
// keys already ascending and for integer keys of a small range): result[p]
// is the 0-based original index of the key that ends at 0-based position p.
//
// Why this works: the sort places the keys from the largest down. While it
// places the group of keys equal to the current largest, only the group member
// at the highest position moves (to the slot being filled), and the record it
// displaces has a smaller key; so the group keeps the relative order its
// members have when the group's turn comes, and what changes between groups is
// the positions of the smaller records, which the swaps below track exactly.
// An array already ascending (ties included) is never exchanged at all.
template <class Key, class Less = std::less<Key>>
std::vector<int> SelectionSortOrder(const std::vector<Key>& keys, Less less = Less{}) {
    const int m = static_cast<int>(keys.size());
    std::vector<int> at(static_cast<std::size_t>(m));  // record at each position
    for (int i = 0; i < m; ++i) at[i] = i;
    int first_descent = 1;
    while (first_descent < m && !less(keys[first_descent], keys[first_descent - 1]))
        ++first_descent;
    if (first_descent >= m) return at;

    // The records grouped by key, ascending; the order inside a group does
    // not matter (its members are taken by position below).
    std::vector<int> by_key(at);
    bool grouped = false;
    if constexpr (std::is_integral_v<Key> && std::is_same_v<Less, std::less<Key>>) {
        const auto [lo, hi] = std::minmax_element(keys.begin(), keys.end());
        const long long range = static_cast<long long>(*hi) - static_cast<long long>(*lo);
        if (range <= 4LL * m + 256) {
            std::vector<int> start(static_cast<std::size_t>(range) + 2, 0);
            for (const Key& k : keys) ++start[static_cast<std::size_t>(k - *lo) + 1];
            for (std::size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
            for (int i = 0; i < m; ++i)
                by_key[start[static_cast<std::size_t>(keys[i] - *lo)]++] = i;
            grouped = true;
        }
    }
    if (!grouped)
        std::sort(by_key.begin(), by_key.end(),
                  [&](int a, int b) { return less(keys[a], keys[b]); });

    std::vector<int> pos(at);  // position of each record
    std::vector<int> group_positions;
    int top = m - 1;
    int end = m;  // the current group is by_key[begin, end)
    while (end > 0) {
        int begin = end - 1;
        while (begin > 0 && !less(keys[by_key[begin - 1]], keys[by_key[end - 1]])) --begin;
        group_positions.clear();
        for (int g = begin; g < end; ++g) group_positions.push_back(pos[by_key[g]]);
        if (group_positions.size() > 1)
            std::sort(group_positions.begin(), group_positions.end(), std::greater<int>());
        for (int q : group_positions) {
            if (q != top) {
                const int moved = at[q];
                const int displaced = at[top];
                at[top] = moved;
                pos[moved] = top;
                at[q] = displaced;
                pos[displaced] = q;
            }
            --top;
        }
        end = begin;
    }
    return at;
}

}  // namespace qex
