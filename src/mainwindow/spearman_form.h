/*
 * Declares the Spearman-Brown dialog: its label and field pairs read as one sentence down the
 * window, with the formula beneath them. Open prepares and shows the window, and btn_calcClick
 * fills the read-only fields. The last factor and item difference stay readable in public fields
 * after the window closes.
 */
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The Spearman-Brown calculator: how many items of similar quality the test
// just analysed needs for a desired reliability.
class TSpearmanForm : public ui::Form {
public:
    TSpearmanForm();

    ui::Label Label1{*this, "Label1", "The reliability of the test analyzed was ......"};
    ui::Edit txt_rel_out{*this, "txt_rel_out"};
    ui::Label Label2{*this, "Label2", "To achieve a desired of reliability of .........."};
    ui::Edit txt_sbrel{*this, "txt_sbrel"};
    ui::Label Label3{*this, "Label3", "you need ...................................................."};
    ui::Edit txt_moreitems{*this, "txt_moreitems"};
    // Its caption switches between more and fewer after each calculation, and it stays hidden
    // until a calculation succeeds.
    ui::Label lbl_more_fewer{*this, "lbl_more_fewer", "more"};
    ui::Label Label4{*this, "Label4", "items. This is because the test must be ...."};
    ui::Edit txt_multiplier{*this, "txt_multiplier"};
    ui::Label Label5{*this, "Label5", "times longer than its current ......................"};
    ui::Edit txt_current{*this, "txt_current"};
    ui::Label Label6{*this, "Label6", "items, for a "};
    ui::Label Label7{*this, "Label7", "TOTAL"};
    ui::Label Label8{*this, "Label8", "of ............................"};
    ui::Edit txt_totalitems{*this, "txt_totalitems"};
    ui::Label Label9{*this, "Label9", "items of similar quality to those in the test now."};
    ui::Label Label10{*this, "Label10", "These estimates are based on the formula:"};
    ui::Label Label11{*this, "Label11", "Number of Items Needed = L * (# Items Currently in Test)"};
    ui::Label Label12{*this, "Label12", "where"};
    ui::Label Label13{*this, "Label13", "L = "};
    // Labels 14 and 15 are the numerator and denominator of L, drawn one above the other.
    ui::Label Label14{*this, "Label14", "Desired KR20 * (1 - KR20)"};
    ui::Label Label15{*this, "Label15", "KR20 * (1 - Desired KR20)"};
    ui::Button btn_calc{*this, "btn_calc", "Calculate"};
    ui::Button BitBtn1{*this, "BitBtn1", "OK"};

    // Prepares the fields for a new calculation and shows the dialog.
    void Open();
    void btn_calcClick();
    // Left empty because the OK button closes the window through its closes_form setting.
    void BitBtn1Click() {}

    // Results of the last calculation.
    double length_factor = 0.0;
    // Negative when the desired reliability needs fewer items than the test has.
    int added_items = 0;

private:
    void LayOut();
};

}  // namespace qex
