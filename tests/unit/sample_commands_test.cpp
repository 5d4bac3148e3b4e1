// The Help menu's sample data sets, run as a user runs them: through the menu
// of the main window, the editor's acceptance, the settings dialogs and the
// analysis command. Their full results must equal the reviewed golden texts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "dataset/data_set.h"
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

// Samples 2 and 3 have no table of specifications, their own group
// percentages and record orders: sample 1's cognitive levels, groups and
// orders before them change nothing in their results.
TEST_F(SampleCommands, SamplesTwoAndThreeAfterSampleOneGiveTheirOwnResults) {
    Run(Main().SampleDataSet11);
    Run(Main().SampleDataSet21);
    ExpectFullResults("sample2_full.txt");
    Run(Main().SampleDataSet11);
    Run(Main().SampleDataSet31);
    ExpectFullResults("sample3_full.txt");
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
