// Saving in the 3.3.0 layout, whose readers (this program's and the older
// ones) take "# Examinees" as the number of data lines to read and "# Items"
// as the number of table item lines: whatever the windows hold while the work
// is in progress, the file opens again with every line and setting, and the
// save says what it wrote in place of a count that did not match.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "datafiles/qex330_file.h"
#include "dataset/data_set.h"
#include "editor/edit_form.h"
#include "editor/grade_form.h"
#include "editor/table_form.h"
#include "import_export_support.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {
namespace {

namespace fs = std::filesystem;

// The file as the writer gets it from the windows: three data lines, two
// table items, the pass mark 60.
Qex330File TypedFile(const std::string& examinees, std::vector<std::string> lines,
                     const std::string& items) {
    Qex330File f;
    f.title = "Quiz";
    f.comments = "work in progress";
    f.examinees = examinees;
    f.items = items;
    f.missing_data = "8";
    f.label_length = "2";
    f.answer_key = "1234";
    f.options = "4444";
    f.include = "YYYY";
    f.data_lines = std::move(lines);
    f.grading = {2, {"60"}};
    Qex330TableRound t;
    t.content_area_names = {"Reading", "Writing"};
    // Every item the layout can carry, as the windows give them.
    for (int i = 1; i <= kQex330MaxItems; ++i) t.classifications.push_back({i % 3, i % 2});
    f.rounds.push_back(t);
    return f;
}

// The counts written follow the lines written; a text that already reads as
// the right number stays as typed. Expected files worked out by hand from the
// layout: "# Examinees" on line 3, "# Items" on line 4, one table line per item.
TEST(OlderLayoutFit, CountsFollowWhatTheFileHolds) {
    const std::vector<std::string> three = {"S11234", "S21231", "S31111"};
    struct Case {
        const char* name;
        const char* examinees;
        std::vector<std::string> lines;
        const char* items;
        int fallback_items;
        // Expected
        const char* examinees_written;
        const char* items_written;
        int empty_left_out;
        bool examinees_replaced, items_replaced;
    };
    const Case cases[] = {
        {"fewer examinees than lines", "2", three, "4", 4, "3", "4", 0, true, false},
        {"more examinees than lines", "30", three, "4", 4, "3", "4", 0, true, false},
        {"no count yet", "", three, "4", 4, "3", "4", 0, true, false},
        {"a count typed with a zero", "03", three, "4", 4, "03", "4", 0, false, false},
        {"an empty line among them",
         "3",
         {"S11234", "", "S21231", "S31111"},
         "4",
         4,
         "3",
         "4",
         1,
         false,
         false},
        {"empty lines counted",
         "5",
         {"", "S11234", "", "S21231", "S31111"},
         "4",
         4,
         "3",
         "4",
         2,
         true,
         false},
        {"items no number", "3", three, "four", 4, "3", "4", 0, false, true},
        {"items empty", "3", three, "", 7, "3", "7", 0, false, true},
        {"items above the layout", "3", three, "100", 4, "3", "4", 0, false, true},
        {"items negative", "3", three, "-2", 4, "3", "4", 0, false, true},
        {"items the live check refused, kept", "3", three, "95", 4, "3", "95", 0, false, false},
        {"fallback held to the layout", "3", three, "x", 250, "3", "99", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qex330File f = TypedFile(c.examinees, c.lines, c.items);
        const Qex330Adjustments a = FitQex330FileForReading(f, c.fallback_items);
        EXPECT_EQ(3, a.data_lines);
        EXPECT_EQ(c.empty_left_out, a.empty_lines_left_out);
        EXPECT_EQ(c.examinees_replaced ? std::optional<std::string>(c.examinees) : std::nullopt,
                  a.examinees_replaced);
        EXPECT_EQ(c.items_replaced ? std::optional<std::string>(c.items) : std::nullopt,
                  a.items_replaced);
        EXPECT_EQ(std::stoi(c.items_written), a.items);

        const std::string bytes = FormatQex330File(f);
        EXPECT_NE(std::string::npos,
                  bytes.find(std::string("\r\n# Examinees =   ") + c.examinees_written +
                             "\r\n# Items =       " + c.items_written + "\r\n"));
        const Qex330File back = ParseQex330File(bytes);
        EXPECT_EQ(three, back.data_lines);
        EXPECT_EQ(c.examinees_written, back.examinees);
        EXPECT_EQ(c.items_written, back.items);
        EXPECT_EQ((GradingBlock{2, {"60"}}), back.grading);
        ASSERT_EQ(1u, back.rounds.size());
        EXPECT_EQ((std::vector<std::string>{"Reading", "Writing"}),
                  back.rounds[0].content_area_names);
        const auto n = static_cast<std::size_t>(std::stoi(c.items_written));
        ASSERT_EQ(n, back.rounds[0].classifications.size());
        // Item 4 (area 1, level 0) and the last item keep their places.
        EXPECT_EQ(1, back.rounds[0].classifications[3].content_area);
        EXPECT_EQ(0, back.rounds[0].classifications[3].cognitive_level);
        EXPECT_EQ(static_cast<int>(n % 3), back.rounds[0].classifications[n - 1].content_area);
        EXPECT_EQ(static_cast<int>(n % 2), back.rounds[0].classifications[n - 1].cognitive_level);
    }
}

// The 3.3.0 program, run headless, saving and opening through its editor.
class OlderProgramSaves : public testing_support::ProgramInScratchFolder {
protected:
    EditionId Edition() const override { return EditionId::QEX330; }
    void SetUp() override {
        ProgramInScratchFolder::SetUp();
        ui::App().MainForm()->Show();
    }
    void Restart() {
        ShutDownProgram();
        StartProgram(EditionFor(Edition()));
        SetDecimalSeparator('.');
        ui::App().MainForm()->Show();
    }
    // Runs a command and gives the message boxes it showed.
    std::vector<std::string> Shown(const std::function<void()>& command) {
        backend.TakeMessages();
        Run(command);
        return backend.TakeMessages();
    }

    // A four-item quiz with a pass mark and a table of two areas, typed as a
    // user types it.
    void TypeQuiz() {
        TEditForm& e = Editor();
        e.txt_title.SetText("Quiz");
        e.txt_items.SetText("4");
        e.txt_label_length.SetText("2");
        e.txt_answer_key.SetText("1234");
        e.txt_options.SetText("4444");
        TGradeForm& g = *W().GradeForm;
        g.rdo_grade2.SetChecked(true);
        g.txt_gradeA.SetText("60");
        g.btn_grade_OKClick();
        TTableForm& t = *W().TableForm;
        t.txt_num_content.SetText("2");
        t.txt_content1.SetText("Reading");
        t.txt_content2.SetText("Writing");
        const char* cells[4][2] = {{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "2"}};
        for (int i = 1; i <= 4; ++i) {
            t.ItemAreaEdit(i).SetText(cells[i - 1][0]);
            t.ItemLevelEdit(i).SetText(cells[i - 1][1]);
        }
        t.Save1Click();
    }
};

// Work in progress saved, opened again in a fresh program and analysed: every
// line is there, the pass mark is the one set, the table is whole, and the
// save named both numbers. Scores by hand against the key 1234: S1 4, S2 3
// (item 4 wrong), S3 1 (item 1 only).
TEST_F(OlderProgramSaves, WorkInProgressOpensAgainWithEveryLine) {
    const std::vector<std::string> three = {"S11234", "S21231", "S31111"};
    struct Case {
        const char* examinees;
        std::vector<std::string> lines;
        const char* items;
        std::vector<std::string> messages;
        const char* items_after;
    };
    const std::string as_three = " examinees, so that it opens again with every line.";
    const Case cases[] = {
        {"2",
         three,
         "4",
         {"Saved with 3 data lines while # Examinees says \"2\": the file gives 3" + as_three},
         "4"},
        {"30",
         three,
         "4",
         {"Saved with 3 data lines while # Examinees says \"30\": the file gives 3" + as_three},
         "4"},
        {"3",
         {"S11234", "", "S21231", "S31111"},
         "4",
         {"The empty line of the data window was left out."},
         "4"},
        {"",
         {"S11234", "", "S21231", "", "S31111"},
         "4",
         {"The 2 empty lines of the data window were left out. Saved with 3 data lines while "
          "# Examinees says \"\": the file gives 3" +
          as_three},
         "4"},
        // The live check refused the letters and kept the count of 4 items.
        {"3",
         three,
         "4x",
         {"# Items says \"4x\", which is no number of items the file can hold: the file gives "
          "4 items."},
         "4"},
        {"3", three, "4", {}, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("examinees \"") + c.examinees + "\", items \"" + c.items + "\"");
        TypeQuiz();
        Editor().txt_cases.SetText(c.examinees);
        Editor().MemoData.SetLines(c.lines);
        // (what the live check says of the count typed is not this test's)
        Shown([this, &c] { Editor().txt_items.SetText(c.items); });
        backend.AnswerSave(Path("quiz.qex"));
        EXPECT_EQ(c.messages, Shown([] { W().EditForm->Save1Click(); }));
        EXPECT_TRUE(ds().file_saved);

        Restart();
        backend.AnswerOpen(Path("quiz.qex"));
        EXPECT_TRUE(Shown([] { W().EditForm->Open1Click(); }).empty());
        EXPECT_EQ(three, Editor().MemoData.Lines());
        EXPECT_EQ("3", Editor().txt_cases.Text());
        EXPECT_EQ(c.items_after, Editor().txt_items.Text());
        const DataSet& d = ds();
        EXPECT_TRUE(d.grades_pass_fail);
        EXPECT_TRUE(W().GradeForm->rdo_grade2.Checked());
        EXPECT_EQ("60", W().GradeForm->txt_gradeA.Text());
        EXPECT_EQ(60.0, d.grade_cutoffs[1]);
        EXPECT_EQ(2, d.num_content_areas);
        EXPECT_EQ(2, d.num_cognitive_levels);
        EXPECT_EQ("Writing", W().TableForm->txt_content2.Text());
        EXPECT_EQ("2", W().TableForm->ItemAreaEdit(4).Text());
        EXPECT_EQ("2", W().TableForm->ItemLevelEdit(2).Text());

        // Close && Analyze takes the data as they opened.
        EXPECT_TRUE(Shown([] { W().EditForm->btn_doneClick(); }).empty());
        EXPECT_TRUE(Shown([] { W().ZelForm->btn_analyzeClick(); }).empty());
        ASSERT_EQ(3, d.num_examinees);
        EXPECT_EQ(4, d.examinees[1].raw_score);
        EXPECT_EQ(3, d.examinees[2].raw_score);
        EXPECT_EQ(1, d.examinees[3].raw_score);
        EXPECT_EQ("P ", d.examinees[2].grade);  // 75 % at a pass mark of 60
        EXPECT_EQ("F ", d.examinees[3].grade);
        Restart();
    }
}

// A data window of more lines than any data file holds is refused before a
// name is asked for, and nothing is written.
TEST_F(OlderProgramSaves, MoreLinesThanAFileHoldsAreRefused) {
    TypeQuiz();
    Editor().txt_cases.SetText("3");
    Editor().MemoData.SetLines(std::vector<std::string>(kMaxExaminees + 1, "S11234"));
    backend.AnswerSave(Path("big.qex"));
    const std::vector<std::string> shown = Shown([] { W().EditForm->Save1Click(); });
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(
        "error: The data window holds 10000 data lines, more than a data file holds (9999): "
        "nothing was saved.",
        shown[0]);
    EXPECT_FALSE(fs::exists(Path("big.qex")));
    EXPECT_EQ(1u, backend.answers.size());  // no save dialog was shown
    EXPECT_FALSE(ds().file_saved);
    backend.answers.clear();
}

// A file the save wrote unchanged is the same bytes after opening and saving
// again: the fitting changes nothing that already reads back.
TEST_F(OlderProgramSaves, AMatchingFileIsSavedAsTyped) {
    TypeQuiz();
    Editor().txt_cases.SetText("03");
    Editor().MemoData.SetLines({"S11234", "S21231", "S31111"});
    backend.AnswerSave(Path("a.qex"));
    EXPECT_TRUE(Shown([] { W().EditForm->Save1Click(); }).empty());
    const std::string bytes = ReadFile(Path("a.qex"));
    EXPECT_NE(std::string::npos, bytes.find("# Examinees =   03\r\n# Items =       4\r\n"));
    EXPECT_NE(std::string::npos, bytes.find("S31111\r\n# Grades =      2\r\nPass =          60\r\n"
                                            "#Content Areas= 2\r\n"));
    Restart();
    backend.AnswerOpen(Path("a.qex"));
    EXPECT_TRUE(Shown([] { W().EditForm->Open1Click(); }).empty());
    EXPECT_EQ("03", Editor().txt_cases.Text());
    backend.AnswerSave(Path("b.qex"));
    EXPECT_TRUE(Shown([] { W().EditForm->Save1Click(); }).empty());
    EXPECT_EQ(bytes, ReadFile(Path("b.qex")));
}

}  // namespace
}  // namespace qex
