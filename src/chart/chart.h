#pragma once

#include <string>
#include <vector>

#include "chart/bar_series.h"
#include "chart/chart_render.h"
#include "platform/controls.h"

namespace qex::chart {

// A chart control: one bar series drawn under its title lines. It shows
// itself as a picture at its bounds, drawn again after every change of the
// chart or its series; its caption tells the chart in words.
class Chart : public ui::Picture {
public:
    Chart(ui::Form& f, std::string name, Control* parent = nullptr);
    ~Chart() override;

    // The series shown; the chart follows its changes. Null shows no bars.
    void SetSeries(BarSeries* series);
    BarSeries* Series() const { return series_; }

    const std::vector<std::string>& TitleLines() const { return look_.title; }
    void ClearTitle();
    void AddTitleLine(const std::string& line);

    const ChartLook& Look() const { return look_; }
    void SetBackground(Color c);
    void SetBackWallFilled(bool filled);

    // The chart at its bounds; `scale` draws it that many times larger.
    ui::Image Render(int scale = 1) const;
    const ui::Image& GetImage() const override;

private:
    void Changed();
    ChartLook look_;
    BarSeries* series_ = nullptr;
    mutable ui::Image drawn_;
    mutable bool stale_ = true;
};

}  // namespace qex::chart
