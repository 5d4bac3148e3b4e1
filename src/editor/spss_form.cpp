/*
 * Builds a read-only help window on inserting text files into the data editor and handles its
 * buttons. The constructor lays out the controls, fills the panes with fixed text and wires the
 * three buttons. Print and Save both take the syntax pane's lines as they stand, and the Close
 * button only closes the window.
 */
#include "editor/spss_form.h"

#include <string>

#include "base/file_writer.h"
#include "platform/application.h"

namespace qex {

TSPSSform::TSPSSform() : ui::Form("TSPSSform", "TEXT File Insert (and SPSS file-save) Help") {
    LayOut();
    // All four panes are read-only. The window only shows text, and the syntax leaves it only
    // through Print and Save.
    for (ui::Memo* m : {&Memo1, &Memo3, &Memo2, &rich_syntax}) m->read_only = true;
    // Fixed pitch keeps the sample's columns aligned. Each row is an 8-character label followed by
    // one digit per item, as in "ID_0001 232123213521".
    Memo2.fixed_pitch = true;
    rich_syntax.fixed_pitch = true;
    // Only the instructions wrap. The sample and the syntax keep one line per row so that their
    // columns stay intact.
    Memo1.word_wrap = true;
    // One paragraph a line: the pane wraps them at its width.
    Memo1.SetLines({
        "Any text file can be inserted into the QEX Data Editor window, but to work it must be "
        "laid out in these four ways:",
        "",
        "a) Every case (examinee) is on one row.",
        "b) The examinee ID label is at the far left of each row.",
        "c) The item data are numeric, one column per item, with no spaces between the item "
        "scores.",
        "d) The first line is the answer key, laid out like the data (no digits before the first "
        "correct answer).",
        "",
        "After inserting the file, delete any text (such as KEY) in the answer-key line, and fill "
        "in the Data Editor fields # EXAMINEES, # ITEMS, ID LABEL LENGTH, # OPTIONS for each item "
        "and INCLUDE each item.",
    });
    Memo3.SetLines({
        "A data file with 12 exmainees, 12 items, and an ",
        "ID label length of 8 (perhaps as created by the ",
        "SPSS Syntax below) might look like this:",
    });
    // The key row has the same 8-column label part, "KEY" and five spaces. This puts its twelve
    // digits over the twelve item columns of every examinee.
    Memo2.SetLines({
        "KEY     232134213421",
        "ID_0001 232123213521",
        "ID_0002 232134214421",
        "ID_0003 232135214421",
        "ID_0004 342144213322",
        "ID_0005 352144212322",
        "ID_0006 442133222321",
        "ID_0007 442123222321",
        "ID_0008 332223212321",
        "ID_0009 232223213421",
        "ID_0010 342144213322",
        "ID_0011 352344412322",
        "ID_0012 442133222331",
    });
    rich_syntax.SetLines({
        "write formats EXAMINEE (a9) ITEM01 to ITEM12 (f1.0).",
        "write outfile = 'C:\\SPSS2QEX.TXT' table /EXAMINEE ITEM01 to ITEM12.",
        "execute.",
        "",
        "* Open your SPSS data file in the SPSS Data Editor before you run",
        "  this syntax.",
        "* The syntax assumes that the examinee variable is the first column",
        "  and that the items are in consecutive columns after it.",
        "* Change the CAPITALISED variable names to the names of the",
        "  variables in your data.",
        "* Change the (a9) format to the length of your examinee name",
        "  variable, for example (a15).",
        "* Do not change the (f1.0) format.",
        "* Change the folder and the file name after outfile to suit your",
        "  computer.",
    });
    // Escape and the button both close the window, and the click handler also calls Close.
    BitBtn1.is_cancel = true;
    BitBtn1.closes_form = true;
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

void TSPSSform::LayOut() {
    // Room for the wrapped instructions and for the whole example, key and
    // twelve examinees, in the taller fixed-pitch faces as well.
    client_width = 640;
    // The bottom row of buttons at y 612, plus its height of 32, leaves an 8-pixel margin: 612 +
    // 32 + 8 = 652. The full-width panes span x 12 to 628 of the 640 pixels.
    client_height = 652;
    Memo1.bounds = {12, 12, 616, 190};
    Memo3.bounds = {12, 210, 380, 62};
    // The sample sits right of its description and ends at 404 + 224 = 628, the same right margin
    // as the other panes.
    Memo2.bounds = {404, 210, 224, 250};
    Label1.bounds = {12, 468, 616, 20};
    rich_syntax.bounds = {12, 490, 616, 112};
    Button1.bounds = {12, 612, 190, 32};
    Button2.bounds = {214, 612, 190, 32};
    BitBtn1.bounds = {518, 612, 110, 32};
}

void TSPSSform::Button1Click() {
    // Prints the syntax pane's lines as they stand, under the title "SPSS Syntax".
    ui::App().Print("SPSS Syntax", rich_syntax.Lines());
}

// Writes the syntax pane, one line per pane line, each ended by CR LF.
void TSPSSform::Button2Click() {
    ui::FileDialogOptions o;
    o.title = "Save this SPSS Syntax";
    o.filter = "SPS files (*.sps)|*.sps";
    o.default_ext = "sps";
    // The suggested name and the "sps" extension are what the dialog starts with; the user may
    // change both.
    o.file_name = "spss2qex.SPS";
    const auto path = ui::App().SaveDialog(o);
    // A cancelled dialog gives no path, and nothing is written.
    if (!path) return;
    fileio::WriteTextLines(*path, rich_syntax.Lines());
}

void TSPSSform::BitBtn1Click() {
    Close();
}

}  // namespace qex
