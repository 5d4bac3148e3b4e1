#include "datafiles/qex_file.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "base/file_messages.h"
#include "base/file_reader.h"
#include "base/file_writer.h"
#include "base/text_convert.h"
#include "base/text_lines.h"
#include "base/utf8_text.h"
#include "datafiles/file_bounds.h"

namespace qex {

namespace {

constexpr const char* kCrLf = "\r\n";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The character after the n-th comma of an item line as a one-digit value; 0
// when there is no such comma, nothing after it, or no digit there.
int DigitAfterComma(const std::string& line, int n) {
    // Finds the n-th comma by resuming each search just past the previous one. For "07,2,1" and
    // n=1 the comma is at 2 and '2' gives 2; for n=2 the search starts at 3, finds the comma at 4
    // and '1' gives 1.
    std::size_t pos = 0;
    for (int k = 0; k < n; ++k) {
        pos = line.find(',', k == 0 ? 0 : pos + 1);
        if (pos == std::string::npos) return 0;
    }
    // A comma that ends the line, or a non-digit after it such as a blank or a second digit's
    // lead, yields 0 rather than an error, so a short or odd item line still loads.
    if (pos + 1 >= line.size() || !IsDigit(line[pos + 1])) return 0;
    return line[pos + 1] - '0';
}

// Keys of the header, the grading block and the settings blocks, 16 characters each.
const char* const kHeaderKeys[] = {
    "Title         = ", "Comments      = ", "# Examinees   = ", "# Items       = ",
    "Missing Data  = ", "Not reached   = ", "Label Length  = ", "Answer Key    = ",
    "# Options     = ", "Item Analyzed = ", "High Group D% = ", "Low Group D%  = ",
};
// Written over the 6th header key when the file records its line counts; like every key it is 16
// characters, so the counts start at character 17.
const char* const kDataLinesKey = "Data Lines    = ";
// The count key, the single key of the two-grade scale, the four keys of the five-grade scale and
// the eleven of the twelve-grade scale, matching GradeValueLineCount's 1, 4 and 11.
const GradingKeys kGradingKeys{
    "# Grades      = ",
    "Pass          = ",
    {"A             = ", "B             = ", "C             = ", "D             = "},
    {"A             = ", "A-            = ", "B+            = ", "B             = ",
     "B-            = ", "C+            = ", "C             = ", "C-            = ",
     "D+            = ", "D             = ", "D-            = "}};

// Keys of a settings round, each 16 characters so that Value finds the number or text at character
// 17.
const char* const kAlternativesKey = "#Alternatives = ";
const char* const kItemKey = "Item #        = ";
const char* const kAnswersKey = "Alternatives  = ";
const char* const kContentAreasKey = "#Content Areas= ";
const char* const kCognitivesKey = "#Cognitives   = ";

// A header count as the reader takes it: a decimal integer within 0..hi.
std::optional<int> CountIn(const std::string& value, int hi) {
    // Both a non-integer and an out-of-range integer give nullopt, so callers cannot tell them
    // apart; with hi 100, "120", "-3" and "abc" all fail.
    const auto n = TryStrToInt(value);
    if (!n || *n < 0 || *n > hi) return std::nullopt;
    return n;
}

// The counts a 6th line keyed "Data Lines    = " records: "D" or "D,T".
std::optional<RecordedLineCounts> RecordedCountsOf(const std::string& line, int max_items) {
    // Only an exact match of the first 16 characters counts, so the usual "Not reached   = x"
    // gives nullopt and the file is read the old way.
    if (line.compare(0, kDataFileKeyLength, kDataLinesKey) != 0) return std::nullopt;
    const std::string value = line.substr(kDataFileKeyLength);
    const std::size_t comma = value.find(',');
    RecordedLineCounts c;
    // Without a comma, substr(0, npos) takes the whole value as the data-line count.
    const auto lines = TryStrToInt(value.substr(0, comma));
    if (!lines || *lines < 0) return RecordedLineCounts{-1, -1};
    c.data_lines = *lines;
    if (comma != std::string::npos) {
        // The table item count, when present, is held to 0..max_items like "# Items".
        const auto items = CountIn(value.substr(comma + 1), max_items);
        if (!items) return RecordedLineCounts{-1, -1};
        c.table_items = *items;
    }
    return c;
}

}  // namespace

// Decides whether the header alone would read the file back as written. For example, "# Examinees"
// "30" with 28 data lines gives {28,-1}, and "# Items" "x" with a 40-line table gives {n,40}.
std::optional<RecordedLineCounts> LineCountsToRecord(const QexFile& f) {
    const int lines = static_cast<int>(f.data_lines.size());
    const auto examinees = CountIn(f.examinees, kMaxExaminees);
    const auto items = CountIn(f.items, kMaxItems);
    bool record = !examinees || *examinees != lines || !items;
    // An empty data line forces recording because ReadDataLinesAndGrading drops empty lines.
    for (const std::string& d : f.data_lines) record = record || d.empty();
    int table_items = -1;
    for (const SettingsRound& s : f.rounds) {
        // A round with neither areas nor levels has no item lines written, so its classifications
        // do not matter.
        if (s.content_area_names.empty() && s.cognitive_level_names.empty()) continue;
        const int written = static_cast<int>(s.classifications.size());
        // When "# Items" is no count, every table round forces the count to be written, since the
        // reader could not know how many item lines follow. If several rounds differ, the last
        // one's size is recorded.
        if (!items || *items != written) {
            record = true;
            table_items = written;
        }
    }
    if (!record) return std::nullopt;
    return RecordedLineCounts{lines, table_items};
}

std::string ValueOfLine(const std::string& line) {
    // Counted in characters: a key with an accented letter still ends at the
    // 16th character, and the value begins at the 17th.
    return std::string(utf8::Mid(line, kDataFileKeyLength));
}

DataFileReader::DataFileReader(const std::string& bytes)
    : lines_(SplitLines(bytes, LineBreaks::kLf, FinalLineBreak::kEndsTheLastLine)) {}

// LineNumber is the line read last, so the message points at the line whose value was wrong.
void DataFileReader::Fail(const std::string& what) const {
    throw DataFileError(LineNumber(), what);
}

const std::string& DataFileReader::Line(const std::string& what) {
    if (next_ >= lines_.size()) {
        const int last = static_cast<int>(lines_.size());
        throw DataFileError(last + 1, "the file ends after line " + std::to_string(last) +
                                          ", where " + what + " should follow");
    }
    return lines_[next_++];
}

// Line is called only to throw here, so the message naming the data line is built only when the
// file has ended. The moved-from entry is left in lines_, so Peek should not be used on data lines
// already taken.
std::string DataFileReader::TakeDataLine(int number, int count) {
    if (next_ >= lines_.size())
        Line("data line " + std::to_string(number) + " of " + std::to_string(count));
    return std::move(lines_[next_++]);
}

std::string DataFileReader::Value(const std::string& what) {
    return ValueOfLine(Line(what));
}

int DataFileReader::Count(const std::string& what, int lo, int hi) {
    const std::string v = Value(what);
    return CountOf(v, what, lo, hi);
}

// Reports LineNumber(), so it must be called right after the Value whose text it checks, as
// ReadCommonHead does.
int DataFileReader::CountOf(const std::string& value, const std::string& what, int lo,
                            int hi) const {
    const auto n = TryStrToInt(value);
    if (!n) {
        Fail("line " + std::to_string(LineNumber()) + " should hold " + what +
             " from its 17th character on, but holds " + Quoted(value));
    }
    if (*n < lo || *n > hi) {
        Fail("line " + std::to_string(LineNumber()) + " gives " + std::to_string(*n) + " as " +
             what + ", which must be between " + std::to_string(lo) + " and " + std::to_string(hi));
    }
    return *n;
}

const std::string* DataFileReader::Peek(std::size_t index) const {
    return index < lines_.size() ? &lines_[index] : nullptr;
}

bool DataFileReader::HasMore() const {
    // Lines holding only spaces and tabs count as empty.
    for (std::size_t i = next_; i < lines_.size(); ++i) {
        if (lines_[i].find_first_not_of(" \t") != std::string::npos) return true;
    }
    return false;
}

bool SameClassifications(const std::vector<ItemClassification>& a,
                         const std::vector<ItemClassification>& b) {
    // Sizes first, then content_area and cognitive_level at each position; no other fields of
    // ItemClassification are compared.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].content_area != b[i].content_area ||
            a[i].cognitive_level != b[i].cognitive_level) {
            return false;
        }
    }
    return true;
}

bool SettingsRound::operator==(const SettingsRound& o) const {
    return alternatives == o.alternatives && content_area_names == o.content_area_names &&
           cognitive_level_names == o.cognitive_level_names &&
           SameClassifications(classifications, o.classifications);
}

// A scale of N grades has N-1 cut-offs: 2 grades have one Pass line, 5 have A to D, 12 have A to
// D-. Any other count, 0 or negative included, has none.
int GradeValueLineCount(int count) {
    switch (count) {
        case 2:
            return 1;
        case 5:
            return 4;
        case 12:
            return 11;
        default:
            return 0;
    }
}

GradingBlock ReadGradingBlock(DataFileReader& r) {
    GradingBlock g;
    // Any integer is taken; a count other than 0, 2, 5 or 12 has no value lines.
    g.count = r.Count("the number of grade categories", std::numeric_limits<int>::min(),
                      std::numeric_limits<int>::max());
    // The values are the grading dialog's texts as they stood, which a Cancel
    // may have left as no number: they go back into the edits as typed, and
    // the dialog's OK says what is wrong with them, so the rest of the file
    // still loads.
    const int n = GradeValueLineCount(g.count);
    for (int i = 0; i < n; ++i) g.values.push_back(r.Value("a grade percentage"));
    return g;
}

// The key set follows the count. Values missing from g.values are written with empty values, and
// extra values beyond the count's lines are not written.
std::string FormatGradingBlock(const GradingBlock& g, const GradingKeys& keys) {
    std::string out = keys.count + std::to_string(g.count) + kCrLf;
    const int n = GradeValueLineCount(g.count);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const char* key = g.count == 2 ? keys.pass : g.count == 5 ? keys.five[k] : keys.twelve[k];
        out += key;
        if (k < g.values.size()) out += g.values[k];
        out += kCrLf;
    }
    return out;
}

// Item 7 gives "07" and 100 gives "100", so single-digit items keep the comma at the third
// character.
std::string TableItemNumber(int item) {
    std::string number = std::to_string(item);
    if (item < 10) number.insert(0, 1, '0');
    return number;
}

std::string FormatQexFile(const QexFile& f) {
    std::string out;
    auto line = [&out](const std::string& text) {
        out += text;
        out += kCrLf;
    };
    // The null entry stands for the 6th line, whose text depends on whether the line counts are
    // recorded.
    const std::string* const header[] = {
        &f.title,        &f.comments,   &f.examinees, &f.items,   &f.missing_data, nullptr,
        &f.label_length, &f.answer_key, &f.options,   &f.include, &f.high_group,   &f.low_group};
    const std::optional<RecordedLineCounts> counts = LineCountsToRecord(f);
    for (std::size_t i = 0; i < std::size(header); ++i) {
        if (header[i] != nullptr) {
            line(std::string(kHeaderKeys[i]) + *header[i]);
        } else if (counts) {
            // {28,-1} gives "Data Lines    = 28"; {28,40} gives "Data Lines    = 28,40".
            line(std::string(kDataLinesKey) + std::to_string(counts->data_lines) +
                 (counts->table_items >= 0 ? "," + std::to_string(counts->table_items) : ""));
        } else {
            // kHeaderKeys[5] is "Not reached   = ", so files that need no counts keep the old 6th
            // line byte for byte.
            line(std::string(kHeaderKeys[i]) + "x");
        }
    }
    for (const std::string& d : f.data_lines) line(d);

    out += FormatGradingBlock(f.grading, kGradingKeys);

    for (const SettingsRound& s : f.rounds) {
        // The count line is written even when it is 0, because the reader always expects it at the
        // start of a round.
        line(kAlternativesKey + std::to_string(s.alternatives.size()));
        for (const AlternativeRow& row : s.alternatives) {
            line(kItemKey + row.item);
            std::string answers = kAnswersKey;
            // Each answer is followed by a blank and an empty one becomes "*", so one-character
            // answers land on characters 17, 19, .. 33, where the reader looks.
            for (const std::string& a : row.answers) answers += (a.empty() ? "*" : a) + " ";
            line(answers);
        }
        line(kContentAreasKey + std::to_string(s.content_area_names.size()));
        for (std::size_t i = 0; i < s.content_area_names.size(); ++i) {
            // For areas 1 to 9 the key "Content Area N= " is 16 characters, so the name starts at
            // character 17 as Value reads it; the same holds for "Cognitive Lvl" below.
            line("Content Area " + std::to_string(i + 1) + "= " + s.content_area_names[i]);
        }
        line(kCognitivesKey + std::to_string(s.cognitive_level_names.size()));
        for (std::size_t i = 0; i < s.cognitive_level_names.size(); ++i) {
            line("Cognitive Lvl" + std::to_string(i + 1) + "= " + s.cognitive_level_names[i]);
        }
        // Item lines follow only when the round has an area or a level, the same condition the
        // reader uses before reading them.
        if (!s.content_area_names.empty() || !s.cognitive_level_names.empty()) {
            for (std::size_t j = 0; j < s.classifications.size(); ++j) {
                const ItemClassification& c = s.classifications[j];
                // The reader takes one digit after each comma, so only areas and levels 0 to 9
                // read back as written.
                line(TableItemNumber(static_cast<int>(j + 1)) + "," +
                     std::to_string(c.content_area) + "," + std::to_string(c.cognitive_level));
            }
        }
    }
    return out;
}

void ReadCommonHead(DataFileReader& r, const DataFileLimits& limits, DataFileCommon& f,
                    bool counts_recorded) {
    // Without recorded counts a bad count throws through CountOf; with them it becomes -1 and the
    // typed text stays in the field.
    auto count = [&](const std::string& value, const std::string& what, int hi) {
        if (!counts_recorded) return r.CountOf(value, what, 0, hi);
        const auto n = CountIn(value, hi);
        return n ? *n : -1;
    };
    f.title = r.Value("the title");
    f.comments = r.Value("the comments");
    f.examinees = r.Value("the number of examinees");
    f.num_examinees = count(f.examinees, "the number of examinees", limits.max_examinees);
    f.items = r.Value("the number of items");
    f.num_items = count(f.items, "the number of items", limits.max_items);
    f.missing_data = r.Value("the missing-data symbol");
    r.Line("the not-reached line");
    f.label_length = r.Value("the ID label length");
    f.answer_key = r.Value("the answer key");
    f.options = r.Value("the numbers of options");
    f.include = r.Value("the include codes");
}

void ReadDataLinesAndGrading(DataFileReader& r, DataFileCommon& f) {
    // max with 0 keeps a negative count from turning into a huge reserve size.
    f.data_lines.reserve(static_cast<std::size_t>(std::max(f.num_examinees, 0)));
    for (int e = 1; e <= f.num_examinees; ++e) {
        std::string d = r.TakeDataLine(e, f.num_examinees);
        // Empty lines are dropped, so data_lines can end up shorter than num_examinees.
        if (!d.empty()) f.data_lines.push_back(std::move(d));
    }
    f.grading = ReadGradingBlock(r);
}

QexFile ParseQexFile(const std::string& bytes, const DataFileLimits& limits) {
    DataFileReader r(bytes);
    QexFile f;
    // A file whose header alone would not read it back records its line
    // counts in its 6th line, which older files hold as "Not reached   = x".
    std::optional<RecordedLineCounts> recorded;
    if (const std::string* sixth = r.Peek(5)) {
        recorded = RecordedCountsOf(*sixth, limits.max_items);
        if (recorded && recorded->data_lines < 0) {
            throw DataFileError(6,
                                "line 6 should hold the number of data lines from its 17th "
                                "character on, but holds " +
                                    Quoted(ValueOfLine(*sixth)));
        }
    }
    ReadCommonHead(r, limits, f, recorded.has_value());
    f.high_group = r.Value("the upper group percentage");
    f.low_group = r.Value("the lower group percentage");

    if (recorded) {
        // Every line as it was saved, empty ones too.
        for (int e = 1; e <= recorded->data_lines; ++e) {
            f.data_lines.push_back(r.TakeDataLine(e, recorded->data_lines));
        }
        f.grading = ReadGradingBlock(r);
    } else {
        ReadDataLinesAndGrading(r, f);
    }
    // The recorded T wins over "# Items". Without T this falls back to num_items, which can be -1
    // when the counts are recorded and "# Items" is no count.
    const int table_items =
        recorded && recorded->table_items >= 0 ? recorded->table_items : f.num_items;

    // One pass per round; trailing blank lines end the file, so a file that stops after the
    // grading block has no rounds.
    while (r.HasMore()) {
        SettingsRound s;
        const int alternatives =
            r.Count("the number of items with alternative answers", 0, limits.max_items);
        for (int row = 1; row <= alternatives; ++row) {
            AlternativeRow a;
            a.item = r.Value("the item number of alternative-answer row " + std::to_string(row));
            const auto item = TryStrToInt(a.item);
            if (!item || *item < 1 || *item > limits.max_items) {
                r.Fail("line " + std::to_string(r.LineNumber()) +
                       " should hold an item number between 1 and " +
                       std::to_string(limits.max_items) +
                       " from its 17th character on, but holds " + Quoted(a.item));
            }
            const std::string& answers =
                r.Line("the alternative answers of item " + std::to_string(*item));
            // Each answer is the single character at character 17+2k, where k runs over the
            // accepted answers. A multibyte character gives a view longer than one byte and counts
            // as no digit.
            for (std::size_t k = 0; k < kMaxAccepted; ++k) {
                const std::string_view at = utf8::At(answers, kDataFileKeyLength + 2 * k + 1);
                const char c = at.size() == 1 ? at[0] : '\0';
                // A '*' leaves that answer empty, matching how the writer writes an empty one.
                if (c == '*') continue;
                if (!IsDigit(c)) {
                    r.Fail("line " + std::to_string(r.LineNumber()) +
                           " should hold nine alternative answers, each \"*\" or a digit, at "
                           "characters 17, 19, 21, .. 33, but holds " +
                           Quoted(answers));
                }
                a.answers[k] = std::string(1, c);
            }
            s.alternatives.push_back(a);
        }
        const int areas = r.Count("the number of content areas", 0, limits.max_content_areas);
        for (int i = 1; i <= areas; ++i) {
            s.content_area_names.push_back(
                r.Value("the name of content area " + std::to_string(i)));
        }
        const int levels =
            r.Count("the number of cognitive levels", 0, limits.max_cognitive_levels);
        for (int i = 1; i <= levels; ++i) {
            s.cognitive_level_names.push_back(
                r.Value("the name of cognitive level " + std::to_string(i)));
        }
        if (areas > 0 || levels > 0) {
            if (table_items < 0) {
                throw DataFileError(4,
                                    "line 4 should hold the number of items from its 17th "
                                    "character on, but holds " +
                                        Quoted(f.items));
            }
            // Each item line is taken whole and parsed by position only, so a malformed line gives
            // zeros instead of an error.
            for (int j = 1; j <= table_items; ++j) {
                const std::string& t = r.Line("the table line of item " + std::to_string(j));
                s.classifications.push_back({DigitAfterComma(t, 1), DigitAfterComma(t, 2)});
            }
        }
        f.rounds.push_back(std::move(s));
    }
    return f;
}

std::string ReadDataFileBytes(const std::string& path) {
    // Refuses files above kMaxDataFileBytes before reading them; the given text completes the
    // error message.
    return ReadTextFile(path, kMaxDataFileBytes,
                        "is far larger than any data file and was not read");
}

void WriteDataFileBytes(const std::string& path, const std::string& bytes) {
    fileio::WriteFile(path, bytes);
}

}  // namespace qex
