// The editor's right/wrong conversion and its way back, the right/wrong
// toggle, and the built-in right/wrong data set.
#include "datafiles/right_wrong.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_results.h"
#include "analysis/record_sorts.h"
#include "analysis/scoring.h"
#include "editor/validation.h"
#include "editor/edit_form_right_wrong.h"
#include "editor/grade_form.h"
#include "import_export_support.h"

namespace qex {
namespace {

using testing_support::ProgramInScratchFolder;

// Items: 1 key 1; 2 key 3 with alternatives 2 and 4 (code A); 3 key 9; 4
// excluded (code N); 5 key 4.
const std::vector<std::string> kRawLines = {"AA12345", "BB23419", "CC44494", "DD15000"};
// Scored by hand: included items 1 or 0, item 4 keeps its raw digit.
const std::vector<std::string> kScoredLines = {"AA11140", "BB01110", "CC01191", "DD10100"};

class RightWrong : public ProgramInScratchFolder {
protected:
    void FillRawData() {
        Fill("4", "5", "2", "13924", "45354", "YAYNY", kRawLines);
        Array1<int, kMaxAccepted> accepted;
        accepted.fill(3);
        accepted[2] = 2;
        accepted[3] = 4;
        ds().accepted_answers[2] = accepted;
        ds().alternatives_set[2] = true;  // as the alternative-answer dialog's OK leaves it
    }
    std::vector<int> Row(const ResponseRow& row) {
        std::vector<int> out;
        for (int j = 1; j <= 5; ++j) out.push_back(row[j]);
        return out;
    }
};

TEST_F(RightWrong, ConversionScoresIncludedItemsAndKeepsTheRawDataForTheWayBack) {
    FillRawData();
    EXPECT_EQ(ConvertEditorDataToRightWrong(Editor()), RightWrongConversion::Converted);
    const DataSet& d = ds();
    EXPECT_TRUE(d.right_wrong_data);
    EXPECT_TRUE(Editor().DataareRightWrongData1.Checked());
    EXPECT_EQ(Editor().MemoData.Lines(), kScoredLines);
    EXPECT_EQ(Editor().txt_answer_key.Text(), "11111");
    EXPECT_EQ(Editor().txt_options.Text(), "22222");
    EXPECT_EQ(Editor().txt_include.Text(), "YAYNY");
    EXPECT_EQ(Row(d.saved_responses[2]), (std::vector<int>{2, 3, 4, 1, 9}));
    EXPECT_EQ(d.saved_item_key[3], 9);
    EXPECT_EQ(d.saved_item_num_options[3], 3);

    // Converting again changes nothing, and the kept raw data stay.
    EXPECT_EQ(ConvertEditorDataToRightWrong(Editor()), RightWrongConversion::AlreadyRightWrong);
    EXPECT_EQ(Editor().MemoData.Lines(), kScoredLines);
    EXPECT_EQ(Row(d.saved_responses[2]), (std::vector<int>{2, 3, 4, 1, 9}));

    EXPECT_TRUE(ConvertEditorDataBack(Editor()));
    EXPECT_FALSE(d.right_wrong_data);
    EXPECT_FALSE(Editor().DataareRightWrongData1.Checked());
    EXPECT_EQ(Editor().MemoData.Lines(), kRawLines);
    EXPECT_EQ(Editor().txt_answer_key.Text(), "13924");
    EXPECT_EQ(Editor().txt_options.Text(), "45354");
    EXPECT_EQ(Row(d.responses[4]), (std::vector<int>{1, 5, 0, 0, 0}));
    EXPECT_TRUE(backend.TakeMessages().empty());

    // Back again when the data are not right/wrong data: nothing happens.
    Editor().MemoData.SetLines({"untouched"});
    EXPECT_FALSE(ConvertEditorDataBack(Editor()));
    EXPECT_EQ(Editor().MemoData.Lines(), std::vector<std::string>{"untouched"});
}

TEST_F(RightWrong, InvalidFieldsAreReportedByTheValidationAndNothingIsConverted) {
    FillRawData();
    Editor().MemoData.SetLines({"AA12345", "BB2x419", "CC44494", "DD15000"});
    Run([&] { Editor().ConvertDatatoRightWrongData1Click(); });
    EXPECT_EQ(
        backend.TakeMessages(),
        std::vector<std::string>{
            "All Data values should be single digit integers. Check Case #2 (and maybe others)"});
    EXPECT_FALSE(ds().right_wrong_data);
    EXPECT_FALSE(Editor().DataareRightWrongData1.Checked());
    EXPECT_EQ(Editor().txt_answer_key.Text(), "13924");
    EXPECT_EQ(Editor().MemoData.Lines()[1], "BB2x419");
}

TEST_F(RightWrong, ToggleDeclaresTheDataWithoutChangingThem) {
    FillRawData();
    Run([&] { Editor().DataareRightWrongData1Click(); });
    EXPECT_TRUE(ds().right_wrong_data);
    EXPECT_TRUE(Editor().DataareRightWrongData1.Checked());
    EXPECT_EQ(Editor().MemoData.Lines(), kRawLines);
    // Declared right/wrong, the validation refuses items of more than two options.
    EXPECT_EQ(ConvertEditorDataToRightWrong(Editor()), RightWrongConversion::Invalid);
    EXPECT_EQ(backend.TakeMessages(),
              std::vector<std::string>{"For Right-Wrong data, the number of options must be less "
                                       "than or equal to 2 (see Item #1, and maybe others)"});
    Run([&] { Editor().DataareRightWrongData1Click(); });
    EXPECT_FALSE(ds().right_wrong_data);
    EXPECT_FALSE(Editor().DataareRightWrongData1.Checked());
}

// An item count typed after the conversion but never accepted can lie beyond
// the tables; the way back then refuses instead of walking past them.
TEST_F(RightWrong, WayBackRefusesCountsBeyondTheTables) {
    FillRawData();
    ASSERT_EQ(ConvertEditorDataToRightWrong(Editor()), RightWrongConversion::Converted);
    Editor().txt_items.SetText("150");
    backend.TakeMessages();
    ASSERT_EQ(ds().num_items, 150);
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    const auto messages = backend.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The data cannot be converted back", 0), 0u) << messages[0];
    EXPECT_TRUE(ds().right_wrong_data);
    EXPECT_EQ(Editor().MemoData.Lines(), kScoredLines);
    // With the count corrected the raw data come back.
    Editor().txt_items.SetText("5");
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    EXPECT_EQ(Editor().MemoData.Lines(), kRawLines);
}

// The way back restores only what a conversion of these very data replaced:
// data merely declared right/wrong, or other data than the converted ones,
// stay as they are, and a message says so.
TEST_F(RightWrong, WayBackRestoresOnlyOntoTheDataItsConversionMade) {
    const std::string nothing =
        "There are no original data to convert back to: these data were not made by Convert "
        "Data to Right-Wrong Data. Nothing was changed.";
    FillRawData();
    bool error = false;
    ValidateEditorData(error);
    ASSERT_FALSE(error);
    Run([&] { Editor().DataareRightWrongData1Click(); });
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    EXPECT_EQ(backend.TakeMessages(), std::vector<std::string>{nothing});
    EXPECT_TRUE(ds().right_wrong_data);
    EXPECT_TRUE(Editor().DataareRightWrongData1.Checked());
    EXPECT_EQ(Editor().MemoData.Lines(), kRawLines);
    EXPECT_EQ(Editor().txt_answer_key.Text(), "13924");
    EXPECT_EQ(Row(ds().responses[2]), (std::vector<int>{2, 3, 4, 1, 9}));
    Run([&] { Editor().DataareRightWrongData1Click(); });

    // Converted, then declared raw, replaced by other data and declared
    // right/wrong again: the first data's copies do not replace them.
    ASSERT_EQ(ConvertEditorDataToRightWrong(Editor()), RightWrongConversion::Converted);
    Run([&] { Editor().DataareRightWrongData1Click(); });
    const std::vector<std::string> other = {"EE10101", "FF01011", "GG11100", "HH00110"};
    Editor().MemoData.SetLines(other);
    Editor().txt_answer_key.SetText("11111");
    Editor().txt_options.SetText("22222");
    ValidateEditorData(error);
    ASSERT_FALSE(error);
    Run([&] { Editor().DataareRightWrongData1Click(); });
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    EXPECT_EQ(backend.TakeMessages(), std::vector<std::string>{nothing});
    EXPECT_EQ(Editor().MemoData.Lines(), other);
    EXPECT_EQ(Row(ds().responses[1]), (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(ds().examinees[1].label, "EE");
}

// The 0/1 data score as the raw data did: item 2, coded A with the
// alternatives 2 and 4 besides its key 3, is right wherever its 0/1 digit is
// 1, before and after the data are accepted again.
TEST_F(RightWrong, ZeroOneDataScoreAsTheRawDataDid) {
    FillRawData();
    ASSERT_EQ(ConvertEditorDataToRightWrong(Editor()), RightWrongConversion::Converted);
    bool error = false;
    ValidateEditorData(error);  // as Close && Analyze accepts the 0/1 data
    ASSERT_FALSE(error);
    SortItems(1);
    const CorrectTable correct = CorrectTable::Build();
    for (int e = 1; e <= 4; ++e) {
        const std::string& scored = kScoredLines[static_cast<std::size_t>(e - 1)];
        for (int j : {1, 2, 3, 5}) {
            EXPECT_EQ(correct(e, j), scored[static_cast<std::size_t>(j + 1)] == '1')
                << "examinee " << e << ", item " << j;
        }
    }
    // Back to the raw data, the alternatives of item 2 count again.
    ASSERT_TRUE(ConvertEditorDataBack(Editor()));
    EXPECT_EQ(ds().accepted_answers[2][2], 2);
    EXPECT_EQ(ds().accepted_answers[2][3], 4);
    EXPECT_EQ(ds().accepted_answers[2][1], 3);
}

// An item coded A whose key changed since its alternatives were confirmed is
// not scored against them: the conversion refuses, as the analysis does.
TEST_F(RightWrong, ConversionRefusesAlternativesOfAnOldKey) {
    FillRawData();
    Editor().txt_answer_key.SetText("12924");
    Run([&] { Editor().ConvertDatatoRightWrongData1Click(); });
    EXPECT_EQ(backend.TakeMessages(),
              std::vector<std::string>{
                  "The key of item 2 has changed since its alternative correct answers were set: "
                  "confirm them with Options > Set Alternative Correct Answers... in the Data "
                  "Editor, or code the item Y."});
    EXPECT_FALSE(ds().right_wrong_data);
    EXPECT_EQ(Editor().MemoData.Lines(), kRawLines);
}

// The fixed table of the built-in data set, by the figures it is known by.
TEST_F(RightWrong, BuiltInDataSetHasItsFixedShape) {
    const std::vector<std::string> lines = BiserialExampleDataLines();
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[0].substr(0, 15), "Examinee   1   ");
    EXPECT_EQ(lines[199].substr(0, 15), "Examinee 200   ");
    int ones = 0;
    std::vector<int> correct(75, 0);
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 90u);
        for (std::size_t j = 0; j < 75; ++j) {
            const char c = line[15 + j];
            ASSERT_TRUE(c == '0' || c == '1') << line;
            if (c == '1') {
                ++ones;
                ++correct[j];
            }
        }
    }
    EXPECT_EQ(ones, 7642);
    EXPECT_EQ(*std::min_element(correct.begin(), correct.end()), 12);   // 0.06 of 200
    EXPECT_EQ(*std::max_element(correct.begin(), correct.end()), 190);  // 0.95 of 200
}

TEST_F(RightWrong, BuiltInDataSetLoadsAsRightWrongDataAndAnalyses) {
    Main().rdo_use_percentClick();
    Editor().txt_include.SetText("");
    Run([&] { Editor().SecretSetupVQH11Click(); });
    EXPECT_TRUE(backend.TakeMessages().empty());
    const DataSet& d = ds();
    EXPECT_EQ(Editor().txt_title.Text(), "Data for Biserial Example");
    EXPECT_EQ(Editor().txt_comments.Text(),
              "Use to illustrate item discrimination characteristics");
    EXPECT_EQ(Editor().txt_cases.Text(), "200");
    EXPECT_EQ(Editor().txt_items.Text(), "75");
    EXPECT_EQ(Editor().txt_missing_data.Text(), "9");
    EXPECT_EQ(Editor().txt_label_length.Text(), "15");
    EXPECT_EQ(Editor().txt_answer_key.Text(), std::string(75, '1'));
    EXPECT_EQ(Editor().txt_options.Text(), std::string(75, '2'));
    EXPECT_EQ(Editor().txt_include.Text(), std::string(75, 'Y'));  // filled by the validation
    EXPECT_EQ(Editor().MemoData.Lines(), BiserialExampleDataLines());
    EXPECT_TRUE(d.right_wrong_data);
    EXPECT_TRUE(Editor().DataareRightWrongData1.Checked());
    EXPECT_EQ(d.editor_mode, 1);
    EXPECT_TRUE(Main().rdo_edit_data.Checked());
    EXPECT_TRUE(d.grades_none);
    EXPECT_TRUE(W().GradeForm->rdo_grade0.Checked());
    EXPECT_TRUE(d.use_raw);
    EXPECT_FALSE(d.use_percent);
    EXPECT_EQ(d.saved_responses[200][75], d.responses[200][75]);
    EXPECT_EQ(d.saved_item_key[75], 1);
    EXPECT_EQ(d.saved_item_num_options[75], 2);

    // Analysed: 7642 right answers of 200 examinees give a mean of 38.21.
    Run([&] { Editor().btn_doneClick(); });
    Run([&] { Main().btn_analyzeClick(); });
    EXPECT_TRUE(backend.TakeMessages().empty());
    EXPECT_EQ(d.num_examinees, 200);
    EXPECT_EQ(d.num_included_items, 75);
    EXPECT_NEAR(ar().test_mean, 38.21, 1e-9);

    // Converting back gives the same 0/1 data.
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    EXPECT_FALSE(d.right_wrong_data);
    EXPECT_EQ(Editor().MemoData.Lines(), BiserialExampleDataLines());
}

class RightWrong330 : public RightWrong {
protected:
    EditionId Edition() const override { return EditionId::QEX330; }
};

TEST_F(RightWrong330, BuiltInDataSetTakesTheMissingDigitEight) {
    Run([&] { Editor().SecretSetupVQH11Click(); });
    EXPECT_EQ(Editor().txt_missing_data.Text(), "8");
    EXPECT_EQ(ds().missing_data, "8");
    EXPECT_TRUE(ds().right_wrong_data);
}

}  // namespace
}  // namespace qex
