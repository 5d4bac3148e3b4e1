// What the right/wrong conversion and its way back do to the texts of the
// data editor: only response digits change, and the way back acts only on
// the data the conversion made.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datafiles/right_wrong.h"
#include "editor/edit_form_right_wrong.h"
#include "import_export_support.h"

namespace qex {
namespace {

using testing_support::ProgramInScratchFolder;
using Lines = std::vector<std::string>;

// Label length 3 (the first label has a two-byte letter), key 1234, item 3
// excluded; text after the last item on two lines and an empty last line, as
// the validation allows. Scored by hand: 1131, 0111, 0020 (item 3 keeps its
// raw digit).
const std::string kZoe = "Zo\xC3\xAB";
const Lines kTyped = {kZoe + "1234  first try", "BB 2214 absent day 2", "CC 4321", ""};
const Lines kConverted = {kZoe + "1131  first try", "BB 0111 absent day 2", "CC 0020", ""};

const std::string kChangedSince =
    "The data cannot be converted back: they were changed since Convert Data to Right-Wrong "
    "Data made them, and converting back would lose those changes. Nothing was changed.";

class RightWrongEditorTexts : public ProgramInScratchFolder {
protected:
    void TypeAndConvert() {
        Fill("3", "4", "3", "1234", "", "YYNY", kTyped);
        Run([&] { Editor().ConvertDatatoRightWrongData1Click(); });
        ASSERT_EQ(backend.TakeMessages(), Lines{});
        ASSERT_EQ(Editor().MemoData.Lines(), kConverted);
    }
    struct Fields {
        std::string cases, items, label, key, options;
        Lines lines;
        bool operator==(const Fields&) const = default;
    };
    Fields Shown() {
        TEditForm& f = Editor();
        return {f.txt_cases.Text(),      f.txt_items.Text(),   f.txt_label_length.Text(),
                f.txt_answer_key.Text(), f.txt_options.Text(), f.MemoData.Lines()};
    }
};

TEST_F(RightWrongEditorTexts, WayBackGivesTheTypedLinesBackWhole) {
    TypeAndConvert();
    EXPECT_EQ(Editor().txt_answer_key.Text(), "1111");
    EXPECT_EQ(Editor().txt_options.Text(), "2222");
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    EXPECT_EQ(backend.TakeMessages(), Lines{});
    EXPECT_FALSE(ds().right_wrong_data);
    EXPECT_EQ(Editor().MemoData.Lines(), kTyped);
    EXPECT_EQ(Editor().txt_answer_key.Text(), "1234");
    EXPECT_EQ(Editor().txt_options.Text(), "5555");  // as the validation filled it
    EXPECT_EQ(ds().responses[1][4], 4);
    EXPECT_EQ(ds().examinees[1].label, kZoe);
}

// Any change since the conversion to what the data are made of (a response,
// a label, a line, a count, the label length, the key or the option digits)
// and the way back changes nothing and says so; undone, the way back works.
TEST_F(RightWrongEditorTexts, WayBackRefusesDataChangedSinceTheConversion) {
    struct Case {
        const char* what;
        std::function<void(TEditForm&)> change;
    };
    const Case cases[] = {
        {"a response",
         [](TEditForm& f) {
             f.MemoData.SetLines({kConverted[0], "BB 0011 absent day 2", kConverted[2]});
         }},
        {"a label",
         [](TEditForm& f) {
             f.MemoData.SetLines({kConverted[0], "BX 0111 absent day 2", kConverted[2]});
         }},
        {"a line added",
         [](TEditForm& f) {
             f.MemoData.SetLines({kConverted[0], kConverted[1], kConverted[2], "DD 1101"});
         }},
        {"a line added and counted",
         [](TEditForm& f) {
             f.MemoData.SetLines({kConverted[0], kConverted[1], kConverted[2], "DD 1101"});
             f.txt_cases.SetText("4");
         }},
        {"a line taken out",
         [](TEditForm& f) {
             f.MemoData.SetLines({kConverted[0], kConverted[1]});
         }},
        {"the examinee count", [](TEditForm& f) { f.txt_cases.SetText("2"); }},
        {"the item count", [](TEditForm& f) { f.txt_items.SetText("3"); }},
        {"the label length", [](TEditForm& f) { f.txt_label_length.SetText("2"); }},
        {"the key", [](TEditForm& f) { f.txt_answer_key.SetText("1121"); }},
        {"the options", [](TEditForm& f) { f.txt_options.SetText("2223"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeAndConvert();
        const Fields converted = Shown();
        c.change(Editor());
        backend.TakeMessages();  // whatever the live checks of the fields said
        const Fields changed = Shown();
        Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
        EXPECT_EQ(backend.TakeMessages(), Lines{kChangedSince});
        EXPECT_TRUE(ds().right_wrong_data);
        EXPECT_TRUE(Editor().DataareRightWrongData1.Checked());
        EXPECT_TRUE(Shown() == changed);
        // Undone by hand, the fields again show what the conversion made.
        Editor().txt_cases.SetText(converted.cases);
        Editor().txt_items.SetText(converted.items);
        Editor().txt_label_length.SetText(converted.label);
        Editor().txt_answer_key.SetText(converted.key);
        Editor().txt_options.SetText(converted.options);
        Editor().MemoData.SetLines(converted.lines);
        backend.TakeMessages();
        Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
        EXPECT_EQ(backend.TakeMessages(), Lines{});
        EXPECT_EQ(Editor().MemoData.Lines(), kTyped);
        EXPECT_EQ(Editor().txt_answer_key.Text(), "1234");
    }
}

// Text after the last item is no part of the data: changed after the
// conversion, it stays with its line on the way back.
TEST_F(RightWrongEditorTexts, TextAfterTheLastItemTypedSinceStays) {
    TypeAndConvert();
    Editor().MemoData.SetLines({kZoe + "1131", "BB 0111 absent day 3", "CC 0020 late"});
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    EXPECT_EQ(backend.TakeMessages(), Lines{});
    EXPECT_EQ(Editor().MemoData.Lines(),
              (Lines{kZoe + "1234", "BB 2214 absent day 3", "CC 4321 late"}));
}

// Data merely declared right/wrong after a conversion's way back have no
// original: the message says they were not made by the conversion.
TEST_F(RightWrongEditorTexts, DeclaredDataAreNotTheConversions) {
    TypeAndConvert();
    Run([&] { Editor().DataareRightWrongData1Click(); });  // declared raw
    Editor().MemoData.SetLines({kZoe + "1131", "BB 0011", "CC 0020"});
    Run([&] { Editor().DataareRightWrongData1Click(); });  // and right/wrong again
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    EXPECT_EQ(backend.TakeMessages(),
              Lines{"There are no original data to convert back to: these data were not made by "
                    "Convert Data to Right-Wrong Data. Nothing was changed."});
    EXPECT_EQ(Editor().MemoData.Lines()[1], "BB 0011");
}

// The 0/1 exports leave the editor as typed and the data set with its raw
// data, and a conversion's copies for the way back stay those of the
// conversion.
TEST_F(RightWrongEditorTexts, ExportsLeaveTheEditorAndTheWayBackAlone) {
    Fill("3", "4", "3", "1234", "", "YYNY", kTyped);
    backend.AnswerSave(Path("editor01.txt"));
    Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
    Run([&] { Main().SaveRightWrongData1Click(); });
    EXPECT_EQ(backend.TakeMessages(), Lines{});
    EXPECT_EQ(Editor().MemoData.Lines(), kTyped);
    EXPECT_EQ(Editor().txt_answer_key.Text(), "1234");
    EXPECT_FALSE(ds().right_wrong_data);
    EXPECT_FALSE(Editor().DataareRightWrongData1.Checked());
    EXPECT_EQ(ds().responses[2][1], 2);
    EXPECT_EQ(ds().item_key[2], 2);
    EXPECT_EQ(ds().item_num_options[2], 5);
    EXPECT_EQ(ReadFile(Path("data_01.txt")),
              "Examinee,Item01,Item02,Item03,Item04\r\n"
              "Zo\xC3\xAB,1,1,3,1\r\n"
              "BB ,0,1,1,1\r\n"
              "CC ,0,0,2,0\r\n");

    // Converted, declared raw and exported: the export scores the window's
    // 0/1 digits as raw data, and the way back still finds the conversion's
    // copies once the data are declared right/wrong again.
    TypeAndConvert();
    Run([&] { Editor().DataareRightWrongData1Click(); });
    Run([&] { Main().SaveRightWrongData1Click(); });
    EXPECT_EQ(backend.TakeMessages(), Lines{});
    EXPECT_EQ(Editor().MemoData.Lines(), kConverted);
    Run([&] { Editor().DataareRightWrongData1Click(); });
    Run([&] { Editor().ConvertBacktoOriginalData1Click(); });
    EXPECT_EQ(backend.TakeMessages(), Lines{});
    EXPECT_EQ(Editor().MemoData.Lines(), kTyped);
}

}  // namespace
}  // namespace qex
