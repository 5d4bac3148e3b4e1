/*
 * Each setter stores its value, held to its range, and then calls Changed. Changed calls OnChange
 * when it is set, so the chart showing the series redraws.
 */
#include "chart/bar_series.h"

#include <algorithm>

namespace qex::chart {

void BarSeries::Changed() {
    if (OnChange) OnChange();
}

void BarSeries::Clear() {
    bars_.clear();
    Changed();
}

void BarSeries::Add(double value, const std::string& label, Color color) {
    bars_.push_back({value, label, color});
    Changed();
}

void BarSeries::SetBarWidthPercent(int percent) {
    // For example, 0 becomes 1 and 150 becomes 100.
    bar_width_percent_ = std::clamp(percent, 1, 100);
    Changed();
}

void BarSeries::SetMarksVisible(bool visible) {
    marks_visible_ = visible;
    Changed();
}

void BarSeries::SetMarksArrowLength(int pixels) {
    marks_arrow_length_ = std::max(pixels, 0);
    Changed();
}

}  // namespace qex::chart
