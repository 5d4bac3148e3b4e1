#include <optional>
#include <string>
#include <vector>

#include "analysis/record_sorts.h"
#include "datafiles/data_export.h"
#include "datafiles/output_files.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "editor/edit_form_right_wrong.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

namespace {

// The data file name shown in the main window, or `fallback` when it shows
// none.
std::string ProposedName(const std::string& suffix, const std::string& fallback) {
    const std::string& name = W().ZelForm->txt_zel_name.Text();
    if (name.empty() || name == "UNSAVED") return fallback;
    return name + suffix;
}

std::optional<std::string> ChooseCommaDelimitedFile(const ui::MenuItem& command,
                                                    const std::string& proposed) {
    ui::FileDialogOptions o;
    o.title = ui::WithoutMnemonics(command.Caption());
    o.default_ext = "txt";
    o.filter = "TXT files (*.txt)|*.txt";
    o.file_name = proposed;
    return ui::App().SaveDialog(o);
}

}  // namespace

// The data window's lines, nothing else.
void TEditForm::SaveData1Click() {
    ui::FileDialogOptions o;
    o.title = ui::WithoutMnemonics(SaveData1.Caption());
    o.default_ext = "txt";
    o.filter = "Text files (*.txt,*.dat,*.out,*.csv)|*.txt;*.dat;*.out;*.csv|All Files (*.*)|*.*";
    const auto path = ui::App().SaveDialog(o);
    if (!path) return;
    WriteTextFile(*path, MemoData.Lines());
    ds().save_path = *path;
}

// The raw responses of the data set in memory (the last data accepted), with
// a header line and an answer-key line, examinees in entry order.
void TEditForm::SaveCommaDelimitedRawData1Click() {
    if (!CurrentEdition().has_editor_raw_export) return;
    DataSet& d = ds();
    if (const auto problem = ExportCountsProblem(d)) {
        ui::ShowMessage(*problem);
        return;
    }
    // The data set last accepted, whole: never its counts or rows mixed with
    // values typed or half loaded since.
    const std::vector<std::string> lines = AcceptedCommaDelimitedLines(d);
    if (lines.empty()) {
        ui::ShowMessage(
            "There are no accepted data to export yet: accept the data with OK or Close && "
            "Analyze first.");
        return;
    }
    d.exporting_csv = true;
    const auto path =
        ChooseCommaDelimitedFile(SaveCommaDelimitedRawData1, ProposedName("_raw_data", "data_raw"));
    if (!path) return;
    TextFileWriter out(*path);
    out.WriteLines(lines);
    SortExamineesByNumber();
    out.Close();
    d.exporting_csv = false;
    export_path = *path;
}

// The editor's data scored 0/1 (excluded items keep their raw digits), as the
// right/wrong conversion scores them, unless they are right/wrong data
// already. The data window and the editor's fields stay as typed. Data that do
// not validate are not written: the validation's message says why.
void TEditForm::SaveCommaDelimited01Data1Click() {
    const Edition& edition = CurrentEdition();
    if (!edition.has_editor_01_export) return;
    DataSet& d = ds();
    d.exporting_csv = true;
    std::string path;
    if (edition.editor_01_export_dialog) {
        const auto chosen = ChooseCommaDelimitedFile(SaveCommaDelimited01Data1,
                                                     ProposedName("_01_data", "data_01"));
        if (!chosen) return;
        path = *chosen;
    } else {
        // Written beside the others of its kind, in the current directory.
        const std::string base = OutputBaseName(W().ZelForm->txt_zel_name.Text());
        path = (base.empty() ? std::string("data_01") : base + "_01_data") + ".txt";
    }
    // A failed file leaves the data set with its raw data, as before the
    // command: the scores go when `scores` does.
    RightWrongExportScores scores;
    if (scores.Result() == RightWrongConversion::Invalid) return;
    TextFileWriter out(path);
    out.WriteLine(CommaDelimitedHeader(d.num_items));
    if (edition.editor_01_export_dialog) out.WriteLine(CommaDelimitedKeyLine(d));
    for (int e = 1; e <= d.num_examinees; ++e) out.WriteLine(CommaDelimitedExamineeLine(d, e));
    scores.PutBackRaw();
    out.Close();
    d.exporting_csv = false;
    export_path = path;
}

}  // namespace qex
