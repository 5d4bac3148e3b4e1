// The editor's data exports: data lines only, comma-separated raw data and
// comma-separated 0/1 data, byte for byte, with their dialogs and failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/record_sorts.h"
#include "datafiles/data_export.h"
#include "datafiles/output_files.h"
#include "import_export_support.h"

namespace qex {
namespace {

using testing_support::ProgramInScratchFolder;

class Export : public ProgramInScratchFolder {
protected:
    // Label length 15; items: 1 key 2, 2 key 9, 3 excluded (key 1), 4 key 4.
    void FillData() {
        Fill("3", "4", "15", "2914", "4444", "YYNY",
             {"Person_001     2134", "Person_002     1949xx", "P3             2291"});
    }
    std::string Run01Export(const std::string& answer) {
        backend.AnswerSave(answer);
        Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
        return ReadFile(answer);
    }
};

TEST_F(Export, HeaderNamesItemsWithTwoDigitsUpToNine) {
    EXPECT_EQ(CommaDelimitedHeader(0), "Examinee");
    EXPECT_EQ(CommaDelimitedHeader(9),
              "Examinee,Item01,Item02,Item03,Item04,Item05,Item06,Item07,Item08,Item09");
    const std::string h100 = CommaDelimitedHeader(100);
    EXPECT_EQ(h100.substr(0, 23), "Examinee,Item01,Item02,");
    EXPECT_NE(h100.find(",Item09,Item10,Item11,"), std::string::npos);
    EXPECT_EQ(h100.substr(h100.size() - 15), ",Item99,Item100");
}

// The raw export writes the data set last accepted, not the editor's fields,
// labels in their full length, examinees in entry order whatever order the
// last analysis left.
TEST_F(Export, RawDataOfTheAcceptedDataSetInEntryOrder) {
    FillData();
    ASSERT_TRUE(Validate());
    ds().examinees.write(1).raw_score = 3;
    ds().examinees.write(2).raw_score = 1;
    ds().examinees.write(3).raw_score = 2;
    SortExamineesByScore();
    ASSERT_EQ(ds().examinees[1].label, "Person_002     ");
    Editor().MemoData.SetLines({"not what is written"});
    Main().txt_zel_name.SetText("scores");
    backend.AnswerSave(Path("raw.txt"));
    Run([&] { Editor().SaveCommaDelimitedRawData1Click(); });
    EXPECT_EQ(ReadFile(Path("raw.txt")),
              "Examinee,Item01,Item02,Item03,Item04\r\n"
              "Answer Key          ,2,9,1,4\r\n"
              "Person_001     ,2,1,3,4\r\n"
              "Person_002     ,1,9,4,9\r\n"
              "P3             ,2,2,9,1\r\n");
    EXPECT_EQ(export_path, Path("raw.txt"));
    EXPECT_FALSE(ds().exporting_csv);
    ASSERT_EQ(backend.save_dialogs.size(), 1u);
    EXPECT_EQ(backend.save_dialogs[0].file_name, "scores_raw_data");
    EXPECT_EQ(backend.save_dialogs[0].default_ext, "txt");
    EXPECT_EQ(backend.save_dialogs[0].filter, "TXT files (*.txt)|*.txt");
    EXPECT_TRUE(backend.TakeMessages().empty());
}

// Included items scored 0/1, the excluded item keeps its raw digits, every
// key shows 1; the editor keeps showing the raw data as typed, the text after
// the last item too.
TEST_F(Export, ZeroOneDataThroughTheConversionAndBack) {
    FillData();
    Main().txt_zel_name.SetText("UNSAVED");
    EXPECT_EQ(Run01Export(Path("01.txt")),
              "Examinee,Item01,Item02,Item03,Item04\r\n"
              "Answer Key          ,1,1,1,1\r\n"
              "Person_001     ,1,1,3,1\r\n"
              "Person_002     ,0,1,4,0\r\n"
              "P3             ,1,1,9,0\r\n");
    EXPECT_EQ(backend.save_dialogs[0].file_name, "data_01");
    EXPECT_EQ(backend.save_dialogs[0].filter, "TXT files (*.txt)|*.txt");
    EXPECT_FALSE(ds().right_wrong_data);
    EXPECT_FALSE(ds().exporting_csv);
    EXPECT_EQ(Editor().MemoData.Lines(),
              (std::vector<std::string>{"Person_001     2134", "Person_002     1949xx",
                                        "P3             2291"}));
    EXPECT_EQ(Editor().txt_answer_key.Text(), "2914");
    EXPECT_EQ(Editor().txt_options.Text(), "4444");
    EXPECT_TRUE(backend.TakeMessages().empty());
}

// Data declared right/wrong are written as they are and stay unchanged.
TEST_F(Export, ZeroOneDataThatAreRightWrongAlreadyStayAsTheyAre) {
    Fill("2", "3", "1", "111", "222", "", {"a101", "b010"});
    Editor().DataareRightWrongData1Click();
    Main().txt_zel_name.SetText("");
    EXPECT_EQ(Run01Export(Path("rw.txt")),
              "Examinee,Item01,Item02,Item03\r\n"
              "Answer Key          ,1,1,1\r\n"
              "a,1,0,1\r\n"
              "b,0,1,0\r\n");
    EXPECT_TRUE(ds().right_wrong_data);
    EXPECT_EQ(Editor().MemoData.Lines(), (std::vector<std::string>{"a101", "b010"}));
}

// Data that do not validate are not written (the validation says why): a
// half-loaded data set would give a file that mixes new and old data.
TEST_F(Export, ZeroOneDataThatDoNotValidateWriteNoFile) {
    FillData();
    Editor().txt_answer_key.SetText("2904");
    backend.AnswerSave(Path("bad.txt"));
    Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
    EXPECT_EQ(backend.TakeMessages(),
              std::vector<std::string>{
                  "Check Item #3. All ANSWER KEY values should be single digit integers between 1 "
                  "and 5 (you may want to change the Maximum # Options in the Options Menu)"});
    EXPECT_FALSE(std::filesystem::exists(Path("bad.txt")));
    EXPECT_FALSE(ds().right_wrong_data);
}

TEST_F(Export, CancelledDialogsWriteNothingAndKeepTheExportFlag) {
    FillData();
    ASSERT_TRUE(Validate());
    backend.AnswerSave(std::nullopt);
    Run([&] { Editor().SaveCommaDelimitedRawData1Click(); });
    EXPECT_TRUE(ds().exporting_csv);
    ds().exporting_csv = false;
    backend.AnswerSave(std::nullopt);
    Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
    EXPECT_TRUE(ds().exporting_csv);
    EXPECT_FALSE(ds().right_wrong_data);
    backend.AnswerSave(std::nullopt);
    Run([&] { Editor().SaveData1Click(); });
    EXPECT_TRUE(std::filesystem::is_empty(Path("")));
    EXPECT_TRUE(backend.TakeMessages().empty());
}

// An item count typed but never accepted can lie beyond the tables: the raw
// export says so instead of walking past them, before any dialog.
TEST_F(Export, RawDataRefusesCountsBeyondTheTables) {
    FillData();
    ASSERT_TRUE(Validate());
    Editor().txt_items.SetText("150");
    backend.TakeMessages();
    Run([&] { Editor().SaveCommaDelimitedRawData1Click(); });
    const auto messages = backend.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The data cannot be exported: the number of items (150)", 0), 0u)
        << messages[0];
    EXPECT_TRUE(backend.save_dialogs.empty());
}

// The raw export writes the data set last accepted, whole: not an item count
// typed since, nor what a later check that failed half loaded.
TEST_F(Export, RawDataIsTheDataSetLastAcceptedWhole) {
    Run([&] { Editor().SaveCommaDelimitedRawData1Click(); });
    EXPECT_EQ(backend.TakeMessages(),
              std::vector<std::string>{"There are no accepted data to export yet: accept the "
                                       "data with OK or Close && Analyze first."});
    EXPECT_TRUE(backend.save_dialogs.empty());

    FillData();
    ASSERT_TRUE(Validate());
    Fill("2", "3", "2", "123", "555", "", {"AB123", "CD321"});
    ASSERT_TRUE(Validate());
    // Five items typed and half loaded by a check that fails at examinee 2.
    Editor().txt_items.SetText("5");
    Editor().txt_answer_key.SetText("12345");
    Editor().txt_options.SetText("55555");
    Editor().txt_include.SetText("");
    Editor().MemoData.SetLines({"AB12345", "CD54x21"});
    EXPECT_FALSE(Validate());
    backend.TakeMessages();
    ASSERT_EQ(ds().num_items, 5);
    backend.AnswerSave(Path("raw.txt"));
    Run([&] { Editor().SaveCommaDelimitedRawData1Click(); });
    EXPECT_EQ(ReadFile(Path("raw.txt")),
              "Examinee,Item01,Item02,Item03\r\n"
              "Answer Key          ,1,2,3\r\n"
              "AB,1,2,3\r\n"
              "CD,3,2,1\r\n");
    EXPECT_TRUE(backend.TakeMessages().empty());
}

// A file that cannot be created ends the command in the error box; the data
// set and the editor keep their raw data.
TEST_F(Export, AFailedFileLeavesTheRawDataInTheEditor) {
    FillData();
    backend.AnswerSave(Path("no_such_folder/01.txt"));
    Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
    const auto messages = backend.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("error: Cannot create file", 0), 0u) << messages[0];
    EXPECT_FALSE(ds().right_wrong_data);
    EXPECT_EQ(Editor().txt_answer_key.Text(), "2914");
    EXPECT_EQ(Editor().MemoData.Lines()[1], "Person_002     1949xx");
    EXPECT_EQ(ds().responses[2][2], 9);
    EXPECT_EQ(ds().item_key[1], 2);
}

TEST_F(Export, DataOnlyWritesTheDataWindowAsItIs) {
    Editor().MemoData.SetLines({"ab\t12", "", "  x  "});
    ds().file_saved = false;
    backend.AnswerSave(Path("lines"));
    Run([&] { Editor().SaveData1Click(); });
    EXPECT_EQ(ReadFile(Path("lines.txt")), "ab\t12\r\n\r\n  x  \r\n");
    EXPECT_EQ(ds().save_path, Path("lines.txt"));
    EXPECT_FALSE(ds().file_saved);
    ASSERT_EQ(backend.save_dialogs.size(), 1u);
    EXPECT_EQ(backend.save_dialogs[0].file_name, "");
    EXPECT_EQ(backend.save_dialogs[0].filter,
              "Text files (*.txt,*.dat,*.out,*.csv)|*.txt;*.dat;*.out;*.csv|All Files (*.*)|*.*");
}

class Export425 : public Export {
protected:
    EditionId Edition() const override { return EditionId::QEX425; }
};

// The 4.2.5 program writes its 0/1 file without a dialog, named after the data
// file shown, and without the answer-key line.
TEST_F(Export425, ZeroOneDataWithoutDialogOrKeyLine) {
    FillData();
    Main().txt_zel_name.SetText("exam");
    Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
    EXPECT_TRUE(backend.save_dialogs.empty());
    EXPECT_EQ(ReadFile(Path("exam_01_data.txt")),
              "Examinee,Item01,Item02,Item03,Item04\r\n"
              "Person_001     ,1,1,3,1\r\n"
              "Person_002     ,0,1,4,0\r\n"
              "P3             ,1,1,9,0\r\n");
    EXPECT_EQ(export_path, "exam_01_data.txt");
    Main().txt_zel_name.SetText("UNSAVED");
    Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
    EXPECT_TRUE(std::filesystem::exists(Path("data_01.txt")));
    // A name typed with folders still lands in the current directory.
    Main().txt_zel_name.SetText("../elsewhere");
    Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
    EXPECT_TRUE(std::filesystem::exists(Path("elsewhere_01_data.txt")));
    // No raw export in this program.
    Run([&] { Editor().SaveCommaDelimitedRawData1Click(); });
    EXPECT_TRUE(backend.save_dialogs.empty());
    EXPECT_TRUE(backend.TakeMessages().empty());
}

}  // namespace
}  // namespace qex
