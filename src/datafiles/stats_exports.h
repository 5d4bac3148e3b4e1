#pragma once

// The exports of the main window written without a dialog: the item
// statistics file, the 0/1 data file and the two files of the export for
// another program. Each builder reads the data set as the caller left it
// (examinees in entry order, items in item order).

#include <array>
#include <string>
#include <vector>

namespace qex {

// File names: the base name (OutputBaseName) with its suffix, or the fixed
// name when there is none.
std::string ItemStatisticsFileName(const std::string& base);
std::string RightWrongFileName(const std::string& base);
std::string AltBaseName(const std::string& base);

// Extensions of the two files of the export for another program.
inline constexpr const char* kAltDataExtension = ".alt";
inline constexpr const char* kAltAnswersExtension = ".ans";
// First line of the alternatives file.
inline constexpr const char* kAltAnswersHeader = "Item  Correct answers (key first)";

// The item statistics file: the header, then one line of 13 comma-separated
// fields per included item in item order. With `significant_digits` > 0
// a value holds no more significant digits than that (150.1234 with 5 is
// written 150.120; a value below 100 is as with three decimals alone).
std::vector<std::string> ItemStatisticsLines(int significant_digits);

// The 0/1 data file's header: "Examinee" and one column per item position
// 1..num_items (Item01 .. Item09, Item10 ..).
std::string RightWrongHeader(int num_items);
// One line per examinee 1..num_examinees: the label, then each response of
// items 1..num_items as a decimal integer after a comma.
std::vector<std::string> RightWrongRows();

// The data file of the export for another program: a control line, the
// editor's key and options texts, one Y or N per item, then the data window.
struct AltEditorTexts {
    std::string missing_data;
    std::string answer_key;
    std::string options;
    std::vector<std::string> data_lines;
};
std::vector<std::string> AltDataLines(const AltEditorTexts& texts, bool every_item_included);

// The alternatives file: the header, then one line per row of the
// alternative-answer grid (column 0 the item number, 2 the key, 3..10 the
// further correct answers; empty cells are left out). A cell that is not an
// integer throws ConversionError; the lines built until then stay in `out`.
using AltGridRow = std::array<std::string, 11>;
void AppendAltAnswerLines(const std::vector<AltGridRow>& rows, std::vector<std::string>& out);

}  // namespace qex
