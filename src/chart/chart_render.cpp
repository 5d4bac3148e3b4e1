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
    FillRect(img, x0, y0, x1, y0 + t - 1, c);
    FillRect(img, x0, y1 - t + 1, x1, y1, c);
    FillRect(img, x0, y0, x0 + t - 1, y1, c);
    FillRect(img, x1 - t + 1, y0, x1, y1, c);
}

void DottedHLine(ui::Image& img, int x0, int x1, int y, int t, Color c) {
    for (int x = x0; x <= x1; x += 2 * t)
        FillRect(img, x, y, std::min(x + t - 1, x1), y + t - 1, c);
}

// 1, 2 or 5 times a power of ten, at least `raw`.
double NiceStep(double raw) {
    if (!(raw > 0.0)) return 1.0;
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
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", value == 0.0 ? 0.0 : value);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.3f", value);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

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

ui::Image RenderChart(const ChartLook& look, const BarSeries* series, int width, int height,
                      int scale) {
    const int s = std::max(scale, 1);
    ui::Image img(width, height, look.background);
    if (img.Empty()) return img;
    const BitmapFont& title_font = BoldFont();
    const BitmapFont& font = RegularFont();
    const int text_h = TextHeight(font, s);
    const int margin = 10 * s;

    // Title lines, each centred; an empty line still takes its room.
    int top = 6 * s;
    for (const std::string& line : look.title) {
        DrawText(img, (width - TextWidth(title_font, line, s)) / 2, top, line, title_font,
                 look.title_color, s);
        top += TextHeight(title_font, s) + 2 * s;
    }
    const int plot_top = top + 6 * s;
    const int plot_bottom = height - margin - text_h - 4 * s;

    const std::vector<Bar> no_bars;
    const std::vector<Bar>& bars = series != nullptr ? series->Bars() : no_bars;
    const bool marks = series != nullptr && series->MarksVisible();
    const int arrow = marks ? series->MarksArrowLength() * s : 0;
    // Room above the highest bar for its mark.
    const int value_top = plot_top + (marks ? arrow + text_h + 6 * s : 0);

    // The vertical axis always shows zero; all-whole values get whole steps.
    double lo = 0.0, hi = 0.0;
    bool whole = true;
    for (const Bar& b : bars) {
        if (!std::isfinite(b.value)) continue;
        lo = std::min(lo, b.value);
        hi = std::max(hi, b.value);
        whole = whole && b.value == std::trunc(b.value);
    }
    if (hi == lo) hi = lo + 1.0;
    const int usable = std::max(plot_bottom - value_top, 1);
    const int max_ticks = std::max(usable / (2 * text_h), 1);
    double step = NiceStep((hi - lo) / max_ticks);
    if (whole) step = std::max(step, 1.0);
    const double axis_lo = std::floor(lo / step) * step;
    const double axis_hi = std::ceil(hi / step) * step;
    auto y_of = [&](double v) {
        return plot_bottom - Round((v - axis_lo) / (axis_hi - axis_lo) * usable);
    };

    std::vector<std::pair<double, std::string>> ticks;
    int label_w = 0;
    for (int i = 0;; ++i) {
        const double v = axis_lo + i * step;
        if (v > axis_hi + step / 2) break;
        ticks.emplace_back(v, FormatChartValue(v));
        label_w = std::max(label_w, TextWidth(font, ticks.back().second, s));
    }
    const int plot_left = margin + label_w + 8 * s;
    const int plot_right = width - margin - 1;
    if (plot_right <= plot_left || plot_bottom <= value_top) return img;

    if (look.back_wall_filled) {
        FillRect(img, plot_left, plot_top, plot_right, plot_bottom, look.back_wall_color);
    }
    for (const auto& [v, text] : ticks) {
        const int y = y_of(v);
        if (v != axis_lo) DottedHLine(img, plot_left, plot_right, y, s, kGridColor);
        FillRect(img, plot_left - 4 * s, y, plot_left - 1, y + s - 1, kBlack);
        DrawText(img, plot_left - 6 * s - TextWidth(font, text, s), y - text_h / 2, text, font,
                 kBlack, s);
    }

    // Bars: each has an equal slot; the bar is centred in it.
    const int n = static_cast<int>(bars.size());
    const double slot = n > 0 ? static_cast<double>(plot_right - plot_left + 1) / n : 0.0;
    const double percent = series != nullptr ? series->BarWidthPercent() / 100.0 : 0.7;
    const int base_y = y_of(std::clamp(0.0, axis_lo, axis_hi));
    int labels_end = -1;  // right edge of the last axis label written
    for (int i = 0; i < n; ++i) {
        const Bar& b = bars[static_cast<std::size_t>(i)];
        const double left = plot_left + i * slot + slot * (1.0 - percent) / 2.0;
        const int x0 = Round(left);
        const int x1 = std::max(x0, Round(left + slot * percent) - 1);
        const double v = std::isfinite(b.value) ? b.value : 0.0;
        const int y = y_of(v);
        if (y != base_y) {
            FillRect(img, x0, std::min(y, base_y), x1, std::max(y, base_y), b.color);
            FrameRect(img, x0, std::min(y, base_y), x1, std::max(y, base_y), s, kBlack);
        }
        // Its label under the axis, unless it would run into the one before.
        const int centre = Round(plot_left + (i + 0.5) * slot);
        const int lw = TextWidth(font, b.label, s);
        const int lx = std::clamp(centre - lw / 2, 0, std::max(width - lw, 0));
        if (lx > labels_end) {
            DrawText(img, lx, plot_bottom + 4 * s, b.label, font, kBlack, s);
            labels_end = lx + lw + 3 * s;
        }
    }
    // The frame of the plotting area: the two axes and the wall's edges.
    FrameRect(img, plot_left, plot_top, plot_right, plot_bottom, s, kBlack);
    // Marks last, above everything: a line up from the bar and a box with its value.
    for (int i = 0; marks && i < n; ++i) {
        const Bar& b = bars[static_cast<std::size_t>(i)];
        const int centre = Round(plot_left + (i + 0.5) * slot);
        const int bar_top = std::min(y_of(std::isfinite(b.value) ? b.value : 0.0), base_y);
        const std::string text = FormatChartValue(b.value);
        const int bw = TextWidth(font, text, s) + 6 * s;
        const int bh = text_h + 2 * s;
        const int bottom = bar_top - arrow;
        if (arrow > 0) FillRect(img, centre, bottom, centre + s - 1, bar_top - 1, kArrow);
        const int bx = std::clamp(centre - bw / 2, 0, std::max(width - bw, 0));
        FillRect(img, bx, bottom - bh, bx + bw - 1, bottom - 1, kMarkBox);
        FrameRect(img, bx, bottom - bh, bx + bw - 1, bottom - 1, s, kBlack);
        DrawText(img, bx + 3 * s, bottom - bh + s, text, font, kBlack, s);
    }
    return img;
}

}  // namespace qex::chart
