// The output commands of the main window in the whole program, run headless
// in a scratch folder: Save Full Results with its companion files, the grade
// reports' limits and dialogs, the item statistics, 0/1 and ALT exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/grade_report_text.h"
#include "analysis/record_sorts.h"
#include "datafiles/output_files.h"
#include "datafiles/qex330_file.h"
#include "dataset/analysed_data.h"
#include "editor/disc_form.h"
#include "import_export_support.h"
#include "mainwindow/graph_form.h"
#include "mainwindow/report_form.h"
#include "mainwindow/results_form.h"

namespace qex {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string CrLf(const Lines& lines) {
    std::string s;
    for (const std::string& line : lines) s += line + "\r\n";
    return s;
}

std::size_t FilesHere() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(fs::current_path()), fs::directory_iterator{}));
}

Lines Banner() {
    const DataSet& d = ds();
    return {d.about_text_1, d.about_text_2, d.about_text_3};
}

class OutputCommands : public testing_support::ProgramInScratchFolder {
protected:
    // Four examinees, three items (item 2 excluded); scores 2, 1, 0, 2.
    void AnalyseQuiz() {
        Editor().txt_title.SetText("Quiz");
        Editor().txt_comments.SetText("Two items count");
        Fill("4", "3", "2", "123", "333", "YNY", {"AA123", "BB120", "CC200", "DD103"});
        ASSERT_TRUE(Validate());
        Analyse();
    }
    void Analyse() {
        Run([&] { Main().btn_analyzeClick(); });
        ASSERT_EQ(Lines{}, backend.TakeMessages());
    }
    // n examinees of a three-item test with varied scores.
    void AnalyseClass(int n) {
        Lines data;
        const char* rows[] = {"111", "110", "100", "000", "101", "011"};
        for (int e = 1; e <= n; ++e) {
            data.push_back("P" +
                           std::string(e < 10    ? "00"
                                       : e < 100 ? "0"
                                                 : "") +
                           std::to_string(e) + rows[e % 6]);
        }
        Fill(std::to_string(n), "3", "4", "111", "222", "", data);
        ASSERT_TRUE(Validate());
        Analyse();
    }
    const std::vector<ui::FileDialogOptions>& Dialogs() const { return backend.save_dialogs; }
};

TEST_F(OutputCommands, SaveFullResultsWritesTheResultsFileAndTheDataFileCopy) {
    AnalyseQuiz();
    EXPECT_EQ("Quorvane (Version 4.5.3)", ds().about_text_1);
    backend.AnswerSave(Path("Results.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    ASSERT_EQ(1u, Dialogs().size());
    EXPECT_EQ("Results", Dialogs()[0].file_name);
    EXPECT_EQ("txt", Dialogs()[0].default_ext);
    EXPECT_EQ("Text files (*.TXT)|*.txt", Dialogs()[0].filter);

    const std::string stars(54, '*');
    Lines expected{"For best results,",
                   "  set font to COURIER or COURIER NEW 9-10 Point, ",
                   "  turn WORD WRAP on, and perhaps reduce margins.",
                   "",
                   stars,
                   ""};
    for (const std::string& s : Banner()) expected.push_back(s);
    for (const std::string& s : Lines{"", stars, "", "\f", "Quiz", ""}) expected.push_back(s);
    const Lines& full = W().ResultsForm->results_box.Lines();
    ASSERT_GT(full.size(), 20u);
    expected.insert(expected.end(), full.begin(), full.end());
    expected.push_back("");
    expected.push_back(std::string(40, '~'));
    for (const std::string& s : Banner()) expected.push_back(s);
    EXPECT_EQ(CrLf(expected), ReadFile(Path("Results.txt")));
    EXPECT_EQ(Path("Results.txt"), results_path);

    // Neither quick file; the data-file copy with the validated label length.
    EXPECT_FALSE(fs::exists(Path("Results.exm")));
    EXPECT_FALSE(fs::exists(Path("Results.itm")));
    const std::string copy = ReadFile(Path("Results.qex"));
    EXPECT_EQ(0u, copy.find("Title         = Quiz\r\nComments      = Two items count\r\n"));
    EXPECT_NE(std::string::npos, copy.find("\r\nLabel Length  = 2\r\n"));

    // The results file's name is the data set's name now.
    const DataSet& d = ds();
    EXPECT_TRUE(d.file_saved);
    EXPECT_EQ("Results.qex", d.save_path);
    EXPECT_EQ("Results.txt", d.data_file_name);
    EXPECT_EQ("Results", Main().txt_zel_name.Text());
    EXPECT_TRUE(Main().Label6.Visible());
    EXPECT_EQ("Results", Main().txt_results_name.Text());
    EXPECT_EQ("", Main().txt_score_filename.Text());
    EXPECT_EQ("", Main().txt_item_filename.Text());
    EXPECT_TRUE(Main().rdo_edit_data.Checked());
    EXPECT_EQ(1, d.editor_mode);

    // The next save proposes that name.
    backend.AnswerSave(std::nullopt);
    Run([&] { Main().btn_saveresultsClick(); });
    EXPECT_EQ("Results", Dialogs()[1].file_name);
}

// The results and quick files carry the validated title (70 characters),
// the data-file copy the editor's field as it stands.
TEST_F(OutputCommands, LongTitleIsCutInTheResultsButNotInTheCopy) {
    const std::string title = std::string(70, 'T') + "12345";
    Editor().txt_title.SetText(title);
    Fill("4", "3", "2", "123", "333", "YNY", {"AA123", "BB120", "CC200", "DD103"});
    ASSERT_TRUE(Validate());
    Analyse();
    Main().chk_save_score_file.SetChecked(true);
    backend.AnswerSave(Path("long.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_NE(std::string::npos,
              ReadFile(Path("long.txt")).find("\f\r\n" + title.substr(0, 70) + "\r\n\r\n"));
    EXPECT_EQ(0u, ReadFile(Path("long.exm")).find("TITLE:   " + title.substr(0, 70) + "\r\n"));
    EXPECT_EQ(0u, ReadFile(Path("long.qex")).find("Title         = " + title + "\r\n"));
}

TEST_F(OutputCommands, QuickFilesGoBesideTheResultsAndReplaceOldOnes) {
    AnalyseQuiz();
    fs::create_directories(Path("out"));
    WriteFile(Path("out/a.b.exm"), "an older file\r\n");
    Main().chk_save_score_file.SetChecked(true);
    Main().chk_save_item_file.SetChecked(true);
    backend.AnswerSave(Path("out/a.b.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ(fs::canonical(Path("out")), fs::canonical(fs::current_path()));

    Lines exm{"TITLE:   Quiz", "COMMENT: Two items count", std::string(42, '~'), ""};
    for (const std::string& s : Main().memo_results.Lines()) exm.push_back(s);
    exm.push_back("");
    exm.push_back(std::string(42, '~'));
    for (const std::string& s : Banner()) exm.push_back(s);
    EXPECT_EQ(CrLf(exm), ReadFile(Path("out/a.b.exm")));
    Lines itm{"TITLE:   Quiz", "COMMENT: Two items count", std::string(42, '~'), ""};
    for (const std::string& s : Main().memo_items.Lines()) itm.push_back(s);
    itm.push_back("");
    itm.push_back(std::string(43, '~'));
    for (const std::string& s : Banner()) itm.push_back(s);
    EXPECT_EQ(CrLf(itm), ReadFile(Path("out/a.b.itm")));
    EXPECT_TRUE(fs::exists(Path("out/a.b.qex")));
    EXPECT_TRUE(ds().save_examinee_file);
    EXPECT_TRUE(ds().save_item_file);
    EXPECT_EQ("a.b", Main().txt_zel_name.Text());
    EXPECT_EQ("a.b", Main().txt_score_filename.Text());
    EXPECT_EQ("a.b", Main().txt_item_filename.Text());

    // With the boxes still ticked the next save writes the quick files under
    // the name their edits show, then shows the new name in them.
    backend.AnswerSave(Path("out/c.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    EXPECT_TRUE(fs::exists(Path("out/c.txt")));
    EXPECT_TRUE(fs::exists(Path("out/c.qex")));
    EXPECT_FALSE(fs::exists(Path("out/c.exm")));
    EXPECT_FALSE(fs::exists(Path("out/a.exm")));
    EXPECT_EQ("a.b.exm", exm_path);
    EXPECT_EQ("a.b.itm", itm_path);
    EXPECT_EQ("c", Main().txt_score_filename.Text());
    EXPECT_EQ("c", Main().txt_item_filename.Text());
}

TEST_F(OutputCommands, CancelledSaveWritesNothingButLeavesTheBaseOrders) {
    AnalyseQuiz();
    Main().txt_results_name.SetText("kept");
    KeepAnalysedDataApart();  // as the way into the editor does
    {
        // The records of the analysis, which the outputs read, out of order.
        const AnalysedDataInPlace analysed;
        SortExamineesByScore();
        SortItems(2);
        ASSERT_NE(1, ds().examinees[1].number);
    }
    backend.AnswerSave(std::nullopt);
    Run([&] { Main().btn_saveresultsClick(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ("kept", Dialogs()[0].file_name);
    EXPECT_EQ(0u, FilesHere());
    {
        const AnalysedDataInPlace analysed;
        for (int e = 1; e <= 4; ++e) EXPECT_EQ(e, ds().examinees[e].number);
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(j, ds().items[j].number);
    }
    EXPECT_FALSE(ds().file_saved);
    EXPECT_EQ("kept", Main().txt_zel_name.Text());
    EXPECT_FALSE(Main().rdo_edit_data.Checked());
}

TEST_F(OutputCommands, GradeReportLimits) {
    AnalyseClass(501);
    Run([&] { Main().SaveGradeReports1Click(); });
    EXPECT_EQ(Lines{"Number of Cases must be 500 or less to Save Grade Reports"},
              backend.TakeMessages());
    EXPECT_TRUE(Dialogs().empty());

    AnalyseClass(500);
    backend.AnswerSave(Path("grades"));
    Run([&] { Main().SaveGradeReports1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    ASSERT_EQ(1u, Dialogs().size());
    EXPECT_EQ("Grade_Report", Dialogs()[0].file_name);
    EXPECT_EQ("rpt", Dialogs()[0].default_ext);
    EXPECT_EQ(
        "Report files (*.rpt,*.txt,*.out,*.dat,*.csv)|*.rpt;*.txt;*.out;*.dat;*.csv|All Files "
        "(*.*)|*.*",
        Dialogs()[0].filter);
    EXPECT_EQ(Path("grades.rpt"), grade_report_path);
    EXPECT_EQ(0u, ReadFile(Path("grades.rpt")).find("For best results,\r\n"));
    Main().txt_zel_name.SetText("scores");
    backend.AnswerSave(std::nullopt);
    Run([&] { Main().SaveGradeReports1Click(); });
    EXPECT_EQ("scores", Dialogs()[1].file_name);

    AnalyseClass(201);
    Run([&] { Main().ViewGradeReports1Click(); });
    EXPECT_EQ(Lines{"Number of Cases must 200 or less to View Grade Reports"},
              backend.TakeMessages());
    EXPECT_FALSE(W().ReportForm->Shown());

    AnalyseClass(200);
    bool shown = false;
    backend.modal_driver = [&](ui::Form& f) {
        shown = &f == W().ReportForm;
        W().ReportForm->BitBtn1.Click();
    };
    Run([&] { Main().ViewGradeReports1Click(); });
    EXPECT_TRUE(shown);
    const Lines& text = W().ReportForm->report_box.Lines();
    ASSERT_GT(text.size(), 200u * 10);
    EXPECT_EQ("Instructor List of Scores and Wrong Answers", text[2]);
    EXPECT_EQ(50, view_items_per_column);
}

TEST_F(OutputCommands, ReportWindowPrintsAndSavesFromTheData) {
    AnalyseQuiz();
    backend.modal_driver = [&](ui::Form&) {
        TReportForm& r = *W().ReportForm;
        r.report_box.SetText("edited");
        r.Print1Click();
        backend.AnswerSave(Path("from_window.rpt"));
        r.Save1Click();
        r.Exit1Click();
    };
    Run([&] { Main().ViewGradeReports1Click(); });
    ASSERT_EQ(1u, backend.prints.size());
    EXPECT_EQ("Grade Reports", backend.prints[0].title);
    EXPECT_EQ(Lines{"edited"}, backend.prints[0].lines);
    const std::string saved = ReadFile(Path("from_window.rpt"));
    EXPECT_EQ(std::string::npos, saved.find("edited"));
    EXPECT_NE(std::string::npos, saved.find("\r\nIndividual Grade Report for: DD\r\n"));
}

TEST_F(OutputCommands, ItemStatisticsFileNames) {
    AnalyseQuiz();
    for (const std::string shown : {"", "UNSAVED"}) {
        Main().txt_zel_name.SetText(shown);
        Run([&] { Main().SaveItemFile1Click(); });
        EXPECT_EQ("item_stats.txt", export_path);
    }
    const std::string stats = ReadFile(Path("item_stats.txt"));
    EXPECT_EQ(0u, stats.find("item,correct,diff,pbis,biserial,pbis_del,discrim,high,low,kr20_del,"
                             "mean_del,sd_del,sem_del\r\n1,3,0.750,"));
    EXPECT_NE(std::string::npos, stats.find("\r\n3,2,0.500,"));
    EXPECT_EQ(std::string::npos, stats.find("\r\n2,"));  // the excluded item

    // A name typed with folders does not lead the file out of the current
    // folder.
    Main().txt_results_name.SetText("../x");
    Run([&] { Main().SaveItemFile1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ("x_item_stats.txt", export_path);
    EXPECT_TRUE(fs::exists(Path("x_item_stats.txt")));
    EXPECT_FALSE(fs::exists(fs::path(Path("")).parent_path().parent_path() / "x_item_stats.txt"));
}

TEST_F(OutputCommands, RightWrongDataFile) {
    AnalyseQuiz();
    Main().txt_zel_name.SetText("quiz");
    Run([&] { Main().SaveRightWrongData1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ("quiz_01_data.txt", export_path);
    EXPECT_EQ("Examinee,Item01,Item02,Item03\r\nAA,1,2,1\r\nBB,1,2,0\r\nCC,0,0,0\r\nDD,1,0,1\r\n",
              ReadFile(Path("quiz_01_data.txt")));
    // The editor shows the raw data again.
    EXPECT_FALSE(ds().right_wrong_data);
    EXPECT_EQ((Lines{"AA123", "BB120", "CC200", "DD103"}), Editor().MemoData.Lines());
    EXPECT_EQ("123", Editor().txt_answer_key.Text());
    EXPECT_EQ(3, ds().responses[1][3]);

    // Data declared right/wrong and analysed are written as they are and
    // stay so.
    Fill("4", "3", "1", "111", "222", "", {"a101", "b110", "c100", "d000"});
    Editor().DataareRightWrongData1Click();
    ASSERT_TRUE(Validate());
    Analyse();
    Main().txt_zel_name.SetText("UNSAVED");
    Run([&] { Main().SaveRightWrongData1Click(); });
    EXPECT_EQ("Examinee,Item01,Item02,Item03\r\na,1,0,1\r\nb,1,1,0\r\nc,1,0,0\r\nd,0,0,0\r\n",
              ReadFile(Path("data_01.txt")));
    EXPECT_TRUE(ds().right_wrong_data);
    EXPECT_EQ((Lines{"a101", "b110", "c100", "d000"}), Editor().MemoData.Lines());

    // The editor's fields are not read: fields that would not validate, and
    // the data no longer declared right/wrong, change nothing in the file of
    // the analysed data, and no message is shown.
    KeepAnalysedDataApart();  // as the way into the editor does
    Editor().DataareRightWrongData1Click();
    Editor().txt_cases.SetText("x");
    Main().txt_zel_name.SetText("bad");
    Run([&] { Main().SaveRightWrongData1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ(ReadFile(Path("data_01.txt")), ReadFile(Path("bad_01_data.txt")));
    EXPECT_FALSE(ds().right_wrong_data);
}

TEST_F(OutputCommands, AltExportOnlyWhenArmedAfterTheAnalysis) {
    Run([&] { Main().SampleDataSet11Click(); });
    ASSERT_EQ(Lines{}, backend.TakeMessages());
    Run([&] { Main().SaveAltfile1Click(); });
    EXPECT_FALSE(fs::exists(Path("alt.alt")));

    Run([&] { Main().SetALTfileOK1Click(); });
    Run([&] { Main().SaveAltfile1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ("alt", alt_base_name);
    const std::string data = ReadFile(Path("alt.alt"));
    EXPECT_EQ(0u, data.find("049 9 x 20\r\n" + Editor().txt_answer_key.Text() + "\r\n" +
                            Editor().txt_options.Text() + "\r\n" +
                            "YYYYYYYYNYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYNYYYY\r\n" +
                            Editor().MemoData.Lines()[0] + "\r\n"));
    EXPECT_EQ("Item  Correct answers (key first)\r\n 01  3 1 2 4\r\n 16  1 2\r\n",
              ReadFile(Path("alt.ans")));

    // Any analysis disarms it.
    fs::remove(Path("alt.alt"));
    Analyse();
    Run([&] { Main().SaveAltfile1Click(); });
    EXPECT_FALSE(fs::exists(Path("alt.alt")));
}

TEST_F(OutputCommands, CountsNoAnalysisAcceptedAreRefused) {
    AnalyseQuiz();
    // An item count read from a damaged file or typed, then left with Cancel:
    // the outputs describe the analysis and never read it.
    KeepAnalysedDataApart();  // as the way into the editor does
    ds().num_items = 150;
    Run([&] { Main().SaveItemFile1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    const std::string stats = ReadFile(Path("item_stats.txt"));
    EXPECT_EQ(3, std::count(stats.begin(), stats.end(), '\n'));  // header, items 1 and 3
    fs::remove(Path("item_stats.txt"));

    // Without an analysis to describe, the commands that walk the records
    // refuse such a count; the ALT export, which writes only the data of an
    // analysis, writes nothing.
    ForgetAnalysedData();
    backend.AnswerSave(Path("r.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    Run([&] { Main().SaveItemFile1Click(); });
    Run([&] { Main().SetALTfileOK1Click(); });
    Run([&] { Main().SaveAltfile1Click(); });
    Run([&] { Main().ViewGradeReports1Click(); });
    const Lines messages = backend.TakeMessages();
    ASSERT_EQ(3u, messages.size());
    for (const std::string& m : messages) EXPECT_EQ(0u, m.find("error: ")) << m;
    EXPECT_EQ(0u, FilesHere());
    backend.answers.clear();
}

// Data accepted since the analysis stay the data set's own around every
// output, also around one that fails, while each output describes the
// analysis.
TEST_F(OutputCommands, OutputsLeaveTheDataAcceptedSince) {
    AnalyseQuiz();
    KeepAnalysedDataApart();  // as the way into the editor does
    Fill("2", "3", "2", "111", "333", "YYY", {"EE111", "FF000"});
    ASSERT_TRUE(Validate());
    backend.AnswerSave(Path("no such folder/g.rpt"));
    Run([&] { Main().SaveGradeReports1Click(); });
    ASSERT_EQ(1u, backend.TakeMessages().size());  // the write failed
    EXPECT_EQ(2, ds().num_examinees);
    EXPECT_EQ("EE", ds().examinees[1].label);
    EXPECT_EQ(1, ds().responses[1][1]);
    Run([&] { Main().SaveRightWrongData1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ("Examinee,Item01,Item02,Item03\r\nAA,1,2,1\r\nBB,1,2,0\r\nCC,0,0,0\r\nDD,1,0,1\r\n",
              ReadFile(Path("data_01.txt")));
    EXPECT_EQ(2, ds().num_examinees);
    EXPECT_EQ("FF", ds().examinees[2].label);
    EXPECT_EQ(1, ds().item_included[2]);
}

// The windows that run an output of the main window run nothing while that
// command is disabled: before any analysis (data accepted with OK only) and
// after an analysis that failed. No dialog asks for a name, no chart is
// drawn, no file is written.
TEST_F(OutputCommands, NoWindowRunsAnOutputWhileItsCommandIsDisabled) {
    auto run_every_window_output = [&] {
        Run([&] { W().ResultsForm->Save1Click(); });
        Run([&] { W().ResultsForm->btn_barClick(); });
        Run([&] { W().ResultsForm->btn_histClick(); });
        Run([&] { W().ResultsForm->btn_gradesClick(); });
        Run([&] { W().ReportForm->Save1Click(); });
        Run([&] { Main().SetALTfileOK1Click(); });
        Run([&] { Main().SaveAltfile1Click(); });
    };
    Editor().txt_title.SetText("Quiz A");
    Fill("4", "3", "1", "111", "", "", {"a111", "b110", "c100", "d000"});
    Run([&] { Editor().BitBtn1Click(); });
    ASSERT_FALSE(ds().editor_pending);
    run_every_window_output();
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(W().Graph->Shown());
    EXPECT_EQ(0u, FilesHere());

    // Analysed, then an analysis that fails; accepted again with OK.
    Analyse();
    W().DiscForm->txt_disc_top.SetText("150");
    Editor().txt_title.SetText("Quiz B");
    Editor().txt_answer_key.SetText("211");
    Run([&] { Editor().btn_doneClick(); });
    Run([&] { Main().btn_analyzeClick(); });
    ASSERT_EQ(1u, backend.TakeMessages().size());
    ASSERT_TRUE(Main().analysis_failed);
    Run([&] { Editor().BitBtn1Click(); });
    EXPECT_FALSE(Main().btn_view_examinee.Enabled());
    run_every_window_output();
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(W().Graph->Shown());
    EXPECT_EQ(0u, FilesHere());
}

// The output commands ask for a name and show their messages with the data
// set's own data in place: the analysed data are put in its place only while
// they are read, never across a dialog or message box that waits for the user.
TEST_F(OutputCommands, DialogsAndMessagesWaitWithTheDataSetsOwnData) {
    AnalyseQuiz();
    KeepAnalysedDataApart();  // as the way into the editor does
    Editor().txt_title.SetText("Accepted since");
    ASSERT_TRUE(Validate());
    Lines titles;
    backend.while_waiting = [&] { titles.push_back(ds().title); };
    backend.AnswerSave(Path("r.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    backend.AnswerSave(Path("g.rpt"));
    Run([&] { Main().SaveGradeReports1Click(); });
    // The copy beside results named x.qex would be that file: refused.
    backend.AnswerSave(Path("x.qex"));
    Run([&] { Main().btn_saveresultsClick(); });
    ASSERT_EQ(1u, backend.TakeMessages().size());
    EXPECT_EQ(Lines(4, "Accepted since"), titles);
    // The files describe the analysis.
    EXPECT_NE(std::string::npos, ReadFile(Path("r.txt")).find("\f\r\nQuiz\r\n"));
    EXPECT_EQ(0u, ReadFile(Path("g.rpt")).find("For best results,"));
    EXPECT_NE(std::string::npos, ReadFile(Path("g.rpt")).find("\r\nQuiz\r\n"));
}

// The limits of the grade reports are those of the analysed class, whatever
// the editor accepted since.
TEST_F(OutputCommands, GradeReportLimitsOfTheAnalysedClass) {
    auto accept_one_more = [&](int n) {
        KeepAnalysedDataApart();  // as the way into the editor does
        Lines data;
        for (int e = 1; e <= n + 1; ++e) data.push_back("P" + std::to_string(1000 + e) + "110");
        Fill(std::to_string(n + 1), "3", "5", "111", "222", "", data);
        ASSERT_TRUE(Validate());
    };
    AnalyseClass(500);
    accept_one_more(500);
    backend.AnswerSave(Path("grades"));
    Run([&] { Main().SaveGradeReports1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_TRUE(fs::exists(Path("grades.rpt")));

    AnalyseClass(200);
    accept_one_more(200);
    backend.modal_driver = [&](ui::Form&) { W().ReportForm->BitBtn1.Click(); };
    Run([&] { Main().ViewGradeReports1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ("Instructor List of Scores and Wrong Answers", W().ReportForm->report_box.Lines()[2]);
}

class OutputCommands330 : public OutputCommands {
protected:
    EditionId Edition() const override { return EditionId::QEX330; }
};

TEST_F(OutputCommands330, OlderLayoutsAndAnAlwaysArmedAltExport) {
    AnalyseQuiz();
    backend.AnswerSave(Path("old.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    const Qex330File copy = ParseQex330File(ReadFile(Path("old.qex")));
    EXPECT_EQ("Quiz", copy.title);
    EXPECT_EQ("2", copy.label_length);

    Run([&] { Main().SaveAltfile1Click(); });
    EXPECT_EQ(0u, ReadFile(Path("old_alt.alt")).find("03 8 x 2\r\n123\r\n333\r\nYYY\r\nAA123\r\n"));
}

}  // namespace
}  // namespace qex
