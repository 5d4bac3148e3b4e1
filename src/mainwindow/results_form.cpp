#include "mainwindow/results_form.h"

#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"

namespace qex {

TResultsForm::TResultsForm() : ui::Form("TResultsForm", "View Results") {
    LayOut();
    results_box.fixed_pitch = true;
    results_box.word_wrap = false;
    BitBtn1.is_cancel = true;
    BitBtn1.closes_form = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Exit1.OnClick = [this] { Exit1Click(); };
    Save1.OnClick = [this] { Save1Click(); };
    // The charts, printing, clipboard and font commands come with the chart
    // window and the result files.
}

void TResultsForm::LayOut() {
    client_width = 900;
    client_height = 640;
    results_box.bounds = {8, 8, 884, 520};
    Label1.bounds = {8, 534, 884, 40};
    btn_grades.bounds = {8, 596, 200, 32};
    btn_bar.bounds = {216, 596, 200, 32};
    btn_hist.bounds = {424, 596, 200, 32};
    BitBtn1.bounds = {772, 596, 120, 32};
}

void TResultsForm::Save1Click() { W().ZelForm->btn_saveresultsClick(); }

}  // namespace qex
