#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// One bar of a chart of the scores or grades.
struct ChartBar {
    std::string label;
    int count = 0;
};

// The histogram of the raw scores, from `min_score` to `max_score` of the
// last analysis: about the square root of N bins (3 to 35) of one whole width,
// more bins while the last one stops short of the top score; each bin counts
// the scores from its lower bound (a half below a whole score) and is
// labelled with its midpoint. Every bin is at least one score wide; bins of
// one score where the width would be less stay between 0 and `item_count`,
// the highest score the test can give.
std::vector<ChartBar> ScoreHistogram(const std::vector<int>& scores, double min_score,
                                     double max_score, int item_count);

// One bar per score value from the lowest to the highest score, also for
// values nobody scored.
std::vector<ChartBar> ScoreBars(const std::vector<int>& scores, double min_score, double max_score);

// One bar per grade of the grading mode in force, worst grade first, from the
// counts per grade (best grade first); no bar without a grading scale.
std::vector<ChartBar> GradeBars(bool pass_fail, bool five, bool twelve,
                                const std::vector<int>& grade_counts);

// The full-results window: the full results text of the last analysis, which
// the user may edit, print and copy, and the buttons that draw the charts.
class TResultsForm : public ui::Form {
public:
    TResultsForm();

    ui::Memo results_box{*this, "results_box"};
    ui::Label Label1{
        *this, "Label1",
        "Note that you can print this screen from the File Menu, but the formatting "
        "will be better (e.g., page breaks) if you save the file and then print from a "
        "Text Editor (such as NotePad).  Any editing changes you make here WILL print, "
        "but will NOT be saved."};
    ui::Button btn_grades{*this, "btn_grades", "Bar Chart for Grades"};
    ui::Button btn_bar{*this, "btn_bar", "Bar Chart for Scores"};
    ui::Button btn_hist{*this, "btn_hist", "Histogram for Scores"};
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

    // The font dialog's font: Font presets name and size and keeps the style
    // the user chose last.
    ui::FontSpec FontDialog1;

    // File > Save runs Save Full Results: enabled with it (a window without
    // menus keeps none).
    void EnableSave(bool enabled);

    void BitBtn1Click() {}
    void Exit1Click() { Close(); }
    void Save1Click();
    void Print1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Font1Click();
    void btn_histClick();
    void btn_barClick();
    void btn_gradesClick();

private:
    void LayOut();
    void ApplyEdition();
    void DrawChart(const std::string& title, bool marks, int bar_width_percent,
                   const std::vector<ChartBar>& bars);
};

}  // namespace qex
