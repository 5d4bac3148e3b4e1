#include "datafiles/grade_defaults_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "dataset/text_convert.h"
#include "fileio/file_writer.h"

namespace qex {

std::string ini_path;

namespace {

std::string SystemReason() {
    const int e = errno;
    return e != 0 ? std::string(std::strerror(e)) : std::string("Input/output error");
}

}  // namespace

GradeDefaults ReadGradeDefaults(const std::string& path) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open file \"" + path + "\". " + SystemReason());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (in.bad()) throw std::runtime_error("Read error on file \"" + path + "\"");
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
