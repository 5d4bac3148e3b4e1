#pragma once

#include "editor/generator.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The random data generator's settings: how many cases and items, the seed,
// the options per item and the difficulty of the exam. Its Generate command
// checks the values, generates the data and writes them into the data
// editor's fields, ready for Close && Analyze. The dialog keeps its values
// between uses, so generating again without changes gives the same data.
class TGenForm : public ui::Form {
public:
    TGenForm();

    ui::Label lbl_num_cases{*this, "lbl_num_cases", "Number of Cases to Generate (max 9999):"};
    ui::Edit edit_num_cases{*this, "edit_num_cases"};
    ui::Label lbl_num_items{*this, "lbl_num_items", "Number of Items on Test (max 100):"};
    ui::Edit edit_num_items{*this, "edit_num_items"};
    ui::Label lbl_seed{*this, "lbl_seed", "Seed for Data Generation:"};
    ui::Edit edit_seed{*this, "edit_seed"};

    ui::GroupBox GroupBox1{*this, "GroupBox1", "# of Options per Item:"};
    ui::RadioButton rdo_2{*this, "rdo_2", "2", &GroupBox1};
    ui::RadioButton rdo_3{*this, "rdo_3", "3", &GroupBox1};
    ui::RadioButton rdo_4{*this, "rdo_4", "4", &GroupBox1};
    ui::RadioButton rdo_5{*this, "rdo_5", "5", &GroupBox1};
    ui::RadioButton rdo_mix{*this, "rdo_mix", "Mix It Up", &GroupBox1};

    ui::GroupBox GroupBox2{*this, "GroupBox2", "Difficulty of Exam:"};
    ui::RadioButton rdo_easiest{*this, "rdo_easiest", "Extremely Easy Exam (a mean score near 95%)",
                                &GroupBox2};
    ui::RadioButton rdo_veryeasy{*this, "rdo_veryeasy", "Very Easy Exam (a mean score near 90%)",
                                 &GroupBox2};
    ui::RadioButton rdo_easy{*this, "rdo_easy", "Relatively Easy Exam (a mean score near 80%)",
                             &GroupBox2};
    ui::RadioButton rdo_medium{*this, "rdo_medium",
                               "Moderately Difficult Exam (a mean score near 70%)", &GroupBox2};
    ui::RadioButton rdo_hard{*this, "rdo_hard", "Fairly Difficult Exam (a mean score near 60%)",
                             &GroupBox2};
    ui::RadioButton rdo_veryhard{*this, "rdo_veryhard",
                                 "Very Difficult Exam (a mean score near 50%)", &GroupBox2};
    ui::RadioButton rdo_hardest{*this, "rdo_hardest",
                                "Extremely Difficult Exam (a mean score near 40%)", &GroupBox2};

    ui::Button btn_generate{*this, "btn_generate", "Generate"};
    ui::Button btn_cancel{*this, "btn_cancel", "Cancel"};
    ui::Label lbl_largen{*this, "lbl_largen",
                         "Unfortunately, when generating a large number of cases, sometimes this "
                         "window doesn't close after the data are generated.  If that occurs, "
                         "simply click on the Data Editor window to continue. "};

    void btn_generateClick();
    void btn_cancelClick();
    // Shows or hides the note on large data, the window as tall as it needs.
    void ShowLargeNote(bool shown);

    // The checked radios as the generator's settings.
    int CheckedOptionCount() const;  // 2..5, or 0 for "Mix It Up"
    GenDifficulty CheckedDifficulty() const;

private:
    void LayOut();
    // Writes a generated test into the data set and the data editor's fields.
    void WriteResults(const GeneratedTest& t, std::int32_t seed_int);
};

}  // namespace qex
