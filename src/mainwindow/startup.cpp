/*
 * Builds and tears down a program. StartProgram clears any earlier windows and results, sets the
 * edition and the data defaults, then creates each window in a fixed order into its slot in W().
 * Owned holds the windows, and the slots hold plain pointers to them.
 */
#include "mainwindow/startup.h"

#include <memory>
#include <vector>

#include "analysis/analysis_results.h"
#include "analysis/report_numbers.h"
#include "analysis/report_text.h"
#include "dataset/data_set.h"
#include "editor/answer_form.h"
#include "editor/code_form.h"
#include "editor/data_file_of_results.h"
#include "editor/disc_form.h"
#include "editor/edit_form.h"
#include "editor/gen_form.h"
#include "editor/grade_form.h"
#include "editor/known_data_files.h"
#include "editor/spss_form.h"
#include "editor/table_form.h"
#include "mainwindow/about_form.h"
#include "mainwindow/ack_form.h"
#include "mainwindow/graph_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/report_form.h"
#include "mainwindow/results_form.h"
#include "mainwindow/spearman_form.h"
#include "mainwindow/user_form.h"

namespace qex {

namespace {

// A function-local static, so the list exists before the first window is created and lasts across
// several programs in one process.
std::vector<std::unique_ptr<ui::Form>>& Owned() {
    static std::vector<std::unique_ptr<ui::Form>> forms;
    return forms;
}

// Fills the slot with a pointer while the list keeps ownership.
template <typename T>
T* Create(T*& slot) {
    auto form = std::make_unique<T>();
    slot = form.get();
    Owned().push_back(std::move(form));
    return slot;
}

}  // namespace

ui::Form& StartProgram(const Edition& edition) {
    // Destroys the windows of an earlier start before new ones are made.
    ShutDownProgram();
    SelectEdition(edition.id);
    SetDataSetDefaults();
    // A program starts with nothing analysed: no results of an earlier run
    // in this process (a test's) reach it.
    ResetAnalysisResults();
    rr() = ReportResults{};
    ForgetReportNumbers();
    ForgetKeptDataFiles();
    ForgetKnownDataFiles();
    ProgramWindows& w = W();
    Create(w.ZelForm);
    Create(w.EditForm);
    Create(w.UserForm);
    Create(w.AboutForm);
    Create(w.CodeForm);
    Create(w.GenForm);
    Create(w.ResultsForm);
    Create(w.GradeForm);
    Create(w.DiscForm);
    Create(w.SpearmanForm);
    Create(w.AckForm);
    Create(w.TableForm);
    // Windows the edition lacks are not created, so their slots keep the value ShutDownProgram
    // reset them to.
    if (edition.has_alternative_answers) Create(w.AnswerForm);
    if (edition.has_grade_report_viewer) Create(w.ReportForm);
    if (edition.has_graph_window) Create(w.Graph);
    if (edition.has_text_insert_help) Create(w.SPSSform);
    return *w.ZelForm;
}

void ShutDownProgram() {
    // Popping one at a time destroys the windows in the reverse of their creation order, so the
    // main window goes last.
    auto& owned = Owned();
    while (!owned.empty()) owned.pop_back();
    W() = ProgramWindows{};
}

}  // namespace qex
