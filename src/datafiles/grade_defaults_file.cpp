/*
 * Reads and writes the grade defaults file: a category count on the first line, then one cut-off
 * text per line. ReadGradeDefaults reads the whole bounded file before splitting it into lines and
 * converting the first one. WriteGradeDefaults writes the same layout back through the shared file
 * writer.
 */
#include "datafiles/grade_defaults_file.h"

#include <stdexcept>

#include "base/file_reader.h"
#include "base/file_writer.h"
#include "base/text_convert.h"
#include "base/text_lines.h"
#include "datafiles/file_bounds.h"

namespace qex {

std::string ini_path;

GradeDefaults ReadGradeDefaults(const std::string& path) {
    const std::string text = ReadTextFile(path, kMaxGradeDefaultsFileBytes,
                                          "is far larger than any grade defaults file and was "
                                          "not read. Nothing was changed.");
    // Lines end with LF or CR LF; a final line break starts no further line.
    const std::vector<std::string> lines =
        SplitLines(text, LineBreaks::kLf, FinalLineBreak::kEndsTheLastLine);
    GradeDefaults g;
    // An empty file hands an empty text to StrToInt, which then throws, as with any first line
    // that is not an integer.
    g.categories = StrToInt(lines.empty() ? std::string() : lines.front());
    // Every line after the first is kept as text, unchecked.
    if (!lines.empty()) g.values.assign(lines.begin() + 1, lines.end());
    return g;
}

void WriteGradeDefaults(const std::string& path, int categories,
                        const std::vector<std::string>& values) {
    std::vector<std::string> lines{std::to_string(categories)};
    lines.insert(lines.end(), values.begin(), values.end());
    fileio::WriteTextLines(path, lines);
}

}  // namespace qex
