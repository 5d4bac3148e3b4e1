#include <algorithm>
#include <string>

#include "analysis/analysis_results.h"
#include "analysis/record_sorts.h"
#include "datafiles/right_wrong.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/answer_form.h"
#include "editor/disc_form.h"
#include "editor/edit_form.h"
#include "editor/grade_form.h"
#include "editor/known_data_files.h"
#include "editor/table_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/sample_data.h"

namespace qex {

namespace {

// The program's twelve default cut-offs, A down to D-.
constexpr double kDefaultCutoffs[kGradeSlots] = {94, 91, 88, 84, 81, 78, 74, 71, 68, 64, 61};

// Set 1: items 1..49 by content area (1..3) and cognitive level (1..2); items
// 20 and 30 are left as they were.
struct Classified {
    int area, level;
    std::initializer_list<int> items;
};
const Classified kSet1Table[] = {
    {1, 1, {1, 2, 3, 5, 6, 7, 9, 11}},
    {1, 2, {4, 8, 10, 12, 13, 14}},
    {2, 1, {15, 16, 18, 21, 22, 26, 28, 33, 34}},
    {2, 2, {17, 19, 23, 24, 25, 27, 29, 31, 32, 35}},
    {3, 1, {36, 39, 40, 41, 43, 45, 46, 49}},
    {3, 2, {37, 38, 42, 44, 47, 48}},
};

void SaveCopiesForConversionBack() {
    KeepCopiesForConversionBack(ds());
}

void SortItemsByNumber() {
    ar().item_sort_mode = 1;
    SortItems(ar().item_sort_mode);
}

std::string CellText(int value) {
    return value == 0 ? std::string() : std::to_string(value);
}

void ClassifySampleOneItems() {
    for (const Classified& c : kSet1Table) {
        for (int item : c.items) ds().item_classification[item] = {c.area, c.level};
    }
}

}  // namespace

// Loads a sample into the data set and the editor's fields and accepts it as
// Close && Analyze does (the editor is not shown).
static void LoadSample(TZelForm& z, const SampleData& sample) {
    // The sample's own analysis follows at once and replaces the last one;
    // nothing reads that one's data meanwhile, so no copy of them is kept.
    // A program without alternative answers includes every item of a sample.
    SampleData s = sample;
    if (!CurrentEdition().has_alternative_answers) s.include = std::string(s.include.size(), 'Y');
    DataSet& d = ds();
    TEditForm& f = *W().EditForm;
    d.data_file_name.clear();
    z.txt_results_name.SetText("");
    z.txt_zel_name.SetText("");
    d.file_opened = false;
    d.file_saved = false;
    d.open_path.clear();
    d.save_path.clear();
    d.editor_mode = 1;
    z.rdo_edit_data.SetChecked(true);
    BeginAnotherDataSet();

    const std::string missing = CurrentEdition().missing_data_symbol;
    d.title = s.title;
    d.comments = s.comments;
    d.num_examinees = s.examinees;
    d.num_items = s.items;
    d.missing_data = missing;
    d.label_length = s.label_length;
    d.answer_key = s.answer_key;
    d.options = s.options;
    d.include = s.include;
    d.right_wrong_data = false;
    f.DataareRightWrongData1.SetChecked(false);
    // No alternative answers of earlier data: the first sample sets its own.
    ForgetAlternativeAnswers();

    f.txt_title.SetText(s.title);
    f.txt_comments.SetText(s.comments);
    f.txt_cases.SetText(std::to_string(s.examinees));
    f.txt_items.SetText(std::to_string(s.items));
    f.txt_missing_data.SetText(missing);
    f.txt_label_length.SetText(std::to_string(s.label_length));
    f.txt_answer_key.SetText(s.answer_key);
    f.txt_options.SetText(s.options);
    f.txt_include.SetText(s.include);
    f.MemoData.Clear();
    // The older program's missing-data digit is 8: its samples carry 8 where
    // the others carry 9.
    std::vector<std::string> lines = s.lines;
    for (std::string& line : lines) {
        for (std::size_t c = static_cast<std::size_t>(s.label_length); c < line.size(); ++c) {
            if (line[c] == '9') line[c] = missing[0];
        }
    }
    f.MemoData.SetLines(std::move(lines));
    f.btn_doneClick();
}

void TZelForm::SampleDataSet11Click() {
    DataSet& d = ds();
    LoadSample(*this, Sample(1));
    SortItemsByNumber();
    SaveCopiesForConversionBack();
    rdo_use_lettersClick();
    rdo_sort_pbisClick();
    rdo_sort_scorClick();

    TGradeForm& g = *W().GradeForm;
    d.grades_five = true;
    d.grades_twelve = d.grades_pass_fail = d.grades_none = false;
    d.grade_cutoffs[1] = 82.0;
    d.grade_cutoffs[4] = 72.0;
    d.grade_cutoffs[7] = 62.0;
    d.grade_cutoffs[10] = 52.0;
    g.txt_gradeA.SetText("82");
    g.txt_gradeB.SetText("72");
    g.txt_gradeC.SetText("62");
    g.txt_gradeD.SetText("52");
    g.rdo_grade5.SetChecked(true);
    g.btn_grade_OKClick();

    if (CurrentEdition().has_old_table_window) {
        FillOlderTableWindow();
    } else {
        FillTableWindow();
    }
    if (CurrentEdition().has_alternative_answers) SetSampleOneAlternatives();
    if (CurrentEdition().samples_set_group_percentages) {
        TDiscForm& disc = *W().DiscForm;
        disc.txt_disc_top.SetText("33");
        disc.txt_disc_bottom.SetText("27");
        disc.BitBtn1Click();
        d.low_group_percent = 27.0;
        d.high_group_percent = 33.0;
    }
    btn_analyzeClick();
    RestoreTwelveGradeDefaults();
}

namespace {

const char* const kSet1Areas[] = {"Foundations", "Classroom Tests", "Standardized Tests"};

}  // namespace

void TZelForm::FillTableWindow() {
    DataSet& d = ds();
    TTableForm& t = *W().TableForm;
    t.rdo_ca3.SetChecked(true);
    ui::Edit* area_edits[] = {&t.txt_content1, &t.txt_content2, &t.txt_content3};
    for (int a = 1; a <= 3; ++a) {
        d.content_area_names[a] = kSet1Areas[a - 1];
        area_edits[a - 1]->SetText(kSet1Areas[a - 1]);
    }
    t.rdo_cs2.SetChecked(true);
    const char* const levels[] = {"Knowledge", "Application"};
    ui::Edit* level_edits[] = {&t.txt_skill1, &t.txt_skill2};
    for (int l = 1; l <= 2; ++l) {
        d.cognitive_level_names[l] = levels[l - 1];
        level_edits[l - 1]->SetText(levels[l - 1]);
    }
    ClassifySampleOneItems();
    // Each item in its own column of the grids this program has: the window's
    // Save & Exit reads them back by the same places.
    const int n = std::min(d.num_items, t.ItemCapacity());
    for (int item = 1; item <= n; ++item) {
        const ItemClassification& ic = d.item_classification[item];
        ui::StringGrid& grid = t.GridOfItem(item);
        const int col = t.ColumnOfItem(item);
        grid.SetCell(col, 1, CellText(ic.content_area));
        grid.SetCell(col, 2, CellText(ic.cognitive_level));
    }
}

// The older window: the number of areas typed, the names, and each item's
// area and level in its own pair of edits.
void TZelForm::FillOlderTableWindow() {
    DataSet& d = ds();
    TTableForm& t = *W().TableForm;
    t.txt_num_content.SetText("3");
    ui::Edit* area_edits[] = {&t.txt_content1, &t.txt_content2, &t.txt_content3};
    for (int a = 1; a <= 3; ++a) {
        d.content_area_names[a] = kSet1Areas[a - 1];
        area_edits[a - 1]->SetText(kSet1Areas[a - 1]);
    }
    ClassifySampleOneItems();
    for (int item = 1; item <= d.num_items && item <= 51; ++item) {
        const ItemClassification ic = d.item_classification[item];
        t.ItemAreaEdit(item).SetText(CellText(ic.content_area));
        t.ItemLevelEdit(item).SetText(CellText(ic.cognitive_level));
    }
}

void TZelForm::SetSampleOneAlternatives() {
    DataSet& d = ds();
    TAnswerForm& a = *W().AnswerForm;
    const int item1[kMaxAccepted] = {3, 1, 2, 4, 3, 3, 3, 3, 3};
    const int item16[kMaxAccepted] = {1, 2, 1, 1, 1, 1, 1, 1, 1};
    for (int slot = 1; slot <= kMaxAccepted; ++slot) {
        d.accepted_answers[1][slot] = item1[slot - 1];
        d.accepted_answers[16][slot] = item16[slot - 1];
    }
    const char* const row0[] = {"1", "4", "3", "1", "2", "4"};
    const char* const row1[] = {"16", "2", "1", "2"};
    for (int col = 0; col <= 10; ++col) {
        a.StringGrid1.SetCell(col, 0, col < 6 ? row0[col] : "");
        a.StringGrid1.SetCell(col, 1, col < 4 ? row1[col] : "");
    }
    a.btn_okClick();
    d.show_alt_dialog = false;
    W().EditForm->SetAlternativeCorrectAnswers1Click();
    d.show_alt_dialog = true;
    a.btn_okClick();
}

namespace {

// Samples 2 and 3 have no table of specifications: none of an earlier data
// set's areas or levels may show in their results or in the table window.
void ClearTableOfSpecifications() {
    DataSet& d = ds();
    TTableForm* t = W().TableForm;
    if (CurrentEdition().has_old_table_window) {
        // The older window's two cognitive levels are fixed: only the areas
        // go, and with them every item's place, as the emptied window shows
        // it; a table the user types next starts from nothing.
        d.num_content_areas = 0;
        if (t != nullptr) {
            t->Reset1Click();
            t->txt_num_content.SetText("0");
        }
        for (int i = 1; i <= kMaxTableDims; ++i) d.content_area_names[i].clear();
        for (int item = 1; item <= kMaxItems; ++item) d.item_classification[item] = {0, 0};
        return;
    }
    d.num_content_areas = 0;
    d.num_cognitive_levels = 0;
    if (t != nullptr) t->Reset1Click();
}

}  // namespace

void TZelForm::SampleDataSet21Click() {
    DataSet& d = ds();
    LoadSample(*this, Sample(2));
    SortItemsByNumber();
    SaveCopiesForConversionBack();
    ClearTableOfSpecifications();
    TDiscForm& disc = *W().DiscForm;
    disc.txt_disc_top.SetText("27.0");
    disc.txt_disc_bottom.SetText("25.0");
    disc.BitBtn1Click();
    // The examinee and item orders stay as the user chose them.
    rdo_use_lettersClick();
    d.grades_twelve = true;
    d.grades_five = d.grades_pass_fail = d.grades_none = false;
    TGradeForm& g = *W().GradeForm;
    g.rdo_grade12.SetChecked(true);
    g.btn_defaultsClick();
    g.btn_grade_OKClick();
    btn_analyzeClick();
    RestoreTwelveGradeDefaults();
}

void TZelForm::SampleDataSet31Click() {
    DataSet& d = ds();
    LoadSample(*this, Sample(3));
    ClearTableOfSpecifications();
    SortItemsByNumber();
    SaveCopiesForConversionBack();
    // The group percentages stay as the user chose them.
    rdo_use_rawClick();
    rdo_sort_diffClick();
    rdo_sort_nameClick();
    d.grades_none = true;
    d.grades_five = d.grades_twelve = d.grades_pass_fail = false;
    TGradeForm& g = *W().GradeForm;
    g.rdo_grade0.SetChecked(true);
    g.rdo_grade0Click();
    g.btn_grade_OKClick();
    btn_analyzeClick();
    RestoreTwelveGradeDefaults();
}

// After a sample, the stored cut-offs and the grading dialog show the twelve
// defaults for the next use; the mode in force stays the sample's.
void TZelForm::RestoreTwelveGradeDefaults() {
    DataSet& d = ds();
    TGradeForm& g = *W().GradeForm;
    for (int slot = 1; slot <= kGradeSlots; ++slot) {
        d.grade_cutoffs[slot] = kDefaultCutoffs[slot - 1];
        g.SlotEdit(slot).SetText(std::to_string(static_cast<int>(kDefaultCutoffs[slot - 1])));
    }
}

}  // namespace qex
