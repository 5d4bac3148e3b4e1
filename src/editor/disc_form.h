#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The upper and lower group dialog: what percentage of the examinees forms the
// top and the bottom group of the discrimination statistics. Its OK stores the
// two percentages in the data set. The data-file reader and the sample data
// sets fill the edits and call BitBtn1Click without showing the window.
class TDiscForm : public ui::Form {
public:
    TDiscForm();

    ui::Label Label1{*this, "Label1",
                     "What Percentage Should be used to Create the Top and Bottom Groups?"};
    ui::Label Label2{*this, "Label2", "Top:"};
    ui::Edit txt_disc_top{*this, "txt_disc_top"};
    ui::Label Label4{*this, "Label4", "%"};
    ui::Label Label3{*this, "Label3", "Bottom:"};
    ui::Edit txt_disc_bottom{*this, "txt_disc_bottom"};
    ui::Label Label5{*this, "Label5", "%"};
    ui::Button BitBtn1{*this, "BitBtn1", "OK"};
    ui::Button BitBtn2{*this, "BitBtn2", "Cancel"};
    ui::Button Button1{*this, "Button1", "Defaults"};

    void BitBtn1Click();
    void BitBtn2Click();
    void Button1Click();

private:
    void LayOut();
};

// True when the two stored percentages, added with a 64-bit mantissa and
// compared in that precision, exceed `limit`. 72.9 + 27.1 does exceed 100
// that way, although the same sum rounded to a double is exactly 100.
bool GroupSumAbove(double high, double low, long double limit);

}  // namespace qex
