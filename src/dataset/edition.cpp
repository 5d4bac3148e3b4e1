/*
 * Builds the three program rows that the rest of the code consults instead of testing which
 * program runs, and remembers which row is current. The full program's row is filled field by
 * field; each older row starts as a copy of the next newer one (QEX425 from QEX, QEX330 from
 * QEX425) and overrides only what differs, so any field it leaves alone inherits the newer
 * program's value. EditionFor builds each row once and hands out references that stay valid for
 * the whole run. SelectEdition stores a pointer to one of them, and CurrentEdition answers the
 * full row until a selection is made.
 */
#include "dataset/edition.h"

namespace qex {

namespace {

// Starts from a value-initialised Edition, so the nested layouts keep their member defaults (the
// full program's layouts), and then sets every top-level field explicitly.
Edition MakeQex() {
    Edition e{};
    e.id = EditionId::QEX;
    e.version = "4.5.3";
    e.program_name = "QEX";
    e.max_examinees = 9999;
    e.max_items = 100;
    e.missing_data_symbol = "9";
    e.high_max_options = 8;
    e.startup_cognitive_levels = 0;
    e.has_graph_window = true;
    e.has_text_insert_help = true;
    e.has_alternative_answers = true;
    e.has_grade_report_viewer = true;
    e.has_text_insert_mode = true;
    e.read_file_caption = "Open &QEX file";
    e.results_label_caption = "Results File:";
    e.view_results_caption = "View Full Results && Graphs";
    e.has_data_file_commands = true;
    e.has_view_results_item = true;
    e.view_grade_reports_caption = "View Grade Reports (if N<200)";
    e.save_grade_reports_caption = "Save &Grade Reports (if N<500)";
    e.rw_export_visible = false;
    e.has_set_alt_ok = true;
    e.save_alt_shortcut = "Shift+Ctrl+F11";
    e.has_print_grades_item = true;
    e.has_whats_new = true;
    e.options_change_analyze_caption = true;
    e.key_caption = "Key:";
    e.options_caption = "Options:";
    e.include_caption = "Include:";
    e.has_length_notes = true;
    e.include_read_only = false;
    e.items_change_fills_include = false;
    e.validation_fills_include = true;
    e.old_validation_texts = false;
    e.has_open_v330_command = true;
    e.has_editor_raw_export = true;
    e.has_editor_01_export = true;
    e.editor_01_export_dialog = true;
    e.close_cancel_shortcut = "";
    e.table_items_per_grid = 34;
    e.has_table_reset_button = true;
    e.has_old_table_window = false;
    e.samples_set_group_percentages = true;
    return e;
}

// Copies the full row first, so fields not assigned here keep its values: for example the
// missing-data symbol stays "9" and alternative answers stay available.
Edition MakeQex425() {
    Edition e = MakeQex();
    e.id = EditionId::QEX425;
    e.version = "4.2.5";
    e.program_name = "QEX425";
    e.max_examinees = 200;
    e.max_items = 90;
    e.has_graph_window = false;
    e.has_text_insert_help = false;
    e.has_text_insert_mode = false;
    e.results_label_caption = "Results File Name:";
    e.view_results_caption = "View Full Results";
    e.view_grade_reports_caption = "View Grade Reports";
    e.save_grade_reports_caption = "Save &Grade Reports";
    e.has_whats_new = false;
    e.options_change_analyze_caption = false;
    e.key_caption = "Answer Key:";
    e.options_caption = "# Options:";
    e.include_caption = "Item Included:";
    e.items_change_fills_include = true;
    e.validation_fills_include = false;
    e.close_cancel_shortcut = "Ctrl+X";
    e.editor_menus.insert_caption = "&Insert Data from Text File";
    e.editor_menus.insert_shortcut = "Ctrl+I";
    e.editor_menus.has_insert_data_key = false;
    e.editor_menus.save_data_shortcut = "Ctrl+T";
    e.editor_menus.scanner_caption = "Insert KORVEX data";
    e.editor_menus.scanner_shortcut = "Ctrl+Alt+T";
    e.editor_menus.right_wrong_shortcut = "Ctrl+R";
    e.editor_menus.convert_shortcut = "Ctrl+W";
    e.editor_menus.convert_back_shortcut = "Ctrl+D";
    e.editor_menus.generate_shortcut = "Ctrl+G";
    e.editor_menus.codes_shortcut = "Ctrl+A";
    e.has_editor_raw_export = false;
    e.editor_01_export_dialog = false;
    e.table_items_per_grid = 30;
    e.has_table_reset_button = false;
    e.report.examinee_heading_without_set = true;
    e.report.narrow_item_summary = true;
    e.report.frequency_table = false;
    e.report.text_graph_size_limits = false;
    e.report.split_half_lines = false;
    e.report.prophecy_prefix = "To obtain a Reliability of ";
    e.report.old_options_columns = true;
    e.outputs.item_stats_significant_digits = 5;
    e.outputs.saved_report_viewed_layout = true;
    e.outputs.report_items_per_column = 45;
    e.outputs.wide_report_item_marks = true;
    e.generator_help.old_generator_texts = true;
    e.generator_help.large_generation_note = false;
    return e;
}

// Copies the QEX425 row, so its changes carry over unless overridden here. For example,
// max_examinees stays 200 and max_items stays 90, and the editor shortcuts set for QEX425 remain.
// The missing-data symbol, the option limit and the start-up cognitive levels are changed again.
Edition MakeQex330() {
    Edition e = MakeQex425();
    e.id = EditionId::QEX330;
    e.version = "3.3.0";
    e.program_name = "QEX330";
    e.editor_menus.save_data_caption = "&Save Data to Text File";
    e.editor_menus.codes_caption = "&Answer Key Codes";
    e.editor_menus.max_options_in_data_menu = true;
    e.missing_data_symbol = "8";
    e.high_max_options = 7;
    e.startup_cognitive_levels = 2;
    e.has_alternative_answers = false;
    e.has_grade_report_viewer = false;
    e.read_file_caption = "Read From &QEX file";
    e.has_data_file_commands = false;
    e.has_view_results_item = false;
    e.rw_export_visible = true;
    e.has_set_alt_ok = false;
    e.save_alt_shortcut = "Ctrl+Alt+I";
    e.has_print_grades_item = false;
    e.include_caption = "Include Item?";
    e.has_length_notes = false;
    e.include_read_only = true;
    e.has_old_table_window = true;
    e.samples_set_group_percentages = false;
    e.old_validation_texts = true;
    e.has_open_v330_command = false;
    e.has_editor_01_export = false;
    e.report.old_letter_band_headings = true;
    e.report.old_item_table = true;
    e.report.starred_chart_titles = true;
    e.report.kr20_if_deleted_column = false;
    e.report.old_table_analysis = true;
    e.report.key_item_lists = false;
    e.report.options_discrimination_marks = false;
    e.report.old_options_page_line = true;
    e.outputs.alt_export_always_armed = true;
    e.outputs.alt_every_item_included = true;
    e.outputs.grade_list_scale_block = false;
    e.outputs.grade_list_framed_key_heading = false;
    e.outputs.grade_list_alternatives = false;
    e.outputs.saved_report_heading = "Grade Report for: ";
    e.outputs.report_item_marks = false;
    e.generator_help.redrawn_seed_limit = 99999;
    e.generator_help.codes_help_keys_only = true;
    e.results_window.caption = "ResultsForm";
    e.results_window.plain_read_only = true;
    e.results_window.note =
        "(Click anywhere inside the window above to be able to scroll with your keyboard)";
    return e;
}

// Null until SelectEdition runs; afterwards it points at one of EditionFor's function-local
// statics, which live until the program ends.
const Edition* g_current = nullptr;

}  // namespace

// All three rows are built on the first call, whatever id is asked for, and every later call
// returns the same objects. An id outside the three enumerators falls out of the switch to the
// full row.
const Edition& EditionFor(EditionId id) {
    static const Edition qex = MakeQex();
    static const Edition qex425 = MakeQex425();
    static const Edition qex330 = MakeQex330();
    switch (id) {
        case EditionId::QEX425: return qex425;
        case EditionId::QEX330: return qex330;
        case EditionId::QEX: break;
    }
    return qex;
}

// Without a selection this returns the full program's row. SetDataSetDefaults copies max_examinees
// and the start-up cognitive levels from this row, so the edition must be selected before the
// defaults are set, or the full program's limits are used.
const Edition& CurrentEdition() { return g_current != nullptr ? *g_current : EditionFor(EditionId::QEX); }

// Selecting again only repoints the current row. References already returned by EditionFor or
// CurrentEdition stay valid, but values copied from them earlier (such as the data set's limits)
// are not updated.
void SelectEdition(EditionId id) { g_current = &EditionFor(id); }

}  // namespace qex
