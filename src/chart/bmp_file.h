#pragma once

#include <string>

#include "platform/image.h"

namespace qex::chart {

// The image as a 24-bit uncompressed bitmap file: file header, info header
// (96 dots per inch), rows from the bottom up, each padded to four bytes,
// pixels as blue, green, red.
std::string EncodeBmp(const ui::Image& image);

// Creates or replaces the file at once (base/file_writer.h). An empty image
// throws std::runtime_error; a file that cannot be written throws
// fileio::FileWriteError naming it and leaves an earlier file as it was.
void WriteBmpFile(const std::string& path, const ui::Image& image);

}  // namespace qex::chart
