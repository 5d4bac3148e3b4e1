#pragma once

// The program's own data file (extension .qex): the data editor's fields, the
// data lines, and the settings that travel with the data (group percentages,
// grading scale, alternative correct answers, table of specifications).
//
// Every header line is a key of exactly 16 characters followed by its value
// from the 17th character to the end of the line; keys are never compared, so
// a file whose keys are misspelt but whose values start at character 17 reads
// the same. Lines end with CR LF. This file holds the layout only: turning the
// windows' fields into a QexFile and back is the data editor's business
// (editor/edit_form_files.h).

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dataset/data_set.h"

namespace qex {

inline constexpr std::size_t kDataFileKeyLength = 16;

// A file that does not hold what its layout promises at some line: a count
// that is no integer or is out of range, a line that is missing because the
// file ends early, a malformed answers line. The text says which line and
// what was expected, in words for the user.
class DataFileError : public std::runtime_error {
public:
    DataFileError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// The value of a key-value line: character 17 to the end, empty when the line
// has 16 characters or fewer. Leading blanks of the value are kept.
std::string ValueOfLine(const std::string& line);

// The bounds a reader holds a file to. A count beyond them marks the file as
// damaged: the data set's tables hold no more than this.
struct DataFileLimits {
    int max_examinees = kMaxExaminees;
    int max_items = kMaxItems;
    int max_content_areas = kMaxTableDims;
    int max_cognitive_levels = kMaxTableDims;
};

// Reads a file's lines one after the other for the layout readers. CR LF and
// LF end a line; a final line break ends the last line without starting
// another. Every line the layout needs must be there: a file that ends early
// is reported, naming what should have followed.
class DataFileReader {
public:
    explicit DataFileReader(const std::string& bytes);

    // The next line; `what` names it in the message when the file has ended.
    const std::string& Line(const std::string& what);
    // Data line `number` of `count`, moved out of the reader (it is read
    // once); the message naming it is made only when the file has ended.
    std::string TakeDataLine(int number, int count);
    // The next line's value (from character 17).
    std::string Value(const std::string& what);
    // The next line's value as a decimal integer within lo..hi.
    int Count(const std::string& what, int lo, int hi);
    // The value of the line read last as such a count.
    int CountOf(const std::string& value, const std::string& what, int lo, int hi) const;
    // Line `index` (from 0) of the file, read or not; nullptr beyond its end.
    const std::string* Peek(std::size_t index) const;
    // True while a line with any character other than blanks is left: trailing
    // empty lines end the file as its last line break does.
    bool HasMore() const;
    // Number (from 1) of the line read last; 0 before the first.
    int LineNumber() const { return static_cast<int>(next_); }

    [[noreturn]] void Fail(const std::string& what) const;

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// The grading block, alike in both layouts but for its keys: the "# Grades"
// count, then one value line per cut-off of the scale (Pass; A, B, C, D; or
// A to D-). Any other count has no value lines.
struct GradingBlock {
    int count = 0;
    std::vector<std::string> values;  // the cut-off texts, as typed in the grading dialog

    bool operator==(const GradingBlock&) const = default;
};

// Number of value lines after a "# Grades" count: 1, 4, 11, or 0.
int GradeValueLineCount(int count);

// The keys of the grading block in one layout: the count's, and those of the
// value lines of each scale.
struct GradingKeys {
    const char* count;
    const char* pass;
    std::array<const char*, 4> five;     // A, B, C, D
    std::array<const char*, 11> twelve;  // A, A-, B+, ... D-
};

// The block as that layout writes it, each line followed by CR LF. A value
// line whose text is missing is written with an empty value.
std::string FormatGradingBlock(const GradingBlock& g, const GradingKeys& keys);

// Reads the block. A value is taken as text, number or not, as the grading
// dialog's edit held it; only a missing line damages the block.
GradingBlock ReadGradingBlock(DataFileReader& r);

// One row of the alternative-answer grid as the file holds it.
struct AlternativeRow {
    std::string item;                               // the item number
    std::array<std::string, kMaxAccepted> answers;  // key, 2nd .. 9th answer; "" = empty

    bool operator==(const AlternativeRow&) const = default;
};

// The blocks after the grading block, read in one pass: alternative answers,
// then the table of specifications. The classifications are present (one per
// item) only when there is at least one content area or cognitive level.
struct SettingsRound {
    std::vector<AlternativeRow> alternatives;
    std::vector<std::string> content_area_names;
    std::vector<std::string> cognitive_level_names;
    std::vector<ItemClassification> classifications;

    bool operator==(const SettingsRound& o) const;
};

// Equal area and level at every position.
bool SameClassifications(const std::vector<ItemClassification>& a,
                         const std::vector<ItemClassification>& b);

// What both layouts hold alike: the header values up to the include codes,
// the data lines and the grading block.
struct DataFileCommon {
    // Header values as texts: the editor's fields.
    std::string title, comments, examinees, items, missing_data, label_length, answer_key, options,
        include;
    // The data window's lines. The reader keeps only the non-empty ones of the
    // `num_examinees` lines it reads.
    std::vector<std::string> data_lines;
    GradingBlock grading;

    // Set by the reader: the two counts converted from their header values; -1
    // for a value that is no count in a file that records its line counts.
    int num_examinees = 0;
    int num_items = 0;
};

// Reads the header lines from the title to the include codes (the counts are
// checked against `limits`). When the file records its own line counts
// (`counts_recorded`), a count value that is no count within the limits is
// kept as text and its number read as -1, as the editor keeps what was typed.
void ReadCommonHead(DataFileReader& r, const DataFileLimits& limits, DataFileCommon& f,
                    bool counts_recorded = false);
// Reads the `num_examinees` data lines and the grading block after them.
void ReadDataLinesAndGrading(DataFileReader& r, DataFileCommon& f);

struct QexFile : DataFileCommon {
    // The group dialog's edits.
    std::string high_group, low_group;
    // The writer writes one round. The reader gives one per pass over the
    // optional blocks: none for a file that ends after the grading block, and
    // more when further blocks follow the table.
    std::vector<SettingsRound> rounds;
};

// The line counts a file records in its 6th line when its header alone would
// not read it back as written: the data window's lines differ in number from
// the "# Examinees" value (work in progress), that value or "# Items" is no
// count, a data line is empty (the reader drops empty lines otherwise), or the
// table's item lines differ in number from "# Items". The line then reads
// "Data Lines    = " and the number of data lines, followed by a comma and the
// number of table item lines when "# Items" does not give that. Otherwise the
// 6th line is "Not reached   = x", as every earlier file has it, and the file
// is byte for byte what earlier versions wrote.
struct RecordedLineCounts {
    int data_lines = 0;
    int table_items = -1;  // -1: as many as "# Items" says

    bool operator==(const RecordedLineCounts&) const = default;
};
std::optional<RecordedLineCounts> LineCountsToRecord(const QexFile& f);

// The file's bytes, every line ended by CR LF. An alternative answer is written
// as its text and a blank, an empty one as "* ": only one-character answers
// keep the positions the reader takes them from.
std::string FormatQexFile(const QexFile& f);

// Reads the file by position. A 6th line keyed "Data Lines    = " gives the
// number of data lines, every one of them kept, empty or not, and the number of
// table item lines when it has one; the "# Examinees" and "# Items" values
// then need not be counts. Throws DataFileError when the file is damaged:
// a count that is no integer or lies outside `limits` (also a negative one),
// a missing line, an "Item #" value that is
// no item number, or an answers line without "*" or a digit at one of the
// characters 17, 19, .., 33. Nothing partial is returned.
QexFile ParseQexFile(const std::string& bytes, const DataFileLimits& limits = {});

// Whole-file input and output. Reading goes through base/file_reader.h:
// the text comes decoded (UTF-8, or Windows-1252 when the bytes are not UTF-8;
// a byte-order mark dropped); a file that cannot be opened or read throws
// std::runtime_error naming the file and the reason, and so does a file far
// larger than any data set (more than 64 MiB), before it is read. Writing replaces the file
// at once (fileio/file_writer.h): a failure throws fileio::FileWriteError and
// leaves an earlier file as it was.
std::string ReadDataFileBytes(const std::string& path);
void WriteDataFileBytes(const std::string& path, const std::string& bytes);

// The item number of an item line of the table block: two digits below 100
// ("07"), three for item 100.
std::string TableItemNumber(int item);

}  // namespace qex
