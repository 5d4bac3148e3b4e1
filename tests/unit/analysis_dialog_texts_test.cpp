// The analysis re-reads the group and grading dialogs' edits, also after a
// Cancel that left a text behind; a text that is no number names the dialog,
// its shortcut and the field where it sits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dataset/data_set.h"
#include "editor/disc_form.h"
#include "editor/grade_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "program_test.h"

namespace qex {
namespace {

class AnalysisDialogTexts : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ui::App().MainForm()->Show();
        // Sample 1 leaves five grade categories in force, valid data and the
        // analysis enabled.
        ui::App().Dispatch([] { W().ZelForm->SampleDataSet11.Click(); });
        ASSERT_TRUE(backend.messages.empty());
    }
    // Analyzes and returns the text of the error box it showed.
    std::string AnalysisError() {
        backend.messages.clear();
        ui::App().Dispatch([] { W().ZelForm->btn_analyze.Click(); });
        EXPECT_EQ(1u, backend.messages.size());
        if (backend.messages.empty()) return {};
        EXPECT_TRUE(backend.messages.back().error);
        return backend.messages.back().text;
    }
};

TEST_F(AnalysisDialogTexts, ANonNumberNamesItsDialogShortcutAndField) {
    TDiscForm& disc = *W().DiscForm;
    TGradeForm& grade = *W().GradeForm;
    struct Case {
        ui::Edit& edit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {disc.txt_disc_top, "abc",
         "The Top percentage in Options > Set Percentages for Item Discrimination (F3) is "
         "\"abc\", not a number. Correct it there and analyze again."},
        {disc.txt_disc_bottom, "",
         "The Bottom percentage in Options > Set Percentages for Item Discrimination (F3) is "
         "\"\", not a number. Correct it there and analyze again."},
        {grade.txt_gradeC, "7O",
         "The percentage for C in Options > Set Percentages for Grades (F2) is \"7O\", not a "
         "number. Correct it there and analyze again."},
    };
    for (const Case& c : cases) {
        const std::string kept = c.edit.Text();
        c.edit.SetText(c.text);
        EXPECT_EQ(c.message, AnalysisError());
        // Every later analysis says the same until the text is corrected.
        EXPECT_EQ(c.message, AnalysisError());
        EXPECT_FALSE(W().ZelForm->btn_saveresults.Enabled());
        c.edit.SetText(kept);
    }
    // On the pass/fail scale the first edit is the Pass percentage; the
    // hidden edits of other scales are not read.
    DataSet& d = ds();
    d.grades_five = false;
    d.grades_pass_fail = true;
    grade.txt_gradeB.SetText("not read");
    grade.txt_gradeA.SetText("x");
    EXPECT_EQ(
        "The percentage for Pass in Options > Set Percentages for Grades (F2) is \"x\", not "
        "a number. Correct it there and analyze again.",
        AnalysisError());
}

// A share the group dialog would refuse, left behind by Cancel: one beyond all
// examinees is reported as such however far beyond (never wrapped round to a
// group of some other size), one below none gives an empty group however far
// below. The shares print with six significant digits.
TEST_F(AnalysisDialogTexts, AShareOutOfRangeNeverWrapsRound) {
    // Sample 3: 50 examinees.
    ui::App().Dispatch([] { W().ZelForm->SampleDataSet31.Click(); });
    ASSERT_EQ(50, ds().num_examinees);
    TDiscForm& disc = *W().DiscForm;
    struct Case {
        ui::Edit& edit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {disc.txt_disc_top, "150", "The upper group share of 150.0% is more than all examinees."},
        // 50 x 85899346.12 = 2^32 + 10 examinees and 50 x 42949672.96 = 2^31:
        // wrapped to 32 bits, a group of 10 and one of none.
        {disc.txt_disc_top, "8589934612",
         "The upper group share of 8.58993E9% is more than all examinees."},
        {disc.txt_disc_bottom, "4294967296",
         "The lower group share of 4.29497E9% is more than all examinees."},
        {disc.txt_disc_top, "1e300", "The upper group share of 1E300% is more than all examinees."},
        {disc.txt_disc_bottom, "1.7976931348623157e308",
         "The lower group share of 1.79769E308% is more than all examinees."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string kept = c.edit.Text();
        c.edit.SetText(c.text);
        EXPECT_EQ(c.message, AnalysisError());
        EXPECT_FALSE(W().ZelForm->btn_saveresults.Enabled());
        c.edit.SetText(kept);
    }

    // Below none: the group is empty, as with -1.
    auto items_pane = [this](const char* top) {
        W().DiscForm->txt_disc_top.SetText(top);
        backend.messages.clear();
        ui::App().Dispatch([] { W().ZelForm->btn_analyze.Click(); });
        EXPECT_TRUE(backend.messages.empty()) << top << ": " << backend.messages.front().text;
        return W().ZelForm->memo_items.Lines();
    };
    const auto one_below = items_pane("-1");
    EXPECT_NE(std::find(one_below.begin(), one_below.end(), "  no examinee is in the upper group"),
              one_below.end());
    for (const char* far_below : {"-4294967296", "-1e300", "-1.7976931348623157e308"}) {
        SCOPED_TRACE(far_below);
        EXPECT_EQ(one_below, items_pane(far_below));
    }
}

}  // namespace
}  // namespace qex
