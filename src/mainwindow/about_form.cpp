/*
 * Builds the about box. The constructor lays out the controls and fills the panel captions with
 * fixed banner text. The first panel also carries the version of the current edition. It then
 * styles the title panel bold and large and sets up the single button to close the form.
 */
#include "mainwindow/about_form.h"

#include "dataset/edition.h"

namespace qex {

TAboutForm::TAboutForm() : ui::Form("TAboutForm", "About QEX") {
    close_box = false;
    // LayOut runs first, so the captions and styles below are set on controls that already have
    // their places and white backgrounds.
    LayOut();
    // The version is read from CurrentEdition(), so this caption follows whichever edition the
    // program is built as.
    Panel1.SetCaption("Quorvane (Version " + CurrentEdition().version + ")");
    Panel2.SetCaption("Copyright (C) 2026 Quorvane. Free to use and to copy unchanged.");
    Panel3.SetCaption("Quorvane Test Tools, contact: qex@quorvane.example");
    Panel5.SetCaption("On the web: www.quorvane.example/qex");
    Panel7.SetCaption("An earlier version was shown at a regional workshop on classroom testing.");
    Label2.SetCaption(
        "QEX was first announced in the Quorvane newsletter for teachers who write and score "
        "multiple-choice tests.");
    Label2.word_wrap = true;
    ui::Style title = Panel6.GetStyle();
    title.bold = true;
    title.large = true;
    Panel6.SetStyle(title);
    BitBtn1.is_default = true;
    BitBtn1.is_cancel = true;
    BitBtn1.closes_form = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

void TAboutForm::LayOut() {
    // The banner panels and labels stand on a white ground.
    color = ui::colors::kWhite;
    // Only controls of kind Panel get the white background; the labels and the button are left
    // with their own.
    for (ui::Control* c : Controls()) {
        if (c->GetKind() == ui::Kind::Panel) c->SetBackground(ui::colors::kWhite);
    }
    // Bounds read as x, y, width and height: each 488-wide row starts at 16 and so leaves 16 on
    // the right (16 + 488 + 16 = 520), and the button is centred (205 + 110 + 205 = 520).
    client_width = 520;
    client_height = 330;
    Panel6.bounds = {160, 12, 200, 48};
    Label1.bounds = {16, 66, 488, 16};
    Panel1.bounds = {16, 88, 488, 24};
    Panel2.bounds = {16, 116, 488, 24};
    Panel3.bounds = {16, 144, 488, 24};
    Panel5.bounds = {16, 172, 488, 24};
    Panel7.bounds = {16, 200, 488, 24};
    Label2.bounds = {16, 230, 488, 40};
    BitBtn1.bounds = {205, 284, 110, 32};
}

void TAboutForm::BitBtn1Click() {
    Close();
}

}  // namespace qex
