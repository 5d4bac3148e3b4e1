// A memo's text as lines: how a pasted text splits, and where a selection may
// sit, worked out on the lines without the joined text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace qex::ui {
namespace {

TEST(MemoText, PastedTextSplitsAtEveryKindOfLineBreak) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n", {"a", ""}},  // a final break leaves an empty last line
        {"\r\n\r\n", {"", "", ""}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two breaks
    };
    Form form("TTest", "t");
    Memo memo(form, "memo");
    for (const Case& c : cases) {
        memo.SetText(c.text);
        EXPECT_EQ(memo.Lines(), c.lines) << c.text;
    }
}

// "ab" CR LF "" CR LF "cd": offsets 3 and 5 sit between a CR and its LF.
TEST(MemoText, SelectionNeverSplitsALineBreakAndStaysInTheText) {
    Form form("TTest", "t");
    Memo memo(form, "memo");
    memo.SetLines({"ab", "", "cd"});
    struct Case {
        std::size_t start, length, want_start, want_length;
    };
    const Case cases[] = {
        {3, 0, 4, 0},  // inside the first break: moved past it
        {5, 0, 6, 0},  // inside the second
        {2, 0, 2, 0},  // before a CR is a place of its own
        {4, 1, 4, 2},  // an end inside a break moves too
        {6, 9, 6, 2},  // held to the end of the text (8 characters)
        {20, 1, 8, 0},
    };
    for (const Case& c : cases) {
        memo.SetSelection(c.start, c.length);
        EXPECT_EQ(memo.SelStart(), c.want_start) << c.start << "+" << c.length;
        EXPECT_EQ(memo.SelLength(), c.want_length) << c.start << "+" << c.length;
    }
}

}  // namespace
}  // namespace qex::ui
