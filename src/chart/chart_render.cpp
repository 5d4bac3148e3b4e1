/*
 * Lays out and draws a bar chart into an image. Measure works out the title positions, the value
 * axis ticks, the plot box, the bar boxes and which labels and marks fit, and collects them in a
 * Geometry. LayOutChart returns its layout, and RenderChart draws from it in order: background,
 * titles, wall, grid and ticks, bars, labels, frame, marks. Every size is a base pixel count times
 * the scale s, so scale 2 gives the same chart twice as large. FormatChartValue and DescribeChart
 * supply the text for ticks, marks and captions.
 */
#include "chart/chart_render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chart/chart_font.h"

namespace qex::chart {

namespace {

constexpr Color kGridColor = 0xC0C0C0;
constexpr Color kMarkBox = 0xFFFF80;
constexpr Color kArrow = 0x606060;

// The corners may come in any order. Both are inclusive, and the rectangle is clipped to the
// image.
void FillRect(ui::Image& img, int x0, int y0, int x1, int y1, Color c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, img.width - 1);
    y1 = std::min(y1, img.height - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) img.Set(x, y, c);
    }
}

// The outline of a rectangle, `t` pixels thick, inside its corners.
void FrameRect(ui::Image& img, int x0, int y0, int x1, int y1, int t, Color c) {
    // The four bands lie inside the corners, so the outline never grows the rectangle.
    FillRect(img, x0, y0, x1, y0 + t - 1, c);
    FillRect(img, x0, y1 - t + 1, x1, y1, c);
    FillRect(img, x0, y0, x0 + t - 1, y1, c);
    FillRect(img, x1 - t + 1, y0, x1, y1, c);
}

void DottedHLine(ui::Image& img, int x0, int x1, int y, int t, Color c) {
    // Dashes and gaps are each `t` long and the line is `t` thick. The last dash is cut at x1.
    for (int x = x0; x <= x1; x += 2 * t)
        FillRect(img, x, y, std::min(x + t - 1, x1), y + t - 1, c);
}

// 1, 2 or 5 times a power of ten, at least `raw`.
double NiceStep(double raw) {
    // Zero, negative and NaN give 1.
    if (!(raw > 0.0)) return 1.0;
    // For example, raw 0.37 gives power 0.1 and f 3.7, so the step is 0.5. Raw 30 gives f 3, so
    // the step is 50.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / power;
    const double nice = f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 5.0 ? 5.0 : 10.0;
    return nice * power;
}

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

std::string FormatChartValue(double value) {
    if (!std::isfinite(value)) return "?";
    char buf[64];
    // Whole numbers below 1e15 print without decimals. A zero value is printed as +0.0, so -0.0
    // shows as "0".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", value == 0.0 ? 0.0 : value);
        return buf;
    }
    // The value prints with three decimals, then trailing zeros and the point are removed. For
    // example, 2.5 gives "2.500" then "2.5", and -0.0004 gives "-0.000" then "-0" then "0".
    std::snprintf(buf, sizeof buf, "%.3f", value);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

// Empty title lines are skipped. For example, titles "Sales", "" and "Q1" with bars A = 3 and B =
// 2.5 give "Sales Q1: A (3), B (2.5)".
std::string DescribeChart(const ChartLook& look, const BarSeries* series) {
    std::string out;
    for (const std::string& line : look.title) {
        if (line.empty()) continue;
        if (!out.empty()) out += ' ';
        out += line;
    }
    if (series == nullptr || series->Bars().empty()) return out;
    if (!out.empty()) out += ": ";
    bool first = true;
    for (const Bar& b : series->Bars()) {
        if (!first) out += ", ";
        first = false;
        out += b.label + " (" + FormatChartValue(b.value) + ")";
    }
    return out;
}

namespace {

// Everything of a chart but its drawing.
struct Geometry {
    // Holds the plot box, the bar boxes and the chosen labels and marks, which LayOutChart hands
    // out.
    ChartLayout layout;
    // This is the top y of each title line, one per line of look.title.
    std::vector<int> title_y;
    std::vector<std::pair<int, std::string>> ticks;  // y and text of each value on the axis
    // The y of value zero, which the bars stand on or hang from.
    int base_y = 0;
    // False when the plot has no room. Only titles are drawn then.
    bool fits = false;
};

Geometry Measure(const ChartLook& look, const BarSeries* series, int width, int height, int s) {
    Geometry g;
    const BitmapFont& title_font = BoldFont();
    const BitmapFont& font = RegularFont();
    const int text_h = TextHeight(font, s);
    const int margin = 10 * s;

    // Title lines, each centred; an empty line still takes its room.
    int top = 6 * s;
    for (std::size_t i = 0; i < look.title.size(); ++i) {
        g.title_y.push_back(top);
        // Each line takes the bold font height plus 2s, even when it is empty.
        top += TextHeight(title_font, s) + 2 * s;
    }
    const int plot_top = top + 6 * s;
    // Room is left under the plot for the bar labels.
    const int plot_bottom = height - margin - text_h - 4 * s;

    const std::vector<Bar> no_bars;
    const std::vector<Bar>& bars = series != nullptr ? series->Bars() : no_bars;
    const bool marks = series != nullptr && series->MarksVisible();
    const int arrow = marks ? series->MarksArrowLength() * s : 0;
    // Room above the highest bar: for its mark, and a margin that keeps it off
    // the frame.
    const int value_top = plot_top + text_h + (marks ? arrow + text_h + 6 * s : 0);

    // The vertical axis always shows zero; all-whole values get whole steps.
    double lo = 0.0, hi = 0.0;
    // lo and hi start at 0, so zero always lies on the axis. Non-finite values are ignored.
    bool whole = true;
    for (const Bar& b : bars) {
        if (!std::isfinite(b.value)) continue;
        lo = std::min(lo, b.value);
        hi = std::max(hi, b.value);
        whole = whole && b.value == std::trunc(b.value);
    }
    // With no bars or only zeros the axis runs from 0 to 1.
    if (hi == lo) hi = lo + 1.0;
    const int usable = std::max(plot_bottom - value_top, 1);
    // This allows at most one tick per two text heights.
    const int max_ticks = std::max(usable / (2 * text_h), 1);
    // For example, usable 200 and text_h 10 give at most 10 ticks. Values 0..37 give raw 3.7, so
    // the step is 5 and the axis runs 0..40.
    double step = NiceStep((hi - lo) / max_ticks);
    if (whole) step = std::max(step, 1.0);
    const double axis_lo = std::floor(lo / step) * step;
    const double axis_hi = std::ceil(hi / step) * step;
    auto y_of = [&](double v) {
        // axis_lo maps to plot_bottom and axis_hi to plot_bottom - usable, which is value_top.
        return plot_bottom - Round((v - axis_lo) / (axis_hi - axis_lo) * usable);
    };

    int label_w = 0;
    for (int i = 0;; ++i) {
        const double v = axis_lo + i * step;
        // The half-step tolerance keeps axis_hi itself despite floating drift, so 0..40 by 5 gives
        // nine ticks.
        if (v > axis_hi + step / 2) break;
        g.ticks.emplace_back(y_of(v), FormatChartValue(v));
        label_w = std::max(label_w, TextWidth(font, g.ticks.back().second, s));
    }
    // The plot starts right of the widest tick label.
    const int plot_left = margin + label_w + 8 * s;
    const int plot_right = width - margin - 1;
    g.layout.plot = {plot_left, plot_top, plot_right, plot_bottom};
    // The plot box is set even when it does not fit, but then no bars, labels or marks are laid
    // out.
    if (plot_right <= plot_left || plot_bottom <= value_top) return g;
    g.fits = true;

    // Bars: each has an equal slot; the bar is centred in it.
    const int n = static_cast<int>(bars.size());
    // The slot is a double so rounding never builds up. For example, 300 pixels and 4 bars give 75
    // each. At 70 percent a bar at plot_left 0 runs from x 11 to 63.
    const double slot = n > 0 ? static_cast<double>(plot_right - plot_left + 1) / n : 0.0;
    const double percent = series != nullptr ? series->BarWidthPercent() / 100.0 : 0.7;
    // Zero always lies between axis_lo and axis_hi because lo ≤ 0 ≤ hi, so the clamp keeps it.
    g.base_y = y_of(std::clamp(0.0, axis_lo, axis_hi));
    auto centre_of = [&](int i) { return Round(plot_left + (i + 0.5) * slot); };
    for (int i = 0; i < n; ++i) {
        const Bar& b = bars[static_cast<std::size_t>(i)];
        const double left = plot_left + i * slot + slot * (1.0 - percent) / 2.0;
        const int x0 = Round(left);
        const int x1 = std::max(x0, Round(left + slot * percent) - 1);
        // A non-finite value is drawn as zero.
        const int y = y_of(std::isfinite(b.value) ? b.value : 0.0);
        if (y == g.base_y) {
            // A bar of zero height gets a bottom above its top. RenderChart skips such a box.
            g.layout.bars.push_back({x0, g.base_y, x1, g.base_y - 1});
        } else {
            // A negative value hangs down from the base line.
            g.layout.bars.push_back({x0, std::min(y, g.base_y), x1, std::max(y, g.base_y)});
        }
    }

    // Labels under the axis: every k-th bar, k as small as keeps the widest
    // label off its neighbours, and always the last bar, so that both ends of
    // the axis are labelled.
    const int gap = 3 * s;
    int widest = 0;
    for (const Bar& b : bars) widest = std::max(widest, TextWidth(font, b.label, s));
    auto label_box = [&](int i) {
        const std::string& text = bars[static_cast<std::size_t>(i)].label;
        const int lw = TextWidth(font, text, s);
        // The label is centred under its slot but kept inside the image.
        const int lx = std::clamp(centre_of(i) - lw / 2, 0, std::max(width - lw, 0));
        return ChartBox{lx, plot_bottom + 4 * s, lx + lw - 1, plot_bottom + 4 * s + text_h - 1};
    };
    if (n > 0) {
        int k = 1;
        while (k < n && k * slot < widest + gap) ++k;
        std::vector<int> chosen;
        for (int i = 0; i < n; i += k) chosen.push_back(i);
        if (chosen.back() != n - 1) {
            // The last bar's label takes the place of the one before it when
            // the two would meet.
            const ChartBox last = label_box(n - 1);
            ChartBox before = label_box(chosen.back());
            before.right += gap;
            // For example, n 8 and k 3 choose 0, 3 and 6. If 6's label meets 7's, 6 is dropped,
            // and 7 is added only if 3's label clears it. A lone first label is never dropped.
            if (before.Overlaps(last) && chosen.size() > 1) chosen.pop_back();
            before = label_box(chosen.back());
            before.right += gap;
            if (!before.Overlaps(last)) chosen.push_back(n - 1);
        }
        for (int i : chosen) g.layout.labels.emplace_back(i, label_box(i));
    }

    // Value marks: a box above each bar's top, inside the frame; a mark that
    // would cover one already placed is left out, the tallest bars placed first.
    if (marks) {
        std::vector<int> order(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
        // A smaller top is a taller bar, so the tallest bars claim their room first. The stable
        // sort keeps left to right among ties.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return g.layout.bars[static_cast<std::size_t>(a)].top <
                   g.layout.bars[static_cast<std::size_t>(b)].top;
        });
        for (int i : order) {
            const Bar& b = bars[static_cast<std::size_t>(i)];
            // For a negative bar the mark sits above the base line.
            const int bar_top = std::min(y_of(std::isfinite(b.value) ? b.value : 0.0), g.base_y);
            const int bw = TextWidth(font, FormatChartValue(b.value), s) + 6 * s;
            const int bh = text_h + 2 * s;
            const int bottom = bar_top - arrow;
            // The box is kept s inside the frame. The max covers a box wider than the plot, which
            // then starts at the left edge.
            const int bx = std::clamp(centre_of(i) - bw / 2, plot_left + s,
                                      std::max(plot_right - s - bw + 1, plot_left + s));
            const ChartBox box{bx, bottom - bh, bx + bw - 1, bottom - 1};
            // The test box is widened by s on each side so neighbouring marks keep a gap.
            ChartBox spaced = box;
            spaced.left -= s;
            spaced.right += s;
            bool free = true;
            for (const auto& [other, placed] : g.layout.marks)
                free = free && !spaced.Overlaps(placed);
            if (free) g.layout.marks.emplace_back(i, box);
        }
        // The marks are put back in bar order.
        std::sort(g.layout.marks.begin(), g.layout.marks.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    return g;
}

}  // namespace

ChartLayout LayOutChart(const ChartLook& look, const BarSeries* series, int width, int height,
                        int scale) {
    // A scale below 1 counts as 1.
    return Measure(look, series, width, height, std::max(scale, 1)).layout;
}

ui::Image RenderChart(const ChartLook& look, const BarSeries* series, int width, int height,
                      int scale) {
    const int s = std::max(scale, 1);
    ui::Image img(width, height, look.background);
    // An image of zero size comes back as it is.
    if (img.Empty()) return img;
    const BitmapFont& title_font = BoldFont();
    const BitmapFont& font = RegularFont();
    const int text_h = TextHeight(font, s);
    const Geometry g = Measure(look, series, width, height, s);
    for (std::size_t i = 0; i < look.title.size(); ++i) {
        const std::string& line = look.title[i];
        // A title wider than the image starts left of 0, and DrawText clips it.
        DrawText(img, (width - TextWidth(title_font, line, s)) / 2, g.title_y[i], line, title_font,
                 look.title_color, s);
    }
    if (!g.fits) return img;
    const ChartBox& plot = g.layout.plot;
    if (look.back_wall_filled) {
        FillRect(img, plot.left, plot.top, plot.right, plot.bottom, look.back_wall_color);
    }
    for (std::size_t i = 0; i < g.ticks.size(); ++i) {
        const auto& [y, text] = g.ticks[i];
        // The first tick lies on the bottom edge, which the frame draws, so it gets no grid line.
        if (i > 0) DottedHLine(img, plot.left, plot.right, y, s, kGridColor);
        // The tick mark is 4s long, left of the axis, with its label 2s further left.
        FillRect(img, plot.left - 4 * s, y, plot.left - 1, y + s - 1, kBlack);
        DrawText(img, plot.left - 6 * s - TextWidth(font, text, s), y - text_h / 2, text, font,
                 kBlack, s);
    }
    if (series == nullptr) {
        FrameRect(img, plot.left, plot.top, plot.right, plot.bottom, s, kBlack);
        return img;
    }
    const std::vector<Bar>& bars = series->Bars();
    for (std::size_t i = 0; i < g.layout.bars.size(); ++i) {
        const ChartBox& b = g.layout.bars[i];
        // A zero-height bar has an empty box and is not drawn.
        if (b.bottom < b.top) continue;
        FillRect(img, b.left, b.top, b.right, b.bottom, bars[i].color);
        FrameRect(img, b.left, b.top, b.right, b.bottom, s, kBlack);
    }
    for (const auto& [i, box] : g.layout.labels) {
        DrawText(img, box.left, box.top, bars[static_cast<std::size_t>(i)].label, font, kBlack, s);
    }
    // The frame of the plotting area: the two axes and the wall's edges.
    FrameRect(img, plot.left, plot.top, plot.right, plot.bottom, s, kBlack);
    // Marks last, above everything: a line up from the bar and a box with its value.
    for (const auto& [i, box] : g.layout.marks) {
        const Bar& b = bars[static_cast<std::size_t>(i)];
        const ChartBox& bar = g.layout.bars[static_cast<std::size_t>(i)];
        const int bar_top = std::min(bar.top, g.base_y);
        const int centre = (bar.left + bar.right) / 2;
        // The line is drawn only when there is a gap between the box and the bar top.
        if (box.bottom + 1 < bar_top) {
            FillRect(img, centre, box.bottom + 1, centre + s - 1, bar_top - 1, kArrow);
        }
        FillRect(img, box.left, box.top, box.right, box.bottom, kMarkBox);
        FrameRect(img, box.left, box.top, box.right, box.bottom, s, kBlack);
        DrawText(img, box.left + 3 * s, box.top + s, FormatChartValue(b.value), font, kBlack, s);
    }
    return img;
}

}  // namespace qex::chart
