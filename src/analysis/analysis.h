#pragma once

#include <string>

#include "dataset/array1.h"
#include "dataset/data_set.h"

namespace qex {

// What the analysis reads from windows. The analysis command takes the texts
// of the group dialog's two edits and of the grading dialog's cut-off edits as
// they stand when it runs (they may hold what a cancelled dialog showed), so
// the caller copies them in here; nothing in this module reads a control.
struct AnalysisInputs {
    // TDiscForm.txt_disc_top and txt_disc_bottom: percentages of the upper
    // and lower groups ("27.0" each by default).
    std::string group_top_text = "27.0";
    std::string group_bottom_text = "27.0";

    // The grading dialog's cut-off edits by grade slot:
    //  1 txt_gradeA   2 txt_gradeAm  3 txt_gradeBp  4 txt_gradeB   5 txt_gradeBm
    //  6 txt_gradeCp  7 txt_gradeC   8 txt_gradeCm  9 txt_gradeDp 10 txt_gradeD
    // 11 txt_gradeDm
    // Only the slots of the scale in force are read: pass/fail slot 1; five
    // grades 1, 4, 7, 10; twelve grades all eleven.
    Array1<std::string, kGradeSlots> cutoff_texts;
};

// The computational part of the analysis command, on the data set (`ds()`)
// and the analysis results (`ar()`), in this order:
//   entry order and item order (refreshing included/key/options of the item
//   records), group shares, cut-offs, scoring, score statistics, item
//   difficulty, groups and discrimination, point-biserials, biserials,
//   KR-20, split halves, statistics if each item is deleted, KR-21 and SEM,
//   confidence bands, option counts.
// On return the examinees are in entry order, the items in item order and
// item_sort_mode is 1; the caller then applies the report orders
// (ApplyReportOrders) and writes the report text.
//
// A statistic the data leave undefined (one examinee or no score variance,
// one included item, a group that rounds to no examinee or is empty, a score
// without variance when an item is left out) does not stop it: the
// statistic is flagged undefined (AnalysisResults, Item_Record::undefined)
// and everything else is computed.
//
// Errors end the computation where they occur, leaving what was computed
// until then: ConversionError (text_to_number.h) for a group or cut-off text
// that is not a number, AnalysisError (numerics.h) when no item is included
// or a group share is more than all examinees. Both derive from
// std::runtime_error and carry a message for the error box.
void RunAnalysisComputation(const AnalysisInputs& inputs);

// Group shares: high_group_percent and low_group_percent become the typed
// percentages divided by 100 (stored at once, the upper one first).
void ReadGroupShares(const std::string& top_text, const std::string& bottom_text);

// Re-reads the cut-offs of the grading scale in force into grade_cutoffs
// (each stored as soon as it converts); nothing with no grading.
void ReadGradeCutoffs(const Array1<std::string, kGradeSlots>& cutoff_texts);

// The record orders the reports use, from the options of the main window:
// examinees by entry order, label or score; items by number, difficulty,
// discrimination or point-biserial (item_sort_mode takes that mode).
void ApplyReportOrders();

// Entry order and item order again (item_sort_mode 1), as the writers need.
void RestoreEntryOrders();

// Puts the records back into entry order and item order when it goes out of
// scope, however the analysis ends: the editor's exports and validation pair
// the examinee records with the response rows by position, so a report step
// that fails must not leave them in a report order.
class EntryOrderGuard {
public:
    EntryOrderGuard() = default;
    EntryOrderGuard(const EntryOrderGuard&) = delete;
    EntryOrderGuard& operator=(const EntryOrderGuard&) = delete;
    ~EntryOrderGuard() { RestoreEntryOrders(); }
};

}  // namespace qex
