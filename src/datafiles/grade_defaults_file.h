#pragma once

#include <string>
#include <vector>

namespace qex {

// The grade defaults file: a plain text file of CR LF lines (not INI syntax).
// Line 1 is the number of grade categories (0, 2, 5 or 12), then one cut-off
// text per line in the order of the scale, exactly as typed in the grading
// dialog. The program writes it as "qex.ini" in the current folder.
inline constexpr const char* kGradeDefaultsFileName = "qex.ini";

// The name of the grade defaults file last written or read.
extern std::string ini_path;

struct GradeDefaults {
    int categories = 0;
    std::vector<std::string> values;  // the lines after the first, as read

    // Value line i (from 0); a line missing at the end of the file reads as
    // an empty text.
    std::string Value(std::size_t i) const { return i < values.size() ? values[i] : std::string(); }
};

// Reads the whole file (base/file_reader.h: decoded, bounded) before
// anything else happens. A file that cannot be opened, or is far too large,
// throws std::runtime_error; a first line that is no integer (also an
// empty file) throws ConversionError with the conversion's own message.
GradeDefaults ReadGradeDefaults(const std::string& path);

// Creates or replaces the file; failure throws fileio::FileWriteError and
// leaves an earlier file as it was.
void WriteGradeDefaults(const std::string& path, int categories,
                        const std::vector<std::string>& values);

}  // namespace qex
