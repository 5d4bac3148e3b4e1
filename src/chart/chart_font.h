#pragma once

#include <cstdint>
#include <string_view>

#include "platform/image.h"

namespace qex::chart {

// A fixed-pitch bitmap font of the printable ASCII characters. Each glyph is
// `height` rows; bit 15 of a row is its leftmost pixel.
struct BitmapFont {
    int width;                  // pixels per character cell
    int height;                 // rows per cell
    int baseline;               // rows above the baseline
    const std::uint16_t* rows;  // 95 glyphs, ' ' to '~', `height` rows each
};

// Axis labels and value marks.
const BitmapFont& RegularFont();
// Chart titles.
const BitmapFont& BoldFont();

// Width in pixels of `text` drawn at `scale` (every font pixel a square of
// scale x scale pixels). A character outside printable ASCII is drawn as '?'
// (a UTF-8 sequence as one '?').
int TextWidth(const BitmapFont& font, std::string_view text, int scale = 1);
int TextHeight(const BitmapFont& font, int scale = 1);

// Draws `text` with its top left corner at (x, y); what falls outside the
// image is left out.
void DrawText(ui::Image& image, int x, int y, std::string_view text, const BitmapFont& font,
              ui::Color color, int scale = 1);

}  // namespace qex::chart
