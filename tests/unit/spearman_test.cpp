// The Spearman-Brown calculator on the examples worked by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/analysis_results.h"
#include "base/number_format.h"
#include "dataset/data_set.h"
#include "kr20_fixture.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/spearman_form.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"
#include "program_test.h"

namespace qex {
namespace {

class Spearman : public ProgramTest {
protected:
    // Opens the dialog on a test with this KR-20 and k, types `desired` and
    // presses Calculate; `check` looks at the dialog before it closes.
    void Calculate(double kr20, int k, const std::string& desired,
                   const std::function<void(TSpearmanForm&)>& check) {
        SetKr20(k, kr20);
        Calculate(desired, check);
    }
    // The same on the KR-20 already set.
    void Calculate(const std::string& desired, const std::function<void(TSpearmanForm&)>& check) {
        TSpearmanForm& f = *W().SpearmanForm;
        backend.modal_driver = [&](ui::Form&) {
            f.txt_sbrel.SetText(desired);
            ui::App().PressKey("Enter");
            check(f);
            ui::App().PressKey("Esc");
        };
        f.Open();
        backend.modal_driver = nullptr;
    }
};

struct Case {
    double kr20;
    int k;
    const char* desired;
    const char* more;
    const char* word;
    const char* factor;
    const char* total;
};

TEST_F(Spearman, WorkedExamples) {
    // L = d(1 - r) / (r(1 - d)); total = Round(k L), halves to even.
    const Case cases[] = {
        {0.6, 40, "0.8", "67", "more", "2.67", "107"},            // L = 0.32/0.12 = 2.6667
        {0.9, 40, "0.8", "22", "fewer", "0.44", "18"},            // L = 0.08/0.18 = 0.4444
        {0.8, 40, "0.8", "0", "more", "1.00", "40"},              // desired equal to KR-20
        {0.8, 40, "0", "40", "fewer", "0.00", "0"},               // desired 0
        {-0.125, 40, "0.8", "1480", "fewer", "-36.00", "-1440"},  // L = 0.9/(-0.025) = -36
        // L = 0.08004/0.17998 = 0.444938: rounded once, at the second
        // decimal (at the third digit first, 0.445, it would show 0.45).
        {0.8999, 40, "0.8", "22", "fewer", "0.44", "18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desired);
        Calculate(c.kr20, c.k, c.desired, [&](TSpearmanForm& f) {
            EXPECT_EQ(f.txt_moreitems.Text(), c.more);
            EXPECT_EQ(f.lbl_more_fewer.Caption(), c.word);
            EXPECT_TRUE(f.lbl_more_fewer.Visible());
            EXPECT_EQ(f.txt_multiplier.Text(), c.factor);
            EXPECT_EQ(f.txt_totalitems.Text(), c.total);
        });
    }
}

// The factor is rounded once from the fraction that KR-20 and the typed
// target make, so that an exact half is known as one (worked out with python3
// fractions; the floating-point factors land a hair below each half).
TEST_F(Spearman, AFactorThatIsAnExactHalfRoundsAwayFromZero) {
    struct HalfCase {
        int k;
        long long kr20_numerator, kr20_denominator;
        const char* desired;
        const char* factor;
        const char* more;
        const char* total;
    };
    const HalfCase cases[] = {
        // L = 4 x (567/575) / (8/575) = 283.5: three significant digits, 284.
        {40, 8, 575, "0.8", "284.00", "11300", "11340"},
        // L = 4 x (5/37) / (32/37) = 0.625: two decimals, 0.63; 25 items.
        {40, 32, 37, "0.8", "0.63", "15", "25"},
        // L = 9 x (1/121) / (120/121) = 0.075: 0.08; 3 items.
        {40, 120, 121, "0.90", "0.08", "37", "3"},
    };
    for (const HalfCase& c : cases) {
        SCOPED_TRACE(c.factor);
        SetKr20(c.k, c.kr20_numerator, c.kr20_denominator);
        Calculate(c.desired, [&](TSpearmanForm& f) {
            EXPECT_EQ(f.txt_multiplier.Text(), c.factor);
            EXPECT_EQ(f.txt_moreitems.Text(), c.more);
            EXPECT_EQ(f.txt_totalitems.Text(), c.total);
        });
    }
    EXPECT_TRUE(backend.messages.empty());
}

// A program starts with nothing analysed, whatever an earlier program of the
// same process (an earlier test) left: the dialog then reads no stale KR-20.
TEST_F(Spearman, AProgramStartsWithNoAnalysisResults) {
    SetKr20(40, 0.6);
    ar().test_mean = 12.5;
    StartProgram(EditionFor(EditionId::QEX));
    EXPECT_EQ(0, ar().included_items);
    EXPECT_EQ(0, ar().kr20_sums.item_sum);
    EXPECT_EQ(0, ar().kr20_sums.score_sum);
    EXPECT_EQ(0.0, ar().test_mean);
}

TEST_F(Spearman, OpeningShowsTheLastAnalysisAndEmptiesTheResults) {
    Calculate(0.857, 40, "0.9", [&](TSpearmanForm& f) {
        EXPECT_EQ(f.txt_sbrel.Text(), "0.900");
        EXPECT_EQ(f.txt_rel_out.Text(), "0.857");
        EXPECT_EQ(f.txt_current.Text(), "40");
    });
    TSpearmanForm& f = *W().SpearmanForm;
    backend.modal_driver = [&](ui::Form&) {
        EXPECT_EQ(f.txt_sbrel.Text(), "0.800");
        EXPECT_EQ(f.txt_moreitems.Text(), "");
        EXPECT_EQ(f.txt_multiplier.Text(), "");
        EXPECT_FALSE(f.lbl_more_fewer.Visible());
        f.Close();
    };
    f.Open();
}

TEST_F(Spearman, BadDesiredReliabilities) {
    Calculate(0.6, 40, "abc", [&](TSpearmanForm& f) {
        // The previous value (0.8) is used and shown again.
        EXPECT_EQ(f.txt_sbrel.Text(), "0.800");
        EXPECT_EQ(f.txt_totalitems.Text(), "107");
    });
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_EQ(backend.messages[0].text, "Reliability must a numeric value between 0.0 and 1.0");
    Calculate(0.6, 40, "0.991", [&](TSpearmanForm& f) { EXPECT_EQ(f.txt_totalitems.Text(), ""); });
    ASSERT_EQ(backend.messages.size(), 2u);
    EXPECT_EQ(backend.messages[1].text,
              "Reliability must a numeric value between 0.0 and 0.99 -- note that if desired "
              "reliability is 1.0, the formula results in an undefined value.");
    Calculate(0.6, 40, "0.99", [&](TSpearmanForm& f) { EXPECT_NE(f.txt_totalitems.Text(), ""); });
    EXPECT_EQ(backend.messages.size(), 2u);
}

TEST_F(Spearman, AZeroReliabilityIsReportedNotDividedBy) {
    Calculate(0.0, 40, "0.8", [&](TSpearmanForm& f) { EXPECT_EQ(f.txt_totalitems.Text(), ""); });
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_TRUE(backend.messages[0].error);
}

}  // namespace
}  // namespace qex
