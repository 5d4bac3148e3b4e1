// What the grading and group dialogs store in the data set, and the grade
// defaults file they write and read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/text_convert.h"
#include "datafiles/grade_defaults_file.h"
#include "dataset/data_set.h"
#include "editor/disc_form.h"
#include "editor/grade_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {
namespace {

namespace fs = std::filesystem;

// Each test starts a fresh QEX program on a headless backend with '.' as the decimal separator,
// inside a scratch folder named from the process id and the test's name; that folder is made the
// current directory, so relative writes such as qex.ini land there and parallel test processes do
// not meet.
class SettingsDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ui::App().SetBackend(&backend);
        SetDecimalSeparator('.');
        StartProgram(EditionFor(EditionId::QEX));
        old_dir = fs::current_path();
        dir = fs::temp_directory_path() /
              ("qex_settings_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left behind by an earlier run with the same process id and test name, so
        // every test starts with an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    // The current directory goes back first, because the scratch folder is removed while it would
    // otherwise still be current.
    void TearDown() override {
        fs::current_path(old_dir);
        fs::remove_all(dir);
        // The driver may capture the test's locals by reference, so it must not outlive the test
        // body.
        backend.modal_driver = nullptr;
        ShutDownProgram();
        ui::App().SetBackend(nullptr);
    }
    TGradeForm& Grades() { return *W().GradeForm; }
    TDiscForm& Groups() { return *W().DiscForm; }
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Returns the messages shown since the last call, in order, with errors prefixed "error: ",
    // and clears them; two calls in a row therefore never report the same message twice.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& m : backend.messages) out.push_back((m.error ? "error: " : "") + m.text);
        backend.messages.clear();
        return out;
    }
    ui::HeadlessBackend backend;
    fs::path old_dir, dir;
};

// The check is strict: a sum equal to the limit is not above it, as 50 + 50 against 100 and 40 +
// 40 against 80 show.
TEST_F(SettingsDialogs, GroupTotalIsComparedWithA64BitMantissa) {
    // Rounded to doubles both sums are exactly 100; only the wider sum tells
    // them apart.
    EXPECT_EQ(72.9 + 27.1, 100.0);
    EXPECT_TRUE(GroupSumAbove(72.9, 27.1, 100.0L));
    EXPECT_FALSE(GroupSumAbove(73.3, 26.7, 100.0L));
    EXPECT_FALSE(GroupSumAbove(50.0, 50.0, 100.0L));
    EXPECT_TRUE(GroupSumAbove(50.0, 50.0, 80.0L));
    EXPECT_FALSE(GroupSumAbove(40.0, 40.0, 80.0L));
}

// OK stores each value as soon as it converts, so a later refusal sets dialog_error without
// restoring what was already stored; 33 and then 150 both stay.
TEST_F(SettingsDialogs, GroupValuesStoredBeforeAnErrorStayStored) {
    Groups().txt_disc_top.SetText("33");
    Groups().txt_disc_bottom.SetText("150");
    Groups().BitBtn1Click();
    EXPECT_TRUE(ds().dialog_error);
    EXPECT_EQ(ds().high_group_percent, 33.0);
    EXPECT_EQ(ds().low_group_percent, 150.0);
    // A refused upper percentage ends the checks before the lower one is read.
    Groups().txt_disc_top.SetText("101");
    Groups().txt_disc_bottom.SetText("20");
    Groups().BitBtn1Click();
    EXPECT_EQ(ds().high_group_percent, 101.0);
    EXPECT_EQ(ds().low_group_percent, 150.0);
    // Not a number: the old value stays.
    Groups().txt_disc_top.SetText("x");
    Groups().BitBtn1Click();
    EXPECT_EQ(ds().high_group_percent, 101.0);
    Groups().txt_disc_top.SetText("27.0");
    Groups().txt_disc_bottom.SetText("25.0");
    Groups().BitBtn1Click();
    EXPECT_FALSE(ds().dialog_error);
    EXPECT_EQ(ds().high_group_percent, 27.0);
    EXPECT_EQ(ds().low_group_percent, 25.0);
    // The second button leaves dialog_error false after a successful OK.
    Groups().BitBtn2Click();
    EXPECT_FALSE(ds().dialog_error);
}

// The five-category scale uses slots 1, 4, 7 and 10; checking it sets grades_five and clears
// grades_none.
TEST_F(SettingsDialogs, GradeOkStoresEveryConvertedValueEvenWhenOutOfOrder) {
    Grades().rdo_grade5.SetChecked(true);
    EXPECT_TRUE(ds().grades_five);
    EXPECT_FALSE(ds().grades_none);
    Grades().txt_gradeA.SetText("abc");
    Grades().txt_gradeB.SetText("85.5");
    Grades().btn_grade_OKClick();
    EXPECT_TRUE(ds().dialog_error);
    EXPECT_EQ(ds().grade_cutoffs[1], -1.0);  // not converted: unchanged
    EXPECT_EQ(ds().grade_cutoffs[4], 85.5);
    EXPECT_EQ(ds().grade_cutoffs[7], 70.0);
    EXPECT_EQ(ds().grade_cutoffs[10], 60.0);
    EXPECT_EQ(ds().grade_cutoffs[2], -1.0);  // a slot the scale does not use
    // The single non-numeric A text yields all three messages in turn: not numeric, out of range,
    // and out of order against B.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Percentage must be a numeric value between 0-100",
                  "Percentage must be between 0 and 100",
                  "Grades are not in numerical order (check the Percentage for A or B)"}));
    Grades().txt_gradeA.SetText("90");
    Grades().btn_grade_OKClick();
    EXPECT_FALSE(ds().dialog_error);
    EXPECT_EQ(ds().grade_cutoffs[1], 90.0);
    // No Categories clears the letter bands and stores nothing.
    ds().show_letter_grades = true;
    Grades().rdo_grade0.SetChecked(true);
    EXPECT_FALSE(ds().show_letter_grades);
    EXPECT_TRUE(ds().grades_none);
    ds().dialog_error = true;
    Grades().btn_grade_OKClick();
    EXPECT_FALSE(ds().dialog_error);
    EXPECT_EQ(ds().grade_cutoffs[1], 90.0);
    EXPECT_TRUE(Messages().empty());
}

// Checking a scale refills its edits from the stored cut-offs: 80.0 shows as "80", 0.00001 stays
// positional, and 1e-7 is written with a capital E.
TEST_F(SettingsDialogs, StoredCutOffsShowInTheirShortestForm) {
    ds().grade_cutoffs[1] = 92.5;
    ds().grade_cutoffs[4] = 80.0;
    ds().grade_cutoffs[7] = 0.00001;
    ds().grade_cutoffs[10] = 1e-7;
    Grades().rdo_grade5.SetChecked(true);
    EXPECT_EQ(Grades().txt_gradeA.Text(), "92.5");
    EXPECT_EQ(Grades().txt_gradeB.Text(), "80");
    EXPECT_EQ(Grades().txt_gradeC.Text(), "0.00001");
    EXPECT_EQ(Grades().txt_gradeD.Text(), "1E-7");
    // The separator is read when the edits are filled, so checking Pass/Fail after the change
    // shows "92,5"; it is reset to '.' for the rest of the test.
    SetDecimalSeparator(',');
    Grades().rdo_grade2.SetChecked(true);
    EXPECT_EQ(Grades().txt_gradeA.Text(), "92,5");
    SetDecimalSeparator('.');
}

TEST_F(SettingsDialogs, SaveAsDefaultWritesTheEditTextsOfTheCheckedScale) {
    // The texts as they stand, unvalidated; Pass/Fail adds its hidden second edit.
    Grades().rdo_grade5.SetChecked(true);
    Grades().txt_gradeB.SetText("80.5");
    Grades().txt_gradeD.SetText("x");
    Grades().btn_save_iniClick();
    // The file holds the category count and then one edit text per line, each ending in CRLF; the
    // unvalidated "x" and the unedited defaults are written as they stand.
    EXPECT_EQ(Slurp(dir / "qex.ini"), "5\r\n90\r\n80.5\r\n70\r\nx\r\n");
    // The defaults path is kept relative, so it resolves against the scratch folder.
    EXPECT_EQ(ini_path, "qex.ini");

    Grades().rdo_grade2.SetChecked(true);
    Grades().btn_save_iniClick();
    // Pass/Fail writes 70 and then an empty line for its hidden second edit.
    EXPECT_EQ(Slurp(dir / "qex.ini"), "2\r\n70\r\n\r\n");

    Grades().rdo_grade12.SetChecked(true);
    Grades().btn_save_iniClick();
    EXPECT_EQ(Slurp(dir / "qex.ini"),
              "12\r\n94\r\n91\r\n88\r\n84\r\n81\r\n78\r\n74\r\n71\r\n68\r\n64\r\n61\r\n");

    Grades().rdo_grade0.SetChecked(true);
    Grades().btn_save_iniClick();
    // No Categories writes only its count.
    EXPECT_EQ(Slurp(dir / "qex.ini"), "0\r\n");
}

// A second StartProgram in the same folder reads back the qex.ini written by the first run.
TEST_F(SettingsDialogs, SavedDefaultsComeBackAtF2InTheNextRun) {
    Grades().rdo_grade5.SetChecked(true);
    Grades().txt_gradeA.SetText("91");
    Grades().txt_gradeC.SetText("66.5");
    Grades().btn_save_iniClick();

    StartProgram(EditionFor(EditionId::QEX));
    int showings = 0;
    // The driver runs when a form is shown modally; it checks the loaded texts and clicks OK,
    // which stores 66.5 in slot 7.
    backend.modal_driver = [&](ui::Form& f) {
        ++showings;
        EXPECT_EQ(&f, static_cast<ui::Form*>(&Grades()));
        EXPECT_TRUE(Grades().rdo_grade5.Checked());
        EXPECT_EQ(Grades().txt_gradeA.Text(), "91");
        EXPECT_EQ(Grades().txt_gradeB.Text(), "80");
        EXPECT_EQ(Grades().txt_gradeC.Text(), "66.5");
        EXPECT_EQ(Grades().txt_gradeD.Text(), "60");
        Grades().btn_grade_OK.Click();
    };
    // The menu command must show the grade dialog exactly once.
    ui::App().Dispatch([] { W().ZelForm->SetPercentagesforGrades1Click(); });
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(ds().grade_cutoffs[7], 66.5);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SettingsDialogs, SaveAsDefaultThatCannotWriteEndsInTheErrorBox) {
    // A directory in place of qex.ini makes the write fail.
    fs::create_directory(dir / "qex.ini");
    Grades().rdo_grade5.SetChecked(true);
    // Dispatching lets the failure reach the application, which reports it as one error message.
    ui::App().Dispatch([this] { Grades().btn_save_iniClick(); });
    const auto m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].rfind("error: ", 0), 0u) << m[0];
}

TEST_F(SettingsDialogs, GradeDefaultsFileLinesBeyondTheEndReadEmpty) {
    {
        std::ofstream out(dir / "some.ini", std::ios::binary);
        // Read back, these give " 12", "70" and an empty line; the count is still 12 despite its
        // leading blank.
        out << " 12\r\n70\n\r\n";  // leading blank, a bare LF line end, an empty line
    }
    const GradeDefaults g = ReadGradeDefaults((dir / "some.ini").string());
    EXPECT_EQ(g.categories, 12);
    EXPECT_EQ(g.Value(0), "70");
    EXPECT_EQ(g.Value(1), "");
    EXPECT_EQ(g.Value(10), "");
    // A missing file throws instead of returning defaults.
    EXPECT_THROW(ReadGradeDefaults((dir / "missing.ini").string()), std::runtime_error);
}

}  // namespace
}  // namespace qex

namespace qex {
namespace {

// Every control of the settings windows has a place of its own inside its
// window (or its frame), so that a front end can draw the window as it is.
TEST(SettingsWindowsLayout, EveryControlLiesInsideItsWindowOrFrame) {
    // This test has no fixture, so it installs and removes its own backend.
    ui::HeadlessBackend backend;
    ui::App().SetBackend(&backend);
    for (EditionId edition : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        // Each edition is started and shut down in turn, so only that edition's forms are found.
        StartProgram(EditionFor(edition));
        for (const char* name : {"TGradeForm", "TDiscForm", "TTableForm", "TAnswerForm"}) {
            const ui::Form* form = ui::App().FindForm(name);
            if (form == nullptr) continue;  // no alternative answers in 3.3.0
            const ui::Form& f = *form;
            for (const ui::Control* c : f.Controls()) {
                if (c->GetKind() == ui::Kind::MenuItem) continue;
                // Hidden and disabled: a control this program's window does not have.
                if (!c->Visible() && !c->Enabled()) continue;
                const ui::Rect& b = c->bounds;
                // Bounds are relative to the parent: a control inside a frame is checked against
                // the frame's size, and any other control against the form's client area.
                int width = f.client_width, height = f.client_height;
                if (c->Parent() != nullptr) {
                    width = c->Parent()->bounds.width;
                    height = c->Parent()->bounds.height;
                }
                const std::string what = std::string(name) + "." + c->Name();
                EXPECT_GT(b.width, 0) << what;
                EXPECT_GT(b.height, 0) << what;
                EXPECT_GE(b.left, 0) << what;
                EXPECT_GE(b.top, 0) << what;
                EXPECT_LE(b.left + b.width, width) << what;
                EXPECT_LE(b.top + b.height, height) << what;
            }
        }
        ShutDownProgram();
    }
    ui::App().SetBackend(nullptr);
}

}  // namespace
}  // namespace qex
