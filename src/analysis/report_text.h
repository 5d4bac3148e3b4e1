#pragma once

// The report text of the analysis: the two quick panes of the main window and
// the full results text. Every function here only reads the data set (`ds()`)
// and the analysis results (`ar()`) as the analysis computation and the
// report orders (ApplyReportOrders) left them, appends whole lines (an empty
// line has no characters, a page break is a line holding "\f" alone), and
// re-sorts the records the way each section needs; nothing reads a control.

#include <string>
#include <vector>

#include "dataset/alternative_answer_row.h"
#include "dataset/array1.h"
#include "dataset/data_set.h"

namespace qex {

using ReportLines = std::vector<std::string>;

// What the report reads from windows, copied in by the caller.
struct ReportInputs {
    // The texts of the grading dialog's cut-off edits by grade slot, printed
    // as the user typed them (1 txt_gradeA, 2 txt_gradeAm, 3 txt_gradeBp,
    // 4 txt_gradeB, 5 txt_gradeBm, 6 txt_gradeCp, 7 txt_gradeC, 8 txt_gradeCm,
    // 9 txt_gradeDp, 10 txt_gradeD, 11 txt_gradeDm).
    Array1<std::string, kGradeSlots> cutoff_texts;
    // The rows 0.. of the alternative-answer grid; the answer-key section
    // reads the first `num_alternative_items` of them. A missing row reads as
    // empty cells (and so fails the item-number conversion).
    std::vector<AlternativeAnswerRow> alternative_rows;
};

// Quick examinee pane: one line per examinee in the current record order,
// the sort note, the grading scale and the summary of the scores.
ReportLines QuickExamineeLines(const Array1<std::string, kGradeSlots>& cutoff_texts);

// Quick item pane: one line per included item in the current item order, the
// sort note, the excluded items and the reliability and group lines.
ReportLines QuickItemLines();

// The full results text, section after section: examinee analysis and
// frequency table, text graphs, item and test analysis, table of
// specifications, answer key and item lists, options analysis. The two quick
// panes are repeated in it as given. Must run with the records in the report
// orders, right after the quick panes were built from them; leaves the
// examinees in entry order and the items in item order (item_sort_mode 1).
ReportLines FullResultsLines(const ReportLines& quick_examinee_lines,
                             const ReportLines& quick_item_lines, const ReportInputs& inputs);

// All three texts in the order the analysis builds them.
struct ReportText {
    ReportLines quick_examinees;
    ReportLines quick_items;
    ReportLines full_results;
};
ReportText WriteReportText(const ReportInputs& inputs);

// The sections of the full results text, each appending to `out`.
void WriteExamineeAnalysis(const ReportLines& quick_examinee_lines, ReportLines& out);
void WriteTextGraphs(ReportLines& out);
void WriteItemAndTestAnalysis(const ReportLines& quick_item_lines, ReportLines& out);
void WriteTableOfSpecificationsAnalysis(ReportLines& out);
void WriteAnswerKeyAnalysis(const std::vector<AlternativeAnswerRow>& alternative_rows,
                            ReportLines& out);
void WriteOptionsAnalysis(ReportLines& out);

// Values the report sections compute and keep as results of the analysis
// (each read only by its own section; kept for inspection).
struct ReportResults {
    // Frequency table: one row per distinct raw score, ascending.
    int frequency_rows = 0;
    Array1<double, kMaxItems + 1> distinct_scores;
    Array1<int, kMaxItems + 1> score_frequency;
    Array1<int, kMaxItems + 1> cumulative_frequency;
    Array1<int, kMaxItems + 1> percentile_rank;
    Array1<int, kMaxItems + 1> stanines;
    Array1<double, kMaxItems + 1> distinct_score_z;
    Array1<double, kMaxItems + 1> normalized_z;

    // Item and test analysis.
    double spearman_brown_first_second = 0.0;
    double spearman_brown_odd_even = 0.0;
    double length_factor_80 = 0.0;
    double length_factor_90 = 0.0;
    int items_needed_80 = 0;
    int items_needed_90 = 0;
    double mean_biserial = 0.0;

    // Answer key: included items keyed to each option value 1..9, and with
    // each number of options 1..9.
    Array1<int, 9> key_usage_counts;
    Array1<int, 9> option_count_usage;
};
ReportResults& rr();

}  // namespace qex
