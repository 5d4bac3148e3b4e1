#pragma once

#include <string>

#include "chart/bar_series.h"
#include "chart/chart.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The chart window: one bar chart, drawn by the full-results window's chart
// buttons. It is shown without blocking and stays beside the other windows.
class TGraph : public ui::Form {
public:
    TGraph();

    // The chart's only series. Declared before the chart, which follows its
    // changes and lets go of it when it goes.
    chart::BarSeries Series1;
    chart::Chart Chart1{*this, "Chart1"};

    ui::MenuItem Save1{*this, "Save1", "Save"};
    ui::MenuItem Print1{*this, "Print1", "Print"};
    ui::MenuItem Close1{*this, "Close1", "Close"};

    // Path of the last saved chart bitmap.
    std::string chart_file_name;

    void Save1Click();
    void Print1Click();
    void Close1Click() { Close(); }

private:
    void LayOut();
};

}  // namespace qex
