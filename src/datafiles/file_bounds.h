#pragma once

// The largest file each reader takes (see base/file_reader.h): a bound far
// above what the file can rightly hold, so a wrong or damaged file is refused
// before the program spends its memory on it.

#include <cstdint>

#include "dataset/data_set.h"

namespace qex {

// The program's own data files: far above any data set, far below what would
// make the program slow.
inline constexpr std::uint64_t kMaxDataFileBytes = 64u * 1024u * 1024u;

// The text imports fill the data window, which takes at most one line per
// examinee (and the key line before them), each of at most kMaxLineLength
// characters that take up to four bytes each, and a line end. The bound is
// twice that, for blanks and notes after the last item: about 8 MB.
inline constexpr std::uint64_t kMaxImportFileBytes =
    2ull * (kMaxExaminees + 1) * (kMaxLineLength * 4ull + 2);

// The grade defaults file holds at most twelve short lines.
inline constexpr std::uint64_t kMaxGradeDefaultsFileBytes = 1024u * 1024u;

}  // namespace qex
