/*
 * Holds the chart's look and a series it does not own, and hooks the series' OnChange so that
 * every change of either goes through Changed. Changed marks the cached image stale and brings the
 * caption up to date. GetImage draws again only when stale or resized.
 */
#include "chart/chart.h"

#include <utility>

namespace qex::chart {

Chart::Chart(ui::Form& f, std::string name, Control* parent)
    : ui::Picture(f, std::move(name), parent) {}

// The callback is unhooked so the series cannot call a chart that no longer exists.
Chart::~Chart() {
    if (series_ != nullptr) series_->OnChange = nullptr;
}

void Chart::SetSeries(BarSeries* series) {
    // The previous series is unhooked so it stops reporting to this chart.
    if (series_ != nullptr) series_->OnChange = nullptr;
    series_ = series;
    if (series_ != nullptr) series_->OnChange = [this] { Changed(); };
    Changed();
}

void Chart::ClearTitle() {
    look_.title.clear();
    Changed();
}

void Chart::AddTitleLine(const std::string& line) {
    look_.title.push_back(line);
    Changed();
}

void Chart::SetBackground(Color c) {
    look_.background = c;
    Changed();
}

void Chart::SetBackWallFilled(bool filled) {
    look_.back_wall_filled = filled;
    Changed();
}

void Chart::Changed() {
    stale_ = true;
    // Drawn again when next shown.
    std::string words = DescribeChart(look_, series_);
    // Each change calls exactly one of SetCaption or Notify.
    if (words != Caption()) {
        SetCaption(words);
    } else {
        Notify();
    }
}

ui::Image Chart::Render(int scale) const {
    return RenderChart(look_, series_, bounds.width * scale, bounds.height * scale, scale);
}

const ui::Image& Chart::GetImage() const {
    // The image is also drawn again when the bounds have changed size since the last drawing.
    if (stale_ || drawn_.width != bounds.width || drawn_.height != bounds.height) {
        drawn_ = Render(1);
        stale_ = false;
    }
    return drawn_;
}

}  // namespace qex::chart
