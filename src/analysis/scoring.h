#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qex {

// The scoring rule: examinee e (entry number, so response row e) at item
// position j is correct exactly when the item record at position j is
// included and either its key is 9 (every response credited, the missing-data
// digit too) or the response equals one of the item's nine accepted answers.
// Expects the items in item order.
bool IsCorrect(int e, int j);

// IsCorrect for every examinee and item position, worked out once per
// analysis: the statistics ask the same question many times. Built from the
// item records as they are when it is built (items in item order). Stored
// item by item, as the statistics walk it.
class CorrectTable {
public:
    CorrectTable() = default;
    static CorrectTable Build();

    bool operator()(int e, int j) const { return Column(j)[e - 1] != 0; }
    // The answers of examinees 1..N to item position j, 1 for correct, at
    // indexes 0..N-1.
    const std::uint8_t* Column(int j) const {
        return cells_.data() +
               static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(examinees_);
    }
    int examinees() const { return examinees_; }
    int items() const { return items_; }

private:
    int examinees_ = 0, items_ = 0;
    std::vector<std::uint8_t> cells_;
};

// The raw scores of examinees 1..N in entry order, at indexes 0..N-1.
std::vector<int> RawScoresInEntryOrder();

// The first item coded A in the include line and included that cannot be
// scored as its accepted answers stand: answers never set for the data in hand
// (what its row holds is left from earlier data or another item), or answers
// confirmed (by the alternative-answer dialog's OK, a data file or a sample)
// for another key than the one it has now: its first accepted answer is the
// key it was confirmed with. 0 when every such item has its own answers.
int ItemWithUnconfirmedAlternatives();
// What to tell the user about such an item: how to set or confirm its answers.
std::string UnconfirmedAlternativesMessage(int item);

// The items coded A or a among the first `n` characters of an include line,
// in item order.
std::vector<int> ItemsCodedA(const std::string& include, int n);

// The alternative-answer row of each of `items`, as GridRowAsScored gives it:
// the grid row that names the item in column 0, wherever it stands among
// `grid_rows`, or, for an item without one, its number alone, which fills in
// its accepted answers. So every list names the items it is given, each with
// its own answers, whatever rows the grid kept from other include codes.
std::vector<std::array<std::string, 11>> RowsOfItemsAsScored(
    const std::vector<int>& items, const std::vector<std::array<std::string, 11>>& grid_rows);

// A row of the alternative-answer grid (column 0 the item number, 2 the key,
// 3 to 10 the 2nd to 9th correct answers, "" for an empty cell) as its item
// is scored now, for the lists of alternative answers: the accepted answers
// of the item, a cell kept as the grid shows it where it holds that answer,
// and empty where the slot holds the key again. The grid can show answers not
// in force: a conversion to right/wrong data scores every item against 1, and
// opening the dialog and cancelling it leaves the key alone. A cell that is
// no number stays as it is, and so does a row whose column 0 names no item.
std::array<std::string, 11> GridRowAsScored(const std::array<std::string, 11>& row);

// The grade of a percentage under the grading scale in force, compared with
// >= against the cut-offs from the best grade down: "P "/"F " on the
// pass/fail scale, "A ".."F " on the five-grade scale, "A ", "A-", ..., "D-",
// "F " on the twelve-grade scale, and the empty text with no grading.
std::string GradeOfPercentage(double percentage);

// Scoring, examinees in entry order and items in item order: raw, half and
// odd/even scores, percentage of the k included items, grade, and the grade
// counts (AnalysisResults). Throws AnalysisError when no item is included.
void ScoreExaminees(const CorrectTable& correct);

}  // namespace qex
