#include "datafiles/text_import.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "base/file_reader.h"
#include "base/text_lines.h"
#include "base/utf8_text.h"
#include "datafiles/file_bounds.h"

namespace qex {

Array1<std::string, kMaxScannerRecords> scanner_cards;

namespace {

// Said of a file too large for the data window, after its name.
std::string TooLargeToImport() {
    return "is larger than the data window can hold (" + std::to_string(kMaxExaminees) +
           " lines of " + std::to_string(kMaxLineLength) + " characters; " +
           std::to_string(kMaxImportFileBytes) +
           " bytes at most) and was not read. Nothing was changed.";
}

// Columns are characters: an accented letter in a name takes one column.

// Character `column` (from 1) of a record; a column beyond its end is none.
std::string_view Column(const std::string& record, int column) {
    if (column < 1) return {};
    return utf8::At(record, static_cast<std::size_t>(column));
}

// Columns first..last (from 1) of a record, as far as the record reaches.
std::string Columns(const std::string& record, int first, int last) {
    if (first < 1 || last < first) return {};
    return std::string(utf8::Mid(record, static_cast<std::size_t>(first - 1),
                                 static_cast<std::size_t>(last - first + 1)));
}

}  // namespace

std::vector<std::string> ReadImportLines(const std::string& path) {
    const std::string content = ReadTextFile(path, kMaxImportFileBytes, TooLargeToImport());

    std::vector<std::string> lines =
        SplitLines(content, LineBreaks::kCrLfOrEither, FinalLineBreak::kEndsTheLastLine);
    // Reading goes on until the end of the file, and at least one line is read.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::string KeyOfFirstLine(const std::string& line) {
    const auto first = line.find_first_of("0123456789");
    return first == std::string::npos ? std::string() : line.substr(first);
}

std::size_t ScannerRecordCount(const std::vector<std::string>& lines) {
    std::size_t count = lines.size();
    if (count > 0 && lines.back().empty()) --count;
    return count;
}

ScannerConversion ConvertScannerRecords(const std::vector<std::string>& lines, int num_items,
                                        char missing_digit) {
    const std::size_t count = ScannerRecordCount(lines);
    if (count > static_cast<std::size_t>(kMaxScannerRecords))
        throw std::length_error(TooManyScannerRecordsMessage(count));

    ScannerConversion out;
    const int records = static_cast<int>(count);
    for (int r = 1; r <= kMaxScannerRecords; ++r) {
        if (r > records) {
            scanner_cards[r].clear();
            continue;
        }
        const std::string& line = lines[static_cast<std::size_t>(r - 1)];
        const std::size_t columns = utf8::Length(line);
        if (columns != static_cast<std::size_t>(kScannerRecordLength)) {
            out.problems.push_back("record " + std::to_string(r) + " has " +
                                   std::to_string(columns) + " columns, not 80");
        }
        scanner_cards[r] = utf8::Cut(line, static_cast<std::size_t>(kScannerRecordLength));
    }

    const std::size_t kept = static_cast<std::size_t>(kScannerLabelLength + std::max(num_items, 0));
    for (int b = 1; b <= records; b += 2) {
        const std::string& first = scanner_cards[b];
        // A last record without its partner is paired with an empty record,
        // never with one left over from an earlier conversion.
        const bool lone = b + 1 > records;
        const std::string second = lone ? std::string() : scanner_cards[b + 1];
        std::string line;
        if (Column(first, 80) == "1" && Column(second, 80) == "2") {
            line += Columns(first, 1, 79);
        } else if (lone) {
            out.problems.push_back("record " + std::to_string(b) + " has no second record");
        } else {
            out.problems.push_back("records " + std::to_string(b) + " and " +
                                   std::to_string(b + 1) + " are not marked 1 and 2 in column 80");
        }
        line += Columns(second, 11, 79);
        for (char& c : line) {
            if (c == '*') c = missing_digit;
        }
        line = utf8::Cut(line, kept);
        // Byte offset of the 44th character, where the responses begin.
        const std::size_t responses_from =
            utf8::Offset(line, static_cast<std::size_t>(kScannerLabelLength));
        if (b == 1) {
            out.has_key = true;
            out.key = line.substr(responses_from);
        } else {
            for (std::size_t i = responses_from; i < line.size(); ++i) {
                if (line[i] == ' ') line[i] = missing_digit;
            }
            out.data_lines.push_back(line);
        }
    }
    return out;
}

std::string ScannerProblemsMessage(const std::vector<std::string>& problems) {
    constexpr std::size_t kListed = 10;
    std::string text =
        "Some scanner records are not in the 80-column layout (the records of each pair marked 1 "
        "and 2 in column 80). Check the data lines they gave:";
    for (std::size_t i = 0; i < problems.size() && i < kListed; ++i) text += "\n" + problems[i];
    if (problems.size() > kListed) {
        text += "\n... and " + std::to_string(problems.size() - kListed) + " more";
    }
    return text;
}

std::string TooManyScannerRecordsMessage(std::size_t records) {
    return "The data window holds " + std::to_string(records) +
           " scanner records; at most 600 (the answer key and 299 examinees) can be converted. "
           "Nothing was changed.";
}

}  // namespace qex
