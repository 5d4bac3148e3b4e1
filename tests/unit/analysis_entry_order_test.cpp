// A report step that fails after the records were put into a report order
// must not leave them there: the editor's exports pair each examinee record
// with the response row of the same position.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/report_step_fault.h"
#include "import_export_support.h"

namespace qex {
namespace {

using Lines = std::vector<std::string>;

class EntryOrderAfterFailure : public testing_support::ProgramInScratchFolder {
protected:
    void TearDown() override {
        ReportStepFault() = nullptr;
        ProgramInScratchFolder::TearDown();
    }
};

TEST_F(EntryOrderAfterFailure, ReportStepThatThrowsLeavesEntryOrderForTheExport) {
    // Scores 3, 0, 2, 1 in entry order: the score order is BB, DD, CC, AA.
    Fill("4", "3", "2", "123", "333", "", {"AA123", "BB312", "CC121", "DD132"});
    ASSERT_TRUE(Validate());
    Run([&] { Main().rdo_sort_scorClick(); });
    ReportStepFault() = [] { throw std::runtime_error("report step failed"); };
    Run([&] { Main().btn_analyzeClick(); });
    EXPECT_EQ(Lines{"error: report step failed"}, backend.TakeMessages());
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(e, ds().examinees[e].number) << e;

    ReportStepFault() = nullptr;
    backend.AnswerSave(Path("quiz_01_data.txt"));
    Run([&] { Editor().SaveCommaDelimited01Data1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    // Each label with its own answers scored right (1) or wrong (0).
    EXPECT_EQ(
        "Examinee,Item01,Item02,Item03\r\n"
        "Answer Key          ,1,1,1\r\n"
        "AA,1,1,1\r\n"
        "BB,0,0,0\r\n"
        "CC,1,1,0\r\n"
        "DD,1,0,0\r\n",
        ReadFile(Path("quiz_01_data.txt")));

    // The next analysis scores each examinee's own answers.
    Run([&] { Main().rdo_sort_noneClick(); });
    Run([&] { Main().btn_analyzeClick(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    const Lines& pane = Main().memo_results.Lines();
    ASSERT_GT(pane.size(), 7u);
    for (int e = 0; e < 4; ++e) {
        const std::string& line = pane[static_cast<std::size_t>(3 + e)];
        EXPECT_EQ(Lines({"AA    3", "BB    0", "CC    2", "DD    1"})[static_cast<std::size_t>(e)],
                  line.substr(0, 7));
    }
}

}  // namespace
}  // namespace qex
