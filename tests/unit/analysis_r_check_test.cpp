// The statistics of one realistic data set (300 examinees, 30 items of four
// or five options, two items excluded, some missing responses) compared with
// values computed independently in R: the data were drawn in R from a
// three-parameter logistic model; KR-20, KR-20 without each item and the
// corrected item-total correlations come from psych::alpha, skewness and
// kurtosis from psych::skew and psych::kurtosi (type 1, population moments),
// the other values from their definitions in base R (population variances,
// cor(), dnorm()); the normal deviates are qt(p, 10000) taken outward to the
// 0.0001 grid. Fixtures: tests/fixtures/analysis/r_check_*.txt.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "analysis/analysis.h"
#include "analysis/analysis_results.h"
#include "analysis/t_distribution_walk.h"
#include "analysis_test_data.h"

namespace qex {
namespace {

// Fixture directory for this test, built from the QEX_FIXTURES macro that the build defines.
const std::string kDir = std::string(QEX_FIXTURES) + "/analysis/";

// Reads the data fixture: a line starting "KEY " gives the key, "INCLUDE " the inclusion flags and
// "OPTIONS " one digit per item. Every other non-empty line is one examinee's response row.
void LoadRCheckData() {
    std::ifstream in(kDir + "r_check_data.txt");
    ASSERT_TRUE(in) << "missing fixture";
    testing::TestData t;
    std::string options, line;
    while (std::getline(in, line)) {
        // rfind with start 0 is a prefix test. The substr then drops the four characters of "KEY
        // ".
        if (line.rfind("KEY ", 0) == 0) {
            t.key = line.substr(4);
        } else if (line.rfind("INCLUDE ", 0) == 0) {
            t.include = line.substr(8);
        } else if (line.rfind("OPTIONS ", 0) == 0) {
            options = line.substr(8);
        } else if (!line.empty()) {
            t.rows.push_back(line);
        }
    }
    testing::LoadTestData(t);
    // The option counts are set only after LoadTestData, which fills ds() and so would overwrite
    // them. Character j - 1 holds item j's count, so "45..." gives item 1 four options and item 2
    // five.
    for (int j = 1; j <= ds().num_items; ++j)
        ds().item_num_options[j] =
            static_cast<std::int8_t>(options[static_cast<std::size_t>(j - 1)] - '0');
}

// Each expected line is "name value", and the name may contain spaces (such as "item 3
// difficulty"). So the line splits at its last space. A missing file gives an empty map, which the
// size check in the test then rejects.
std::map<std::string, double> ReadExpected() {
    std::map<std::string, double> values;
    std::ifstream in(kDir + "r_check_expected.txt");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.rfind(' ');
        values[line.substr(0, space)] = std::stod(line.substr(space + 1));
    }
    return values;
}

// The tolerance is relative above magnitude 1 and absolute below it. An expected 250 allows
// 2.5e-8, and an expected 0.3 allows 1e-10.
void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-10 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(AnalysisRCheck, TestAndItemStatisticsAgreeWithR) {
    LoadRCheckData();
    RunAnalysisComputation(AnalysisInputs{});
    const std::map<std::string, double> x = ReadExpected();
    // A full fixture holds 20 globals plus 28 included items of 14 fields and 3 x 8 option counts
    // each, which is 20 + 28 x 38 = 1084 values. This guards against a fixture that is truncated
    // or read short.
    ASSERT_GT(x.size(), 1000u);
    const AnalysisResults& r = ar();
    const std::pair<const char*, double> globals[] = {
        {"test_mean", r.test_mean},
        {"test_variance", r.test_variance},
        {"test_sd", r.test_sd},
        {"median_score", r.median_score},
        {"min_score", r.min_score},
        {"max_score", r.max_score},
        {"skewness", r.skewness},
        {"kurtosis", r.kurtosis},
        {"mean_difficulty", r.mean_difficulty},
        {"kr20", r.kr20()},
        {"split_half_first_second", r.split_half_first_second},
        {"split_half_odd_even", r.split_half_odd_even},
        {"kr21", r.kr21},
        {"sem", r.sem},
        {"high_group_cut", r.high_group_cut},
        {"low_group_cut", r.low_group_cut},
        {"high_group_size", r.high_group_size},
        {"low_group_size", r.low_group_size},
        {"mean_discrimination", r.mean_discrimination},
        {"mean_point_biserial", r.mean_point_biserial},
    };
    // x.at throws std::out_of_range for a name absent from the fixture, which fails the test.
    for (const auto& [name, value] : globals) ExpectClose(value, x.at(name), name);

    const DataSet& d = ds();
    int compared = 0;
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        const std::string prefix = "item " + std::to_string(j) + " ";
        // Excluded items must have no expected values and no correct answers counted.
        if (item.included != 1) {
            EXPECT_EQ(x.count(prefix + "difficulty"), 0u);
            EXPECT_EQ(item.num_correct, 0);
            continue;
        }
        ++compared;
        const std::pair<const char*, double> fields[] = {
            {"difficulty", item.difficulty},
            {"high_proportion", item.high_proportion},
            {"low_proportion", item.low_proportion},
            {"discrimination", item.discrimination},
            {"mean_score_correct", item.mean_score_correct},
            {"point_biserial", item.point_biserial},
            {"normal_deviate", NormalDeviate(item.difficulty)},
            {"biserial", item.biserial},
            {"mean_if_deleted", item.mean_if_deleted},
            {"variance_if_deleted", item.variance_if_deleted},
            {"kr20_if_deleted", item.kr20_if_deleted},
            {"sem_if_deleted", item.sem_if_deleted},
            {"corrected_point_biserial", item.corrected_point_biserial},
            {"corrected_biserial", item.corrected_biserial},
        };
        // Only "biserial" and "corrected_biserial" match the test below. They get an absolute 1e-8
        // tolerance, and every other field gets the relative 1e-10.
        for (const auto& [name, value] : fields) {
            // The ordinate of the biserials uses our deviate, which comes from
            // an incomplete beta accurate to about 1e-9.
            const bool biserial = std::string(name).find("biserial") != std::string::npos &&
                                  std::string(name).find("point") == std::string::npos;
            const double expected = x.at(prefix + name);
            if (biserial) {
                EXPECT_NEAR(value, expected, 1e-8) << prefix << name;
            } else {
                ExpectClose(value, expected, prefix + name);
            }
        }
        // Option slots run from 1 to 8. The integer counts compare exactly with the doubles of the
        // fixture. Proportions are checked against count / 300 rather than against the fixture.
        for (int c = 1; c <= 8; ++c) {
            const std::string option = " " + std::to_string(c);
            EXPECT_EQ(item.option_count[c], x.at(prefix + "option_count" + option)) << prefix << c;
            EXPECT_EQ(item.high_option_count[c], x.at(prefix + "high_option_count" + option));
            EXPECT_EQ(item.low_option_count[c], x.at(prefix + "low_option_count" + option));
            ExpectClose(item.option_proportion[c], item.option_count[c] / 300.0, prefix + "prop");
        }
    }
    // 30 items minus the 2 excluded.
    EXPECT_EQ(compared, 28);
}

TEST(AnalysisRCheck, NormalDeviatesForEveryProportionOfThreeHundred) {
    std::ifstream in(kDir + "r_check_deviates.txt");
    ASSERT_TRUE(in);
    int i = 0, count = 0;
    double z = 0;
    // Each fixture line is "i z" for p = i / 300. Reading stops at the first line that fails to
    // parse.
    while (in >> i >> z) {
        EXPECT_NEAR(NormalDeviate(i / 300.0), z, 1e-9) << "p = " << i << "/300";
        ++count;
    }
    // Guards against a fixture that is missing or read short, since an empty read would pass the
    // loop.
    EXPECT_GT(count, 250);
}

}  // namespace
}  // namespace qex
