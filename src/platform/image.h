#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qex::ui {

// A colour as 0xRRGGBB.
using Color = std::uint32_t;

// The colours the windows name (0xRRGGBB).
namespace colors {
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kCream = 0xFFFBF0;
inline constexpr Color kSkyBlue = 0xA6CAF0;
inline constexpr Color kMoneyGreen = 0xC0DCC0;
}  // namespace colors

// A picture in memory, drawn by the program itself (a chart): rows from the
// top, every pixel one colour.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int w, int h, Color fill) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    }

    bool Empty() const { return width == 0 || height == 0; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Outside the picture reads as black and ignores writes.
    Color At(int x, int y) const { return Inside(x, y) ? pixels[Index(x, y)] : 0; }
    void Set(int x, int y, Color c) {
        if (Inside(x, y)) pixels[Index(x, y)] = c;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

}  // namespace qex::ui
