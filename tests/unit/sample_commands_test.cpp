// The Help menu's sample data sets, run as a user runs them: through the menu
// of the main window, the editor's acceptance, the settings dialogs and the
// analysis command. Their full results must equal the reviewed golden texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "dataset/data_set.h"
#include "editor/disc_form.h"
#include "editor/grade_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"
#include "program_test.h"

namespace qex {
namespace {

std::vector<std::string> Golden(const std::string& name) {
    std::ifstream in(std::string(QEX_FIXTURES) + "/reports/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line == "<FF>" ? "\f" : line);
    }
    return lines;
}

class SampleCommands : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ui::App().MainForm()->Show();
    }
    void Run(ui::MenuItem& item) {
        ui::App().Dispatch([&] { item.Click(); });
        for (const auto& m : backend.messages) ADD_FAILURE() << m.text;
    }
    void ExpectFullResults(const std::string& golden) {
        const auto expected = Golden(golden);
        const auto& actual = W().ResultsForm->results_box.Lines();
        for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
            ASSERT_EQ(expected[i], actual[i]) << golden << " line " << i + 1;
        }
        ASSERT_EQ(expected.size(), actual.size());
    }
    TZelForm& Main() { return *W().ZelForm; }
};

// Each golden text is the sample run first in a fresh program.
TEST_F(SampleCommands, SampleOneGivesItsGoldenResults) {
    Run(Main().SampleDataSet11);
    ExpectFullResults("sample1_full.txt");
}

TEST_F(SampleCommands, SampleTwoGivesItsGoldenResults) {
    Run(Main().SampleDataSet21);
    ExpectFullResults("sample2_full.txt");
}

TEST_F(SampleCommands, SampleThreeGivesItsGoldenResults) {
    Run(Main().SampleDataSet31);
    ExpectFullResults("sample3_full.txt");
}

// Sample 1 sets every option it depends on, so an earlier data set changes
// nothing in its results, not even the order of tied items.
TEST_F(SampleCommands, SampleOneAfterTheOthersGivesTheSameResults) {
    Run(Main().SampleDataSet21);
    Run(Main().SampleDataSet31);
    Run(Main().SampleDataSet11);
    ExpectFullResults("sample1_full.txt");
}

// Samples 2 and 3 have no table of specifications: sample 1's cognitive
// levels before them change nothing in their results. Orders and groups that
// they leave alone are sample 1's here, so they match their golden texts run
// in a fresh program only when those are the program's start-up values.
TEST_F(SampleCommands, SamplesTwoAndThreeAfterSampleOneGiveTheirOwnResults) {
    Run(Main().SampleDataSet11);
    Run(Main().rdo_sort_none);
    Run(Main().rdo_sort_numb);
    Run(Main().SampleDataSet21);
    ExpectFullResults("sample2_full.txt");
    Run(Main().SampleDataSet11);
    TDiscForm& disc = *W().DiscForm;
    disc.txt_disc_top.SetText("27.0");
    disc.txt_disc_bottom.SetText("27.0");
    ui::App().Dispatch([&] { disc.BitBtn1Click(); });
    Run(Main().SampleDataSet31);
    ExpectFullResults("sample3_full.txt");
}

// What a sample does not set stays as the user chose it: sample 2 sets the
// groups, the bands and the grading but neither order; sample 3 sets the
// orders, the bands and the grading but not the groups.
TEST_F(SampleCommands, SamplesLeaveWhatTheyDoNotSet) {
    Run(Main().rdo_sort_scor);
    Run(Main().rdo_sort_pbis);
    Run(Main().SampleDataSet21);
    EXPECT_TRUE(Main().rdo_sort_scor.Checked());
    EXPECT_TRUE(Main().rdo_sort_pbis.Checked());
    EXPECT_TRUE(Main().rdo_use_letters.Checked());
    EXPECT_TRUE(ds().grades_twelve);
    const TDiscForm& disc = *W().DiscForm;
    EXPECT_EQ("27.0", disc.txt_disc_top.Text());
    EXPECT_EQ("25.0", disc.txt_disc_bottom.Text());
    // The quick examinee pane is sorted by score: Student 11 (lowest) first.
    const auto& pane = Main().memo_results.Lines();
    const auto first = std::find_if(
        pane.begin(), pane.end(), [](const std::string& l) { return l.rfind("Student ", 0) == 0; });
    ASSERT_NE(first, pane.end());
    EXPECT_EQ(0u, first->rfind("Student 11", 0)) << *first;

    // The user's groups of 11 and 12 percent, then sample 3.
    TDiscForm& groups = *W().DiscForm;
    groups.txt_disc_top.SetText("11");
    groups.txt_disc_bottom.SetText("12");
    ui::App().Dispatch([&] { groups.BitBtn1Click(); });
    Run(Main().SampleDataSet31);
    EXPECT_EQ("11", groups.txt_disc_top.Text());
    EXPECT_EQ("12", groups.txt_disc_bottom.Text());
    // The analysis used them (it keeps them as fractions).
    EXPECT_DOUBLE_EQ(0.11, ds().high_group_percent);
    EXPECT_DOUBLE_EQ(0.12, ds().low_group_percent);
    EXPECT_TRUE(Main().rdo_sort_diff.Checked());
    EXPECT_TRUE(Main().rdo_sort_name.Checked());
    EXPECT_TRUE(Main().rdo_use_raw.Checked());
}

TEST_F(SampleCommands, SampleOneLeavesItsOptionsAndTheTwelveDefaultCutOffs) {
    Run(Main().SampleDataSet11);
    const DataSet& d = ds();
    EXPECT_EQ(d.num_included_items, 47);
    EXPECT_TRUE(d.grades_five);
    EXPECT_TRUE(Main().rdo_use_letters.Checked());
    EXPECT_TRUE(Main().rdo_sort_pbis.Checked());
    EXPECT_TRUE(Main().rdo_sort_scor.Checked());
    EXPECT_EQ(Main().txt_zel_name.Text(), "UNSAVED");
    EXPECT_TRUE(Main().btn_view_examinee.Enabled());
    // The dialog and the stored cut-offs are back to the twelve defaults, so
    // the five-category edits read 94, 84, 74 and 64.
    const TGradeForm& g = *W().GradeForm;
    EXPECT_EQ(g.txt_gradeA.Text(), "94");
    EXPECT_EQ(g.txt_gradeB.Text(), "84");
    EXPECT_EQ(g.txt_gradeC.Text(), "74");
    EXPECT_EQ(g.txt_gradeD.Text(), "64");
    EXPECT_EQ(d.grade_cutoffs[11], 61.0);
    // Everybody who answered item 1 or 16 with any option is credited.
    EXPECT_EQ(d.accepted_answers[1][4], 4);
    EXPECT_EQ(d.accepted_answers[16][2], 2);
    // The responses are kept for the conversion back from right/wrong data.
    EXPECT_EQ(d.saved_responses[23][49], d.responses[23][49]);
}

TEST_F(SampleCommands, AnalysingSampleOneAgainGradesWithTheDefaultCutOffs) {
    Run(Main().SampleDataSet11);
    ui::App().Dispatch([&] { Main().btn_analyzeClick(); });
    // Peter Pemberton: 40 of 47 is 85.11%, an A at 82 but a B at 84 (A is 94).
    const auto& pane = Main().memo_results.Lines();
    bool found = false;
    for (const auto& line : pane) {
        if (line.rfind("Peter Pemberton", 0) == 0) {
            found = true;
            EXPECT_NE(line.find("85.11%   B"), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace qex
