#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dataset/array1.h"
#include "dataset/grade_text.h"
#include "dataset/paged_array1.h"

namespace qex {

inline constexpr int kMaxExaminees = 9999;
inline constexpr int kMaxItems = 100;
inline constexpr int kMaxLineLength = 105;  // ID label plus one digit per item
inline constexpr int kMaxAccepted = 9;      // the key and up to 8 alternatives
inline constexpr int kMaxOptionSlots = 8;
inline constexpr int kTitleLength = 70;
inline constexpr int kTableNameLength = 50;
inline constexpr int kMaxTableDims = 6;
inline constexpr int kGradeSlots = 11;

struct Case_Record {
    int number = 0;
    std::string label;
    int raw_score = 0;
    double percent_score = 0.0;
    GradeText grade;
    int rank = 0;
    double band68_upper = 0.0, band68_lower = 0.0, band95_upper = 0.0, band95_lower = 0.0;
    double band68_upper_percent = 0.0, band68_lower_percent = 0.0;
    double band95_upper_percent = 0.0, band95_lower_percent = 0.0;
    GradeText band68_upper_grade, band68_lower_grade, band95_upper_grade, band95_lower_grade;
    int first_half_score = 0, second_half_score = 0;
    int odd_score = 0, even_score = 0;
    bool operator==(const Case_Record&) const = default;
};

struct Item_Record {
    int number = 0;
    int num_correct = 0;
    int included = 0;
    int key = 0;
    int num_options = 0;
    double difficulty = 0.0;
    double discrimination = 0.0;
    double point_biserial = 0.0;
    double biserial = 0.0;
    int high_correct = 0, low_correct = 0;
    double high_proportion = 0.0, low_proportion = 0.0;
    double mean_score_correct = 0.0;
    Array1<int, kMaxOptionSlots> option_count, high_option_count, low_option_count;
    Array1<double, kMaxOptionSlots> option_proportion, high_option_proportion,
        low_option_proportion;
    double kr20_if_deleted = 0.0, mean_if_deleted = 0.0, variance_if_deleted = 0.0;
    double corrected_point_biserial = 0.0, sem_if_deleted = 0.0, corrected_biserial = 0.0;
    // Statistics of this item that the data leave undefined (ItemUndefined
    // bits); the reports show them as undefined instead of their stored value.
    // An undefined point-biserial is marked in its own field instead, and the
    // biserials follow their point-biserials.
    unsigned undefined = 0;
    bool operator==(const Item_Record&) const = default;
};

// Bits of Item_Record::undefined.
enum ItemUndefined : unsigned {
    kHighProportionUndefined = 1u << 0,  // the upper group is empty
    kLowProportionUndefined = 1u << 1,   // the lower group is empty
    kDiscriminationUndefined = 1u << 2,  // either group is empty
    // the score without the item has no variance, or is a single item
    kKr20IfDeletedUndefined = 1u << 3,
    kSemIfDeletedUndefined = 1u << 4,
};

struct ItemClassification {
    int content_area = 0;
    int cognitive_level = 0;
};

using ResponseRow = Array1<std::int8_t, kMaxItems>;

// What an analysis scores and every output of it reads: the counts, the
// editor's texts, the per-item keys and answers, the responses and the
// examinee and item records. The outputs describe the last analysis while the
// editor accepts other data, so these are kept apart and put back as a whole
// (dataset/analysed_data.h); a field an output reads belongs here.
struct AnalysedFields {
    // Counts
    int num_examinees = 0;
    int num_items = 0;
    int label_length = 0;
    std::string missing_data;
    int num_included_items = 0;
    int max_item_options = 0;
    int num_alternative_items = 0;

    // Raw editor texts
    std::string title, comments, answer_key, options, include;

    // Per-item arrays
    Array1<std::int8_t, kMaxItems> item_key, item_num_options, item_included;
    Array1<Array1<int, kMaxAccepted>, kMaxItems> accepted_answers;
    // Per item: its accepted answers were set for the data in hand (by the
    // alternative-answer command, its OK or its Cancel, a data file or a
    // sample). An item coded A without them has no answers of its own yet:
    // what its row of accepted answers holds is left from earlier data.
    Array1<bool, kMaxItems> alternatives_set;
    bool right_wrong_data = false;

    // Responses (rows made as they are first written: the tables are sized for
    // the largest test, which a run seldom holds)
    PagedArray1<ResponseRow, kMaxExaminees> responses;

    // Records, made as they are first written
    PagedArray1<Case_Record, kMaxExaminees> examinees;
    PagedArray1<Item_Record, kMaxItems, 8> items;

    bool operator==(const AnalysedFields&) const = default;
};

// The one body of shared state: the test data set with the program's option and
// cycle flags. One instance lives for the whole run (`ds`); every window and
// command reads and writes it directly on the one user-interface thread.
// The fields that the outputs of an analysis read are its AnalysedFields.
struct DataSet : AnalysedFields {
    // Limits
    int max_examinees = 0;
    int max_options = 0;

    // Other data were put into the editor since the alternative answers were
    // set: the next validation takes the editor's data, so it forgets them.
    // Until then the data set, analysed again, keeps its own.
    bool alternatives_of_earlier_data = false;
    Array1<ItemClassification, kMaxItems> item_classification;

    // The raw data a conversion to right/wrong data replaced, for the way back
    PagedArray1<ResponseRow, kMaxExaminees> saved_responses;
    Array1<std::int8_t, kMaxItems> saved_item_key, saved_item_num_options;
    Array1<Array1<int, kMaxAccepted>, kMaxItems> saved_accepted_answers;
    // The data set as the data last accepted left it (a successful validation or
    // a conversion): its counts, keys, labels and responses in entry order. The
    // raw export writes these, never a mix with counts typed or data half
    // loaded since.
    int accepted_examinees = 0, accepted_items = 0;
    std::vector<std::int8_t> accepted_keys;
    std::vector<std::string> accepted_labels;
    std::vector<std::int8_t> accepted_responses;  // examinee by examinee, items 1..n each
    // The data the saved copies were taken from, as they stood right after (the
    // conversion's 0/1 data, or a sample's own data): the way back restores the
    // copies only onto these very data, never onto another data set.
    bool saved_copies_kept = false;
    bool saved_by_conversion = false;  // the accepted answers were replaced too
    int saved_for_examinees = 0, saved_for_items = 0;
    std::vector<std::string> saved_for_lines;  // label and response digits, entry order
    std::string saved_for_keys, saved_for_options;

    // Grading
    Array1<double, kGradeSlots> grade_cutoffs;
    bool grades_none = false, grades_pass_fail = false, grades_five = false, grades_twelve = false;
    bool show_letter_grades = false;
    bool print_grades_on_reports = false;
    int grade_count = 0;
    int file_grade_count = 0;

    // Upper and lower groups
    double high_group_percent = 0.0, low_group_percent = 0.0;

    // Table of specifications
    int num_content_areas = 0, num_cognitive_levels = 0;
    Array1<std::string, kMaxTableDims> content_area_names, cognitive_level_names;

    // Option flags of the main window
    bool sort_none = false, sort_name = false, sort_scor = false;
    bool sort_numb = false, sort_diff = false, sort_disc = false, sort_pbis = false;
    bool use_raw = false, use_percent = false;
    double desired_reliability = 0.0;
    bool new_seed_each_time = false;
    bool save_examinee_file = false, save_item_file = false;

    // Editor cycle and dialog flags
    int editor_mode = 0;
    bool editor_pending = false, data_ready = false, dialog_error = false;
    bool table_pending = false, alt_dialog_pending = false, generate_pending = false;
    bool show_alt_dialog = false, ruler_error = false, exporting_csv = false;
    bool file_opened = false, file_saved = false;
    std::string data_file_name, open_path, save_path;

    // Generator state owned by the generator
    bool first_generation = false;

    // The about box's banner, copied by each analysis for the saved files, and
    // the switch of the export for another program (cleared by each analysis).
    std::string about_text_1, about_text_2, about_text_3;
    bool alt_export_enabled = false;
};

// The process-wide data set.
DataSet& ds();

// Start-up values; also used by tests to begin from a fresh program state.
void SetDataSetDefaults();

// Cuts a text to its first n characters (never inside a letter), as the
// fixed-capacity texts do.
std::string CutText(const std::string& s, std::size_t n);

}  // namespace qex
