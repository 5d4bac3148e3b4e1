#pragma once

// Text cut into lines: the one splitter of the program. The readers differ in
// two rules, which every caller states.

#include <string>
#include <string_view>
#include <vector>

namespace qex {

// What ends a line.
enum class LineBreaks {
    // LF, or CR LF. A CR elsewhere is a character of its line, except at the
    // very end of the text, where it is dropped as the CR of a CR LF would be
    // (the program's own files).
    kLf,
    // CR LF, LF, or CR alone (text typed or pasted, and the text imports).
    kCrLfOrEither,
};

// What a line break at the very end of the text does.
enum class FinalLineBreak {
    // It ends the last line: "a\n" is one line, "a\n\n" two.
    kEndsTheLastLine,
    // It starts one more, empty line: "a\n" is two lines, as a text box
    // shows it with the caret on the empty line below.
    kStartsAnEmptyLine,
};

// The lines of `text`, without their line breaks. An empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text, LineBreaks breaks,
                                    FinalLineBreak final_break);

// The text as a one-line box holds it: every line break in it (CR LF, LF or a
// CR alone) becomes one space, so that a pasted line break never reaches a
// file, a file name or a report.
std::string OnOneLine(std::string text);

// Text pasted into a one-line box, as the box takes it: the line breaks at its
// end are dropped (a cell copied from a spreadsheet, a line copied from a
// terminal, ends in one the user cannot see), every other one is a space.
std::string PastedOnOneLine(std::string_view text);

}  // namespace qex
