#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"
#include "mainwindow/spearman_form.h"
#include "dataset/data_set.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TZelForm::btn_saveresultsClick() {}
void TZelForm::ViewGradeReports1Click() {}
void TZelForm::SaveGradeReports1Click() {}
void TZelForm::SaveItemFile1Click() {}
void TZelForm::SaveRightWrongData1Click() {}
void TZelForm::SetALTfileOK1Click() {}
void TZelForm::SaveAltfile1Click() {}

void TZelForm::btn_view_examineeClick() {
    // Before any analysis the save button is disabled and cannot take the focus;
    // the focus then stays where it is and the (empty) results still show.
    SetFocus(btn_saveresults);
    TResultsForm& r = *W().ResultsForm;
    r.btn_grades.SetEnabled(!ds().grades_none);
    r.ShowModal();
}

}  // namespace qex

namespace qex {

void TZelForm::SpearmanBrownProphecy1Click() { W().SpearmanForm->Open(); }

}  // namespace qex
