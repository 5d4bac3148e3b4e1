#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dataset/array1.h"

namespace qex {

// Scanner records: two 80-column records per examinee (and for the answer key
// before them). The first record of a pair is marked "1" in column 80, the
// second "2"; the ID label is columns 1..43 of the first record, items 1..36
// follow in its columns 44..79 and go on in columns 11..79 of the second.
inline constexpr int kMaxScannerRecords = 600;
inline constexpr int kScannerRecordLength = 80;
inline constexpr int kScannerLabelLength = 43;

// The working copy of the scanner records, one per data-window line, each cut
// to 80 characters. Entries beyond the records of the last conversion are
// empty.
extern Array1<std::string, kMaxScannerRecords> scanner_cards;

// The lines of a text file as the imports take them. The whole file is read
// (base/file_reader.h: decoded, and refused unread when it is larger
// than the data window can hold) before the caller changes anything. CR LF,
// LF and a lone CR each end a line; the last line counts whether or not a
// line break ends it, and an empty file gives one empty line. Tabs and every
// other character are kept. A file that cannot be opened or read throws
// std::runtime_error.
std::vector<std::string> ReadImportLines(const std::string& path);

// The answer key on the first line of a data-and-key file: from the first
// digit to the end of the line, every character kept; empty without a digit.
std::string KeyOfFirstLine(const std::string& line);

struct ScannerConversion {
    int label_length = kScannerLabelLength;  // of the data lines, ScannerLabelLength
    bool has_key = false;                    // a first pair existed, so `key` replaces the key
    std::string key;
    std::vector<std::string> data_lines;
    // Records that do not have the scanner layout, one note each.
    std::vector<std::string> problems;
};

// The number of scanner records among data-window lines: a last line that is
// empty (the one after a final line break) is no record.
std::size_t ScannerRecordCount(const std::vector<std::string>& lines);

// The ID label length of the converted data lines: the layout's 43 columns,
// or as many as an examinee's line leaves beside `num_items` items (105 -
// num_items) where 43 do not fit.
int ScannerLabelLength(int num_items);

// The examinees (1 for the pair after the key) whose label does not fit in
// ScannerLabelLength: a character other than a blank in the label columns
// beyond it. Pairs without their column-80 marks hold no label and are not
// listed (the conversion reports them).
std::vector<int> ScannerLabelsTooLong(const std::vector<std::string>& lines, int num_items);

// The message that names those examinees (at most the first ten) and what to do.
std::string ScannerLabelsTooLongMessage(const std::vector<int>& examinees, int num_items);

// Copies data-window lines into `scanner_cards` and converts them into data
// lines for `num_items` items. Every "*" copied, and every blank from the
// first response column on (not in the key), becomes `missing_digit`. The
// labels of the data lines are cut to ScannerLabelLength characters, the key
// taken from the 44th on.
// Throws std::length_error, before touching `scanner_cards`, when there are
// more than 600 records.
ScannerConversion ConvertScannerRecords(const std::vector<std::string>& lines, int num_items,
                                        char missing_digit);

// The message that lists the problems of a conversion (at most the first ten).
std::string ScannerProblemsMessage(const std::vector<std::string>& problems);

// The message shown when the data window holds too many records.
std::string TooManyScannerRecordsMessage(std::size_t records);

}  // namespace qex
