// Alternative correct answers belong to their item: through recoded include
// lines, the analysis and its lists, the grade reports, the ALT export, a save
// and an open, and new data put into the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "datafiles/output_files.h"
#include "dataset/data_set.h"
#include "editor/answer_form.h"
#include "import_export_support.h"
#include "mainwindow/results_form.h"

namespace qex {
namespace {

using testing_support::ProgramInScratchFolder;
using Lines = std::vector<std::string>;

const std::string kNotSet =
    "error: Items coded A in the Include line have no alternative correct answers yet: set them "
    "with Options > Set Alternative Correct Answers... in the Data Editor, or code those items Y.";

// Four items keyed 1234 with four options; the responses are chosen so that
// an item scored against another item's answers changes the scores.
const Lines kQuizLines = {"E11234", "E21331", "E32313", "E44111"};

class AlternativesByItem : public ProgramInScratchFolder {
protected:
    void TypeQuiz(const std::string& include, const std::string& key = "1234") {
        Fill("4", "4", "2", key, "4444", include, kQuizLines);
    }
    // The alternative-answer command and its OK, with the further answers
    // given for some items (by item number, from the 2nd answer on).
    void SetAnswers(const std::map<int, Lines>& further) {
        ds().show_alt_dialog = false;
        Run([&] { Editor().SetAlternativeCorrectAnswers1Click(); });
        ds().show_alt_dialog = true;
        ui::StringGrid& grid = W().AnswerForm->StringGrid1;
        for (int r = 0; r < grid.RowCount(); ++r) {
            const auto it = further.find(std::stoi(grid.Cell(0, r)));
            if (it == further.end()) continue;
            for (std::size_t k = 0; k < it->second.size(); ++k)
                grid.SetCell(3 + static_cast<int>(k), r, it->second[k]);
        }
        Run([&] { W().AnswerForm->btn_okClick(); });
        ASSERT_FALSE(ds().alt_dialog_pending);
    }
    // Close && Analyze; the messages it showed.
    Lines Analyze() {
        Run([&] {
            Editor().btn_doneClick();
            Main().btn_analyzeClick();
        });
        return backend.TakeMessages();
    }
    // Raw scores by entry number.
    std::vector<int> Scores() {
        std::vector<int> out(static_cast<std::size_t>(ds().num_examinees));
        for (int k = 1; k <= ds().num_examinees; ++k)
            out[static_cast<std::size_t>(ds().examinees[k].number - 1)] =
                ds().examinees[k].raw_score;
        return out;
    }
    // The lines after a heading up to the first empty one.
    static Lines Block(const Lines& text, const std::string& heading, std::size_t skip) {
        const auto at = std::find(text.begin(), text.end(), heading);
        if (at == text.end()) return {"(no " + heading + ")"};
        Lines out;
        for (auto it = at + 1 + static_cast<std::ptrdiff_t>(skip); it != text.end() && !it->empty();
             ++it)
            out.push_back(*it);
        return out;
    }
    static Lines SplitLines(const std::string& bytes) {
        Lines out;
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            out.push_back(bytes.substr(start, end - start));
        return out;
    }
    void Save(const std::string& name) {
        backend.AnswerSave(Path(name));
        Run([&] { Editor().Save1Click(); });
        ASSERT_EQ(Lines{}, backend.TakeMessages());
    }
    void Open(const std::string& name) {
        backend.AnswerOpen(Path(name));
        Run([&] { Editor().Open1Click(); });
    }
    void Restart() {
        ShutDownProgram();
        StartProgram(EditionFor(EditionId::QEX));
        SetDecimalSeparator('.');
    }
    // The alternative-answer lists of every output: the full results, the
    // saved grade reports and the ALT export's answers file.
    void ExpectListsName(const Lines& full_results, const Lines& grade_report,
                         const Lines& alt_file) {
        EXPECT_EQ(full_results,
                  Block(W().ResultsForm->results_box.Lines(), "ALTERNATIVE CORRECT ANSWERS:", 1));
        backend.AnswerSave(Path("grades.rpt"));
        Run([&] { Main().SaveGradeReports1Click(); });
        EXPECT_EQ(grade_report, Block(SplitLines(ReadFile(Path("grades.rpt"))),
                                      "  ALTERNATIVE CORRECT ANSWERS:", 1));
        Run([&] {
            Main().SetALTfileOK1Click();
            Main().SaveAltfile1Click();
        });
        const std::string alt = ReadFile(Path(alt_base_name + ".ans"));
        Lines rows = SplitLines(alt);
        if (!rows.empty()) rows.erase(rows.begin());  // the header line
        EXPECT_EQ(alt_file, rows);
        EXPECT_EQ(Lines{}, backend.TakeMessages());
    }
};

// Items 2 and 4 coded A, item 2 accepting 3 as well and item 4 accepting 1;
// then item 2 is coded Y. By hand, items right/wrong: E1 1234 -> 1111 (4),
// E2 1331 -> 1011 (3: its 1 on item 4), E3 2313 -> 0000 (0: its 3 on item 4
// was item 2's answer), E4 4111 -> 0001 (1).
TEST_F(AlternativesByItem, ARecodedItemLeavesTheOtherItsOwnAnswersThroughSaveAndOpen) {
    TypeQuiz("YAYA");
    SetAnswers({{2, {"3"}}, {4, {"1"}}});
    Editor().txt_include.SetText("YYYA");
    ASSERT_EQ(Lines{}, Analyze());
    const std::vector<int> scores{4, 3, 0, 1};
    EXPECT_EQ(scores, Scores());
    const Lines full{"Item # 4   Correct Answers: 4 1 " + std::string(14, ' ')};
    const Lines report{"  Item # 4, Correct Answers: 4 1 " + std::string(14, ' ')};
    const Lines alt{" 04  4 1"};
    ExpectListsName(full, report, alt);

    // The file names item 4 with its answers, in the row the first item coded
    // A takes, so a reader that goes by the rows' order gives it the same.
    Save("quiz.qex");
    const Lines file = SplitLines(ReadFile(Path("quiz.qex")));
    const auto block = std::find(file.begin(), file.end(), "#Alternatives = 1");
    ASSERT_NE(block, file.end());
    EXPECT_EQ((Lines{"Item #        = 4", "Alternatives  = 4 1 * * * * * * * "}),
              Lines(block + 1, block + 3));

    // Opened again, after other alternatives in the same program and in a
    // fresh one: the same scores and lists.
    TypeQuiz("AYYY");
    SetAnswers({{1, {"2", "3", "4"}}});
    Open("quiz.qex");
    ASSERT_EQ(Lines{}, Analyze());
    EXPECT_EQ(scores, Scores());
    ExpectListsName(full, report, alt);
    Restart();
    Open("quiz.qex");
    ASSERT_EQ(Lines{}, Analyze());
    EXPECT_EQ(scores, Scores());
    ExpectListsName(full, report, alt);
}

// Items coded A since the answers were set have none of their own: the
// analysis stops, and so it does after a save and an open; the items that
// kept their code keep their answers. Then item 1 gets 2: with items 1 and 2
// coded A, E1 1111 (4), E2 1110 (3), E3 1100 (2: its 2 on item 1, 3 on item
// 2), E4 0000 (0).
TEST_F(AlternativesByItem, ItemsNewlyCodedAStopTheAnalysisBeforeAndAfterASave) {
    TypeQuiz("YAYA");
    SetAnswers({{2, {"3"}}, {4, {"1"}}});
    Editor().txt_include.SetText("AAYY");
    EXPECT_EQ(Lines{kNotSet}, Analyze());
    EXPECT_FALSE(Main().btn_saveresults.Enabled());

    Save("wip.qex");
    const Lines file = SplitLines(ReadFile(Path("wip.qex")));
    const auto block = std::find(file.begin(), file.end(), "#Alternatives = 2");
    ASSERT_NE(block, file.end());
    EXPECT_EQ((Lines{"Item #        = 1", "Alternatives  = * * * * * * * * * ", "Item #        = 2",
                     "Alternatives  = 2 3 * * * * * * * "}),
              Lines(block + 1, block + 5));
    Restart();
    Open("wip.qex");
    EXPECT_EQ(Lines{kNotSet}, Analyze());

    ds().show_alt_dialog = false;
    Run([&] { Editor().SetAlternativeCorrectAnswers1Click(); });
    ds().show_alt_dialog = true;
    const ui::StringGrid& grid = W().AnswerForm->StringGrid1;
    EXPECT_EQ("1", grid.Cell(0, 0));
    EXPECT_EQ("", grid.Cell(3, 0));
    EXPECT_EQ("2", grid.Cell(0, 1));
    EXPECT_EQ("3", grid.Cell(3, 1));
    Run([&] { W().AnswerForm->btn_okClick(); });
    SetAnswers({{1, {"2"}}});
    ASSERT_EQ(Lines{}, Analyze());
    EXPECT_EQ((std::vector<int>{4, 3, 2, 0}), Scores());
}

// Answers set for item 4 while its key was 4; the key then becomes 3. The
// analysis asks for them to be confirmed, and still does once the file is
// saved and opened again: the file keeps the key they were set for.
TEST_F(AlternativesByItem, AnswersOfAnOldKeyStayUnconfirmedThroughSaveAndOpen) {
    TypeQuiz("YYYA");
    SetAnswers({{4, {"1"}}});
    Editor().txt_answer_key.SetText("1233");
    const Lines changed{
        "error: The key of item 4 has changed since its alternative correct answers were set: "
        "confirm them with Options > Set Alternative Correct Answers... in the Data Editor, or "
        "code the item Y."};
    EXPECT_EQ(changed, Analyze());
    Save("rekeyed.qex");
    Restart();
    Open("rekeyed.qex");
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ(changed, Analyze());
}

// A file whose one row was left as it stood when item 2 was recoded: the row
// names item 2 while item 4 is the item coded A. Item 4 is not given
// item 2's answers: it has none, and the analysis says so.
TEST_F(AlternativesByItem, AFileRowNamingAnotherItemGivesItNothing) {
    Lines file{"Title         = Quiz", "Comments      = ",     "# Examinees   = 4",
               "# Items       = 4",    "Missing Data  = 9",    "Not reached   = x",
               "Label Length  = 2",    "Answer Key    = 1234", "# Options     = 4444",
               "Item Analyzed = YYYA", "High Group D% = 27.0", "Low Group D%  = 27.0"};
    file.insert(file.end(), kQuizLines.begin(), kQuizLines.end());
    for (const char* line :
         {"# Grades      = 0", "#Alternatives = 1", "Item #        = 2",
          "Alternatives  = 2 3 * * * * * * * ", "#Content Areas= 0", "#Cognitives   = 0"})
        file.push_back(line);
    std::string bytes;
    for (const std::string& line : file) bytes += line + "\r\n";
    WriteFile(Path("old.qex"), bytes);
    Open("old.qex");
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ(Lines{kNotSet}, Analyze());
}

// Sample Data Set #1 sets item 1's answers 3, 1, 2, 4. New data (the editor
// reset of "Enter New Data") whose item 1 is coded A, key 3, have none of
// them. Set with none beyond the key, item 1 is scored by 3 alone: E1 312 ->
// 111 (3), E2 113 -> 010 (1), E3 221 -> 000 (0), E4 412 -> 011 (2); with the
// sample's answers E2, E3 and E4 would have one more.
TEST_F(AlternativesByItem, NewDataAfterSampleOneHaveNoneOfItsAnswers) {
    Run([&] { Main().SampleDataSet11Click(); });
    ASSERT_EQ(Lines{}, backend.TakeMessages());
    ASSERT_EQ(3, ds().accepted_answers[1][1]);
    ds().editor_mode = 2;
    Run([&] { Editor().Startup1Click(); });
    Fill("4", "3", "2", "312", "444", "AYY", {"E1312", "E2113", "E3221", "E4412"});
    EXPECT_EQ(Lines{kNotSet}, Analyze());
    EXPECT_FALSE(Main().btn_saveresults.Enabled());
    SetAnswers({});
    EXPECT_EQ("", W().AnswerForm->StringGrid1.Cell(3, 0));
    ASSERT_EQ(Lines{}, Analyze());
    EXPECT_EQ((std::vector<int>{3, 1, 0, 2}), Scores());
}

}  // namespace
}  // namespace qex
