#include "analysis/analysis_results.h"
#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"
#include "mainwindow/spearman_form.h"

namespace qex {

void TZelForm::btn_view_examineeClick() {
    // Before any analysis the save button is disabled and cannot take the focus;
    // the focus then stays where it is and the (empty) results still show.
    SetFocus(btn_saveresults);
    TResultsForm& r = *W().ResultsForm;
    // Charts of the last analysis, a chart of grades when it graded, and its
    // own Save while Save Full Results can run; none before an analysis.
    const bool analysed = HasAnalysedData();
    r.btn_bar.SetEnabled(analysed);
    r.btn_hist.SetEnabled(analysed);
    r.btn_grades.SetEnabled(!ar().grading.none);
    r.EnableSave(btn_saveresults.Enabled());
    r.ShowModal();
}

void TZelForm::SpearmanBrownProphecy1Click() {
    W().SpearmanForm->Open();
}

}  // namespace qex
