#include "mainwindow/main_form.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TZelForm::SetAnalyzeCaptionForNewOptions() {}
void TZelForm::SetPercentagesforGrades1Click() {}
void TZelForm::SetPercentagesforItemDiscrimination1Click() {}
void TZelForm::rdo_sort_noneClick() {}
void TZelForm::rdo_sort_nameClick() {}
void TZelForm::rdo_sort_scorClick() {}
void TZelForm::rdo_sort_numbClick() {}
void TZelForm::rdo_sort_diffClick() {}
void TZelForm::rdo_sort_discClick() {}
void TZelForm::rdo_sort_pbisClick() {}
void TZelForm::rdo_use_rawClick() {}
void TZelForm::rdo_use_percentClick() {}
void TZelForm::rdo_use_lettersClick() {}
void TZelForm::PrintGradesonIndividualReports1Click() {}
void TZelForm::ChangeSeedValueeverytimeGeneratorisCalled1Click() {}

}  // namespace qex
