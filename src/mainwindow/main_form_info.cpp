#include "editor/spss_form.h"
#include "mainwindow/about_form.h"
#include "mainwindow/ack_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/user_form.h"
#include "platform/application.h"

namespace qex {

// The Help menu's information windows: each shows a fixed text and changes
// nothing. A program without the text-insert help has no window to show.
void TZelForm::HowtoSpeciallsaveSPSSfiles1Click() {
    if (W().SPSSform != nullptr) W().SPSSform->ShowModal();
}

void TZelForm::Acknowledgements1Click() {
    W().AckForm->ShowModal();
}

void TZelForm::License1Click() {
    W().UserForm->ShowModal();
}

void TZelForm::About1Click() {
    W().AboutForm->ShowModal();
}

void TZelForm::WhatsNew1Click() {
    ui::ShowMessage(
        "-- Number of Examinees increased to 7000\r\n"
        "-- Histograms and Bar Graphs can bow be saved and printed\r\n"
        "\r\n"
        "-- Number of Items increased to 100\r\n"
        "-- New histograms and bar charts available from Full Results\r\n"
        "-- Frequency tables (with PR) added to Full Results\r\n"
        "-- Split-Half Reliability added to Full Results\r\n");
}

}  // namespace qex
