#pragma once

#include <string>
#include <vector>

#include "chart/bar_series.h"
#include "platform/image.h"

namespace qex::chart {

// Everything a chart shows apart from its series. The chart is flat (no 3-D),
// has no legend and cannot be zoomed or panned.
struct ChartLook {
    std::vector<std::string> title;  // lines, centred above the chart
    Color background = kWhite;
    Color title_color = kBlue;
    // The back wall is the plotting area behind the bars; unfilled it shows
    // the background.
    bool back_wall_filled = true;
    Color back_wall_color = kWhite;
};

// Where the parts of a chart go, in pixels of its image (corners inclusive).
struct ChartBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Overlaps(const ChartBox& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};
struct ChartLayout {
    ChartBox plot;  // the frame of the plotting area
    // Every bar, in series order (empty when its value is zero).
    std::vector<ChartBox> bars;
    // The labels under the axis and the value marks that are drawn, with the
    // index of their bar. Labels and marks that would run into one another are
    // left out, the first and the last bar's label never.
    std::vector<std::pair<int, ChartBox>> labels;
    std::vector<std::pair<int, ChartBox>> marks;
};
ChartLayout LayOutChart(const ChartLook& look, const BarSeries* series, int width, int height,
                        int scale = 1);

// Draws the chart into a new image of width x height pixels: the title lines,
// the vertical axis with its values and grid, the bars of `series` (may be
// null) with their labels under them and, when shown, the value marks.
// `scale` enlarges fonts, lines and margins (for printing); every length of
// the series (the marks' arrow) is given at scale 1.
ui::Image RenderChart(const ChartLook& look, const BarSeries* series, int width, int height,
                      int scale = 1);

// A value as a mark or an axis label writes it: whole numbers without
// decimals, others with up to three.
std::string FormatChartValue(double value);

// The chart in words: the title lines, then "label (value)" of every bar,
// "Bar Chart for Scores: 7 (2), 8 (0), 9 (1)".
std::string DescribeChart(const ChartLook& look, const BarSeries* series);

}  // namespace qex::chart
