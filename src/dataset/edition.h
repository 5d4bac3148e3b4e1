#pragma once

#include <string>

namespace qex {

enum class EditionId { QEX, QEX425, QEX330 };

// Captions and shortcuts of the data editor's menus that differ between programs.
struct EditorMenuLayout {
    std::string insert_caption = "&Insert Text File into Data Window";
    std::string insert_shortcut;
    bool has_insert_data_key = true;
    std::string save_data_caption = "&Save Data Only to Text File";
    std::string save_data_shortcut;
    std::string scanner_caption = "ZQ KORVEX data";
    std::string scanner_shortcut = "Ctrl+F9";
    std::string right_wrong_shortcut, convert_shortcut, convert_back_shortcut, generate_shortcut;
    std::string codes_caption = "&Answer Key and Include Item Codes";
    std::string codes_shortcut;
    bool max_options_in_data_menu = false;  // else in the Options menu
};

// How the report text of the analysis differs between the programs. The
// defaults are the full program's layouts.
struct ReportLayout {
    // Quick examinee pane: the ID heading reads "Examinee", and without
    // grading the headings have no "Set" and no "Grade".
    bool examinee_heading_without_set = false;
    // Quick examinee pane in letter-band mode: the older band headings (both
    // 68% bands headed as raw score and percents, a letters column).
    bool old_letter_band_headings = false;
    // Quick item pane: summary labels one character narrower, and the group
    // lines close with the older texts.
    bool narrow_item_summary = false;
    // Quick item pane: the older item table (point-biserial before the
    // discrimination, KR-20 if deleted last) and no excluded-items line.
    bool old_item_table = false;
    // Full results: the frequency table after the examinee analysis.
    bool frequency_table = true;
    // Text graphs are left out (a notice instead) above their size limits.
    bool text_graph_size_limits = true;
    // Titles of the text graphs and answer-key charts are underlined by a line
    // of "*" instead of being framed by lines of "=".
    bool starred_chart_titles = false;
    // Item and test analysis: the split-half lines.
    bool split_half_lines = true;
    // Start of the two test-length lines, before ".80" and ".90".
    std::string prophecy_prefix = "To obtain a KR-20 Reliability of ";
    // Additional item analysis: "+" marks for items whose removal improves
    // KR-20 and the line explaining them (else the older columns: corrected
    // point-biserial in place of KR-20 if deleted).
    bool kr20_if_deleted_column = true;
    // The older table-of-specifications section: only with two content
    // areas or more, two fixed cognitive levels, no combined table.
    bool old_table_analysis = false;
    // Answer key section: the included, excluded, correct-answer and
    // alternative-answer lists after the two charts.
    bool key_item_lists = true;
    // Options analysis: the older column layout (wider group labels,
    // 12-character cells).
    bool old_options_columns = false;
    // Options analysis: the legend line and the "#" marks of distractors that
    // discriminate better than the key.
    bool options_discrimination_marks = true;
    // Options analysis: the page line "Item Frequencies and Percentages (*
    // indicates correct answer) -- page" with one space before the number
    // from the second page on.
    bool old_options_page_line = false;
};

// How the output files of the main window differ between the programs. The
// defaults are the full program's layouts.
struct OutputLayout {
    // Item statistics file: no value keeps more than this many significant
    // digits (0: written straight with three decimals).
    int item_stats_significant_digits = 0;
    // The export for another program needs no arming command.
    bool alt_export_always_armed = false;
    // Its include line is "Y" for every item (else Y or N from the include
    // codes).
    bool alt_every_item_included = false;
    // Grade reports, instructor list: the grading-scale block; the framed
    // "CORRECT ANSWERS (Item#-Key):" heading (else the older underlined one);
    // the alternative-answer block.
    bool grade_list_scale_block = true;
    bool grade_list_framed_key_heading = true;
    bool grade_list_alternatives = true;
    // Saved individual reports: their heading, and whether they take the
    // totals lines and item table of the viewed reports.
    std::string saved_report_heading = "Individual Grade Report for: ";
    bool saved_report_viewed_layout = false;
    // Item tables of the individual reports: items in the first column, the
    // "Excluded" and "Missing" marks, and marks one space wider.
    int report_items_per_column = 50;
    bool report_item_marks = true;
    bool wide_report_item_marks = false;
};

// How the data generator and the help windows differ between the programs.
// The defaults are the full program's.
struct GeneratorHelpLayout {
    // The generator's title reads "Generated Data: " and the description goes
    // to the comments line with "#Options=" tokens, longer difficulty tokens
    // and a closing ", " (else it follows "Generated: " in the title and the
    // comments line is emptied).
    bool old_generator_texts = false;
    // The note on large generations in the generator dialog.
    bool large_generation_note = true;
    // Highest seed drawn anew at each use while "Change Seed Value every time
    // Data Generator is called" is on.
    int redrawn_seed_limit = 999999;
    // The codes help shows only the answer-key codes 1..5 and 9, without the
    // include codes.
    bool codes_help_keys_only = false;
};

// How the full-results window differs between the programs. The defaults are
// the full program's window.
struct ResultsWindowLayout {
    std::string caption = "View Results";
    // A read-only plain text box and only the close button: no menu, so no
    // save, print, clipboard or font commands (else an editable rich text box
    // with the File, Edit and Format menus).
    bool plain_read_only = false;
    // The note under the text box; empty: the full program's note.
    std::string note;
};

// Everything in which the three programs differ, one row per program. Code asks
// the row of the running program instead of testing which program it is.
struct Edition {
    EditionId id;
    std::string version;          // "4.5.3"
    std::string program_name;     // "QEX", "QEX425", "QEX330"

    // Limits
    int max_examinees;            // fixed bound of the examinee count
    int max_items;
    std::string missing_data_symbol;
    int high_max_options;         // what "Change Max # Options to N" sets
    int startup_cognitive_levels;

    // Windows present
    bool has_graph_window;
    bool has_text_insert_help;
    bool has_alternative_answers;
    bool has_grade_report_viewer;

    // Main window
    bool has_text_insert_mode;    // rdo_spss_file and editor mode 6
    std::string read_file_caption;
    std::string results_label_caption;
    std::string view_results_caption;
    bool has_data_file_commands;  // File menu: create, open, save data file
    bool has_view_results_item;
    std::string view_grade_reports_caption;
    std::string save_grade_reports_caption;
    bool rw_export_visible;       // F8 item shown in the File menu
    bool has_set_alt_ok;
    std::string save_alt_shortcut;
    bool has_print_grades_item;
    bool has_whats_new;
    bool options_change_analyze_caption;

    // Data editor
    std::string key_caption;
    std::string options_caption;
    std::string include_caption;
    bool has_length_notes;        // "(70 character maximum)" beside title and comments
    bool include_read_only;
    bool items_change_fills_include;  // a valid item count rewrites the include codes
    bool validation_fills_include;
    bool old_validation_texts;    // the 3.3.0 key and option messages and the data check
    bool has_open_v330_command;
    bool has_editor_raw_export;     // "Save Comma-Delimited Raw Data"
    bool has_editor_01_export;      // "Save Comma-Delimited 01 Data"
    bool editor_01_export_dialog;   // through a save dialog with an answer-key line, else
                                    // written to a fixed name without one
    std::string close_cancel_shortcut;  // "&Close (Cancel)"
    EditorMenuLayout editor_menus;

    // Settings windows
    int table_items_per_grid;     // items in each of the three table-of-specifications grids
    bool has_table_reset_button;  // "Reset Screen" in the table-of-specifications window
    bool samples_set_group_percentages;  // sample set 1 sets its group percentages
    bool has_old_table_window;    // the older table window: up to 4 areas, 2 levels, 51 items

    // Report text of the analysis
    ReportLayout report;

    // Output files of the main window
    OutputLayout outputs;

    // Data generator and help windows
    GeneratorHelpLayout generator_help;

    // Full-results window
    ResultsWindowLayout results_window;
};

const Edition& EditionFor(EditionId id);

// The row of the running program; QEX until a program selects another.
const Edition& CurrentEdition();
void SelectEdition(EditionId id);

}  // namespace qex
