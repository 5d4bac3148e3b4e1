/*
 * Scores the data set by deciding, for each examinee and item, whether the response counts. It
 * sums those decisions into raw, half and odd/even scores, then turns percentages into letter
 * grades and counts them. CorrectTable::Build fills a 0/1 table stored item by item, and
 * ScoreExaminees sums it one column at a time. Both first check the counts against the capacities
 * and throw AnalysisError. Helpers for items coded A in the Include line find an item whose
 * alternative answers are unset or out of step with its key, word the message for it, and rewrite
 * grid rows to show the answers actually scored.
 */
#include "analysis/scoring.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "base/text_convert.h"
#include "base/utf8_text.h"
#include "dataset/data_set.h"

namespace qex {

namespace {

// Slot order 1..12 is shared by GradeSlot and GradeOfPercentage, so a grade text given out counts
// back into the slot it came from.
constexpr std::array<const char*, 12> kTwelveGrades = {"A ", "A-", "B+", "B ", "B-", "C+",
                                                       "C ", "C-", "D+", "D ", "D-", "F "};

// True when any accepted slot holds the response; duplicated answers in several slots change
// nothing.
bool ResponseAccepted(const DataSet& d, int response, int j) {
    for (int slot = 1; slot <= kMaxAccepted; ++slot)
        if (d.accepted_answers[j][slot] == response) return true;
    return false;
}

// The examinees and items the analysis may walk: the counts of the data set,
// which must be within the capacities.
void CheckCounts(const DataSet& d) {
    if (d.num_examinees < 1 || d.num_examinees > kMaxExaminees)
        throw AnalysisError("The number of examinees (" + std::to_string(d.num_examinees) +
                            ") is outside 1.." + std::to_string(kMaxExaminees) + ".");
    if (d.num_items < 1 || d.num_items > kMaxItems)
        throw AnalysisError("The number of items (" + std::to_string(d.num_items) +
                            ") is outside 1.." + std::to_string(kMaxItems) + ".");
}

// Grade slot of a grade text under the scale in force (0: not counted).
int GradeSlot(const DataSet& d, const std::string& grade) {
    // Under pass/fail, every text other than "P ", including "F ", counts in slot 2.
    if (d.grades_pass_fail) return grade == "P " ? 1 : 2;
    if (d.grades_five) {
        static constexpr std::array<const char*, 5> five = {"A ", "B ", "C ", "D ", "F "};
        for (std::size_t s = 0; s < five.size(); ++s)
            if (grade == five[s]) return static_cast<int>(s) + 1;
        return 0;
    }
    if (d.grades_twelve) {
        for (std::size_t s = 0; s < kTwelveGrades.size(); ++s)
            if (grade == kTwelveGrades[s]) return static_cast<int>(s) + 1;
    }
    return 0;
}

}  // namespace

// Excluded items never score; key 9 makes every response correct, including non-digit ones.
bool IsCorrect(int e, int j) {
    const DataSet& d = ds();
    const Item_Record& item = d.items[j];
    if (item.included != 1) return false;
    return item.key == 9 || ResponseAccepted(d, d.responses[e][j], j);
}

int ItemWithUnconfirmedAlternatives() {
    const DataSet& d = ds();
    const int n = std::min(d.num_items, kMaxItems);
    for (int i = 1; i <= n; ++i) {
        // The i-th UTF-8 character of the Include line is item i's code.
        const std::string_view code = utf8::At(d.include, static_cast<std::size_t>(i));
        if (code != "A" && code != "a") continue;
        if (d.item_included[i] != 1) continue;
        // This returns the first included A-coded item whose alternatives were never set or whose
        // first accepted answer differs from its key, or 0 if there is none.
        if (!d.alternatives_set[i] || d.accepted_answers[i][1] != d.item_key[i]) return i;
    }
    return 0;
}

std::string UnconfirmedAlternativesMessage(int item) {
    // Only an in-range item with no alternatives set gets the general message; every other item,
    // out-of-range ones included, gets the changed-key message naming it.
    if (item >= 1 && item <= kMaxItems && !ds().alternatives_set[item]) {
        return "Items coded A in the Include line have no alternative correct answers yet: set "
               "them with Options > Set Alternative Correct Answers... in the Data Editor, or "
               "code those items Y.";
    }
    return "The key of item " + std::to_string(item) +
           " has changed since its alternative correct answers were set: confirm them with "
           "Options > Set Alternative Correct Answers... in the Data Editor, or code the item Y.";
}

std::array<std::string, 11> GridRowAsScored(const std::array<std::string, 11>& row) {
    const DataSet& d = ds();
    const std::optional<int> item = TryStrToInt(row[0]);
    // A row whose first cell is not an item number within the items comes back unchanged.
    if (!item || *item < 1 || *item > std::min(d.num_items, kMaxItems)) return row;
    const auto& accepted = d.accepted_answers[*item];
    std::array<std::string, 11> out = row;
    for (int slot = 1; slot <= kMaxAccepted; ++slot) {
        std::string& cell = out[static_cast<std::size_t>(slot + 1)];
        const int answer = accepted[slot];
        const std::optional<int> shown = TryStrToInt(cell);
        // A text that is no number was never accepted: it stays for the
        // writers that refuse it.
        if (shown == answer || (!shown && !cell.empty())) continue;
        // A cell that already shows the accepted answer, or holds non-numeric text, is kept. Any
        // other cell is rewritten with the answer, but blanked when a later slot repeats slot 1's
        // answer. With accepted answers 3, 3, a blank slot 2 cell stays blank, while a slot 2 cell
        // reading "3" is kept.
        cell = slot > 1 && answer == accepted[1] ? std::string() : std::to_string(answer);
    }
    return out;
}

std::vector<int> ItemsCodedA(const std::string& include, int n) {
    std::vector<int> items;
    // A short Include line just yields fewer items, because the scan stops at its length in
    // characters.
    const int last = std::min({n, kMaxItems, static_cast<int>(utf8::Length(include))});
    for (int i = 1; i <= last; ++i) {
        const std::string_view code = utf8::At(include, static_cast<std::size_t>(i));
        if (code == "A" || code == "a") items.push_back(i);
    }
    return items;
}

std::vector<std::array<std::string, 11>> RowsOfItemsAsScored(
    const std::vector<int>& items, const std::vector<std::array<std::string, 11>>& grid_rows) {
    std::vector<std::array<std::string, 11>> out;
    out.reserve(items.size());
    for (const int item : items) {
        // The first grid row with this item number is used. An item without a row gets one holding
        // only its number, and GridRowAsScored fills that row from the accepted answers.
        const auto own = std::find_if(grid_rows.begin(), grid_rows.end(), [item](const auto& row) {
            return TryStrToInt(row[0]) == item;
        });
        std::array<std::string, 11> row{};
        if (own != grid_rows.end()) {
            row = *own;
        } else {
            row[0] = std::to_string(item);
        }
        out.push_back(GridRowAsScored(row));
    }
    return out;
}

CorrectTable CorrectTable::Build() {
    const DataSet& d = ds();
    CheckCounts(d);
    CorrectTable table;
    table.examinees_ = d.num_examinees;
    table.items_ = d.num_items;
    table.cells_.assign(
        static_cast<std::size_t>(table.examinees_) * static_cast<std::size_t>(table.items_), 0);
    // Per item, the response digits 0..9 that score: a bit mask.
    std::vector<unsigned> mask(static_cast<std::size_t>(table.items_) + 1, 0);
    for (int j = 1; j <= table.items_; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included != 1) continue;
        if (item.key == 9) {
            mask[j] = 0x3FF;
            continue;
        }
        for (int slot = 1; slot <= kMaxAccepted; ++slot) {
            const int a = d.accepted_answers[j][slot];
            // Accepted values outside 0..9 cannot enter the mask; they can only match non-digit
            // responses through IsCorrect.
            if (a >= 0 && a <= 9) mask[j] |= 1u << a;
        }
    }
    // A block of examinees at a time, so that both the rows read and the
    // columns written stay in the cache.
    const std::size_t N = static_cast<std::size_t>(table.examinees_);
    constexpr int kBlock = 64;
    for (int first = 1; first <= table.examinees_; first += kBlock) {
        const int last = std::min(first + kBlock - 1, table.examinees_);
        const std::int8_t* rows[kBlock];  // row e at rows[e - first], item j at [j - 1]
        for (int e = first; e <= last; ++e) rows[e - first] = d.responses[e].begin();
        for (int j = 1; j <= table.items_; ++j) {
            const unsigned item_mask = mask[j];
            // Cell (e, j) sits at (j - 1) * N + e - 1, so one item's column is N consecutive
            // bytes, the layout ScoreExaminees reads through Column.
            std::uint8_t* column = table.cells_.data() + static_cast<std::size_t>(j - 1) * N;
            for (int e = first; e <= last; ++e) {
                const int r = rows[e - first][j - 1];
                std::uint8_t& cell = column[e - 1];
                if (r >= 0 && r <= 9) {
                    cell = static_cast<std::uint8_t>((item_mask >> r) & 1u);
                } else {
                    // Not a digit: only the rule itself can say.
                    cell = IsCorrect(e, j) ? 1 : 0;
                }
            }
        }
    }
    return table;
}

std::vector<int> RawScoresInEntryOrder() {
    const DataSet& d = ds();
    std::vector<int> scores(static_cast<std::size_t>(d.num_examinees));
    for (int e = 1; e <= d.num_examinees; ++e)
        scores[static_cast<std::size_t>(e - 1)] = d.examinees[e].raw_score;
    return scores;
}

std::string GradeOfPercentage(double x) {
    const DataSet& d = ds();
    const auto& c = d.grade_cutoffs;
    // Five grades use only the cut-offs of slots 1, 4, 7 and 10, for A, B, C and D. Twelve grades
    // take the first slot whose cut-off the percentage reaches, with "F " below them all.
    if (d.grades_pass_fail) return x >= c[1] ? "P " : "F ";
    if (d.grades_five) {
        if (x >= c[1]) return "A ";
        if (x >= c[4]) return "B ";
        if (x >= c[7]) return "C ";
        if (x >= c[10]) return "D ";
        return "F ";
    }
    if (d.grades_twelve) {
        for (int slot = 1; slot <= kGradeSlots; ++slot)
            if (x >= c[slot]) return kTwelveGrades[static_cast<std::size_t>(slot - 1)];
        return "F ";
    }
    return "";
}

void ScoreExaminees(const CorrectTable& correct) {
    DataSet& d = ds();
    AnalysisResults& r = ar();
    CheckCounts(d);
    const int N = d.num_examinees;
    const int n = d.num_items;
    const int k = d.num_included_items;
    if (k < 1 || k > n)
        throw AnalysisError(k < 1
                                ? "No item is included in the analysis: there is nothing to score."
                                : "The number of included items exceeds the number of items.");

    r.included_items = k;
    r.grade_counts.fill(0);
    // The halves split all items, included or not, by position: with 7 items, items 1–3 form the
    // first half and 4–7 the second.
    const int half = n / 2;
    // Item by item, as the table is stored, eight examinees at a time: a
    // 64-bit word holds eight byte counters (at most 100 items, so no byte
    // overflows into the next). The raw score is the sum of the halves and
    // the even score the raw score less the odd one.
    const std::size_t count = static_cast<std::size_t>(N);
    const std::size_t words = (count + 7) / 8;
    std::vector<std::uint64_t> first(words, 0), second(words, 0), odd(words, 0);
    for (int j = 1; j <= n; ++j) {
        const std::uint8_t* column = correct.Column(j);
        std::vector<std::uint64_t>& half_score = j <= half ? first : second;
        const bool odd_position = j % 2 == 1;
        for (std::size_t w = 0; w < words; ++w) {
            std::uint64_t eight = 0;
            // The last word may hold fewer than eight examinees: with N = 20, the third word
            // copies 4 bytes and leaves the rest zero.
            if (8 * w + 8 <= count) {
                std::memcpy(&eight, column + 8 * w, 8);
            } else {
                std::memcpy(&eight, column + 8 * w, count - 8 * w);
            }
            half_score[w] += eight;
            if (odd_position) odd[w] += eight;
        }
    }
    // Bytes are read back through the same memcpy that packed them, so byte e % 8 is examinee e
    // whatever the machine's byte order.
    auto counter = [](const std::vector<std::uint64_t>& words_of, std::size_t e) {
        std::uint8_t bytes[8];
        std::memcpy(bytes, &words_of[e / 8], 8);
        return static_cast<int>(bytes[e % 8]);
    };
    for (int e = 1; e <= N; ++e) {
        Case_Record& c = d.examinees.write(e);
        const std::size_t i = static_cast<std::size_t>(e - 1);
        c.first_half_score = counter(first, i);
        c.second_half_score = counter(second, i);
        // Excluded items hold zeros in the table, so they add nothing to any score.
        c.raw_score = c.first_half_score + c.second_half_score;
        c.odd_score = counter(odd, i);
        c.even_score = c.raw_score - c.odd_score;
        // The exact quotient rounded once: 29 of 100 is exactly 29.0.
        c.percent_score = static_cast<double>(100 * c.raw_score) / static_cast<double>(k);
    }
    const bool grading = d.grades_pass_fail || d.grades_five || d.grades_twelve;
    for (int e = 1; e <= N; ++e) {
        Case_Record& c = d.examinees.write(e);
        // Every examinee gets a grade text, empty without a scale. Only a text that maps to a slot
        // other than 0 is counted.
        c.grade = GradeOfPercentage(c.percent_score);
        if (!grading) continue;
        const int slot = GradeSlot(d, c.grade);
        if (slot > 0) ++r.grade_counts[slot];
    }
}

}  // namespace qex
