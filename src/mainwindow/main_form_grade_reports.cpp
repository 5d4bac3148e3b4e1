// Grade reports: saved to a paged text file, or shown in their window.
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/grade_report_text.h"
#include "analysis/scoring.h"
#include "datafiles/output_files.h"
#include "datafiles/results_file.h"
#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "editor/answer_form.h"
#include "editor/grade_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/report_form.h"
#include "platform/application.h"

namespace qex {

namespace {

constexpr int kMaxSavedReports = 500;
constexpr int kMaxViewedReports = 200;

// What the reports read: the grading scale of the last analysis, whose
// letters they print (the grading dialog may show another scale since, as
// after a sample data set), and the alternative answers.
GradeReportInputs ReadReportInputs() {
    GradeReportInputs in;
    in.scale = ar().grading;
    in.cutoff_texts = ar().grading.cutoff_texts;
    // Listed as the analysis credited the answers: each item coded A with its
    // own, whatever the answer grid holds since.
    in.alternative_rows = AlternativeRowsOfOutputs();
    return in;
}

}  // namespace

void TZelForm::SaveGradeReports1Click() {
    // The examinees, key, responses and scores of the last analysis, each
    // time only while they are read: the name is asked for and the messages
    // shown with the data set's own data in place.
    bool too_many = false;
    {
        const AnalysedDataInPlace analysed;
        too_many = ds().num_examinees > kMaxSavedReports;
        if (!too_many) {
            CheckOutputCounts();
            RestoreEntryOrders();
        }
    }
    if (too_many) {
        ui::ShowMessage("Number of Cases must be 500 or less to Save Grade Reports");
        return;
    }

    ui::FileDialogOptions options;
    options.title = "Save Grade Reports";
    options.filter =
        "Report files (*.rpt,*.txt,*.out,*.dat,*.csv)|*.rpt;*.txt;*.out;*.dat;*.csv|All Files "
        "(*.*)|*.*";
    options.default_ext = "rpt";
    const std::string shown = txt_zel_name.Text();
    options.file_name = shown.empty() || shown == "UNSAVED" ? "Grade_Report" : shown;
    const auto chosen = ui::App().SaveDialog(options);
    if (!chosen) return;

    const DataSet& d = ds();
    ReportLines lines = FilePreambleLines(Banner{d.about_text_1, d.about_text_2, d.about_text_3});
    {
        // A value that fails to convert ends the command before the file is
        // touched: an earlier report of that name stays whole.
        const AnalysedDataInPlace analysed;
        AppendSavedGradeReports(ReadReportInputs(), lines);
    }
    WriteTextLines(*chosen, lines);
    grade_report_path = *chosen;
}

void TZelForm::ViewGradeReports1Click() {
    TReportForm* form = W().ReportForm;
    if (form == nullptr) return;
    bool too_many = false;
    {
        // The examinees, key, responses and scores of the last analysis; the
        // data set has its own back before any message or window is shown.
        const AnalysedDataInPlace analysed;
        too_many = ds().num_examinees > kMaxViewedReports;
        if (!too_many) {
            CheckOutputCounts();
            RestoreEntryOrders();
            form->report_box.Clear();
            form->report_box.SetLines(ViewedGradeReportLines(ReadReportInputs()));
        }
    }
    if (too_many) {
        ui::ShowMessage("Number of Cases must 200 or less to View Grade Reports");
        return;
    }
    form->ShowModal();
}

}  // namespace qex
