#include "datafiles/grade_defaults_file.h"

#include <stdexcept>

#include "base/file_reader.h"
#include "base/file_writer.h"
#include "base/text_convert.h"
#include "datafiles/file_bounds.h"

namespace qex {

std::string ini_path;

GradeDefaults ReadGradeDefaults(const std::string& path) {
    const std::string text = ReadTextFile(path, kMaxGradeDefaultsFileBytes,
                                          "is far larger than any grade defaults file and was "
                                          "not read. Nothing was changed.");
    // Lines end with LF or CR LF; a final line break starts no further line.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    GradeDefaults g;
    g.categories = StrToInt(lines.empty() ? std::string() : lines.front());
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
