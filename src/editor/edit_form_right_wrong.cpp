#include "editor/edit_form_right_wrong.h"

#include <string>

#include "analysis/record_sorts.h"
#include "analysis/scoring.h"
#include "datafiles/right_wrong.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/data_file_of_results.h"
#include "editor/edit_form.h"
#include "editor/grade_form.h"
#include "editor/validation.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

RightWrongConversion ConvertEditorDataToRightWrong(TEditForm& f) {
    bool error = false;
    ValidateEditorData(error);
    if (error) return RightWrongConversion::Invalid;
    DataSet& d = ds();
    if (d.right_wrong_data) return RightWrongConversion::AlreadyRightWrong;
    // The 0/1 scores would credit an old key's alternatives, as the analysis
    // refuses to.
    if (const int item = ItemWithUnconfirmedAlternatives()) {
        ui::ShowMessage(UnconfirmedAlternativesMessage(item));
        return RightWrongConversion::Invalid;
    }
    ScoreRightWrong(d);
    f.DataareRightWrongData1.SetChecked(true);
    f.MemoData.SetLines(DataLinesOfDataSet(d));
    f.txt_answer_key.SetText(ItemDigits(d.item_key, d.num_items));
    f.txt_options.SetText(ItemDigits(d.item_num_options, d.num_items));
    return RightWrongConversion::Converted;
}

bool ConvertEditorDataBack(TEditForm& f) {
    DataSet& d = ds();
    if (!d.right_wrong_data) return false;
    // The counts can come from an item count typed but never accepted; the
    // tables are walked only within their capacities.
    if (!CountsWithinCapacities(d)) {
        ui::ShowMessage("The data cannot be converted back: the number of examinees (" +
                        std::to_string(d.num_examinees) + ") or of items (" +
                        std::to_string(d.num_items) +
                        ") is outside the limits. Correct the counts and accept the data with OK "
                        "first.");
        return false;
    }
    // Only what a conversion of these very data replaced can come back: data
    // merely declared right/wrong, or changed since, have no original here.
    if (!CopiesBelongToData(d)) {
        ui::ShowMessage(
            "There are no original data to convert back to: these data were not made by "
            "Convert Data to Right-Wrong Data. Nothing was changed.");
        return false;
    }
    f.DataareRightWrongData1.SetChecked(false);
    RestoreRawData(d);
    SortExamineesByNumber();
    f.MemoData.SetLines(DataLinesOfDataSet(d));
    f.txt_answer_key.SetText(ItemDigits(d.item_key, d.num_items));
    f.txt_options.SetText(ItemDigits(d.item_num_options, d.num_items));
    return true;
}

void TEditForm::ConvertDatatoRightWrongData1Click() {
    // The data accepted now are those the window shows after the conversion.
    if (ConvertEditorDataToRightWrong(*this) == RightWrongConversion::Converted) {
        KeepAcceptedDataFile();
    }
}

void TEditForm::ConvertBacktoOriginalData1Click() {
    if (ConvertEditorDataBack(*this)) KeepAcceptedDataFile();
}

// Declares the data right/wrong (or not) without changing them.
void TEditForm::DataareRightWrongData1Click() {
    DataSet& d = ds();
    d.right_wrong_data = !d.right_wrong_data;
    DataareRightWrongData1.SetChecked(d.right_wrong_data);
}

// Loads the built-in right/wrong data set of 200 examinees and 75 items.
void TEditForm::SecretSetupVQH11Click() {
    DataSet& d = ds();
    TZelForm& z = *W().ZelForm;
    d.editor_mode = 1;
    z.rdo_edit_data.SetChecked(true);

    const std::string missing = CurrentEdition().missing_data_symbol;
    d.title = kBiserialExampleTitle;
    d.comments = kBiserialExampleComments;
    d.num_examinees = kBiserialExampleExaminees;
    d.num_items = kBiserialExampleItems;
    d.missing_data = missing;
    d.label_length = kBiserialExampleLabelLength;
    d.answer_key = std::string(kBiserialExampleItems, '1');
    d.options = std::string(kBiserialExampleItems, '2');
    txt_title.SetText(d.title);
    txt_comments.SetText(d.comments);
    txt_cases.SetText(std::to_string(kBiserialExampleExaminees));
    txt_items.SetText(std::to_string(kBiserialExampleItems));
    txt_missing_data.SetText(missing);
    txt_label_length.SetText(std::to_string(kBiserialExampleLabelLength));
    txt_answer_key.SetText(d.answer_key);
    txt_options.SetText(d.options);

    MemoData.Clear();
    MemoData.SetLines(BiserialExampleDataLines());

    d.grades_twelve = false;
    d.grades_none = true;
    TGradeForm& g = *W().GradeForm;
    g.rdo_grade0.SetChecked(true);
    g.btn_grade_OKClick();
    z.rdo_use_rawClick();

    bool error = false;
    ValidateEditorData(error);

    if (CountsWithinCapacities(d)) KeepCopiesForConversionBack(d);
    d.right_wrong_data = true;
    DataareRightWrongData1.SetChecked(true);
}

}  // namespace qex
