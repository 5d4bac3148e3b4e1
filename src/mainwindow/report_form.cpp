#include "mainwindow/report_form.h"

#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

TReportForm::TReportForm() : ui::Form("TReportForm", "Grade Reports") {
    LayOut();
    close_box = false;
    report_box.fixed_pitch = true;
    report_box.word_wrap = false;
    report_box.read_only = false;
    report_box.font = ui::FontSpec{};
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
    W().ZelForm->SaveGradeReports1Click();
}

void TReportForm::Print1Click() {
    ui::App().Print("Grade Reports", report_box.Lines());
}

// The text box has no selection of its own here: the clipboard commands work
// on its whole text.
void TReportForm::Cut1Click() {
    ui::App().GetBackend().SetClipboard(report_box.Text());
    report_box.Clear();
}

void TReportForm::Copy1Click() {
    ui::App().GetBackend().SetClipboard(report_box.Text());
}

void TReportForm::Paste1Click() {
    const std::string text = ui::App().GetBackend().Clipboard();
    if (text.empty()) return;
    report_box.SetText(report_box.Text().empty() ? text : report_box.Text() + "\r\n" + text);
}

// The dialog opens on Courier New 10, and its font is applied whether the
// user confirmed it or not (Cancel applies the preset).
void TReportForm::Font1Click() {
    FontDialog1.name = "Courier New";
    FontDialog1.size = 10;
    ui::App().FontDialog(FontDialog1);
    report_box.font = FontDialog1;
    report_box.Notify();
}

}  // namespace qex
