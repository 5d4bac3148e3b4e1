#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The grade reports window: the text that View Grade Reports builds, which
// the user may edit and print (edits are never saved; Save writes the file
// from the data).
class TReportForm : public ui::Form {
public:
    TReportForm();

    ui::Memo report_box{*this, "report_box"};
    ui::Label Label1{
        *this, "Label1",
        "Note that you can print this screen from the File Menu, but the formatting "
        "will be better (e.g., page breaks) if you save the file and then print from a "
        "Text Editor (such as NotePad).  Any editing changes you make here WILL print, "
        "but will NOT be saved."};
    ui::Button BitBtn1{*this, "BitBtn1", "&Close"};

    ui::MenuItem File1{*this, "File1", "File"};
    ui::MenuItem Save1{*this, "Save1", "Save", &File1};
    ui::MenuItem Print1{*this, "Print1", "Print", &File1};
    ui::MenuItem Exit1{*this, "Exit1", "Exit", &File1};
    ui::MenuItem Edit1{*this, "Edit1", "Edit"};
    ui::MenuItem Cut1{*this, "Cut1", "Cut", &Edit1};
    ui::MenuItem Copy1{*this, "Copy1", "Copy", &Edit1};
    ui::MenuItem Paste1{*this, "Paste1", "Paste", &Edit1};
    ui::MenuItem Format1{*this, "Format1", "Format"};
    ui::MenuItem Font1{*this, "Font1", "Font", &Format1};

    // The font dialog's font.
    ui::FontSpec FontDialog1;

    void BitBtn1Click() { Close(); }
    void Save1Click();
    void Print1Click();
    void Exit1Click() { Close(); }
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Font1Click();

private:
    void LayOut();
};

}  // namespace qex
