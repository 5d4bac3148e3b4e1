// What the data set holds after the editor's validation succeeds or fails.
#include <gtest/gtest.h>

#include "program_test.h"

#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "editor/edit_form.h"
#include "editor/validation.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {
namespace {

// Fixture over the program's editor form: each test types into the form's boxes as a user would,
// runs the editor's own validation and then reads the data set that validation left behind.
class Validation : public ProgramTest {
protected:
    TEditForm& Editor() { return *W().EditForm; }
    // Sets only the counts, the label length, the key and the data lines. Title, options and
    // include boxes keep whatever the test set before the call. The lines go into the memo one by
    // one, so no line-break splitting happens on the way.
    void Fill(const std::string& cases, const std::string& items, const std::string& label,
              const std::string& key, std::vector<std::string> lines) {
        Editor().txt_cases.SetText(cases);
        Editor().txt_items.SetText(items);
        Editor().txt_label_length.SetText(label);
        Editor().txt_answer_key.SetText(key);
        Editor().MemoData.SetLines(std::move(lines));
    }
    // Returns true when validation reported an error. ValidateEditorData signals only through its
    // out parameter, so the flag starts false here.
    bool Validate() {
        bool error = false;
        ValidateEditorData(error);
        return error;
    }
};

TEST_F(Validation, SuccessLoadsEveryFieldIntoTheDataSet) {
    // 75 characters is more than a title holds, so the data set keeps the first 70 (checked
    // below).
    const std::string long_title(75, 't');
    Editor().txt_title.SetText(long_title);
    Editor().txt_comments.SetText("c");
    Editor().txt_options.SetText("4325");
    Editor().txt_include.SetText("YN a");
    // Each data line is a 3-character label followed by one digit per item. Trailing characters
    // beyond the 4 responses, such as bob's "xx", are not read as responses.
    Fill("2", "4", "3", "1329", {"ann1329", "bob4321xx"});
    ASSERT_FALSE(Validate());
    const DataSet& d = ds();
    EXPECT_EQ(d.title, std::string(70, 't'));
    EXPECT_EQ(d.num_examinees, 2);
    EXPECT_EQ(d.num_items, 4);
    EXPECT_EQ(d.label_length, 3);
    EXPECT_EQ(d.missing_data, "9");
    // "YN a" gives one character per item: Y, blank and a are included and N is not, which makes 3
    // of 4.
    EXPECT_EQ(d.num_included_items, 3);  // Y, blank, a
    // The data set's arrays are indexed from 1, so items 1 to 4 are read here.
    EXPECT_EQ((std::vector<int>{d.item_included[1], d.item_included[2], d.item_included[3],
                                d.item_included[4]}),
              (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ((std::vector<int>{d.item_key[1], d.item_key[2], d.item_key[3], d.item_key[4]}),
              (std::vector<int>{1, 3, 2, 9}));
    EXPECT_EQ(d.max_item_options, 5);
    EXPECT_EQ(d.accepted_answers[1][9], 1);
    EXPECT_EQ(d.accepted_answers[3][1], 2);  // blank-coded items are scored by their key
    EXPECT_EQ(d.accepted_answers[4][1], 0);  // an "a" item keeps its alternatives (none yet)
    EXPECT_EQ(d.examinees[2].label, "bob");
    EXPECT_EQ((std::vector<int>{d.responses[2][1], d.responses[2][2], d.responses[2][3],
                                d.responses[2][4]}),
              (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(d.examinees[2].number, 2);
    EXPECT_EQ(d.items[4].number, 4);
}

TEST_F(Validation, ABadDataLineKeepsTheEarlierExamineesAndEmptiesTheLater) {
    // In case 2, "x" stands where the second response should be. Case 1 is stored whole, case 2
    // only up to the bad position, and case 3 is left empty.
    Fill("3", "2", "1", "12", {"a12", "b1x", "c21"});
    ASSERT_TRUE(Validate());
    const DataSet& d = ds();
    EXPECT_EQ(d.examinees[1].label, "a");
    EXPECT_EQ(d.responses[1][2], 2);
    EXPECT_EQ(d.examinees[2].label, "b");
    EXPECT_EQ(d.responses[2][1], 1);  // stored before the bad position
    EXPECT_EQ(d.examinees[3].label, "");
    EXPECT_EQ(d.responses[3][1], 0);
    // Only one message appears, naming the first bad case.
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(backend.messages[0].text,
              "All Data values should be single digit integers. Check Case #2 (and maybe others)");
}

TEST_F(Validation, AConversionFailureKeepsTheOldCount) {
    // The first run succeeds and sets the count to 2. "many" then fails to convert, and the count
    // stays at 2.
    Fill("2", "1", "0", "1", {"1", "2"});
    ASSERT_FALSE(Validate());
    Editor().txt_cases.SetText("many");
    ASSERT_TRUE(Validate());
    EXPECT_EQ(ds().num_examinees, 2);
}

TEST_F(Validation, TheLargestDataSetFits) {
    const std::string key(100, '3');
    std::vector<std::string> lines;
    // Labels run from "E0001" to "E9999", each 5 characters since the number is zero-padded to
    // four digits. The key itself follows as the responses.
    for (int e = 1; e <= 9999; ++e) {
        std::string id = std::to_string(e);
        lines.push_back("E" + std::string(4 - id.size(), '0') + id + key);
    }
    Fill("9999", "100", "5", key, lines);
    ASSERT_FALSE(Validate()) << (backend.messages.empty() ? "" : backend.messages[0].text);
    // Checks the last response of the last case, so no case or item was dropped.
    EXPECT_EQ(ds().responses[9999][100], 3);
    EXPECT_EQ(ds().examinees[9999].label, "E9999");
}

TEST_F(Validation, LinesFarLongerThanTheLayoutAndTabsAreHandled) {
    // Case 1 runs far past its 1+3 characters and still passes. In case 2, the first tab is the
    // label and the second tab sits where a response digit should be, so only case 2 is reported.
    Fill("2", "3", "1", "123", {std::string(5000, '1'), "\t\t123"});
    EXPECT_TRUE(Validate());
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(backend.messages[0].text,
              "All Data values should be single digit integers. Check Case #2 (and maybe others)");
}

}  // namespace
}  // namespace qex
