/*
 * Builds a 24-bit BMP file in memory. Put16 and Put32 write little-endian fields, EncodeBmp writes
 * the two headers and then the pixel rows, and WriteBmpFile hands the bytes to the file writer.
 */
#include "chart/bmp_file.h"

#include <cstdint>
#include <stdexcept>

#include "base/file_writer.h"

namespace qex::chart {

namespace {

void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::string EncodeBmp(const ui::Image& image) {
    if (image.Empty()) throw std::runtime_error("There is no picture to save.");
    const auto w = static_cast<std::uint32_t>(image.width);
    const auto h = static_cast<std::uint32_t>(image.height);
    // Each row of three bytes per pixel is rounded up to a multiple of four. For example, width 5
    // gives 15 bytes, rounded to 16, so one padding byte is written per row.
    const std::uint32_t row_bytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t data_bytes = row_bytes * h;
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kDotsPerMetre = 3780;  // 96 dots per inch

    std::string out;
    out.reserve(kHeaders + data_bytes);
    out += "BM";
    Put32(out, kHeaders + data_bytes);  // file size
    Put32(out, 0);                      // reserved
    Put32(out, kHeaders);               // where the pixels start
    Put32(out, 40);                     // info header size
    Put32(out, w);
    Put32(out, h);   // positive: rows from the bottom up
    Put16(out, 1);   // planes
    Put16(out, 24);  // bits per pixel
    Put32(out, 0);   // no compression
    Put32(out, data_bytes);
    Put32(out, kDotsPerMetre);
    Put32(out, kDotsPerMetre);
    Put32(out, 0);  // colours in a palette: none
    Put32(out, 0);  // important colours: all
    // The last image row is written first because the height field is positive.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const ui::Color c = image.At(x, y);
            // Color is 0xRRGGBB, so its low byte, blue, goes first.
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>((c >> 8) & 0xFF);
            out += static_cast<char>((c >> 16) & 0xFF);
        }
        out.append(row_bytes - w * 3, '\0');
    }
    return out;
}

void WriteBmpFile(const std::string& path, const ui::Image& image) {
    fileio::WriteFile(path, EncodeBmp(image));
}

}  // namespace qex::chart
