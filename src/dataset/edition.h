#pragma once

#include <string>

namespace qex {

enum class EditionId { QEX, QEX425, QEX330 };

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
    std::string close_cancel_shortcut;  // "&Close (Cancel)"
};

const Edition& EditionFor(EditionId id);

// The row of the running program; QEX until a program selects another.
const Edition& CurrentEdition();
void SelectEdition(EditionId id);

}  // namespace qex
