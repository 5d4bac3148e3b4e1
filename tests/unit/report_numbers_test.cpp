// The numbers of the report layouts: at most 9 significant digits (5 in the
// frequency table) and the fixed decimals, rounded once, remembered per value
// without mixing up precisions or decimal separators.

#include "analysis/report_numbers.h"

#include "report_test_support.h"

namespace qex::report_test {
namespace {

using ReportNumbers = ReportTest;

TEST_F(ReportNumbers, OverviewExamplesAndPrecisions) {
    EXPECT_EQ("0.063", ReportFixed(0.0625, 3));
    EXPECT_EQ("0.000", ReportFixed(-0.0004, 3));
    EXPECT_EQ("150.123", ReportFixed(150.1234, 3));
    EXPECT_EQ("150.120", FormatSignificant(150.1234, 5, 3));
    EXPECT_EQ("1.88E3", FormatSignificant(1881, 3, 0));
    // Below 100 the frequency table's 5 significant digits are finer than
    // its decimals: each value is rounded once, at its last decimal
    // (1.2349500001 would become 1.2350 and then 1.24 if rounded twice).
    EXPECT_EQ("1.23", FrequencyFixed(1.234949, 2));
    EXPECT_EQ("1.23", FrequencyFixed(1.2349500001, 2));
    EXPECT_EQ("1.24", FrequencyFixed(1.235, 2));  // 1.2350000000000000977
    EXPECT_EQ("1.23", ReportFixed(1.2349500001, 2));
    // 9 significant digits are finer than 3 decimals too: 0.6454999996 is
    // 0.645, not 0.6455 and then 0.646.
    EXPECT_EQ("0.645", ReportFixed(0.6454999996, 3));
    // A value above 9 significant digits before the point.
    EXPECT_EQ("1.23456789E10", ReportFixed(12345678912.0, 2));
}

TEST_F(ReportNumbers, RememberedValuesFollowPrecisionDecimalsAndSeparator) {
    EXPECT_EQ("0.50", ReportFixed(0.5, 2));
    EXPECT_EQ("0.500", ReportFixed(0.5, 3));
    EXPECT_EQ("0.5", FrequencyFixed(0.5, 1));
    SetDecimalSeparator(',');
    EXPECT_EQ("0,500", ReportFixed(0.5, 3));
    SetDecimalSeparator('.');
    EXPECT_EQ("0.500", ReportFixed(0.5, 3));
    EXPECT_EQ("0.000", ReportFixed(-0.0, 3));
}

TEST_F(ReportNumbers, PiecesOfTheLayouts) {
    EXPECT_EQ("Item 07", ItemLabel(7));
    EXPECT_EQ("Item 42", ItemLabel(42));
    EXPECT_EQ("Item100", ItemLabel(100));
    EXPECT_EQ(79u, TitleLine(std::string(75, 'x')).size());
    EXPECT_EQ("COMMENT: ok", CommentLine("ok"));
}

// The count takes three columns after the gap; wider counts push the bar
// right rather than eat the gap.
TEST_F(ReportNumbers, ChartPiecesAndRightAlignment) {
    EXPECT_EQ("  7", RightAligned("7", 3));
    EXPECT_EQ("1234", RightAligned("1234", 3));
    EXPECT_EQ("  42", RightAligned(42, 4));
    struct Bar {
        int count, gap;
        std::string spaces_and_count;
    };
    for (const Bar& b : {Bar{0, 4, "      0"}, Bar{3, 3, "     3"}, Bar{12, 3, "    12"},
                         Bar{100, 4, "    100"}, Bar{1000, 4, "    1000"}})
        EXPECT_EQ(b.spaces_and_count + "   " + std::string(static_cast<std::size_t>(b.count), '@'),
                  CountAndBar(b.count, b.gap))
            << b.count;
    std::vector<std::string> framed, starred;
    ChartTitle("Bar Graph", false, framed);
    ChartTitle("Bar Graph", true, starred);
    EXPECT_EQ(framed, (std::vector<std::string>{"=========", "Bar Graph", "========="}));
    EXPECT_EQ(starred, (std::vector<std::string>{"Bar Graph", "*********"}));
}

}  // namespace
}  // namespace qex::report_test
