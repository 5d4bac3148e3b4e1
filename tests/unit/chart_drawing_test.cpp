// The chart component: the series model, the drawing of a bar chart into a
// picture, the chart control that follows its series, and the bitmap file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "chart/bar_series.h"
#include "chart/bmp_file.h"
#include "chart/chart.h"
#include "chart/chart_font.h"
#include "chart/chart_render.h"
#include "platform/form.h"

namespace qex::chart {
namespace {

namespace fs = std::filesystem;

int CountColour(const ui::Image& img, ui::Color c, int y0 = 0, int y1 = -1) {
    if (y1 < 0) y1 = img.height - 1;
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < img.width; ++x) n += img.At(x, y) == c ? 1 : 0;
    }
    return n;
}

// The columns of row y that hold a bar (its fill or its black outline),
// as runs [first, last].
std::vector<std::pair<int, int>> BarRuns(const ui::Image& img, int y) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < img.width; ++x) {
        const ui::Color c = img.At(x, y);
        if (c != kAqua && c != kBlack) continue;
        if (!runs.empty() && runs.back().second == x - 1) {
            runs.back().second = x;
        } else {
            runs.push_back({x, x});
        }
    }
    return runs;
}

ChartLook Cream(const std::string& title) {
    ChartLook look;
    look.title = {title};
    look.background = kCream;
    look.back_wall_filled = false;
    return look;
}

TEST(ChartValues, WholeNumbersWithoutDecimalsOthersWithUpToThree) {
    EXPECT_EQ(FormatChartValue(0), "0");
    EXPECT_EQ(FormatChartValue(-0.0), "0");
    EXPECT_EQ(FormatChartValue(12), "12");
    EXPECT_EQ(FormatChartValue(9999), "9999");
    EXPECT_EQ(FormatChartValue(2.5), "2.5");
    EXPECT_EQ(FormatChartValue(0.1234), "0.123");
    EXPECT_EQ(FormatChartValue(-1.5), "-1.5");
}

TEST(ChartSeries, KeepsBarsInOrderAndHoldsTheWidthToAPercentage) {
    BarSeries s;
    int changes = 0;
    s.OnChange = [&] { ++changes; };
    s.Add(3, "7", kAqua);
    s.Add(0, "8", kAqua);
    ASSERT_EQ(s.Bars().size(), 2u);
    EXPECT_EQ(s.Bars()[1].label, "8");
    s.SetBarWidthPercent(150);
    EXPECT_EQ(s.BarWidthPercent(), 100);
    s.SetBarWidthPercent(0);
    EXPECT_EQ(s.BarWidthPercent(), 1);
    s.Clear();
    EXPECT_TRUE(s.Bars().empty());
    EXPECT_EQ(changes, 5);
}

TEST(ChartDrawing, TouchingBarsAtFullWidthAndGapsAtSeventyPercent) {
    BarSeries s;
    s.SetMarksVisible(false);
    s.Add(5, "1", kAqua);
    s.Add(5, "2", kAqua);
    s.Add(5, "3", kAqua);
    s.SetBarWidthPercent(100);
    const ui::Image full = RenderChart(Cream("Histogram for Scores"), &s, 400, 300);
    ASSERT_EQ(full.width, 400);
    ASSERT_EQ(full.height, 300);
    // Half-way up the bars, one run of bar from the first bar to the last.
    const int y = 200;
    // Full width: the bars fill the plotting area from its left edge to its
    // right edge, one run of bar.
    EXPECT_EQ(BarRuns(full, y).size(), 1u);
    EXPECT_GT(CountColour(full, kAqua), 0);
    s.SetBarWidthPercent(70);
    const ui::Image gaps = RenderChart(Cream("Bar Chart for Scores"), &s, 400, 300);
    // Three separate bars between the frame's left and right edges.
    EXPECT_EQ(BarRuns(gaps, y).size(), 5u);
    // The bars of 70 percent leave the cream background between them.
    EXPECT_GT(CountColour(gaps, kCream, y, y), CountColour(full, kCream, y, y));
}

TEST(ChartDrawing, MarksAreDrawnOnlyWhenShownAndTheTitleInBlue) {
    BarSeries s;
    s.Add(4, "A", kAqua);
    const ChartLook look = Cream("Bar Chart for Letter Grades");
    const ui::Image with_marks = RenderChart(look, &s, 300, 200);
    s.SetMarksVisible(false);
    const ui::Image without = RenderChart(look, &s, 300, 200);
    const ui::Color mark_box = 0xFFFF80;
    EXPECT_GT(CountColour(with_marks, mark_box), 0);
    EXPECT_EQ(CountColour(without, mark_box), 0);
    EXPECT_GT(CountColour(without, kBlue, 0, 20), 0);
    // The bar is drawn lower when room is kept for its mark.
    int top_with = 0, top_without = 0;
    for (int y = with_marks.height - 1; y >= 0; --y) {
        if (CountColour(with_marks, kAqua, y, y) > 0) top_with = y;
        if (CountColour(without, kAqua, y, y) > 0) top_without = y;
    }
    EXPECT_GT(top_with, top_without);
}

TEST(ChartDrawing, EmptyChartsAndOddSizesDrawWithoutFault) {
    const ChartLook look = Cream("");
    const ui::Image empty = RenderChart(look, nullptr, 200, 100);
    EXPECT_EQ(CountColour(empty, kAqua), 0);
    EXPECT_GT(CountColour(empty, kCream), 0);
    BarSeries many;
    for (int i = 0; i <= 100; ++i) many.Add(i % 7, std::to_string(i), kAqua);
    EXPECT_EQ(RenderChart(look, &many, 720, 480).width, 720);
    EXPECT_EQ(RenderChart(look, &many, 30, 20).width, 30);  // too small to hold the axes
    EXPECT_TRUE(RenderChart(look, &many, 0, 0).Empty());
    // Printing draws four times larger, letters and lines included.
    const ui::Image big = RenderChart(look, &many, 720 * 4, 480 * 4, 4);
    EXPECT_EQ(big.width, 2880);
    EXPECT_EQ(big.height, 1920);
}

TEST(ChartFont, FixedCellsAndUnknownCharactersAsQuestionMarks) {
    EXPECT_EQ(TextWidth(RegularFont(), "Pass"), 24);
    EXPECT_EQ(TextWidth(BoldFont(), "Pass", 2), 56);
    EXPECT_EQ(TextWidth(RegularFont(), "\xc3\xa9t\xc3\xa9"), 18);  // one '?' per character
    ui::Image img(20, 20, kWhite);
    DrawText(img, 0, 0, "|", RegularFont(), kBlack);
    EXPECT_GT(CountColour(img, kBlack), 5);
    DrawText(img, -100, -100, "far away", RegularFont(), kBlack);  // clipped, no fault
}

TEST(ChartControl, FollowsItsSeriesAndTellsItInWords) {
    ui::Form form("TDemo", "Demo");
    BarSeries series;
    Chart chart(form, "Chart1");
    chart.bounds = {0, 0, 320, 240};
    chart.SetSeries(&series);
    EXPECT_EQ(chart.Caption(), "");
    chart.ClearTitle();
    chart.AddTitleLine("Bar Chart for Scores");
    series.Add(2, "7", kAqua);
    series.Add(0, "8", kAqua);
    EXPECT_EQ(chart.Caption(), "Bar Chart for Scores: 7 (2), 8 (0)");
    const ui::Image& shown = chart.GetImage();
    EXPECT_EQ(shown.width, 320);
    EXPECT_GT(CountColour(shown, kAqua), 0);
    series.Clear();
    EXPECT_EQ(chart.Caption(), "Bar Chart for Scores");
    EXPECT_EQ(CountColour(chart.GetImage(), kAqua), 0);  // drawn again after the change
    EXPECT_EQ(chart.Render(2).width, 640);
}

TEST(BitmapFile, MatchesABitmapWrittenByAnIndependentEncoder) {
    // The fixture was made with Python's struct module from the same six pixels.
    ui::Image img(3, 2, 0);
    img.Set(0, 0, 0xFF0000);
    img.Set(1, 0, 0x00FF00);
    img.Set(2, 0, 0x0000FF);
    img.Set(0, 1, 0xFFFFFF);
    img.Set(1, 1, 0x000000);
    img.Set(2, 1, 0x123456);
    std::ifstream in(std::string(QEX_FIXTURES) + "/charts/three_by_two.bmp", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string expected((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    EXPECT_EQ(EncodeBmp(img), expected);
}

TEST(BitmapFile, WritesTheFileAndReportsWhatCannotBeWritten) {
    const fs::path dir =
        fs::temp_directory_path() / ("qex_chart_bmp_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "QEX_graph.BMP").string();
    WriteBmpFile(path, ui::Image(5, 4, kCream));
    EXPECT_EQ(fs::file_size(path), 54u + 4u * 16u);  // rows of 15 bytes padded to 16
    WriteBmpFile(path, ui::Image(1, 1, kCream));     // replaced, not appended
    EXPECT_EQ(fs::file_size(path), 58u);
    EXPECT_THROW(WriteBmpFile((dir / "no_such_folder" / "x.bmp").string(), ui::Image(1, 1, 0)),
                 std::runtime_error);
    EXPECT_THROW(EncodeBmp(ui::Image()), std::runtime_error);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qex::chart
