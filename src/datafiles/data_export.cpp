#include "datafiles/data_export.h"

#include "fileio/file_writer.h"

namespace qex {

std::string CommaDelimitedHeader(int num_items) {
    std::string line = "Examinee";
    for (int i = 1; i <= num_items; ++i) line += (i <= 9 ? ",Item0" : ",Item") + std::to_string(i);
    return line;
}

std::string CommaDelimitedKeyLine(const DataSet& d) {
    std::string line = "Answer Key          ";
    for (int i = 1; i <= d.num_items; ++i) line += "," + std::to_string(d.item_key[i]);
    return line;
}

std::string CommaDelimitedExamineeLine(const DataSet& d, int e) {
    std::string line = d.examinees[e].label;
    for (int i = 1; i <= d.num_items; ++i) line += "," + std::to_string(d.responses[e][i]);
    return line;
}

std::vector<std::string> CommaDelimitedLines(const DataSet& d, bool with_key_line) {
    std::vector<std::string> lines{CommaDelimitedHeader(d.num_items)};
    if (with_key_line) lines.push_back(CommaDelimitedKeyLine(d));
    for (int e = 1; e <= d.num_examinees; ++e) lines.push_back(CommaDelimitedExamineeLine(d, e));
    return lines;
}

std::optional<std::string> ExportCountsProblem(const DataSet& d) {
    if (d.num_items < 0 || d.num_items > kMaxItems) {
        return "The data cannot be exported: the number of items (" + std::to_string(d.num_items) +
               ") must be between 1 and " + std::to_string(kMaxItems) +
               ". Correct # Items and accept the data with OK first.";
    }
    if (d.num_examinees < 0 || d.num_examinees > kMaxExaminees) {
        return "The data cannot be exported: the number of examinees (" +
               std::to_string(d.num_examinees) + ") must be between 1 and " +
               std::to_string(kMaxExaminees) +
               ". Correct # Examinees and accept the data with OK first.";
    }
    return std::nullopt;
}

TextFileWriter::TextFileWriter(const std::string& path) : path_(path) {}

void TextFileWriter::WriteLine(const std::string& line) {
    lines_.push_back(line);
}

void TextFileWriter::WriteLines(const std::vector<std::string>& lines) {
    lines_.insert(lines_.end(), lines.begin(), lines.end());
}

void TextFileWriter::Close() {
    fileio::WriteTextLines(path_, lines_);
}

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
    fileio::WriteTextLines(path, lines);
}

}  // namespace qex
