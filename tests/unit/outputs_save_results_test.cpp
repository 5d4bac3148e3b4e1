// Save Full Results keeps the user's files and writes the data the results
// came from; grade reports print the scale the letters came from. The whole
// program runs headless in a scratch folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/output_files.h"
#include "datafiles/qex_file.h"
#include "dataset/analysed_data.h"
#include "editor/edit_form_files.h"
#include "editor/grade_form.h"
#include "import_export_support.h"
#include "mainwindow/report_form.h"

namespace qex {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class SaveResults : public testing_support::ProgramInScratchFolder {
protected:
    // Four examinees, three items (item 2 excluded), key 123; five grades
    // at 90, 80, 70, 60.
    void LoadQuiz() {
        Editor().txt_title.SetText("Quiz");
        Fill("4", "3", "2", "123", "333", "YNY", {"AA123", "BB120", "CC200", "DD103"});
        TGradeForm& g = *W().GradeForm;
        g.rdo_grade5.SetChecked(true);
        for (const auto& [slot, text] : std::vector<std::pair<int, std::string>>{
                 {1, "90"}, {4, "80"}, {7, "70"}, {10, "60"}}) {
            g.SlotEdit(slot).SetText(text);
        }
        Run([&] { g.btn_grade_OKClick(); });
    }
    // The editor's OK: the data accepted, not analysed.
    bool Accept() {
        Run([&] { Editor().BitBtn1Click(); });
        return !ds().editor_pending;
    }
    void Analyse() {
        Run([&] { Main().btn_analyzeClick(); });
        ASSERT_EQ(Lines{}, backend.TakeMessages());
    }
    // `answer`: Yes or No to a question the save asks.
    void SaveResultsAs(const std::string& name, std::optional<bool> answer = std::nullopt) {
        backend.AnswerSave(Path(name));
        if (answer) backend.AnswerQuestion(*answer);
        Run([&] { Main().btn_saveresultsClick(); });
    }
    Lines Names() const {
        Lines names;
        for (const auto& e : fs::directory_iterator(fs::current_path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The raw data saved as exam.qex, converted to right/wrong data and analysed:
// a save under the same base name leaves exam.qex as it was and says so;
// under another name the copy holds the 0/1 data.
TEST_F(SaveResults, ConvertedDataNeverReplaceAnotherDataFile) {
    LoadQuiz();
    backend.AnswerSave(Path("exam.qex"));
    Run([&] { Editor().Save1Click(); });
    const std::string raw = ReadFile(Path("exam.qex"));
    ASSERT_NE(std::string::npos, raw.find("\r\nAA123\r\n"));
    Run([&] { Editor().ConvertDatatoRightWrongData1Click(); });
    ASSERT_TRUE(ds().right_wrong_data);
    ASSERT_TRUE(Accept());
    Analyse();

    SaveResultsAs("exam.txt");
    EXPECT_EQ(Lines{"The results were saved (\"" + Path("exam.txt") +
                    "\"), but not the copy of the data file: \"exam.qex\" already holds other "
                    "data, which these right/wrong data made by Convert Data to Right-Wrong Data "
                    "would have replaced, so it was left unchanged. To keep a copy of the "
                    "right/wrong data as well, save the results under another name."},
              backend.TakeMessages());
    EXPECT_EQ(raw, ReadFile(Path("exam.qex")));
    EXPECT_EQ(0u, ReadFile(Path("exam.txt")).find("For best results,\r\n"));
    EXPECT_EQ(Path("exam.txt"), results_path);
    // The data set keeps the name of its own file.
    EXPECT_EQ(Path("exam.qex"), ds().save_path);
    EXPECT_EQ("exam", Main().txt_results_name.Text());

    // With the quick examinee file, which is written and named.
    Main().chk_save_score_file.SetChecked(true);
    SaveResultsAs("exam.txt");
    const Lines messages = backend.TakeMessages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u, messages[0].find("The results were saved (\"" + Path("exam.txt") +
                                   "\", \"exam.exm\"), but not the copy"));
    EXPECT_EQ(raw, ReadFile(Path("exam.qex")));
    EXPECT_TRUE(fs::exists(Path("exam.exm")));

    // Under a new name the copy is written: the 0/1 data that were analysed.
    Main().chk_save_score_file.SetChecked(false);
    SaveResultsAs("scored.txt");
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    const QexFile copy = ParseQexFile(ReadFile(Path("scored.qex")));
    EXPECT_EQ("111", copy.answer_key);
    EXPECT_EQ("222", copy.options);
    // Item 2 is excluded and keeps its raw responses.
    EXPECT_EQ((Lines{"AA121", "BB120", "CC000", "DD101"}),
              Lines(copy.data_lines.begin(), copy.data_lines.end()));
    EXPECT_EQ("scored.qex", ds().save_path);
    // Saved again under that name, the copy it wrote is replaced by the same
    // bytes without a word.
    SaveResultsAs("scored.txt");
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ(raw, ReadFile(Path("exam.qex")));
}

// Raw data keep the command as it was: the copy replaces a file of its name.
TEST_F(SaveResults, RawDataCopyReplacesTheFileOfItsName) {
    LoadQuiz();
    backend.AnswerSave(Path("exam.qex"));
    Run([&] { Editor().Save1Click(); });
    Editor().MemoData.SetLines({"AA123", "BB120", "CC200", "DD101"});
    ASSERT_TRUE(Accept());
    Analyse();
    SaveResultsAs("exam.txt");
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_NE(std::string::npos, ReadFile(Path("exam.qex")).find("\r\nDD101\r\n"));
    EXPECT_EQ("exam.qex", ds().save_path);
}

// One save never writes two of its files under one name: it refuses before
// writing anything and names both.
TEST_F(SaveResults, TwoFilesUnderOneNameAreRefusedBeforeAnyIsWritten) {
    LoadQuiz();
    ASSERT_TRUE(Accept());
    Analyse();
    fs::create_directories(Path("keep"));
    WriteFile(Path("keep/H.txt"), "the user's text\r\n");
    ASSERT_EQ(0, ::link(Path("keep/H.txt").c_str(), Path("keep/H.qex").c_str()));
    fs::create_symlink("L.txt", Path("keep/L.qex"));  // to a file not made yet
    const Lines before = Names();
    const std::string results_before = results_path;

    struct Case {
        std::string results;
        bool examinee_file, item_file;
        std::string first, second;  // as the message names them
    };
    const std::string copy = "the copy of the data file";
    const Case cases[] = {
        {"R.qex", false, false, "the results file \"" + Path("R.qex"), copy + " \"R.qex"},
        {"R.exm", true, false, "the results file \"" + Path("R.exm"),
         "the quick examinee file \"R.exm"},
        {"R.ITM", false, true, "the results file \"" + Path("R.ITM"),
         "the quick item file \"R.itm"},
        {"R.Qex", false, false, "the results file \"" + Path("R.Qex"), copy + " \"R.qex"},
        {"keep/H.txt", false, false, "the results file \"" + Path("keep/H.txt"), copy + " \"H.qex"},
        {"keep/L.txt", false, false, "the results file \"" + Path("keep/L.txt"), copy + " \"L.qex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results);
        fs::current_path(Path(""));
        Main().chk_save_score_file.SetChecked(c.examinee_file);
        Main().chk_save_item_file.SetChecked(c.item_file);
        SaveResultsAs(c.results);
        EXPECT_EQ(Lines{"Nothing was saved: " + c.first + "\" and " + c.second +
                        "\" would be one file, and the one written last would replace the other. "
                        "Choose another name for the results file."},
                  backend.TakeMessages());
        fs::current_path(Path(""));
        EXPECT_EQ(before, Names());
        EXPECT_EQ("the user's text\r\n", ReadFile(Path("keep/H.txt")));
        EXPECT_FALSE(fs::exists(Path("keep/L.txt")));
        EXPECT_EQ(results_before, results_path);
        EXPECT_FALSE(ds().file_saved);
    }

    // A name that differs only in case from a file that exists is another
    // file where the file system tells them apart: both are written.
    fs::current_path(Path(""));
    WriteFile(Path("C.QEX"), "an older file\r\n");
    if (!fs::exists(Path("c.qex"))) {
        Main().chk_save_score_file.SetChecked(false);
        Main().chk_save_item_file.SetChecked(false);
        SaveResultsAs("C.QEX");
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        EXPECT_EQ(0u, ReadFile(Path("C.QEX")).find("For best results,"));
        EXPECT_EQ(0u, ReadFile(Path("C.qex")).find("Title         = Quiz\r\n"));
    }
}

// The copy holds the data set as the editor last accepted it: the key, data
// and grading scale of the analysis, not what the editor and the grading
// dialog show since when that was typed and left; the data accepted with OK
// since, as the editor's Save writes them then, when they were.
TEST_F(SaveResults, TheCopyHoldsTheDataLastAccepted) {
    LoadQuiz();
    ASSERT_TRUE(Accept());
    Analyse();
    // The data file of the analysed data, as the editor's Save writes it.
    WriteEditorDataFile(Path("analysed.qex"), ds().label_length);
    const std::string analysed = ReadFile(Path("analysed.qex"));
    ASSERT_NE(std::string::npos, analysed.find("\r\nAnswer Key    = 123\r\n"));
    KeepAnalysedDataApart();  // as the way into the editor does

    Editor().txt_answer_key.SetText("323");
    Editor().MemoData.SetLines({"AA123", "BB120", "CC200", "DD103", "EE333"});
    W().GradeForm->SlotEdit(1).SetText("95");
    // Validated on the way (as the alternative-answer dialog does) and then
    // left with Cancel: not accepted.
    Editor().txt_cases.SetText("5");
    ASSERT_TRUE(Validate());
    Editor().txt_cases.SetText("4");
    SaveResultsAs("left.txt");
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ(analysed, ReadFile(Path("left.qex")));

    // Accepted with OK but not analysed: the results are still those of key
    // 123, the copy is the data accepted (also when the grading dialog shows
    // another scale since).
    Editor().txt_cases.SetText("5");
    ASSERT_TRUE(Accept());
    ASSERT_EQ(3, ds().item_key[1]);
    WriteEditorDataFile(Path("saved_by_editor.qex"), ds().label_length);
    const std::string accepted = ReadFile(Path("saved_by_editor.qex"));
    ASSERT_NE(std::string::npos, accepted.find("\r\nAnswer Key    = 323\r\n"));
    W().GradeForm->SlotEdit(4).SetText("85");
    SaveResultsAs("accepted.txt");
    EXPECT_EQ(accepted, ReadFile(Path("accepted.qex")));
    EXPECT_EQ(ReadFile(Path("left.txt")), ReadFile(Path("accepted.txt")));
    W().GradeForm->SlotEdit(4).SetText("80");

    // The next analysis is of those data.
    Run([&] { W().GradeForm->btn_grade_OKClick(); });
    Analyse();
    SaveResultsAs("next.txt");
    const QexFile next = ParseQexFile(ReadFile(Path("next.qex")));
    EXPECT_EQ("323", next.answer_key);
    EXPECT_EQ("5", next.examinees);
    EXPECT_EQ((std::vector<std::string>{"95", "80", "70", "60"}), next.grading.values);
}

// The copy of the data file asks before it replaces a file that holds no
// earlier state of the data it copies, and No writes none of the files.
// Asked: a file this run never opened or saved, one changed since, one opened
// for other data (before a sample). Not asked: a copy of the same accepted
// data, also after an analysis with another grading scale.
TEST_F(SaveResults, TheCopyAsksBeforeReplacingWhatItDoesNotSupersede) {
    LoadQuiz();
    ASSERT_TRUE(Accept());
    Analyse();
    WriteEditorDataFile(Path("quiz_as_saved.qex"), ds().label_length);
    std::string old = ReadFile(Path("quiz_as_saved.qex"));
    old.replace(0, old.find("\r\n"), "Title         = Old");
    WriteFile(Path("old.qex"), old);
    Main().chk_save_score_file.SetChecked(true);
    const Lines before = Names();
    const std::string results_before = results_path;
    const std::string tail =
        " Save Full Results would replace it with a copy of the data last accepted, \"Quiz\" (4 "
        "examinees, 3 items).\n\nReplace \"old.qex\"? If you answer No, nothing is saved.";
    SaveResultsAs("old.txt", false);
    EXPECT_EQ(Lines{"question: \"old.qex\" holds \"Old\" (4 examinees, 3 items), which this "
                    "program has not opened or saved since it started." +
                    tail},
              backend.TakeMessages());
    EXPECT_EQ(before, Names());
    EXPECT_EQ(old, ReadFile(Path("old.qex")));
    EXPECT_EQ(results_before, results_path);
    EXPECT_EQ("", Main().txt_score_filename.Text());

    SaveResultsAs("old.txt", true);
    ASSERT_EQ(1u, backend.TakeMessages().size());
    const std::string copy = ReadFile(Path("old.qex"));
    EXPECT_EQ(0u, copy.find("Title         = Quiz\r\n"));
    EXPECT_TRUE(fs::exists(Path("old.txt")));
    EXPECT_TRUE(fs::exists(Path("old.exm")));

    // Its own copy again, after an analysis with another scale: no question.
    W().GradeForm->rdo_grade2.SetChecked(true);
    Run([&] { W().GradeForm->btn_grade_OKClick(); });
    Analyse();
    SaveResultsAs("old.txt");
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_NE(copy, ReadFile(Path("old.qex")));

    // Changed by another program since, to as many bytes.
    std::string edited = ReadFile(Path("old.qex"));
    edited.replace(0, edited.find("\r\n"), "Title         = Exam");
    WriteFile(Path("old.qex"), edited);
    SaveResultsAs("old.txt", false);
    EXPECT_EQ(Lines{"question: \"old.qex\" was changed since this program last opened or saved "
                    "it and now holds \"Exam\" (4 examinees, 3 items)." +
                    tail},
              backend.TakeMessages());
    EXPECT_EQ(edited, ReadFile(Path("old.qex")));

    // Opened, then a sample analysed: the file holds another data set.
    Run([&] { OpenDataFile(Path("old.qex"), DataFileLayout::Qex); });
    ASSERT_TRUE(Accept());
    Run([&] { Main().SampleDataSet11Click(); });
    ASSERT_EQ(Lines{}, backend.TakeMessages());
    SaveResultsAs("old.txt", false);
    const Lines asked = backend.TakeMessages();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(0u, asked[0].find("question: \"old.qex\" holds another data set: \"Exam\" (4 "
                                "examinees, 3 items). Save Full Results would replace it with a "
                                "copy of the data last accepted, \"Sample Data Set #1\""))
        << asked[0];
    EXPECT_EQ(edited, ReadFile(Path("old.qex")));
}

class SaveResults330 : public SaveResults {
protected:
    EditionId Edition() const override { return EditionId::QEX330; }
};

TEST_F(SaveResults330, TheCopyHoldsTheDataOfTheAnalysisInTheOlderLayout) {
    LoadQuiz();
    ASSERT_TRUE(Accept());
    Analyse();
    WriteEditorDataFile(Path("analysed.qex"), ds().label_length);
    const std::string analysed = ReadFile(Path("analysed.qex"));
    Editor().txt_answer_key.SetText("111");
    W().GradeForm->SlotEdit(4).SetText("85");
    SaveResultsAs("left.txt");
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ(analysed, ReadFile(Path("left.qex")));
}

// After Sample Data Set #1 the grading dialog holds the twelve-grade defaults
// again, but the letters on screen came from 82/72/62/52: both grade reports
// print that scale. Analysed again, they print the scale then in force.
TEST_F(SaveResults, GradeReportsPrintTheScaleOfTheAnalysis) {
    Run([&] { Main().SampleDataSet11Click(); });
    ASSERT_EQ(Lines{}, backend.TakeMessages());
    ASSERT_EQ("94", W().GradeForm->SlotEdit(1).Text());
    const std::string sample_scale = "  A = 82,  B = 72,  C = 62,  D = 52";

    backend.AnswerSave(Path("sample1.rpt"));
    Run([&] { Main().SaveGradeReports1Click(); });
    ASSERT_EQ(Lines{}, backend.TakeMessages());
    const std::string saved = ReadFile(Path("sample1.rpt"));
    EXPECT_NE(std::string::npos, saved.find("\r\n" + sample_scale + "\r\n"));
    // 40 of the 47 included items: an A on the sample's scale.
    EXPECT_NE(std::string::npos, saved.find("(85.11%) (Grade = A \r\n"));
    EXPECT_EQ(std::string::npos, saved.find("A = 94"));

    auto viewed = [&] {
        backend.modal_driver = [&](ui::Form&) { W().ReportForm->BitBtn1.Click(); };
        Run([&] { Main().ViewGradeReports1Click(); });
        return W().ReportForm->report_box.Lines();
    };
    Lines text = viewed();
    ASSERT_GT(text.size(), 9u);
    EXPECT_EQ(sample_scale, text[8]);

    // A scale chosen since, not analysed yet, is not the letters' scale.
    W().GradeForm->rdo_grade2.SetChecked(true);
    text = viewed();
    EXPECT_EQ(sample_scale, text[8]);

    W().GradeForm->rdo_grade5.SetChecked(true);
    Run([&] { W().GradeForm->btn_grade_OKClick(); });
    Analyse();
    text = viewed();
    EXPECT_EQ("  A = 94,  B = 84,  C = 74,  D = 64", text[8]);
}

}  // namespace
}  // namespace qex
