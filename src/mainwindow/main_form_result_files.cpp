// Save Full Results: the results file, the two quick files and the copy of
// the data file beside them.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "analysis/analysis.h"
#include "base/file_writer.h"
#include "datafiles/output_files.h"
#include "datafiles/qex330_file.h"
#include "datafiles/qex_file.h"
#include "datafiles/results_file.h"
#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "editor/data_file_of_results.h"
#include "editor/edit_form_files.h"
#include "editor/known_data_files.h"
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

// One file of the save: what it is for the user, its name and its bytes.
struct SavedFile {
    std::string what;
    std::string path;
    std::string bytes;
};

// Whether an ordinary file of that name (links followed) holds other bytes
// than `bytes`; one that cannot be read counts as holding others. Nothing of
// that name, or no ordinary file (the writer refuses a folder), is none.
bool OrdinaryFileHoldsOther(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    const std::string held{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return in.bad() || held != bytes;
}

// What a data file holds, for the user: its title and counts.
std::string DescriptionOfDataFile(const std::string& bytes) {
    // In the program's own layout first, then in the other.
    const bool older_first = ProgramDataFileLayout() == DataFileLayout::Qex330;
    std::optional<DataFileCommon> f;
    for (const bool older : {older_first, !older_first}) {
        try {
            if (older) {
                f = ParseQex330File(bytes);
            } else {
                f = ParseQexFile(bytes);
            }
            break;
        } catch (const DataFileError&) {
        }
    }
    if (!f) return "a file that is no data file this program reads";
    const auto count = [](long n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    const long examinees =
        f->num_examinees >= 0 ? f->num_examinees : static_cast<long>(f->data_lines.size());
    std::string counts = count(examinees, "examinee", "examinees");
    if (f->num_items >= 0) counts += ", " + count(f->num_items, "item", "items");
    if (f->title.empty()) return "an untitled data set (" + counts + ")";
    return "\"" + f->title + "\" (" + counts + ")";
}

// Whether the copy of the data file may replace what is at `path`: nothing
// there, the copy's own bytes or an earlier state of the data it holds are
// replaced without a word; anything else only when the user says so.
bool CopyMayReplace(const std::string& path, const std::string& copy) {
    const ReplacedFile replaced = WhatTheCopyReplaces(path, copy);
    if (replaced == ReplacedFile::None || replaced == ReplacedFile::Same ||
        replaced == ReplacedFile::EarlierState) {
        return true;
    }
    std::string held;
    try {
        held = DescriptionOfDataFile(ReadDataFileBytes(path));
    } catch (const std::exception&) {
        held = "a file that cannot be read";
    }
    const std::string name = "\"" + path + "\"";
    std::string text;
    switch (replaced) {
        case ReplacedFile::AnotherDataSet:
            text = name + " holds another data set: " + held + ".";
            break;
        case ReplacedFile::SavedAfterAccepted:
            text = name + " holds " + held +
                   " as saved from the Data Editor after its data were last accepted with OK or "
                   "Close & Analyze.";
            break;
        case ReplacedFile::ChangedSince:
            text = name + " was changed since this program last opened or saved it and now holds " +
                   held + ".";
            break;
        default:
            text = name + " holds " + held +
                   ", which this program has not opened or saved since it started.";
            break;
    }
    text += " Save Full Results would replace it with a copy of the data last accepted, " +
            DescriptionOfDataFile(copy) + ".\n\nReplace " + name +
            "? If you answer No, nothing is saved.";
    return ui::AskYesNo(text);
}

}  // namespace

void TZelForm::btn_saveresultsClick() {
    // Also the full-results window's Save: nothing while the command is
    // disabled (before an analysis, or after one that failed).
    if (!btn_saveresults.Enabled()) return;
    DataSet& d = ds();
    {
        // The records of the analysis back in their base order, also when
        // the dialog is cancelled.
        const AnalysedDataInPlace analysed_data;
        CheckOutputCounts();
        RestoreEntryOrders();
    }
    d.save_examinee_file = chk_save_score_file.Checked();
    d.save_item_file = chk_save_item_file.Checked();

    // The name first: the data set keeps its own data while the dialog waits.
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
    std::vector<SavedFile> files;
    const std::string new_exm_path = QuickFileName(txt_score_filename, chosen_path, ".exm");
    const std::string new_itm_path = QuickFileName(txt_item_filename, chosen_path, ".itm");
    const std::string copy_path = ReplaceExtension(FileNamePart(chosen_path), ".qex");
    DataFileOfResults copy;
    {
        // The title and comments of the analysis the results are of.
        const AnalysedDataInPlace analysed_data;
        files.push_back({"the results file", chosen_path,
                         fileio::CrLfText(ResultsFileLines(banner, d.title,
                                                           W().ResultsForm->results_box.Lines()))});
        if (d.save_examinee_file) {
            files.push_back(
                {"the quick examinee file", new_exm_path,
                 fileio::CrLfText(QuickFileLines(banner, d.title, d.comments, memo_results.Lines(),
                                                 kQuickExamineeClosingRule))});
        }
        if (d.save_item_file) {
            files.push_back(
                {"the quick item file", new_itm_path,
                 fileio::CrLfText(QuickFileLines(banner, d.title, d.comments, memo_items.Lines(),
                                                 kQuickItemClosingRule))});
        }
        // The data set saved under the results' name: as the editor last
        // accepted it, named after the results file and written into the
        // current directory in the running program's layout, with the
        // validated label length.
        const std::optional<DataFileOfResults> accepted = DataFileOfAcceptedData();
        copy = accepted
                   ? *accepted
                   : DataFileOfResults{
                         EditorDataFileFromWindows(ProgramDataFileLayout(), d.label_length), false};
    }
    files.push_back({"the copy of the data file", copy_path, copy.file.bytes});

    // Two of the files under one name: the one written last would take the
    // other's place, and the user would not learn which is missing.
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (!SameFile(files[i].path, files[j].path)) continue;
            ui::ShowMessage("Nothing was saved: " + files[i].what + " \"" + files[i].path +
                            "\" and " + files[j].what + " \"" + files[j].path +
                            "\" would be one file, and the one written last would replace the "
                            "other. Choose another name for the results file.");
            return;
        }
    }

    // Right/wrong data made by a conversion replace no other file: it may
    // hold the raw responses they were made from, which they cannot give back.
    const bool copy_left_out = copy.converted && OrdinaryFileHoldsOther(copy_path, copy.file.bytes);
    if (copy_left_out) files.pop_back();
    const bool copy_written = !copy_left_out;
    if (copy_written && !CopyMayReplace(copy_path, copy.file.bytes)) return;

    fileio::FileSet set;
    for (SavedFile& f : files) set.Add(f.path, std::move(f.bytes));
    // Files in place whose folder the disk failed to keep are written: the
    // names follow them, and the message comes last.
    std::optional<fileio::FolderNotSavedError> folder_not_saved;
    try {
        set.Write();
    } catch (const fileio::FolderNotSavedError& e) {
        folder_not_saved = e;
    }
    if (copy_written) NoteDataCopyWritten(copy_path, copy.file.bytes);

    results_path = chosen_path;
    if (d.save_examinee_file) exm_path = new_exm_path;
    if (d.save_item_file) itm_path = new_itm_path;
    const std::string base = ReplaceExtension(FileNamePart(results_path), "");
    const std::string shown_name = txt_zel_name.Text();
    if (copy_written) {
        d.grade_count = copy.file.grade_count;
        d.save_path = copy_path;
        d.file_saved = true;
        d.data_file_name = FileNamePart(results_path);
        txt_zel_name.SetText(base);
        Label6.Show();
    }
    txt_results_name.SetText(base);
    // The data set's name stays that of its own file when the copy was not
    // written (the results name's edit copies itself into it).
    if (!copy_written) txt_zel_name.SetText(shown_name);
    if (d.save_examinee_file) txt_score_filename.SetText(base);
    if (d.save_item_file) txt_item_filename.SetText(base);
    rdo_edit_data.SetChecked(true);
    d.editor_mode = 1;

    if (copy_left_out) {
        std::string written = "\"" + results_path + "\"";
        if (d.save_examinee_file) written += ", \"" + exm_path + "\"";
        if (d.save_item_file) written += ", \"" + itm_path + "\"";
        ui::ShowMessage("The results were saved (" + written +
                        "), but not the copy of the data file: \"" + copy_path +
                        "\" already holds other data, which these right/wrong data made by "
                        "Convert Data to Right-Wrong Data would have replaced, so it was left "
                        "unchanged. To keep a copy of the right/wrong data as well, save the "
                        "results under another name.");
    }
    if (folder_not_saved) throw *folder_not_saved;
}

}  // namespace qex
