// The one line splitter under each pair of rules its callers use: the data
// and grade files (LF or CR LF; a final break ends the last line), the text
// imports (any break; a final break ends the last line) and the text boxes
// (any break; a final break starts an empty line).
#include "base/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qex {
namespace {

using Lines = std::vector<std::string>;

TEST(TextLines, EachRuleCutsTheSameTextsItsOwnWay) {
    const struct {
        std::string text;
        Lines files, imports, text_box;
    } cases[] = {
        {"", {}, {}, {}},
        {"a", {"a"}, {"a"}, {"a"}},
        {"a\n", {"a"}, {"a"}, {"a", ""}},
        {"a\r\n", {"a"}, {"a"}, {"a", ""}},
        {"\n", {""}, {""}, {"", ""}},
        {"a\n\nb", {"a", "", "b"}, {"a", "", "b"}, {"a", "", "b"}},
        {"a\n\n", {"a", ""}, {"a", ""}, {"a", "", ""}},
        // A CR alone: a break for typed text, a character in the files but
        // for the very end of the text.
        {"a\rb\r\nc", {"a\rb", "c"}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"a\r", {"a"}, {"a"}, {"a", ""}},
        {"a\r\r\n", {"a\r"}, {"a", ""}, {"a", "", ""}},
        // LF CR is two breaks for typed text.
        {"a\n\rb", {"a", "\rb"}, {"a", "", "b"}, {"a", "", "b"}},
        // Runs of one break before the other comes.
        {"a\rb\rc\nd\re",
         {"a\rb\rc", "d\re"},
         {"a", "b", "c", "d", "e"},
         {"a", "b", "c", "d", "e"}},
        {"\r\r\n\n\r", {"\r", "", ""}, {"", "", "", ""}, {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(c.files, SplitLines(c.text, LineBreaks::kLf, FinalLineBreak::kEndsTheLastLine));
        EXPECT_EQ(c.imports,
                  SplitLines(c.text, LineBreaks::kCrLfOrEither, FinalLineBreak::kEndsTheLastLine));
        EXPECT_EQ(c.text_box, SplitLines(c.text, LineBreaks::kCrLfOrEither,
                                         FinalLineBreak::kStartsAnEmptyLine));
    }
}

// Set by the program, every line break is one space; pasted, those at the end
// of the text are dropped first.
TEST(TextLines, OnOneLineEveryLineBreakIsOneSpaceButAPastedTextsLastOnesAreDropped) {
    const struct {
        std::string text, one_line, pasted;
    } cases[] = {
        {"", "", ""},
        {"AB", "AB", "AB"},
        {"AB\nCD", "AB CD", "AB CD"},
        {"AB\r\nCD", "AB CD", "AB CD"},
        {"AB\rCD", "AB CD", "AB CD"},
        // A cell of a spreadsheet, a line of a terminal, an old Mac's line.
        {"23\r\n", "23 ", "23"},
        {"23\n", "23 ", "23"},
        {"23\r", "23 ", "23"},
        // Every break at the end, of whatever kind; blanks before them stay.
        {"S1\r\nS2\r\n\r\n", "S1 S2  ", "S1 S2"},
        {"a \n\r\r\n", "a    ", "a "},
        {"\n", " ", ""},
        {"\r\n\n", "  ", ""},
        // A break before the end is kept as a space, however many follow it.
        {"\nAB", " AB", " AB"},
        {"23\n ", "23  ", "23  "},
        // Two breaks, two spaces: LF CR, CR CR LF, LF LF.
        {"a\n\rb", "a  b", "a  b"},
        {"a\r\r\nb", "a  b", "a  b"},
        {"a\n\nb", "a  b", "a  b"},
        {"a\tb", "a\tb", "a\tb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(OnOneLine(c.text), c.one_line);
        EXPECT_EQ(PastedOnOneLine(c.text), c.pasted);
    }
}

}  // namespace
}  // namespace qex
