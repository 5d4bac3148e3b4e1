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

int ScannerLabelLength(int num_items) {
    return std::min(kScannerLabelLength, kMaxLineLength - std::max(num_items, 0));
}

namespace {

// The line of a pair of records (each cut to 80 columns): columns 1..79 of
// the first when the pair is marked "1" and "2" in column 80, then columns
// 11..79 of the second.
struct PairLine {
    std::string text;
    bool marked = false;
};

PairLine LineOfPair(const std::string& first, const std::string& second) {
    PairLine p;
    p.marked = Column(first, 80) == "1" && Column(second, 80) == "2";
    if (p.marked) p.text += Columns(first, 1, 79);
    p.text += Columns(second, 11, 79);
    return p;
}

// Whether characters `from` (from 0) up to the 43rd of a line hold anything
// but blanks.
bool LabelGoesOnAfter(const std::string& line, std::size_t from) {
    const std::string_view rest = utf8::Mid(line, from,
                                            static_cast<std::size_t>(kScannerLabelLength) -
                                                std::min<std::size_t>(from, kScannerLabelLength));
    return rest.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace

std::vector<int> ScannerLabelsTooLong(const std::vector<std::string>& lines, int num_items) {
    const std::size_t label = static_cast<std::size_t>(ScannerLabelLength(num_items));
    std::vector<int> examinees;
    const std::size_t records = std::min(ScannerRecordCount(lines), lines.size());
    auto record = [&](std::size_t r) {
        return r < records ? utf8::Cut(lines[r], static_cast<std::size_t>(kScannerRecordLength))
                           : std::string();
    };
    // The first pair is the key; its label is never kept.
    for (std::size_t b = 2; b < records; b += 2) {
        const PairLine p = LineOfPair(record(b), record(b + 1));
        if (p.marked && LabelGoesOnAfter(p.text, label))
            examinees.push_back(static_cast<int>(b / 2));
    }
    return examinees;
}

std::string ScannerLabelsTooLongMessage(const std::vector<int>& examinees, int num_items) {
    constexpr std::size_t kListed = 10;
    const int label = ScannerLabelLength(num_items);
    std::string text = "With " + std::to_string(num_items) +
                       " items an examinee's ID label can have at most " + std::to_string(label) +
                       " characters (" + std::to_string(kMaxLineLength) +
                       " in all with the items), but the labels of these examinees go on after "
                       "column " +
                       std::to_string(label) + " of their first record:";
    for (std::size_t i = 0; i < examinees.size() && i < kListed; ++i) {
        const int first = 2 * examinees[i] + 1;
        text += "\nexaminee " + std::to_string(examinees[i]) + " (records " +
                std::to_string(first) + " and " + std::to_string(first + 1) + ")";
    }
    if (examinees.size() > kListed) {
        text += "\n... and " + std::to_string(examinees.size() - kListed) + " more";
    }
    text += "\nMake columns " + std::to_string(label + 1) + " to " +
            std::to_string(kScannerLabelLength) +
            " of those records blank, or convert fewer items. Nothing was changed.";
    return text;
}

ScannerConversion ConvertScannerRecords(const std::vector<std::string>& lines, int num_items,
                                        char missing_digit) {
    const std::size_t count = ScannerRecordCount(lines);
    if (count > static_cast<std::size_t>(kMaxScannerRecords))
        throw std::length_error(TooManyScannerRecordsMessage(count));

    ScannerConversion out;
    out.label_length = ScannerLabelLength(num_items);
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
        // A last record without its partner is paired with an empty record,
        // never with one left over from an earlier conversion.
        const bool lone = b + 1 > records;
        PairLine pair = LineOfPair(scanner_cards[b], lone ? std::string() : scanner_cards[b + 1]);
        if (!pair.marked) {
            out.problems.push_back(lone ? "record " + std::to_string(b) + " has no second record"
                                        : "records " + std::to_string(b) + " and " +
                                              std::to_string(b + 1) +
                                              " are not marked 1 and 2 in column 80");
        }
        std::string line = std::move(pair.text);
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
            // A label longer than the line leaves room for loses its blank
            // end (the caller has checked that only blanks go). A pair
            // without its marks holds no label to shorten; it is reported.
            if (pair.marked && out.label_length < kScannerLabelLength) {
                const std::size_t label_end =
                    utf8::Offset(line, static_cast<std::size_t>(out.label_length));
                line.erase(label_end, responses_from - label_end);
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
