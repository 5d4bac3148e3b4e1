#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"

namespace qex::chart {

using ui::Color;

// Colours by the names the windows use (0xRRGGBB).
inline constexpr Color kAqua = 0x00FFFF;
using ui::colors::kBlack;
using ui::colors::kCream;
using ui::colors::kMoneyGreen;
using ui::colors::kWhite;
inline constexpr Color kBlue = 0x0000FF;
inline constexpr Color kGray = 0x808080;

struct Bar {
    double value = 0.0;
    std::string label;  // written under the bar on the horizontal axis
    Color color = kAqua;
};

// A series of bars drawn left to right in the order they were added.
class BarSeries {
public:
    void Clear();
    void Add(double value, const std::string& label, Color color);
    const std::vector<Bar>& Bars() const { return bars_; }

    // Width of a bar as a percentage of the space each bar has: 100 makes
    // neighbours touch. Held to 1..100.
    int BarWidthPercent() const { return bar_width_percent_; }
    void SetBarWidthPercent(int percent);

    // Value marks: each bar's value written in a small box above it, joined to
    // the bar by a line of `MarksArrowLength()` pixels.
    bool MarksVisible() const { return marks_visible_; }
    void SetMarksVisible(bool visible);
    int MarksArrowLength() const { return marks_arrow_length_; }
    void SetMarksArrowLength(int pixels);

    // Told of every change, by the chart that shows the series.
    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<Bar> bars_;
    int bar_width_percent_ = 70;
    bool marks_visible_ = true;
    int marks_arrow_length_ = 20;
};

}  // namespace qex::chart
