/*
 * Builds the acknowledgments window. LayOut places a wrapping label, a memo and a close button.
 * The memo is read-only and wrapping, and is filled with fixed lines of thanks and book titles.
 * The button is the default and cancel button and closes the form.
 */
#include "mainwindow/ack_form.h"

namespace qex {

TAckForm::TAckForm() : ui::Form("TAckForm", "Acknowledgments") {
    close_box = false;
    LayOut();
    Label1.word_wrap = true;
    Memo1.read_only = true;
    Memo1.word_wrap = true;
    // The empty strings give blank lines between the blocks of text.
    Memo1.SetLines({
        "Thanks to Mira Talvik, who helped shape the design of the analyses,",
        "and to Oren Castell, who wrote and tested much of the documentation.",
        "",
        "The program drew on these books:",
        "",
        "  Halvard Renn: Scoring Classroom Tests",
        "  Ilse Marrow: Item Analysis for Teachers",
        "  Tomas Feyd: Reliability and Its Estimates",
        "  Petra Ondel: Numerical Methods for Statistics",
        "  Jonas Keller-Ruy: Measurement in Education",
    });
    BitBtn1.is_default = true;
    BitBtn1.is_cancel = true;
    BitBtn1.closes_form = true;
}

void TAckForm::LayOut() {
    client_width = 520;
    client_height = 320;
    Label1.bounds = {12, 12, 496, 36};
    Memo1.bounds = {12, 56, 496, 200};
    // The button is centred: 205 + 110 + 205 = 520.
    BitBtn1.bounds = {205, 272, 110, 32};
}

}  // namespace qex
