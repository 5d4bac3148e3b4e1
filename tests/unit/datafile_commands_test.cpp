// The editor's Save, Open and "Open QEX v3.3.0 File" in the whole program,
// run headless: the bytes written for a data set typed into the windows, the
// windows and data set after reading it back, and damaged files, which leave
// everything as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "dataset/data_set.h"
#include "editor/answer_form.h"
#include "editor/disc_form.h"
#include "editor/edit_form.h"
#include "editor/edit_form_files.h"
#include "editor/grade_form.h"
#include "editor/table_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the comparisons with the stored files see every byte
// exactly as written, CR LF line breaks included.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Path of a stored data file under the folder named by QEX_FIXTURES; the saves are compared byte
// for byte with these, and the damaged cases are cut from them.
std::string Fixture(const std::string& name) {
    return std::string(QEX_FIXTURES) + "/datafiles/" + name;
}

// Keeps what each save dialog proposed.
class RecordingBackend : public ui::HeadlessBackend {
public:
    // Keeps the file name each save dialog proposed, in call order, and then answers from the
    // queued answers as the headless back end does. Open dialogs are not recorded.
    std::optional<std::string> SaveDialog(const ui::FileDialogOptions& o) override {
        proposed.push_back(o.file_name);
        return HeadlessBackend::SaveDialog(o);
    }
    // Never cleared within a test, so it lists every save dialog of the test;
    // SaveProposesTheShownNameOrTheOpenedFile compares all of them at once.
    std::vector<std::string> proposed;
};

// Each test runs in a folder of its own that is made the current directory, with the recording
// back end installed before the program starts. TearDown undoes SetUp in reverse order: program,
// back end, working folder, then the folder itself.
class DataFileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders of runs going side by side apart.
        dir = fs::temp_directory_path() /
              ("qex_datafiles_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The previous working folder is kept so TearDown can go back to it before removing this
        // one.
        old_dir = fs::current_path();
        fs::current_path(dir);
        // Set before Start, so the windows StartProgram makes, and every dialog and message box
        // they open, go to this back end.
        ui::App().SetBackend(&backend);
        Start(EditionId::QEX);
    }
    void TearDown() override {
        ShutDownProgram();
        ui::App().SetBackend(nullptr);
        fs::current_path(old_dir);
        fs::remove_all(dir);
    }
    // Every start fixes the decimal separator to a point, so dotted texts such as "92.5" and
    // "30.0" are read and written alike in each test, after a Restart too.
    void Start(EditionId id) {
        StartProgram(EditionFor(id));
        SetDecimalSeparator('.');
        ui::App().MainForm()->Show();
    }
    // A fresh program state for the given edition; used to show that a file opens with nothing
    // carried over from the program that saved it.
    void Restart(EditionId id) {
        ShutDownProgram();
        Start(id);
    }
    // Any message or error box raised by the command becomes a test failure, and the test goes on.
    // Counting from the earlier total reports only this command's boxes; tests that expect a box
    // call Dispatch directly instead.
    void Run(const std::function<void()>& command) {
        const std::size_t before = backend.messages.size();
        ui::App().Dispatch(command);
        for (std::size_t i = before; i < backend.messages.size(); ++i) {
            ADD_FAILURE() << (backend.messages[i].error ? "error: " : "message: ")
                          << backend.messages[i].text;
        }
    }
    // The queued answer is taken by the next save dialog the command opens, and the command goes
    // through Run, so any box it shows fails the test.
    void Save(const fs::path& p) {
        backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Save, p.string(), true});
        Run([] { W().EditForm->Save1Click(); });
    }
    // Like Save, for the editor's Open dialog.
    void Open(const fs::path& p) {
        backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Open, p.string(), true});
        Run([] { W().EditForm->Open1Click(); });
    }
    // Opens a file expected to be refused: one error box, nothing else.
    std::string OpenRefused(const fs::path& p) {
        backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Open, p.string(), true});
        // Dispatched directly, not through Run, because the refusal's error box is expected here.
        const std::size_t before = backend.messages.size();
        ui::App().Dispatch([] { W().EditForm->Open1Click(); });
        EXPECT_EQ(before + 1, backend.messages.size());
        // A wrong count returns an empty text, so the caller's checks on the message fail as well
        // rather than reading some other box.
        if (backend.messages.size() != before + 1) return {};
        EXPECT_TRUE(backend.messages.back().error);
        return backend.messages.back().text;
    }

    TEditForm& Editor() { return *W().EditForm; }

    // The data set of fixture full.qex, typed into the editor and the dialogs.
    void TypeFullDataSet() {
        // The fields are set as a user would, and each dialog's own OK command takes them into the
        // data set.
        DataSet& d = ds();
        TEditForm& e = Editor();
        e.txt_title.SetText("Unit 3 Quiz");
        e.txt_comments.SetText("Fall term, section B");
        e.txt_cases.SetText("3");
        e.txt_items.SetText("5");
        e.txt_label_length.SetText("4");
        e.txt_answer_key.SetText("12345");
        e.txt_options.SetText("55455");
        e.txt_include.SetText("YAYYA");
        // A final line break: the data window's text ends with an empty line.
        e.MemoData.SetText("AB0112345\r\nCD0232341\r\nEF0321349\r\n");

        TDiscForm& disc = *W().DiscForm;
        disc.txt_disc_top.SetText("30.0");
        disc.txt_disc_bottom.SetText("25.0");
        // The group dialog's OK: only then are the percentages in the data set, where
        // ExpectFullDataSetInWindows later finds 30.0 and 25.0.
        disc.BitBtn1Click();

        TGradeForm& g = *W().GradeForm;
        g.rdo_grade5.SetChecked(true);
        g.txt_gradeA.SetText("92.5");
        g.txt_gradeB.SetText("80");
        g.txt_gradeC.SetText("70");
        g.txt_gradeD.SetText("60");
        // Commits the five-grade choice and the four cutoffs typed above.
        g.btn_grade_OKClick();

        // The alternative-answer command runs with show_alt_dialog off, which is switched on again
        // before the grid is filled; ExpectFullDataSetInWindows expects it on after reading the
        // file back.
        d.show_alt_dialog = false;
        e.SetAlternativeCorrectAnswers1Click();
        d.show_alt_dialog = true;
        TAnswerForm& a = *W().AnswerForm;
        // Rows are the items coded A in "YAYYA", item 2 then item 5; columns 3 and 4 are the
        // second and third accepted slots. Read back, item 2 gives {2,3,2,...} and item 5
        // {5,1,4,5,...}: slot one and every empty slot hold the key's own answer.
        a.StringGrid1.SetCell(3, 0, "3");
        a.StringGrid1.SetCell(3, 1, "1");
        a.StringGrid1.SetCell(4, 1, "4");
        a.btn_okClick();

        TTableForm& t = *W().TableForm;
        // The grid is laid out for five items before its cells are written.
        t.LayOutItemGrids(5);
        t.rdo_ca2.SetChecked(true);
        t.txt_content1.SetText("Fractions");
        t.txt_content2.SetText("Decimals");
        t.rdo_cs2.SetChecked(true);
        t.txt_skill1.SetText("Recall");
        t.txt_skill2.SetText("Beyond Recall");
        // Columns 0 to 3 are items 1 to 4, with the content area in row 1 and the level in row 2;
        // item 5 is left out and reads back as area 0 and level 0.
        const char* cells[4][2] = {{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "2"}};
        for (int c = 0; c < 4; ++c) {
            t.StringGrid1.SetCell(c, 1, cells[c][0]);
            t.StringGrid1.SetCell(c, 2, cells[c][1]);
        }
        // After closing the table nothing may still be pending or in error, so the whole data set
        // is committed before a test saves it.
        t.CloseSave1Click();
        ASSERT_FALSE(d.table_pending);
        ASSERT_FALSE(d.alt_dialog_pending);
        ASSERT_FALSE(d.dialog_error);
    }

    void ExpectFullDataSetInWindows() {
        // Checks the window texts and the data set fields that loading fills; the damaged-file
        // tests call it after every refusal to show that nothing changed.
        const DataSet& d = ds();
        TEditForm& e = Editor();
        EXPECT_EQ("Unit 3 Quiz", e.txt_title.Text());
        EXPECT_EQ("Fall term, section B", e.txt_comments.Text());
        EXPECT_EQ("3", e.txt_cases.Text());
        EXPECT_EQ("5", e.txt_items.Text());
        EXPECT_EQ(3, d.num_examinees);
        EXPECT_EQ(5, d.num_items);
        // The missing-data field is never typed by TypeFullDataSet, yet "9" is expected.
        EXPECT_EQ("9", e.txt_missing_data.Text());
        EXPECT_EQ("4", e.txt_label_length.Text());
        EXPECT_EQ("12345", e.txt_answer_key.Text());
        EXPECT_EQ("55455", e.txt_options.Text());
        EXPECT_EQ("YAYYA", e.txt_include.Text());
        EXPECT_EQ((std::vector<std::string>{"AB0112345", "CD0232341", "EF0321349"}),
                  e.MemoData.Lines());

        EXPECT_EQ("30.0", W().DiscForm->txt_disc_top.Text());
        EXPECT_EQ("25.0", W().DiscForm->txt_disc_bottom.Text());
        EXPECT_EQ(30.0, d.high_group_percent);
        EXPECT_EQ(25.0, d.low_group_percent);

        TGradeForm& g = *W().GradeForm;
        EXPECT_TRUE(g.rdo_grade5.Checked());
        // Exactly one grading mode may be set after the load.
        EXPECT_TRUE(d.grades_five && !d.grades_none && !d.grades_pass_fail && !d.grades_twelve);
        EXPECT_EQ(5, d.file_grade_count);
        EXPECT_EQ("92.5", g.txt_gradeA.Text());
        EXPECT_EQ("60", g.txt_gradeD.Text());
        // Five-grade cutoffs sit in every third slot: A at 1, B at 4, C at 7, D at 10.
        EXPECT_EQ(92.5, d.grade_cutoffs[1]);
        EXPECT_EQ(80.0, d.grade_cutoffs[4]);
        EXPECT_EQ(70.0, d.grade_cutoffs[7]);
        EXPECT_EQ(60.0, d.grade_cutoffs[10]);
        EXPECT_FALSE(d.dialog_error);

        EXPECT_EQ(2, d.num_alternative_items);
        EXPECT_TRUE(d.show_alt_dialog);
        EXPECT_FALSE(d.alt_dialog_pending);
        // Nine accepted slots per item; any slot not given an alternative repeats the key's answer
        // (2 for item 2, 5 for item 5).
        const int item2[kMaxAccepted] = {2, 3, 2, 2, 2, 2, 2, 2, 2};
        const int item5[kMaxAccepted] = {5, 1, 4, 5, 5, 5, 5, 5, 5};
        for (int slot = 1; slot <= kMaxAccepted; ++slot) {
            EXPECT_EQ(item2[slot - 1], d.accepted_answers[2][slot]) << "slot " << slot;
            EXPECT_EQ(item5[slot - 1], d.accepted_answers[5][slot]) << "slot " << slot;
        }

        TTableForm& t = *W().TableForm;
        EXPECT_EQ(2, d.num_content_areas);
        EXPECT_EQ(2, d.num_cognitive_levels);
        EXPECT_EQ("Fractions", d.content_area_names[1]);
        EXPECT_EQ("Decimals", d.content_area_names[2]);
        EXPECT_EQ("Recall", d.cognitive_level_names[1]);
        EXPECT_EQ("Beyond Recall", d.cognitive_level_names[2]);
        const int areas[5] = {1, 1, 2, 2, 0}, levels[5] = {1, 2, 1, 2, 0};
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(areas[i - 1], d.item_classification[i].content_area) << "item " << i;
            EXPECT_EQ(levels[i - 1], d.item_classification[i].cognitive_level) << "item " << i;
        }
        EXPECT_TRUE(t.rdo_ca2.Checked());
        EXPECT_TRUE(t.rdo_cs2.Checked());
        EXPECT_EQ("Decimals", t.txt_content2.Text());
        EXPECT_EQ("Beyond Recall", t.txt_skill2.Text());
        // Grid column 3 is item 4, whose area is 2; column 4, item 5, has no level.
        EXPECT_EQ("2", t.StringGrid1.Cell(3, 1));
        EXPECT_EQ("", t.StringGrid1.Cell(4, 2));
        EXPECT_TRUE(W().ZelForm->Label6.Visible());
    }

    // A RecordingBackend, so that the test on proposed names can read what each save dialog
    // offered.
    RecordingBackend backend;
    fs::path dir, old_dir;
};

TEST_F(DataFileCommands, SaveWritesTheLayoutFromTheWindows) {
    TypeFullDataSet();
    Save(dir / "quiz.qex");
    // The saved bytes must equal the stored full.qex, which pins down the whole layout the windows
    // produce.
    EXPECT_EQ(ReadBytes(Fixture("full.qex")), ReadBytes(dir / "quiz.qex"));
    EXPECT_TRUE(ds().file_saved);
    EXPECT_EQ((dir / "quiz.qex").string(), ds().save_path);
    // The grade count follows the five-grade mode chosen in the grading dialog.
    EXPECT_EQ(5, ds().grade_count);
    EXPECT_TRUE(W().ZelForm->Label6.Visible());
    // Saving does not mark a file as opened.
    EXPECT_FALSE(ds().file_opened);
}

// Save, then open in a fresh program: the same fields and settings, and a
// second save writes the same bytes.
TEST_F(DataFileCommands, OpenGivesBackWhatSaveWrote) {
    TypeFullDataSet();
    Save(dir / "quiz.qex");
    // Restarting first, so everything checked below comes from the file and nothing from the
    // windows typed into.
    Restart(EditionId::QEX);
    Open(dir / "quiz.qex");
    ExpectFullDataSetInWindows();
    EXPECT_TRUE(ds().file_opened);
    EXPECT_EQ((dir / "quiz.qex").string(), ds().open_path);
    // An opened file counts as not saved until it is saved again.
    EXPECT_FALSE(ds().file_saved);
    Save(dir / "again.qex");
    // Saved again, the file must be byte for byte the one that was read.
    EXPECT_EQ(ReadBytes(dir / "quiz.qex"), ReadBytes(dir / "again.qex"));
}

// Work in progress saved with a data line count other than "# Examinees": the
// save says so, and the file opens again with every line it was saved with,
// the counts as typed.
TEST_F(DataFileCommands, WorkInProgressOpensAgainWithEveryLine) {
    struct Case {
        const char* examinees;
        std::vector<std::string> lines;
        const char* message;
    };
    const Case cases[] = {
        {"2",
         {"AB0112345", "CD0232341", "EF0321349"},
         "Saved with 3 data lines while # Examinees says \"2\": the file keeps every line."},
        {"30",
         {"AB0112345", "", "EF0321349"},
         "Saved with 3 data lines while # Examinees says \"30\": the file keeps every line."},
        {"",
         {"AB0112345"},
         "Saved with 1 data lines while # Examinees says \"\": the file keeps every line."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.examinees);
        // Each case types the data set again; the previous case ended in a restarted program.
        TypeFullDataSet();
        // Without alternatives: opening a file with them checks the editor's
        // fields half way, which a count in progress does not pass.
        Editor().txt_include.SetText("YYYYY");
        ds().num_alternative_items = 0;
        Editor().txt_cases.SetText(c.examinees);
        Editor().MemoData.SetLines(c.lines);
        backend.answers.push_back(
            {ui::HeadlessBackend::AnswerKind::Save, (dir / "wip.qex").string(), true});
        // Cleared so that the count below sees only this save's box.
        backend.messages.clear();
        // Dispatched directly: the save shows a plain message, which Run would report as a
        // failure.
        ui::App().Dispatch([] { W().EditForm->Save1Click(); });
        ASSERT_EQ(1u, backend.messages.size());
        EXPECT_FALSE(backend.messages[0].error);
        // The count is of the data window's lines, blank ones included: the "30" case has an empty
        // middle line and still says 3.
        EXPECT_EQ(c.message, backend.messages[0].text);
        backend.messages.clear();
        Restart(EditionId::QEX);
        Open(dir / "wip.qex");
        // The examinee field comes back exactly as typed, empty included, and the data lines come
        // back all of them.
        EXPECT_EQ(c.examinees, Editor().txt_cases.Text());
        EXPECT_EQ(c.lines, Editor().MemoData.Lines());
        EXPECT_EQ("92.5", W().GradeForm->txt_gradeA.Text());
        EXPECT_EQ("Decimals", W().TableForm->txt_content2.Text());
    }
}

// A damaged file is refused before anything changes: the editor, dialogs,
// table and file flags keep the data set loaded before.
TEST_F(DataFileCommands, DamagedFileLeavesEverythingAsItWas) {
    // A file is loaded first so there is a state the refusals must leave alone.
    Open(Fixture("full.qex"));
    const std::string bytes = ReadBytes(Fixture("full.qex"));
    struct Case {
        const char* name;
        std::string from, to;
        const char* says;
    };
    const Case cases[] = {
        {"150 items", "# Items       = 5", "# Items       = 150", "150 as the number of items"},
        {"20000 examinees", "# Examinees   = 3", "# Examinees   = 20000",
         "20000 as the number of examinees"},
        {"truncated", "Cognitive Lvl1= Recall", "", "should follow"},
        {"bad answers", "Alternatives  = 5 1 4", "Alternatives  = 5 1 x", "each \"*\" or a digit"},
    };
    for (const Case& c : cases) {
        // Each case edits a fresh copy of the stored bytes, so a case is damaged in one place
        // only.
        std::string damaged = bytes;
        const std::size_t at = damaged.find(c.from);
        // The text to replace must be in the stored file, or the case would test nothing.
        ASSERT_NE(std::string::npos, at) << c.name;
        if (c.to.empty()) {
            damaged.resize(at);  // the file ends before this line
        } else {
            damaged.replace(at, c.from.size(), c.to);
        }
        const fs::path p = dir / "damaged.qex";
        std::ofstream(p, std::ios::binary) << damaged;
        const std::string text = OpenRefused(p);
        // The message must name the file, give the reason, say nothing was loaded, and must not
        // send the user to the 3.3.0 command.
        EXPECT_NE(std::string::npos, text.find("damaged.qex\" cannot be read: ")) << text;
        EXPECT_NE(std::string::npos, text.find(c.says)) << c.name << ": " << text;
        EXPECT_NE(std::string::npos, text.find("Nothing was loaded.")) << text;
        EXPECT_EQ(std::string::npos, text.find("3.3.0")) << text;  // no older file
        // The open path still names the file loaded before.
        EXPECT_EQ(Fixture("full.qex"), ds().open_path) << c.name;
        ExpectFullDataSetInWindows();
    }
    // A file that does not exist is refused the same way, with its name in the message.
    const std::string missing = OpenRefused(dir / "no such file.qex");
    EXPECT_NE(std::string::npos, missing.find("no such file.qex")) << missing;
    ExpectFullDataSetInWindows();
}

TEST_F(DataFileCommands, SaveProposesTheShownNameOrTheOpenedFile) {
    TypeFullDataSet();
    // "UNSAVED" in the main window's name field is proposed as an empty name, like an empty field;
    // "scores" is proposed as it stands.
    W().ZelForm->txt_zel_name.SetText("UNSAVED");
    Save(dir / "a.qex");
    W().ZelForm->txt_zel_name.SetText("");
    Save(dir / "b.qex");
    W().ZelForm->txt_zel_name.SetText("scores");
    Save(dir / "c.qex");
    // After opening a.qex, the next save proposes that file's path without its extension.
    Open(dir / "a.qex");
    Save(dir / "d.qex");
    EXPECT_EQ((std::vector<std::string>{"", "", "scores", (dir / "a").string()}), backend.proposed);
}

TEST_F(DataFileCommands, CancelledOrFailedSaveChangesNothing) {
    TypeFullDataSet();
    // A nullopt answer is a cancelled dialog: nothing is marked saved and Label6 stays hidden.
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Save, std::nullopt, true});
    Run([] { W().EditForm->Save1Click(); });
    EXPECT_FALSE(ds().file_saved);
    EXPECT_FALSE(W().ZelForm->Label6.Visible());

    backend.answers.push_back(
        {ui::HeadlessBackend::AnswerKind::Save, (dir / "no folder" / "x.qex").string(), true});
    ui::App().Dispatch([] { W().EditForm->Save1Click(); });
    ASSERT_EQ(1u, backend.messages.size());
    EXPECT_TRUE(backend.messages[0].error);
    EXPECT_NE(std::string::npos, backend.messages[0].text.find("x.qex"))
        << backend.messages[0].text;
    EXPECT_FALSE(ds().file_saved);
    // A failed save records no path.
    EXPECT_EQ("", ds().save_path);
}

// Cells the alternative-answer dialog never accepted (it was cancelled) and a
// row count from the include codes that the grid was never built for: the
// file still reads back, with those cells empty.
TEST_F(DataFileCommands, AlternativeCellsThatCannotBeWrittenGoAsEmpty) {
    TypeFullDataSet();
    TAnswerForm& a = *W().AnswerForm;
    // The grid cell that was accepted as "3" now holds "x", and two further slots hold "12" and
    // "-1"; the file is built from the grid's texts, not from what the dialog accepted.
    a.StringGrid1.SetCell(3, 0, "x");
    a.StringGrid1.SetCell(5, 0, "12");
    a.StringGrid1.SetCell(6, 0, "-1");
    // The count now says three items while the grid has rows for two.
    ds().num_alternative_items = 3;  // a third item coded A since the grid was built
    const QexFile f = QexFileFromWindows();
    ASSERT_EQ(1u, f.rounds.size());
    ASSERT_EQ(2u, f.rounds[0].alternatives.size());
    // Item 2: slot one holds the key's "2"; "x", "12" and "-1" are all written as empty slots.
    // Only two alternative entries come out although the count says three.
    EXPECT_EQ((std::array<std::string, 9>{"2", "", "", "", "", "", "", "", ""}),
              f.rounds[0].alternatives[0].answers);
    Save(dir / "odd.qex");
    const QexFile back = ParseQexFile(ReadBytes(dir / "odd.qex"));
    // Parsing the saved bytes gives back the same rounds that were built from the windows.
    EXPECT_EQ(f.rounds, back.rounds);
}

// The copy beside saved results writes the validated label length.
TEST_F(DataFileCommands, CopyForTheResultsTakesTheGivenLabelLength) {
    TypeFullDataSet();
    // The field says "04"; the label length passed to the write is 4, and the bytes must still
    // equal full.qex.
    Editor().txt_label_length.SetText("04");
    WriteEditorDataFile((dir / "copy.qex").string(), 4);
    const std::string bytes = ReadBytes(dir / "copy.qex");
    EXPECT_EQ(ReadBytes(Fixture("full.qex")), bytes);
    // Writing this copy does not count as a save of the data set.
    EXPECT_FALSE(ds().file_saved);

    // In the older layout: no group lines, no alternatives, the areas only.
    WriteEditorDataFile((dir / "old.qex").string(), DataFileLayout::Qex330, 4);
    const Qex330File old = ParseQex330File(ReadBytes(dir / "old.qex"));
    EXPECT_EQ("4", old.label_length);
    EXPECT_EQ((std::vector<std::string>{"AB0112345", "CD0232341", "EF0321349"}), old.data_lines);
    EXPECT_EQ((GradingBlock{5, {"92.5", "80", "70", "60"}}), old.grading);
    ASSERT_EQ(1u, old.rounds.size());
    EXPECT_EQ((std::vector<std::string>{"Fractions", "Decimals"}),
              old.rounds[0].content_area_names);
    // The vector is zero-based, so the entry at index 3 is item 4, whose level is 2.
    EXPECT_EQ(5u, old.rounds[0].classifications.size());
    EXPECT_EQ(2, old.rounds[0].classifications[3].cognitive_level);
}

// The 3.3.0 layout read by the newer program: two fixed levels, the group
// dialog and alternatives untouched, the grids filled.
// A file of the older layout met by Open (the editor's, which the main
// window's Open runs too) is refused, and the message names the command that
// opens it.
TEST_F(DataFileCommands, OpenNamesTheCommandForAnOlderFile) {
    // A file is loaded first so each refusal can be shown to keep it.
    Open(Fixture("full.qex"));
    for (const char* name : {"v330_twelve.qex", "v330_no_table.qex", "v330_40items.qex"}) {
        const std::string text = OpenRefused(Fixture(name));
        EXPECT_NE(std::string::npos,
                  text.find(". It looks like a data file of QEX 3.3.0, which opens with Help > "
                            "\"Open QEX v3.3.0 File\" in the Data Editor. Nothing was loaded."))
            << text;
        EXPECT_EQ(Fixture("full.qex"), ds().open_path) << name;
        ExpectFullDataSetInWindows();
    }
}

TEST_F(DataFileCommands, OlderFileInTheNewerProgram) {
    TDiscForm& disc = *W().DiscForm;
    // Set before opening the older file; it stays "31" because the 3.3.0 layout leaves the group
    // dialog alone.
    disc.txt_disc_top.SetText("31");
    backend.answers.push_back(
        {ui::HeadlessBackend::AnswerKind::Open, Fixture("v330_twelve.qex"), true});
    Run([] { W().EditForm->OpenQEXv330File1Click(); });
    const DataSet& d = ds();
    TEditForm& e = Editor();
    EXPECT_EQ("Old Quiz", e.txt_title.Text());
    EXPECT_EQ("8", e.txt_missing_data.Text());
    EXPECT_EQ("YYYY", e.txt_include.Text());
    EXPECT_EQ((std::vector<std::string>{"S11234", "S21238"}), e.MemoData.Lines());
    EXPECT_EQ("31", disc.txt_disc_top.Text());
    EXPECT_TRUE(W().GradeForm->rdo_grade12.Checked());
    EXPECT_EQ("61", W().GradeForm->txt_gradeDm.Text());
    // In the twelve-grade layout D- is slot 11, here 61.
    EXPECT_EQ(61.0, d.grade_cutoffs[11]);
    EXPECT_EQ(3, d.num_content_areas);
    EXPECT_EQ("Listening", d.content_area_names[3]);
    // Two cognitive levels with fixed names come with the older layout.
    EXPECT_EQ(2, d.num_cognitive_levels);
    EXPECT_EQ("Knowledge", d.cognitive_level_names[1]);
    EXPECT_EQ("Beyond Knowledge", d.cognitive_level_names[2]);
    TTableForm& t = *W().TableForm;
    EXPECT_TRUE(t.rdo_ca3.Checked());
    EXPECT_TRUE(t.rdo_cs2.Checked());
    EXPECT_EQ("Listening", t.txt_content3.Text());
    EXPECT_EQ("Beyond Knowledge", t.txt_skill2.Text());
    // Grid column 2 is item 3, whose area is 3; item 4 has no area but level 2.
    EXPECT_EQ("3", t.StringGrid1.Cell(2, 1));
    EXPECT_EQ("", t.StringGrid1.Cell(3, 1));
    EXPECT_EQ("2", t.StringGrid1.Cell(3, 2));
    EXPECT_TRUE(d.file_opened);
    EXPECT_EQ(Fixture("v330_twelve.qex"), d.open_path);
}

// The 3.3.0 program: Save writes the older layout from its older table
// window, and Open reads it back into that window.
TEST_F(DataFileCommands, OlderProgramSavesAndOpensTheOlderLayout) {
    Restart(EditionId::QEX330);
    TEditForm& e = Editor();
    e.txt_title.SetText("Old Quiz");
    e.txt_comments.SetText("from 3.3.0");
    e.txt_cases.SetText("2");
    e.txt_items.SetText("4");
    e.txt_label_length.SetText("2");
    e.txt_answer_key.SetText("1234");
    e.txt_options.SetText("4444");
    e.txt_include.SetText("YYYY");
    e.MemoData.SetLines({"S11234", "S21238"});
    TGradeForm& g = *W().GradeForm;
    g.rdo_grade12.SetChecked(true);
    // The defaults fill the twelve cutoffs, which must give the stored file's values, since the
    // save below is compared with it byte for byte.
    g.btn_defaultsClick();
    g.btn_grade_OKClick();
    TTableForm& t = *W().TableForm;
    t.txt_num_content.SetText("3");
    t.txt_content1.SetText("Reading");
    t.txt_content2.SetText("Writing");
    t.txt_content3.SetText("Listening");
    const char* cells[4][2] = {{"1", "1"}, {"2", "2"}, {"3", "1"}, {"", "2"}};
    // The older table window takes one area edit and one level edit per item, numbered from 1;
    // item 4 has no area.
    for (int i = 1; i <= 4; ++i) {
        t.ItemAreaEdit(i).SetText(cells[i - 1][0]);
        t.ItemLevelEdit(i).SetText(cells[i - 1][1]);
    }
    // Commits the older table window; any box it shows stops the test here.
    t.Save1Click();
    ASSERT_TRUE(backend.messages.empty());
    Save(dir / "old.qex");
    EXPECT_EQ(ReadBytes(Fixture("v330_twelve.qex")), ReadBytes(dir / "old.qex"));
    // The grade count follows the twelve-grade mode.
    EXPECT_EQ(12, ds().grade_count);

    Restart(EditionId::QEX330);
    Open(dir / "old.qex");
    const DataSet& d = ds();
    EXPECT_EQ("Old Quiz", Editor().txt_title.Text());
    EXPECT_EQ("8", Editor().txt_missing_data.Text());
    EXPECT_EQ(3, d.num_content_areas);
    EXPECT_EQ("Writing", d.content_area_names[2]);
    EXPECT_EQ(2, d.num_cognitive_levels);
    TTableForm& t2 = *W().TableForm;
    EXPECT_EQ("3", t2.txt_num_content.Text());
    EXPECT_EQ("Listening", t2.txt_content3.Text());
    // The per-item edits are enabled again after the load.
    EXPECT_TRUE(t2.ItemAreaEdit(1).Enabled());
    EXPECT_EQ("3", t2.ItemAreaEdit(3).Text());
    EXPECT_EQ("", t2.ItemAreaEdit(4).Text());
    EXPECT_EQ("2", t2.ItemLevelEdit(4).Text());
    EXPECT_EQ(2, d.item_classification[4].cognitive_level);
    EXPECT_TRUE(W().GradeForm->rdo_grade12.Checked());
    Save(dir / "again.qex");
    // Saved again, the older layout must be byte for byte the same.
    EXPECT_EQ(ReadBytes(dir / "old.qex"), ReadBytes(dir / "again.qex"));
}

// A percentage that is no number, left in the group or grading dialog by a
// Cancel, is saved as typed. The file opens again with all its data, and the
// dialog's OK, which the load runs, reports the text as when it is typed: in a
// fresh program the grading slot is still unset, so the range and order
// messages follow the numeric one.
TEST_F(DataFileCommands, DialogTextsThatAreNoNumbersOpenAgainAsTyped) {
    const std::string numeric = "Percentage must be a numeric value between 0-100";
    const std::string range = "Percentage must be between 0 and 100";
    struct Case {
        const char* name;
        ui::Edit& (*edit)();
        const char* text;
        std::vector<std::string> messages;
    };
    // Each case names the field through a function, because the windows are made anew by each
    // Restart and a reference held across one would not reach the new window.
    const Case cases[] = {
        {"grade C",
         []() -> ui::Edit& { return W().GradeForm->txt_gradeC; },
         "7O",
         {numeric, range, "Grades are not in numerical order (check the Percentage for C or D)"}},
        {"grade A empty",
         []() -> ui::Edit& { return W().GradeForm->txt_gradeA; },
         "",
         {numeric, range, "Grades are not in numerical order (check the Percentage for A or B)"}},
        {"upper group", []() -> ui::Edit& { return W().DiscForm->txt_disc_top; }, "abc", {numeric}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeFullDataSet();
        // The text is put straight into the field without the dialog's OK, as a Cancel would leave
        // it.
        c.edit().SetText(c.text);
        Save(dir / "kept.qex");
        const std::string saved = ReadBytes(dir / "kept.qex");
        Restart(EditionId::QEX);
        backend.answers.push_back(
            {ui::HeadlessBackend::AnswerKind::Open, (dir / "kept.qex").string(), true});
        backend.messages.clear();
        // Dispatched directly: the boxes shown while loading are the thing checked.
        ui::App().Dispatch([] { W().EditForm->Open1Click(); });
        std::vector<std::string> shown;
        // Error boxes get an "error: " prefix, so the expected lists, which carry none, also
        // require every box to be a plain message.
        for (const auto& m : backend.messages) shown.push_back((m.error ? "error: " : "") + m.text);
        EXPECT_EQ(c.messages, shown);
        backend.messages.clear();
        EXPECT_EQ(c.text, c.edit().Text());
        EXPECT_EQ((std::vector<std::string>{"AB0112345", "CD0232341", "EF0321349"}),
                  Editor().MemoData.Lines());
        // Data that comes after the bad field in the file is still loaded.
        EXPECT_EQ(4, ds().accepted_answers[5][3]);
        EXPECT_EQ("Decimals", W().TableForm->txt_content2.Text());
        // Saved again, the file is the same.
        backend.answers.push_back(
            {ui::HeadlessBackend::AnswerKind::Save, (dir / "again.qex").string(), true});
        // The second save must show no box and write the same bytes that were read.
        ui::App().Dispatch([] { W().EditForm->Save1Click(); });
        EXPECT_TRUE(backend.messages.empty());
        EXPECT_EQ(saved, ReadBytes(dir / "again.qex"));
        // Each case ends in a fresh program, so the next one types into clean windows.
        Restart(EditionId::QEX);
    }

    // The older layout of the 3.3.0 program holds the grading block alike.
    Restart(EditionId::QEX330);
    TEditForm& e = Editor();
    e.txt_cases.SetText("2");
    e.txt_items.SetText("4");
    e.txt_label_length.SetText("2");
    e.txt_answer_key.SetText("1234");
    e.txt_options.SetText("4444");
    e.MemoData.SetLines({"S11234", "S21238"});
    TGradeForm& g = *W().GradeForm;
    g.rdo_grade12.SetChecked(true);
    // The defaults are taken with OK first, and only then is B- given a text that is no number.
    g.btn_defaultsClick();
    g.btn_grade_OKClick();
    g.txt_gradeBm.SetText("x");
    Save(dir / "old.qex");
    Restart(EditionId::QEX330);
    backend.answers.push_back(
        {ui::HeadlessBackend::AnswerKind::Open, (dir / "old.qex").string(), true});
    backend.messages.clear();
    ui::App().Dispatch([] { W().EditForm->Open1Click(); });
    std::vector<std::string> shown;
    for (const auto& m : backend.messages) shown.push_back((m.error ? "error: " : "") + m.text);
    EXPECT_EQ((std::vector<std::string>{
                  numeric, range,
                  "Grades are not in numerical order (check the Percentage for B- or C+)"}),
              shown);
    backend.messages.clear();
    // The bad text comes back as typed, while the other cutoffs load; D- is 61, in slot 11.
    EXPECT_EQ("x", W().GradeForm->txt_gradeBm.Text());
    EXPECT_EQ("61", W().GradeForm->txt_gradeDm.Text());
    EXPECT_EQ(61.0, ds().grade_cutoffs[11]);
    EXPECT_EQ((std::vector<std::string>{"S11234", "S21238"}), Editor().MemoData.Lines());
}

}  // namespace
}  // namespace qex
