#include "mainwindow/main_form.h"
#include "platform/application.h"

namespace qex {

// Commands whose windows and files come later: until then they do nothing.
void TZelForm::HowtoSpeciallsaveSPSSfiles1Click() {}
void TZelForm::Acknowledgements1Click() {}
void TZelForm::License1Click() {}
void TZelForm::About1Click() {}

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
