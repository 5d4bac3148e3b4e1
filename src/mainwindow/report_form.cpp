#include "mainwindow/report_form.h"

#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/selection_font.h"
#include "platform/application.h"

namespace qex {

TReportForm::TReportForm() : ui::Form("TReportForm", "Grade Reports") {
    LayOut();
    close_box = false;
    report_box.fixed_pitch = true;
    report_box.word_wrap = false;
    report_box.read_only = false;
    // The note is longer than the window is wide.
    Label1.word_wrap = true;
    BitBtn1.is_cancel = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Save1.OnClick = [this] { Save1Click(); };
    Print1.OnClick = [this] { Print1Click(); };
    Exit1.OnClick = [this] { Exit1Click(); };
    Cut1.OnClick = [this] { Cut1Click(); };
    Copy1.OnClick = [this] { Copy1Click(); };
    Paste1.OnClick = [this] { Paste1Click(); };
    Font1.OnClick = [this] { Font1Click(); };
}

void TReportForm::LayOut() {
    client_width = 820;
    client_height = 620;
    report_box.bounds = {8, 8, 804, 510};
    Label1.bounds = {8, 524, 804, 40};
    BitBtn1.bounds = {692, 576, 120, 32};
}

// The file is written from the data of the last analysis, not from this
// window's (possibly edited) text.
void TReportForm::Save1Click() {
    // Nothing while the main window's command is disabled.
    TZelForm& z = *W().ZelForm;
    if (z.SaveGradeReports1.Enabled()) z.SaveGradeReports1Click();
}

void TReportForm::Print1Click() {
    ui::App().Print("Grade Reports", report_box.Lines());
}

void TReportForm::Cut1Click() {
    if (report_box.SelLength() == 0) return;
    ui::App().SetClipboard(report_box.SelectedText());
    report_box.ReplaceSelection("");
}

void TReportForm::Copy1Click() {
    if (report_box.SelLength() == 0) return;
    ui::App().SetClipboard(report_box.SelectedText());
}

void TReportForm::Paste1Click() {
    const std::string text = ui::App().Clipboard();
    if (!text.empty()) report_box.ReplaceSelection(text);
}

void TReportForm::Font1Click() {
    ChooseSelectionFont(report_box, FontDialog1);
}

}  // namespace qex
