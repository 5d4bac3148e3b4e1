/*
 * Builds the comma-separated data table from a DataSet and writes text files. The header, key and
 * examinee lines are made one at a time, and CommaDelimitedLines puts them together for the live
 * data. KeepAcceptedDataSet copies the counts, key, labels and responses into the flat accepted_*
 * fields. AcceptedCommaDelimitedLines later rebuilds the table from those fields alone, so later
 * edits to the live data do not change it. ExportCountsProblem checks the live counts before the
 * table is built, and TextFileWriter keeps its lines in memory until Close hands them all to
 * fileio::WriteTextLines.
 */
#include "datafiles/data_export.h"

#include <algorithm>

#include "base/file_writer.h"

namespace qex {

namespace {

// One more field of a comma-delimited line.
void AppendField(std::string& line, int value) {
    // The comma goes before each value, so the first value follows the line's label directly, as
    // in "Answer Key          ,1".
    line += ',';
    line += std::to_string(value);
}

}  // namespace

std::string CommaDelimitedHeader(int num_items) {
    std::string line = "Examinee";
    // Items 1 to 9 get a leading zero, so 3 items give "Examinee,Item01,Item02,Item03" and the
    // tenth column is "Item10".
    for (int i = 1; i <= num_items; ++i) line += (i <= 9 ? ",Item0" : ",Item") + std::to_string(i);
    return line;
}

std::string CommaDelimitedKeyLine(const DataSet& d) {
    std::string line = "Answer Key          ";
    // Items are indexed from 1, and each key passes through AppendField's int parameter, so it is
    // written as a decimal number.
    for (int i = 1; i <= d.num_items; ++i) AppendField(line, d.item_key[i]);
    return line;
}

std::string CommaDelimitedExamineeLine(const DataSet& d, int e) {
    std::string line = d.examinees[e].label;
    for (int i = 1; i <= d.num_items; ++i) AppendField(line, d.responses[e][i]);
    return line;
}

std::vector<std::string> CommaDelimitedLines(const DataSet& d, bool with_key_line) {
    std::vector<std::string> lines{CommaDelimitedHeader(d.num_items)};
    if (with_key_line) lines.push_back(CommaDelimitedKeyLine(d));
    for (int e = 1; e <= d.num_examinees; ++e) lines.push_back(CommaDelimitedExamineeLine(d, e));
    return lines;
}

void KeepAcceptedDataSet(DataSet& d) {
    // The responses are stored flat and row by row: examinee e, item i sits at (e-1)*n+(i-1), so
    // with n=3, examinee 2's item 1 is at index 3.
    const int N = d.num_examinees;
    const int n = d.num_items;
    d.accepted_examinees = N;
    d.accepted_items = n;
    d.accepted_keys.assign(static_cast<std::size_t>(n), 0);
    for (int i = 1; i <= n; ++i) d.accepted_keys[static_cast<std::size_t>(i - 1)] = d.item_key[i];
    d.accepted_labels.assign(static_cast<std::size_t>(N), std::string());
    d.accepted_responses.assign(static_cast<std::size_t>(N) * static_cast<std::size_t>(n), 0);
    // Records in any order; their numbers give the entry order.
    for (int k = 1; k <= N; ++k) {
        // A label is placed by the record's number, not by its position; a number outside 1..N is
        // skipped, and that label stays empty.
        const int e = d.examinees[k].number;
        if (e < 1 || e > N) continue;
        d.accepted_labels[static_cast<std::size_t>(e - 1)] = d.examinees[k].label;
    }
    // With no items, the response table stays empty and there are no rows to copy.
    if (n < 1) return;
    auto out = d.accepted_responses.begin();
    // Each examinee's n values are placed after the previous row, and the returned iterator marks
    // where the next row starts.
    for (int e = 1; e <= N; ++e) out = std::ranges::copy(d.responses[e].first(n), out).out;
}

std::vector<std::string> AcceptedCommaDelimitedLines(const DataSet& d) {
    const int N = d.accepted_examinees;
    const int n = d.accepted_items;
    // A count of zero items reads as nothing accepted yet, so no header or key line is made.
    if (n < 1) return {};
    std::vector<std::string> lines{CommaDelimitedHeader(n)};
    std::string key = "Answer Key          ";
    for (const std::int8_t k : d.accepted_keys) AppendField(key, k);
    lines.push_back(key);
    for (int e = 1; e <= N; ++e) {
        std::string line = d.accepted_labels[static_cast<std::size_t>(e - 1)];
        for (int i = 1; i <= n; ++i) {
            AppendField(
                line,
                d.accepted_responses[static_cast<std::size_t>(e - 1) * static_cast<std::size_t>(n) +
                                     static_cast<std::size_t>(i - 1)]);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::string> ExportCountsProblem(const DataSet& d) {
    // Only negative counts and counts beyond the table capacities are refused here; zero passes.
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

// Nothing reaches the disk before this call, and then every line collected is written at once.
void TextFileWriter::Close() {
    fileio::WriteTextLines(path_, lines_);
}

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
    fileio::WriteTextLines(path, lines);
}

}  // namespace qex
