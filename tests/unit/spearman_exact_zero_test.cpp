// A test whose KR-20 is exactly 0 by its integer sums, though the
// floating-point value misses 0 by a hair: the calculator says that no length
// reaches the desired reliability, not that a count is out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_results.h"
#include "dataset/data_set.h"
#include "editor/edit_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/spearman_form.h"
#include "program_test.h"

namespace qex {
namespace {

class SpearmanExactZero : public ProgramTest {
protected:
    void TearDown() override {
        // The sums of this test make every later KR-20 look like 0.
        ResetAnalysisResults();
        ProgramTest::TearDown();
    }
};

TEST_F(SpearmanExactZero, ReliabilityZeroByItsSums) {
    // Six examinees. Item 1 right for examinees 1-4, item 2 for 1, 2 and 6,
    // items 3-100 right for all. Sum of c(N - c) over the items: 4 x 2 + 3 x 3
    // = 17; scores 98 + (2, 2, 1, 1, 0, 1): N x sum of squares - sum squared
    // = 6 x 11 - 7 x 7 = 17 as well (the 98 shifts nothing). So KR-20 =
    // 100/99 x (1 - 17/17) = 0.
    const std::string rest(98, '1');
    const std::vector<std::string> lines = {"11" + rest, "11" + rest, "12" + rest,
                                            "12" + rest, "22" + rest, "21" + rest};
    ui::App().MainForm()->Show();
    ui::App().Dispatch([&] {
        TEditForm& e = *W().EditForm;
        e.txt_cases.SetText("6");
        e.txt_items.SetText("100");
        e.txt_label_length.SetText("0");
        e.txt_answer_key.SetText(std::string(100, '1'));
        e.MemoData.SetLines(lines);
        e.BitBtn1Click();
        W().ZelForm->btn_analyzeClick();
    });
    ASSERT_TRUE(backend.messages.empty()) << backend.messages.front().text;
    ASSERT_EQ(ar().kr20_sums.item_sum, 17);
    ASSERT_EQ(ar().kr20_sums.score_sum, 17);

    TSpearmanForm& f = *W().SpearmanForm;
    backend.modal_driver = [&](ui::Form&) {
        EXPECT_EQ("0.000", f.txt_rel_out.Text());
        f.txt_sbrel.SetText("0.99");
        ui::App().PressKey("Enter");
        EXPECT_EQ("", f.txt_totalitems.Text());
        ui::App().PressKey("Esc");
    };
    ui::App().Dispatch([&] { f.Open(); });
    backend.modal_driver = nullptr;
    ASSERT_EQ(1u, backend.messages.size());
    EXPECT_TRUE(backend.messages[0].error);
    EXPECT_EQ(
        "The reliability of the test analyzed is 0, so no test length reaches the desired "
        "reliability.",
        backend.messages[0].text);
}

}  // namespace
}  // namespace qex
