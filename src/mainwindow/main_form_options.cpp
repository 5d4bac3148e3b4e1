/*
 * Handles the Options menu. Each option handler except the seed toggle first updates the analyze
 * button's caption, then writes its choice into the shared data set from ds() and checks its menu
 * item. Grading needs a scale: until one has been accepted, a grade defaults file in the current
 * folder is loaded into the grading dialog, or a scale is chosen there, before the dialog is shown
 * or its OK handler is run. The two percentage dialogs are shown modally again for as long as
 * ds().dialog_error stays set after one closes.
 */
#include <filesystem>

#include "datafiles/grade_defaults_file.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/disc_form.h"
#include "editor/grade_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"

namespace qex {

namespace {

// Puts the grade defaults file of the current folder into the grading dialog
// as if the user had chosen its scale and typed its values; nothing is
// validated here. The count is converted before anything changes.
void LoadGradeDefaultsFromCurrentFolder() {
    TGradeForm& g = *W().GradeForm;
    // ini_path is set to this relative name before reading, so the current working directory
    // decides which file is read.
    ini_path = kGradeDefaultsFileName;
    const GradeDefaults file = ReadGradeDefaults(ini_path);
    // Counts of 2, 5 and 12 select the matching scale, and any other count, 0 included, selects
    // rdo_grade0.
    switch (file.categories) {
        case 2:
            g.rdo_grade2.SetChecked(true);
            break;
        case 5:
            g.rdo_grade5.SetChecked(true);
            break;
        case 12:
            g.rdo_grade12.SetChecked(true);
            break;
        default:
            g.rdo_grade0.SetChecked(true);
            break;
    }
    // The edits for that count are filled in order: edit i gets value i of the file.
    const std::vector<ui::Edit*> edits = g.DefaultsFileEdits(file.categories);
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(file.Value(i));
}

bool GradeDefaultsFileHere() {
    // The error_code overload turns a failed check into false instead of an exception, so a folder
    // that cannot be checked counts as having no defaults file.
    std::error_code ec;
    return std::filesystem::exists(kGradeDefaultsFileName, ec);
}

// No grading scale has been accepted since start-up.
bool NoScaleAcceptedYet() {
    // Slot 1 holds the first cut-off (A, or Pass on a pass/fail scale), which is -1.0 until a
    // scale is accepted.
    return ds().grade_cutoffs[1] == -1.0;
}

}  // namespace

void TZelForm::SetAnalyzeCaptionForNewOptions() {
    // An edition without this feature never changes the caption.
    if (!CurrentEdition().options_change_analyze_caption) return;
    // Only an enabled button gets the new-options caption; a disabled one is given the plain
    // caption.
    btn_analyze.SetCaption(btn_analyze.Enabled() ? "Analyze with new Options (F9)"
                                                 : "Analyze (F9)");
}

void TZelForm::SetPercentagesforGrades1Click() {
    SetAnalyzeCaptionForNewOptions();
    DataSet& d = ds();
    // The defaults are used only before any scale is accepted. After that, the dialog opens
    // showing what it last held.
    if (NoScaleAcceptedYet()) {
        if (GradeDefaultsFileHere()) {
            LoadGradeDefaultsFromCurrentFolder();
        } else {
            d.grades_none = true;
            d.grades_pass_fail = false;
            d.grades_five = false;
            d.grades_twelve = false;
            // The dialog shows the scale in force: a scale chosen earlier and
            // cancelled must not stay on show while OK would store nothing.
            W().GradeForm->rdo_grade0.SetChecked(true);
        }
    }
    // Set before the loop so the dialog is shown at least once. It reopens each time it closes
    // with dialog_error still set.
    d.dialog_error = true;
    while (ds().dialog_error) W().GradeForm->ShowModal();
}

void TZelForm::SetPercentagesforItemDiscrimination1Click() {
    SetAnalyzeCaptionForNewOptions();
    ds().dialog_error = true;
    while (ds().dialog_error) W().DiscForm->ShowModal();
}

namespace {

// Each handler passes exactly one true, which keeps the three examinee-order flags exclusive.
void SetExamineeOrder(bool none, bool name, bool score) {
    DataSet& d = ds();
    d.sort_none = none;
    d.sort_name = name;
    d.sort_scor = score;
}

void SetItemOrder(bool numb, bool diff, bool disc, bool pbis) {
    DataSet& d = ds();
    d.sort_numb = numb;
    d.sort_diff = diff;
    d.sort_disc = disc;
    d.sort_pbis = pbis;
}

void SetBandUnit(bool raw, bool percent) {
    DataSet& d = ds();
    d.use_raw = raw;
    d.use_percent = percent;
    // With the letters handler clearing raw and percent, exactly one of the three band units stays
    // set after any of these handlers.
    d.show_letter_grades = false;
}

}  // namespace

void TZelForm::rdo_sort_noneClick() {
    SetAnalyzeCaptionForNewOptions();
    SetExamineeOrder(true, false, false);
    rdo_sort_none.SetChecked(true);
}

void TZelForm::rdo_sort_nameClick() {
    SetAnalyzeCaptionForNewOptions();
    SetExamineeOrder(false, true, false);
    rdo_sort_name.SetChecked(true);
}

void TZelForm::rdo_sort_scorClick() {
    SetAnalyzeCaptionForNewOptions();
    SetExamineeOrder(false, false, true);
    rdo_sort_scor.SetChecked(true);
}

void TZelForm::rdo_sort_numbClick() {
    SetAnalyzeCaptionForNewOptions();
    SetItemOrder(true, false, false, false);
    rdo_sort_numb.SetChecked(true);
}

void TZelForm::rdo_sort_diffClick() {
    SetAnalyzeCaptionForNewOptions();
    SetItemOrder(false, true, false, false);
    rdo_sort_diff.SetChecked(true);
}

void TZelForm::rdo_sort_discClick() {
    SetAnalyzeCaptionForNewOptions();
    SetItemOrder(false, false, true, false);
    rdo_sort_disc.SetChecked(true);
}

void TZelForm::rdo_sort_pbisClick() {
    SetAnalyzeCaptionForNewOptions();
    SetItemOrder(false, false, false, true);
    rdo_sort_pbis.SetChecked(true);
}

void TZelForm::rdo_use_rawClick() {
    SetAnalyzeCaptionForNewOptions();
    SetBandUnit(true, false);
    rdo_use_raw.SetChecked(true);
}

void TZelForm::rdo_use_percentClick() {
    SetAnalyzeCaptionForNewOptions();
    SetBandUnit(false, true);
    rdo_use_percent.SetChecked(true);
}

void TZelForm::rdo_use_lettersClick() {
    SetAnalyzeCaptionForNewOptions();
    DataSet& d = ds();
    TGradeForm& g = *W().GradeForm;
    // Letter bands need an accepted scale. With none yet, the defaults file or a twelve-category
    // scale is put into the dialog, and its OK handler runs directly without the dialog being
    // shown.
    if (NoScaleAcceptedYet()) {
        if (GradeDefaultsFileHere()) {
            LoadGradeDefaultsFromCurrentFolder();
        } else {
            d.grades_none = false;
            d.grades_pass_fail = false;
            d.grades_five = false;
            d.grades_twelve = true;
            g.rdo_grade12.SetChecked(true);
        }
        g.btn_grade_OKClick();
    } else if (d.grades_none) {
        // All four flags, also when the twelve-category button was already
        // checked and its handler does not run.
        d.grades_none = false;
        d.grades_pass_fail = false;
        d.grades_five = false;
        d.grades_twelve = true;
        g.rdo_grade12.SetChecked(true);
        g.btn_grade_OKClick();
    }
    // An invalid cut-off has shown its message and left dialog_error set; the
    // letter bands are chosen all the same.
    d.use_raw = false;
    d.use_percent = false;
    d.show_letter_grades = true;
    rdo_use_letters.SetChecked(true);
}

void TZelForm::PrintGradesonIndividualReports1Click() {
    SetAnalyzeCaptionForNewOptions();
    // Toggles the check mark first, then copies its new state into print_grades_on_reports, so the
    // menu and the data set always agree.
    PrintGradesonIndividualReports1.SetChecked(!PrintGradesonIndividualReports1.Checked());
    ds().print_grades_on_reports = PrintGradesonIndividualReports1.Checked();
}

void TZelForm::ChangeSeedValueeverytimeGeneratorisCalled1Click() {
    DataSet& d = ds();
    d.new_seed_each_time = !d.new_seed_each_time;
    ChangeSeedValueeverytimeGeneratorisCalled1.SetChecked(d.new_seed_each_time);
}

}  // namespace qex
