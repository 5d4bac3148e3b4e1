// Charts of many bars stay readable: axis labels and value marks that would
// run into one another are thinned, both ends of the axis keep their labels,
// marks stay inside the frame, and the tallest bar keeps clear of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/bar_series.h"
#include "chart/chart_render.h"

namespace qex::chart {
namespace {

struct Case {
    const char* name;
    BarSeries series;
    bool all_shown;  // few enough bars for every label and mark
};

BarSeries Histogram() {
    // 35 bins of 9999 examinees' scores, as the histogram of the largest data
    // set has them: a bell of counts up to about 1200.
    BarSeries s;
    s.SetBarWidthPercent(100);
    s.SetMarksVisible(true);
    s.SetMarksArrowLength(20);
    for (int i = 0; i < 35; ++i) {
        const double count = std::round(1200.0 * std::exp(-std::pow((i - 17) / 7.0, 2)));
        s.Add(count, std::to_string(3 * i + 1), kAqua);
    }
    return s;
}

BarSeries ScoreBars() {
    // Every score from 0 to 100, marks hidden.
    BarSeries s;
    s.SetBarWidthPercent(70);
    s.SetMarksVisible(false);
    for (int v = 0; v <= 100; ++v) s.Add(v == 50 ? 400 : (v * 37) % 300, std::to_string(v), kAqua);
    return s;
}

BarSeries Grades() {
    BarSeries s;
    s.SetBarWidthPercent(70);
    s.SetMarksVisible(true);
    s.SetMarksArrowLength(20);
    const char* labels[] = {"F ", "D-", "D ", "D+", "C-", "C ", "C+", "B-", "B ", "B+", "A-", "A "};
    for (int i = 0; i < 12; ++i) s.Add(900 + 731 * (i % 5), labels[i], kAqua);
    return s;
}

ChartLook Look() {
    ChartLook look;
    look.title = {"Histogram for Scores"};
    look.background = kCream;
    look.back_wall_filled = false;
    return look;
}

bool Inside(const ChartBox& inner, const ChartBox& outer) {
    return inner.left > outer.left && inner.right < outer.right && inner.top > outer.top &&
           inner.bottom < outer.bottom;
}

TEST(ChartOfManyBars, LabelsAndMarksNeverMeetAndBothAxisEndsAreLabelled) {
    std::vector<Case> cases;
    cases.push_back({"histogram of 35 bins", Histogram(), false});
    cases.push_back({"bar per score 0 to 100", ScoreBars(), false});
    cases.push_back({"twelve grades", Grades(), true});
    const ChartLook look = Look();
    for (const Case& c : cases) {
        for (const int scale : {1, 4}) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            const int width = 720 * scale;
            const int height = 480 * scale;
            const ChartLayout layout = LayOutChart(look, &c.series, width, height, scale);
            const int n = static_cast<int>(c.series.Bars().size());
            ASSERT_EQ(static_cast<int>(layout.bars.size()), n);

            // Labels: the first and the last bar's, none touching another.
            ASSERT_FALSE(layout.labels.empty());
            EXPECT_EQ(layout.labels.front().first, 0);
            EXPECT_EQ(layout.labels.back().first, n - 1);
            for (std::size_t i = 0; i < layout.labels.size(); ++i) {
                const ChartBox& box = layout.labels[i].second;
                EXPECT_GE(box.left, 0);
                EXPECT_LT(box.right, width);
                EXPECT_GT(box.top, layout.plot.bottom);
                if (i == 0) continue;
                ChartBox before = layout.labels[i - 1].second;
                before.right += scale;  // at least a pixel between two labels
                EXPECT_FALSE(before.Overlaps(box)) << "label of bar " << layout.labels[i].first;
            }
            if (c.all_shown) {
                EXPECT_EQ(static_cast<int>(layout.labels.size()), n);
            }

            // Marks: inside the frame, apart, and one for the tallest bar.
            const bool marks = c.series.MarksVisible();
            int tallest = 0;
            for (int i = 1; i < n; ++i) {
                if (c.series.Bars()[static_cast<std::size_t>(i)].value >
                    c.series.Bars()[static_cast<std::size_t>(tallest)].value) {
                    tallest = i;
                }
            }
            bool tallest_marked = false;
            for (std::size_t i = 0; i < layout.marks.size(); ++i) {
                const auto& [bar, box] = layout.marks[i];
                tallest_marked = tallest_marked || bar == tallest;
                EXPECT_TRUE(Inside(box, layout.plot)) << "mark of bar " << bar;
                for (std::size_t j = i + 1; j < layout.marks.size(); ++j) {
                    EXPECT_FALSE(box.Overlaps(layout.marks[j].second))
                        << "marks of bars " << bar << " and " << layout.marks[j].first;
                }
            }
            EXPECT_EQ(tallest_marked, marks);
            if (!marks) {
                EXPECT_TRUE(layout.marks.empty());
            }
            if (c.all_shown) {
                EXPECT_EQ(static_cast<int>(layout.marks.size()), n);
            }

            // The tallest bar keeps clear of the frame above it.
            const ChartBox& top_bar = layout.bars[static_cast<std::size_t>(tallest)];
            EXPECT_GE(top_bar.top - layout.plot.top, 8 * scale);

            // What is drawn follows the layout: the marks' yellow only in
            // their boxes, inside the frame.
            if (scale == 1) {
                const ui::Image img = RenderChart(look, &c.series, width, height, scale);
                int yellow_outside = 0;
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        if (img.At(x, y) != 0xFFFF80) continue;
                        bool in_mark = false;
                        for (const auto& m : layout.marks) {
                            in_mark = in_mark || m.second.Overlaps({x, y, x, y});
                        }
                        yellow_outside += in_mark ? 0 : 1;
                    }
                }
                EXPECT_EQ(yellow_outside, 0);
            }
        }
    }
}

}  // namespace
}  // namespace qex::chart
