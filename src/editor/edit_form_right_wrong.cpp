#include "editor/edit_form_right_wrong.h"

#include <optional>
#include <string>

#include "analysis/record_sorts.h"
#include "analysis/scoring.h"
#include "base/text_convert.h"
#include "datafiles/right_wrong.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "editor/grade_form.h"
#include "editor/validation.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

namespace {

// What the last conversion found in the key and options fields, given back
// whole by the way back while the kept copies are that conversion's (a sample
// or the built-in data set keep copies of their own).
struct LastConversionTexts {
    bool kept = false;
    std::string key, options;
    // The right/wrong flag has stayed set since that conversion: data other
    // than the copies' were changed since, not made by something else.
    bool flag_held = false;
};

LastConversionTexts& LastConversion() {
    static LastConversionTexts texts;
    return texts;
}

// Validates the editor's fields into the data set; the reason not to score
// them, or nothing when they may be scored 0/1.
std::optional<RightWrongConversion> ReasonNotToScore() {
    bool error = false;
    ValidateEditorData(error);
    if (error) return RightWrongConversion::Invalid;
    if (ds().right_wrong_data) return RightWrongConversion::AlreadyRightWrong;
    // The 0/1 scores would credit an old key's alternatives, as the analysis
    // refuses to.
    if (const int item = ItemWithUnconfirmedAlternatives()) {
        ui::ShowMessage(UnconfirmedAlternativesMessage(item));
        return RightWrongConversion::Invalid;
    }
    return std::nullopt;
}

// The editor's fields still show the data the kept copies belong to: the
// same counts, key and option digits, and each data line beginning with its
// examinee's label and responses (text after the last item may differ, as the
// validation ignores it). The label length is that field's value.
std::optional<int> ShownLabelLengthOfCopies(const TEditForm& f, const DataSet& d) {
    const auto cases = TryStrToInt(f.txt_cases.Text());
    const auto items = TryStrToInt(f.txt_items.Text());
    const auto label_length = TryStrToInt(f.txt_label_length.Text());
    if (!cases || *cases != d.saved_for_examinees || !items || *items != d.saved_for_items ||
        !label_length || f.txt_answer_key.Text() != d.saved_for_keys ||
        f.txt_options.Text() != d.saved_for_options ||
        !LinesHoldDataOfCopies(f.MemoData.Lines(), *label_length, d)) {
        return std::nullopt;
    }
    return label_length;
}

}  // namespace

RightWrongConversion ConvertEditorDataToRightWrong(TEditForm& f) {
    if (const auto reason = ReasonNotToScore()) return *reason;
    DataSet& d = ds();
    LastConversionTexts& last = LastConversion();
    last.key = f.txt_answer_key.Text();
    last.options = f.txt_options.Text();
    ScoreRightWrong(d);
    last.kept = true;
    last.flag_held = true;
    f.DataareRightWrongData1.SetChecked(true);
    f.MemoData.SetLines(LinesWithResponseDigits(f.MemoData.Lines(), d.label_length, d));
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
    // Only what a conversion of these very data replaced can come back, and
    // only onto the data it made: data merely declared right/wrong have no
    // original here, and data typed or accepted since would be lost.
    LastConversionTexts& last = LastConversion();
    const bool copies_of_conversion = d.saved_copies_kept && d.saved_by_conversion && last.kept;
    const std::optional<int> label_length =
        CopiesBelongToData(d) ? ShownLabelLengthOfCopies(f, d) : std::nullopt;
    if (!label_length) {
        if (copies_of_conversion && last.flag_held) {
            ui::ShowMessage(
                "The data cannot be converted back: they were changed since Convert Data to "
                "Right-Wrong Data made them, and converting back would lose those changes. "
                "Nothing was changed.");
        } else {
            ui::ShowMessage(
                "There are no original data to convert back to: these data were not made by "
                "Convert Data to Right-Wrong Data. Nothing was changed.");
        }
        return false;
    }
    f.DataareRightWrongData1.SetChecked(false);
    RestoreRawData(d);
    SortExamineesByNumber();
    f.MemoData.SetLines(LinesWithResponseDigits(f.MemoData.Lines(), *label_length, d));
    f.txt_answer_key.SetText(copies_of_conversion ? last.key : ItemDigits(d.item_key, d.num_items));
    f.txt_options.SetText(copies_of_conversion ? last.options
                                               : ItemDigits(d.item_num_options, d.num_items));
    last = LastConversionTexts{};
    return true;
}

RightWrongExportScores::RightWrongExportScores() {
    if (const auto reason = ReasonNotToScore()) {
        result_ = *reason;
        return;
    }
    raw_ = ScoreRightWrongForExport(ds());
    scored_ = true;
    result_ = RightWrongConversion::Converted;
}

RightWrongExportScores::~RightWrongExportScores() {
    PutBackRaw();
}

void RightWrongExportScores::PutBackRaw() {
    if (!scored_) return;
    scored_ = false;
    PutBackRawValues(ds(), raw_);
}

void TEditForm::ConvertDatatoRightWrongData1Click() {
    ConvertEditorDataToRightWrong(*this);
}

void TEditForm::ConvertBacktoOriginalData1Click() {
    ConvertEditorDataBack(*this);
}

// Declares the data right/wrong (or not) without changing them.
void TEditForm::DataareRightWrongData1Click() {
    DataSet& d = ds();
    d.right_wrong_data = !d.right_wrong_data;
    LastConversion().flag_held = false;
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
