#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The grading scale dialog: no grades, pass/fail, five or twelve letter grades,
// and the minimum percentage of every grade but the last. Its OK stores the
// shown cut-offs in the data set; it also writes and reads the grade defaults
// file. Other windows drive it without showing it: they select a radio button,
// fill the edits and call btn_grade_OKClick.
class TGradeForm : public ui::Form {
public:
    TGradeForm();

    ui::Label Label10{*this, "Label10", "Choose the number of Grading Categories:"};
    ui::RadioButton rdo_grade2{*this, "rdo_grade2", "  2 Categories (Pass, Fail)"};
    ui::RadioButton rdo_grade5{*this, "rdo_grade5", "  5 Categories (A, B, C, D, F)"};
    ui::RadioButton rdo_grade12{*this, "rdo_grade12",
                                "12 Categories (A, A-, B+, B, B-, C+, C, C-, D+, D, D-, F)"};
    ui::RadioButton rdo_grade0{*this, "rdo_grade0", "No Categories"};
    ui::Label Label1{*this, "Label1", "Set the minimum percentages for each Grading Category:"};

    ui::Label lbl_gradeA{*this, "lbl_gradeA", " A  ="};
    ui::Edit txt_gradeA{*this, "txt_gradeA"};
    ui::Label lbl_gradeAm{*this, "lbl_gradeAm", " A- ="};
    ui::Edit txt_gradeAm{*this, "txt_gradeAm"};
    ui::Label lbl_gradeBp{*this, "lbl_gradeBp", " B+ ="};
    ui::Edit txt_gradeBp{*this, "txt_gradeBp"};
    ui::Label lbl_gradeB{*this, "lbl_gradeB", " B  ="};
    ui::Edit txt_gradeB{*this, "txt_gradeB"};
    ui::Label lbl_gradeBm{*this, "lbl_gradeBm", " B- ="};
    ui::Edit txt_gradeBm{*this, "txt_gradeBm"};
    ui::Label lbl_gradeCp{*this, "lbl_gradeCp", " C+ ="};
    ui::Edit txt_gradeCp{*this, "txt_gradeCp"};
    ui::Label lbl_gradeC{*this, "lbl_gradeC", " C  ="};
    ui::Edit txt_gradeC{*this, "txt_gradeC"};
    ui::Label lbl_gradeCm{*this, "lbl_gradeCm", " C- ="};
    ui::Edit txt_gradeCm{*this, "txt_gradeCm"};
    ui::Label lbl_gradeDp{*this, "lbl_gradeDp", " D+ ="};
    ui::Edit txt_gradeDp{*this, "txt_gradeDp"};
    ui::Label lbl_gradeD{*this, "lbl_gradeD", " D  ="};
    ui::Edit txt_gradeD{*this, "txt_gradeD"};
    ui::Label lbl_gradeDm{*this, "lbl_gradeDm", " D- ="};
    ui::Edit txt_gradeDm{*this, "txt_gradeDm"};

    ui::Button btn_read_ini{*this, "btn_read_ini", "Read Saved Defaults"};
    ui::Button btn_save_ini{*this, "btn_save_ini", "Save as Default"};
    ui::Button btn_defaults{*this, "btn_defaults", "Use Program Defaults"};
    ui::Button btn_grade_OK{*this, "btn_grade_OK", "OK"};
    ui::Button btn_cancel{*this, "btn_cancel", "Cancel"};

    void rdo_grade0Click();
    void rdo_grade2Click();
    void rdo_grade5Click();
    void rdo_grade12Click();
    void btn_defaultsClick();
    void btn_grade_OKClick();
    void btn_cancelClick();
    void btn_save_iniClick();
    void btn_read_iniClick();

    // The cut-off edit and label of slot 1..11 (A, A-, B+, ..., D-).
    ui::Edit& SlotEdit(int slot);
    ui::Label& SlotLabel(int slot);
    // The edits whose texts follow the category count in the grade defaults
    // file, in the file's order: 2: A and the second edit; 5: A, B, C, D;
    // 12: all eleven; any other count: none.
    std::vector<ui::Edit*> DefaultsFileEdits(int categories);

private:
    void LayOut();
    void WireHandlers();
    // Shows the slots the scale of the data set's flags uses, with the stored
    // cut-off or the scale's default, and hides and empties the others.
    void ShowSlotsOfScale();
};

}  // namespace qex
