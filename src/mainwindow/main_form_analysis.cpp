#include <exception>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/numerics.h"
#include "analysis/report_text.h"
#include "analysis/scoring.h"
#include "base/text_convert.h"
#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "editor/answer_form.h"
#include "editor/data_file_of_results.h"
#include "editor/disc_form.h"
#include "editor/grade_form.h"
#include "mainwindow/about_form.h"
#include "mainwindow/graph_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"

namespace qex {

namespace {

// The text of a named edit of another window, or `fallback` when that window
// has no such edit.
std::string EditText(const ui::Form* f, const char* name, const std::string& fallback) {
    if (f == nullptr) return fallback;
    const ui::Control* c = f->Find(name);
    if (c == nullptr || c->GetKind() != ui::Kind::Edit) return fallback;
    return static_cast<const ui::Edit*>(c)->Text();
}

// The alternative answers of the items coded A, as the report lists them.
// Each such item must have answers set for these data, for the key it has
// now: otherwise it would be scored against nothing, against another item's
// answers or data's, or against an old key, and the report could not list
// what it is scored against.
std::vector<AlternativeAnswerRow> AlternativeRows() {
    if (W().AnswerForm == nullptr) return {};
    if (const int item = ItemWithUnconfirmedAlternatives()) {
        throw AnalysisError(UnconfirmedAlternativesMessage(item));
    }
    std::vector<AlternativeAnswerRow> rows = AlternativeRowsOfDataSet();
    // The list has a row for every item coded A, as the count says.
    ds().num_alternative_items = static_cast<int>(rows.size());
    return rows;
}

AnalysisInputs ReadInputsFromDialogs() {
    AnalysisInputs in;
    const ui::Form* disc = W().DiscForm;
    in.group_top_text = EditText(disc, "txt_disc_top", "27.0");
    in.group_bottom_text = EditText(disc, "txt_disc_bottom", "27.0");
    static const char* const kCutoffEdits[kGradeSlots] = {
        "txt_gradeA", "txt_gradeAm", "txt_gradeBp", "txt_gradeB", "txt_gradeBm", "txt_gradeCp",
        "txt_gradeC", "txt_gradeCm", "txt_gradeDp", "txt_gradeD", "txt_gradeDm"};
    const ui::Form* grade = W().GradeForm;
    for (int slot = 1; slot <= kGradeSlots; ++slot) {
        in.cutoff_texts[slot] = EditText(grade, kCutoffEdits[slot - 1], "");
    }
    return in;
}

// The analysis reads the group and grading dialogs' edits as they stand, also
// after a Cancel that left a typed text behind. A text that is no number
// stops it; the message says where that text sits, in the order the analysis
// reads the edits, so that the user can find and correct it.
void CheckDialogNumbers(const AnalysisInputs& in) {
    auto check = [](const std::string& text, const std::string& field, const char* dialog) {
        if (TryStrToFloat(text)) return;
        throw AnalysisError("The " + field + " in Options > " + dialog + " is \"" + text +
                            "\", not a number. Correct it there and analyze again.");
    };
    const char* const groups = "Set Percentages for Item Discrimination (F3)";
    check(in.group_top_text, "Top percentage", groups);
    check(in.group_bottom_text, "Bottom percentage", groups);

    const DataSet& d = ds();
    static const char* const kGradeNames[kGradeSlots] = {"A", "A-", "B+", "B", "B-", "C+",
                                                         "C", "C-", "D+", "D", "D-"};
    const char* const grades = "Set Percentages for Grades (F2)";
    auto check_slot = [&](int slot) {
        const std::string grade = d.grades_pass_fail ? "Pass" : kGradeNames[slot - 1];
        check(in.cutoff_texts[slot], "percentage for " + grade, grades);
    };
    if (d.grades_pass_fail || d.grades_five || d.grades_twelve) check_slot(1);
    if (d.grades_five || d.grades_twelve) {
        for (int slot : {4, 7, 10}) check_slot(slot);
    }
    if (d.grades_twelve) {
        for (int slot : {2, 5, 8, 11, 3, 6, 9}) check_slot(slot);
    }
}

}  // namespace

void TZelForm::btn_analyzeClick() {
    DataSet& d = ds();
    btn_analyze.SetEnabled(false);
    btn_saveresults.SetEnabled(false);
    btn_view_examinee.SetEnabled(false);
    for (ui::MenuItem* m : {&File1, &Run1, &Options1, &Help1}) m->SetEnabled(false);
    try {
        // Until this analysis has finished, no analysis is there to describe,
        // and a chart left open shows scores of another: it closes rather
        // than save or print them as this analysis's.
        ForgetAnalysedData();
        if (TGraph* g = W().Graph; g != nullptr && g->Shown()) g->Close();
        const ui::Form* about = W().AboutForm;
        auto caption = [about](const char* name) {
            const ui::Control* c = about != nullptr ? about->Find(name) : nullptr;
            return c != nullptr ? c->Caption() : std::string();
        };
        d.about_text_1 = caption("Panel1");
        d.about_text_2 = caption("Panel2");
        d.about_text_3 = caption("Panel3");
        d.alt_export_enabled = false;
        SaveGradeReports1.SetEnabled(d.num_examinees <= 500);
        ViewGradeReports1.SetEnabled(d.num_examinees <= 200);
        memo_results.Clear();
        memo_items.Clear();
        const AnalysisInputs inputs = ReadInputsFromDialogs();
        CheckDialogNumbers(inputs);
        const std::vector<AlternativeAnswerRow> alternative_rows = AlternativeRows();
        const EntryOrderGuard entry_order;
        RunAnalysisComputation(inputs);
        ApplyReportOrders();
        ReportInputs report_inputs;
        report_inputs.cutoff_texts = inputs.cutoff_texts;
        report_inputs.alternative_rows = alternative_rows;
        ReportText text = WriteReportText(report_inputs);
        memo_results.SetLines(std::move(text.quick_examinees));
        memo_items.SetLines(std::move(text.quick_items));
        W().ResultsForm->results_box.SetLines(std::move(text.full_results));
        RestoreEntryOrders();
        // The data file the results came from, for the copy beside them.
        KeepDataFileOfAnalysis(ar().grading);
        // The data it scored, which the output commands describe whatever
        // the editor accepts or validates since.
        MarkDataAnalysed(alternative_rows);
    } catch (const std::exception&) {
        // A failed analysis leaves a mix of old and new results: nothing may
        // be saved or shown from it, but the window must not stay locked.
        for (ui::MenuItem* m : {&SaveItemFile1, &SaveResults1, &ViewResults1, &SaveRightWrongData1,
                                &SpearmanBrownProphecy1, &SaveGradeReports1, &ViewGradeReports1}) {
            m->SetEnabled(false);
        }
        for (ui::MenuItem* m : {&File1, &Run1, &Options1, &Help1}) m->SetEnabled(true);
        btn_analyze.SetEnabled(true);
        btn_analyze.SetCaption("Analyze (F9)");
        analysis_failed = true;
        // The keyboard stays on the command, to run it again once the fault
        // is corrected, not on a box whose text a key would replace.
        SetFocus(btn_analyze);
        throw;
    }
    analysis_failed = false;
    for (ui::MenuItem* m : {&SaveItemFile1, &SaveResults1, &ViewResults1, &SaveRightWrongData1,
                            &SpearmanBrownProphecy1}) {
        m->SetEnabled(true);
    }
    btn_saveresults.SetEnabled(true);
    btn_view_examinee.SetEnabled(true);
    for (ui::MenuItem* m : {&File1, &Run1, &Options1, &Help1}) m->SetEnabled(true);
    btn_analyze.SetEnabled(true);
    btn_analyze.SetCaption("Analyze (F9)");
    SetFocus(btn_view_examinee);
}

}  // namespace qex
