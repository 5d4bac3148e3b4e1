// Save Full Results: the results file, the two quick files and the copy of
// the data file beside them.
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "datafiles/output_files.h"
#include "datafiles/results_file.h"
#include "dataset/data_set.h"
#include "editor/edit_form_files.h"
#include "fileio/file_writer.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"
#include "platform/application.h"

namespace qex {

namespace {

Banner CurrentBanner() {
    const DataSet& d = ds();
    return Banner{d.about_text_1, d.about_text_2, d.about_text_3};
}

// The name of a quick file: the base name shown in its (read-only) edit when
// it holds one, else the results file's name; either way with `extension`.
// The edit holds a base name without extension (as the label beside it
// shows), so its text is kept whole.
std::string QuickFileName(const ui::Edit& edit, const std::string& results,
                          const std::string& extension) {
    const std::string shown = FileNamePart(edit.Text());
    if (!shown.empty()) return shown + extension;
    return ReplaceExtension(FileNamePart(results), extension);
}

}  // namespace

void TZelForm::btn_saveresultsClick() {
    DataSet& d = ds();
    CheckOutputCounts();
    RestoreEntryOrders();
    d.save_examinee_file = chk_save_score_file.Checked();
    d.save_item_file = chk_save_item_file.Checked();

    ui::FileDialogOptions options;
    options.title = "Save Results";
    options.filter = "Text files (*.TXT)|*.txt";
    options.default_ext = "txt";
    options.file_name = txt_results_name.Text().empty() ? "Results" : txt_results_name.Text();
    const auto chosen = ui::App().SaveDialog(options);
    if (!chosen) return;

    // Every file is made first and the set is written as one: a failure
    // (a full disk, a folder where a file should be) replaces none of them and
    // changes no name, so later commands never take a name of a file that was
    // not written.
    const std::string chosen_path = *chosen;
    const Banner banner = CurrentBanner();
    fileio::FileSet files;
    files.AddLines(chosen_path,
                   ResultsFileLines(banner, d.title, W().ResultsForm->results_box.Lines()));
    const std::string new_exm_path = QuickFileName(txt_score_filename, chosen_path, ".exm");
    const std::string new_itm_path = QuickFileName(txt_item_filename, chosen_path, ".itm");
    if (d.save_examinee_file) {
        files.AddLines(new_exm_path, QuickFileLines(banner, d.title, d.comments,
                                                    memo_results.Lines(), kQuickExamineeClosingRule));
    }
    if (d.save_item_file) {
        files.AddLines(new_itm_path, QuickFileLines(banner, d.title, d.comments, memo_items.Lines(),
                                                    kQuickItemClosingRule));
    }
    // The copy of the data set, named after the results file and written into
    // the current directory in the running program's layout, as the editor's
    // Save writes it but with the validated label length.
    const std::string copy_path = ReplaceExtension(FileNamePart(chosen_path), ".qex");
    const EditorDataFile copy = EditorDataFileFromWindows(ProgramDataFileLayout(), d.label_length);
    files.Add(copy_path, copy.bytes);
    files.Write();

    results_path = chosen_path;
    if (d.save_examinee_file) exm_path = new_exm_path;
    if (d.save_item_file) itm_path = new_itm_path;
    d.grade_count = copy.grade_count;
    d.save_path = copy_path;
    d.file_saved = true;
    d.data_file_name = FileNamePart(results_path);
    const std::string base = ReplaceExtension(d.data_file_name, "");
    txt_zel_name.SetText(base);
    Label6.Show();
    txt_results_name.SetText(base);
    if (d.save_examinee_file) txt_score_filename.SetText(base);
    if (d.save_item_file) txt_item_filename.SetText(base);
    rdo_edit_data.SetChecked(true);
    d.editor_mode = 1;
}

}  // namespace qex
