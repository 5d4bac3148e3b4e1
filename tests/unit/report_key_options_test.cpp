// The answer-key section and the options analysis on hand-made item records.

#include "base/text_to_number.h"
#include "report_test_support.h"

namespace qex::report_test {
namespace {

using AnswerKeySection = ReportTest;
using OptionsAnalysis = ReportTest;

// Writes the answer key analysis, optionally with alternative-answer grid rows. By default there
// are none.
ReportLines KeySection(const std::vector<AlternativeAnswerRow>& rows = {}) {
    ReportLines out;
    WriteAnswerKeyAnalysis(rows, out);
    return out;
}

// Returns every line from two past the heading to the end, skipping the heading and the rule under
// it. A missing heading records a failure and gives an empty vector.
std::vector<std::string> After(const ReportLines& out, const std::string& heading) {
    auto it = std::find(out.begin(), out.end(), heading);
    EXPECT_NE(it, out.end()) << heading;
    return it == out.end() ? std::vector<std::string>{}
                           : std::vector<std::string>(it + 2, out.end());
}

// Key counts: option 1 from items 1, 6 and 10 = 3; option 2 from items 2 and 7 = 2; option 3 from
// items 3 and 8 = 2; options 4 and 5 once each. The options chart counts only included items: 2
// with two options and 8 with five, so the excluded 11..15 are not counted.
TEST_F(AnswerKeySection, ChartsAndListsOfASmallTest) {
    // 15 items: 1..10 included, 11..15 excluded; keys 1,2,3,4,5,1,2,3,9,1;
    // items 1 and 2 have two options, the others five.
    SetItems(15, 5);
    DataSet& d = ds();
    const int keys[] = {1, 2, 3, 4, 5, 1, 2, 3, 9, 1};
    // item_key stores std::int8_t, so each key is narrowed explicitly. Index 0 is unused because
    // items start at 1.
    for (int j = 1; j <= 10; ++j) d.item_key[j] = static_cast<std::int8_t>(keys[j - 1]);
    // The chained assignment gives items 1 and 2 two options each.
    d.item_num_options[1] = d.item_num_options[2] = 2;
    for (int j = 11; j <= 15; ++j) Exclude(j);
    ExpectLines({"",
                 "",
                 std::string(75, '*'),
                 "Answer Key Analysis",
                 std::string(75, '*'),
                 std::string(34, '='),
                 "Bar Chart for Correct Answer Usage",
                 std::string(34, '='),
                 "",
                 "Answer Key  Count  Graph (each @ represents 1 case)",
                 "----------  -----  --------------------------------",
                 "Option 1/A     3   @@@",
                 "Option 2/B     2   @@",
                 "Option 3/C     2   @@",
                 "Option 4/D     1   @",
                 "Option 5/E     1   @",
                 "",
                 "",
                 std::string(37, '='),
                 "Bar Chart for Number of Options Usage",
                 std::string(37, '='),
                 "",
                 "# Options  Count  Graph (each @ represents 1 case)",
                 "---------  -----  --------------------------------",
                 "2 Options     2   @@",
                 "3 Options     0   ",
                 "4 Options     0   ",
                 "5 Options     8   @@@@@@@@",
                 "",
                 "",
                 std::string(60, '*'),
                 "Item Included, Answer Key, Additional Correct Options",
                 std::string(60, '*'),
                 std::string(15, '='),
                 "ITEMS INCLUDED:",
                 std::string(15, '='),
                 " 1,  2,  3,  4,  5,  6,  7,  8,  9, 10",
                 "",
                 std::string(15, '='),
                 "ITEMS EXCLUDED:",
                 std::string(15, '='),
                 "11, 12, 13, 14, 15",
                 "",
                 std::string(28, '='),
                 "CORRECT ANSWERS (Item#-Key):",
                 std::string(28, '='),
                 "  # 1-1  # 2-2  # 3-3  # 4-4  # 5-5  # 6-1  # 7-2  # 8-3  # 9-9  #10-1",
                 ""},
                KeySection());
    // Key 9 has no bar in the chart, yet it is still tallied in slot 9 of the usage counts.
    EXPECT_EQ(1, rr().key_usage_counts[9]);
}

// Twenty-one one-option items: the included list breaks after 20 entries and the key list after
// 10, leaving item 21 alone on the next line.
TEST_F(AnswerKeySection, ListsWrapAtTwentyAndTenEntries) {
    SetItems(21, 1);
    ReportLines out = KeySection();
    const std::vector<std::string> included = After(out, "ITEMS INCLUDED:");
    // Asserted so that begin() + 3 below stays inside the vector.
    ASSERT_GE(included.size(), 3u);
    ExpectLines({" 1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20",
                 "21", ""},
                std::vector<std::string>(included.begin(), included.begin() + 3));
    EXPECT_EQ("No Items were EXCLUDED from the analysis", After(out, "ITEMS EXCLUDED:")[0]);
    ExpectLines(
        {"  # 1-1  # 2-1  # 3-1  # 4-1  # 5-1  # 6-1  # 7-1  # 8-1  # 9-1  #10-1",
         "  #11-1  #12-1  #13-1  #14-1  #15-1  #16-1  #17-1  #18-1  #19-1  #20-1", "  #21-1", ""},
        After(out, "CORRECT ANSWERS (Item#-Key):"));
    // One option per item: no row in the options chart.
    auto rule =
        std::find(out.begin(), out.end(), "---------  -----  --------------------------------");
    ASSERT_NE(rule, out.end());
    EXPECT_EQ("", *(rule + 1));
}

// A count of 100 still draws a full bar of 100 '@'. Both the key chart and the options chart show
// it.
TEST_F(AnswerKeySection, CountsOfAHundredAndAlternativeAnswers) {
    SetItems(100, 4);
    ds().num_alternative_items = 2;
    // Each printed answer takes two characters, and the padding shrinks by two per answer: "2 4 "
    // plus 14 spaces and "1 2 3 " plus 12 are both 18 characters.
    AlternativeAnswerRow row7{"7", "4", "2", "4", "", "", "", "", "", "", ""};
    AlternativeAnswerRow row12{"12", "4", "1", "2", "3", "", "", "", "", "", ""};
    const ReportLines out = KeySection({row7, row12});
    EXPECT_EQ("Option 1/A   100   " + std::string(100, '@'), out[11]);
    EXPECT_EQ(1, std::count(out.begin(), out.end(), "4 Options   100   " + std::string(100, '@')));
    ExpectLines({"Item # 7   Correct Answers: 2 4 " + std::string(14, ' '),
                 "Item #12   Correct Answers: 1 2 3 " + std::string(12, ' '), ""},
                After(out, "ALTERNATIVE CORRECT ANSWERS:"));
    // A grid row that does not exist has an empty item number.
    ds().num_alternative_items = 3;
    EXPECT_THROW(KeySection({row7, row12}), ConversionError);
}

// QEX330 writes only the two charts, each heading followed by a '*' rule instead of '=' rules
// around it, and none of the item lists. All three keys are option 1 (count 3).
TEST_F(AnswerKeySection, OlderProgramHasChartsOnly) {
    SelectEdition(EditionId::QEX330);
    SetItems(3, 2);
    ExpectLines({"",
                 "",
                 std::string(75, '*'),
                 "Answer Key Analysis",
                 std::string(75, '*'),
                 "Bar Chart for Correct Answer Usage",
                 std::string(34, '*'),
                 "",
                 "Answer Key  Count  Graph (each @ represents 1 case)",
                 "----------  -----  --------------------------------",
                 "Option 1/A     3   @@@",
                 "Option 2/B     0   ",
                 "",
                 "",
                 "Bar Chart for Number of Options Usage",
                 std::string(37, '*'),
                 "",
                 "# Options  Count  Graph (each @ represents 1 case)",
                 "---------  -----  --------------------------------",
                 "2 Options     3   @@@",
                 ""},
                KeySection());
}

// ---------------------------------------------------------------------------

// Sets counts and proportions of an item as the option counting leaves them.
void SetOptionCounts(Item_Record& item, int N, int high_size, int low_size,
                     const std::vector<int>& total, const std::vector<int>& high,
                     const std::vector<int>& low) {
    // Options are numbered from 1 and the vectors from 0, so column c is option c + 1. Each
    // proportion is its count over its own group size: in item 7, 18/40 = 0.450, 6/11 = 0.545 and
    // 5/11 = 0.455.
    for (std::size_t c = 0; c < total.size(); ++c) {
        const int o = static_cast<int>(c) + 1;
        item.option_count[o] = total[c];
        item.high_option_count[o] = high[c];
        item.low_option_count[o] = low[c];
        item.option_proportion[o] = static_cast<double>(total[c]) / N;
        item.high_option_proportion[o] = static_cast<double>(high[c]) / high_size;
        item.low_option_proportion[o] = static_cast<double>(low[c]) / low_size;
    }
}

ReportLines Options() {
    ReportLines out;
    WriteOptionsAnalysis(out);
    return out;
}

// Tilde rule and legend shared by the current-layout expectations below.
const std::string kTildes(75, '~');
const std::string kLegend =
    "* is keyed answer, # is option that discriminates better than keyed answer";

// The Diff row is high minus low, in counts and proportions. Option 4 has 4 - 0 = 4 (0.364), which
// exceeds the item's discrimination of 1/11 = 0.091, so it gets "#". The keyed option 3 is starred
// only in the TOTAL row.
TEST_F(OptionsAnalysis, WorkedItemSeven) {
    // Item 7 of five options, key 3, 40 examinees, groups of 11; items 1..6
    // excluded.
    SetItems(7, 5);
    for (int j = 1; j <= 6; ++j) Exclude(j);
    DataSet& d = ds();
    d.title = "Options";
    d.item_key[7] = 3;
    Item_Record& item = d.items.write(7);
    item.key = 3;
    // 6/11 - 5/11, the keyed option's high-minus-low proportion, is the value the other options'
    // differences are compared with.
    item.discrimination = 6.0 / 11 - 5.0 / 11;
    SetOptionCounts(item, 40, 11, 11, {4, 6, 18, 9, 2}, {0, 1, 6, 4, 0}, {2, 3, 5, 0, 1});
    ExpectLines(
        {"\f", "TITLE:   Options", std::string(75, '*'), "Options Analysis", kTildes,
         "Item Frequencies and Percentages                                  -- page1", kTildes,
         kLegend, "", "Item Group   Option 1     Option 2     Option 3     Option 4     Option 5  ",
         "---- ----- ------------ ------------ ------------ ------------ ------------",
         "  7  TOTAL    4 (0.100)    6 (0.150)   18*(0.450)    9 (0.225)    2 (0.050)",
         "     High     0 (0.000)    1 (0.091)    6 (0.545)    4 (0.364)    0 (0.000)",
         "     Low      2 (0.182)    3 (0.273)    5 (0.455)    0 (0.000)    1 (0.091)",
         "     Diff    -2(-0.182)   -2(-0.182)    1 (0.091)    4#(0.364)   -1(-0.091)", ""},
        Options());
}

// Twenty-five two-option items give page breaks before items 1, 11 and 21.
TEST_F(OptionsAnalysis, PagesFollowItemPositions) {
    SetItems(25, 2);
    ds().title = "Paging";
    // The first page carries the star rule and the "Options Analysis" banner, so its page line is
    // five lines after the form feed. Repeated pages have tildes right after the title and the
    // page line three lines down; the lambda picks by checking line i + 2.
    auto page_lines = [] {
        std::vector<std::string> pages;
        const ReportLines out = Options();
        for (std::size_t i = 0; i + 1 < out.size(); ++i)
            if (out[i] == "\f") pages.push_back(out[i + 2] == kTildes ? out[i + 3] : out[i + 5]);
        return pages;
    };
    ExpectLines({"Item Frequencies and Percentages                                  -- page1",
                 "Item Frequencies and Percentages                                  -- page2",
                 "Item Frequencies and Percentages                                  -- page3"},
                page_lines());
    // A repeated header: form feed, title, tildes, page line, tildes, legend,
    // empty line, column header and rule, then the item.
    const ReportLines out = Options();
    // The search starts past index 0, skipping the first page's form feed.
    auto second = std::find(out.begin() + 1, out.end(), "\f");
    ASSERT_NE(second, out.end());
    ExpectLines({"\f", "TITLE:   Paging", kTildes,
                 "Item Frequencies and Percentages                                  -- page2",
                 kTildes, kLegend, "", "Item Group   Option 1     Option 2  ",
                 "---- ----- ------------ ------------", " 11  TOTAL    0*(0.000)    0 (0.000)"},
                std::vector<std::string>(second, second + 10));

    // Item 11 excluded: no break before item 12; page 2 begins at item 21.
    Exclude(11);
    const ReportLines without = Options();
    EXPECT_EQ(2, std::count(without.begin(), without.end(), "\f"));
    auto page2 = std::find(without.begin() + 1, without.end(), "\f");
    // The item 21 row is the tenth line of the repeated header. Item 20's TOTAL row is five lines
    // before the form feed: TOTAL, High, Low, Diff and a blank line.
    EXPECT_EQ(" 21  TOTAL    0*(0.000)    0 (0.000)", *(page2 + 9));
    EXPECT_EQ(" 20  TOTAL    0*(0.000)    0 (0.000)", *(page2 - 5));
    auto item12 = std::find(without.begin(), without.end(), " 12  TOTAL    0*(0.000)    0 (0.000)");
    ASSERT_NE(item12, without.end());
    EXPECT_EQ("", *(item12 - 1));
    EXPECT_EQ("     Diff     0 (0.000)    0 (0.000)", *(item12 - 2));
}

// Items 2..99 are excluded, so only the blocks of items 1 and 100 are written.
TEST_F(OptionsAnalysis, KeyNineRightWrongAndEdges) {
    SetItems(100, 3);
    for (int j = 2; j <= 99; ++j) Exclude(j);
    DataSet& d = ds();
    // Item 1 keyed 9: every column starred; the "#" goes to every option
    // whose difference exceeds the discrimination (0.1). The section takes
    // keys and option counts from the per-item arrays.
    d.item_key[1] = 9;
    d.items.write(1).discrimination = 0.1;
    // 20 examinees and groups of 5. Option 1's difference is 4/5 - 1/5 = 0.600 > 0.1, so it gets
    // "#" as well as its star; options 2 and 3 at -0.200 do not.
    SetOptionCounts(d.items.write(1), 20, 5, 5, {10, 6, 4}, {4, 1, 0}, {1, 2, 1});
    // Item 100 with one option; a difference just below zero prints without
    // its sign in a narrower cell.
    d.item_num_options[100] = 1;
    d.items.write(100).high_option_count[1] = 3;
    d.items.write(100).low_option_count[1] = 3;
    d.items.write(100).high_option_proportion[1] = 0.3;
    d.items.write(100).low_option_proportion[1] = 0.3004;
    const ReportLines out = Options();
    // The first 11 lines are page header lines, and the last ten lines are exactly the two
    // five-line item blocks.
    const std::vector<std::string> blocks(out.begin() + 11, out.end());
    ExpectLines(
        {"  1  TOTAL   10*(0.500)    6*(0.300)    4*(0.200)",
         "     High     4 (0.800)    1 (0.200)    0 (0.000)",
         "     Low      1 (0.200)    2 (0.400)    1 (0.200)",
         "     Diff     3#(0.600)   -1(-0.200)   -1(-0.200)", "", "100  TOTAL    0*(0.000)",
         "     High     3 (0.300)", "     Low      3 (0.300)", "     Diff     0(0.000)", ""},
        std::vector<std::string>(blocks.end() - 10, blocks.end()));

    // Right/wrong data: RIGHT and WRONG columns; a key of 0 stars WRONG.
    SetItems(1, 2);
    d.right_wrong_data = true;
    d.item_key[1] = 0;
    const ReportLines rw = Options();
    // With right/wrong data there are two columns labelled RIGHT and WRONG in place of option
    // numbers.
    EXPECT_EQ("Item Group    RIGHT        WRONG     ", rw[9]);
    EXPECT_EQ("---- ----- ------------ ------------ ", rw[10]);
    EXPECT_EQ("  1  TOTAL    0 (0.000)    0*(0.000)", rw[11]);

    // Every item with a single option: no column header.
    d.right_wrong_data = false;
    SetItems(1, 1);
    const ReportLines single = Options();
    // With one option the column header and its rule are both dropped: the line after the blank is
    // already the item row, two lines earlier than in the multi-option layout.
    EXPECT_EQ("", single[8]);
    EXPECT_EQ("  1  TOTAL    0*(0.000)", single[9]);
}

TEST_F(OptionsAnalysis, EqualDifferencesAreNoMark) {
    // Groups of 10. The key: 5/10 high, 2/10 low (0.300); option 2: 4/10 and
    // 1/10, the same 0.300, though 0.4 - 0.1 exceeds 0.5 - 0.2 in floating
    // point; option 3: 4/10 and 0/10 (0.400) does discriminate better.
    SetItems(1, 3);
    AnalysisResults& r = ar();
    r.high_group_size = 10;
    r.low_group_size = 10;
    Item_Record& item = ds().items.write(1);
    item.high_correct = 5;
    item.low_correct = 2;
    item.high_proportion = 0.5;
    item.low_proportion = 0.2;
    // The discrimination is set to the key's own high-minus-low value (0.300), the value the other
    // options' differences must exceed to get "#".
    item.discrimination = static_cast<double>(static_cast<long double>(0.5) - 0.2);
    SetOptionCounts(item, 20, 10, 10, {7, 5, 4}, {5, 4, 4}, {2, 1, 0});
    const ReportLines out = Options();
    // The last two lines are item 1's Diff row and its blank separator. Only option 3's 0.400 is
    // marked.
    ExpectLines({"     Diff     3 (0.300)    3 (0.300)    4#(0.400)", ""},
                std::vector<std::string>(out.end() - 2, out.end()));
}

TEST_F(OptionsAnalysis, OlderPrograms) {
    SetItems(11, 3);
    ds().title = "Old";
    // QEX425 uses wider cells and the labels "High Group", "Low Group" and "Difference". With
    // discrimination 0.6, option 1's 0.600 only equals it, so no option gets "#".
    SelectEdition(EditionId::QEX425);
    SetOptionCounts(ds().items.write(1), 20, 5, 5, {10, 6, 4}, {4, 1, 0}, {1, 2, 1});
    ds().items.write(1).discrimination = 0.6;
    ReportLines out = Options();
    ExpectLines({"Item   Group     Option 1    Option 2    Option 3  ",
                 "---- ---------- ----------- ----------- -----------",
                 "   1  TOTAL      10*(0.500)   6 (0.300)   4 (0.200)",
                 "     High Group   4 (0.800)   1 (0.200)   0 (0.000)",
                 "      Low Group   1 (0.200)   2 (0.400)   1 (0.200)",
                 "     Difference   3 (0.600)  -1(-0.200)  -1(-0.200)", ""},
                std::vector<std::string>(out.begin() + 9, out.begin() + 16));
    ds().right_wrong_data = true;
    out = Options();
    EXPECT_EQ("Item   Group       RIGHT       WRONG    ", out[9]);
    EXPECT_EQ("---- ---------- ----------- ----------- ", out[10]);
    ds().right_wrong_data = false;

    // QEX330 puts the star explanation into the page line and drops the legend line. Eleven items
    // give a second page, whose header is written "page 2" with a space, unlike "page1".
    SelectEdition(EditionId::QEX330);
    ds().items.write(1).discrimination = 0.1;  // no "#" in this program
    out = Options();
    ExpectLines({"\f", "TITLE:   Old", std::string(75, '*'), "Options Analysis", kTildes,
                 "Item Frequencies and Percentages (* indicates correct answer) -- page1", kTildes,
                 "", "Item   Group     Option 1    Option 2    Option 3  ",
                 "---- ---------- ----------- ----------- -----------",
                 "   1  TOTAL      10*(0.500)   6 (0.300)   4 (0.200)",
                 "     High Group   4 (0.800)   1 (0.200)   0 (0.000)",
                 "      Low Group   1 (0.200)   2 (0.400)   1 (0.200)",
                 "     Difference   3 (0.600)  -1(-0.200)  -1(-0.200)"},
                std::vector<std::string>(out.begin(), out.begin() + 14));
    EXPECT_EQ(
        1, std::count(out.begin(), out.end(),
                      "Item Frequencies and Percentages (* indicates correct answer) -- page 2"));
}

// Eight options in the current layout: "Item Group" (10) plus eight 13-character cells is 10 + 104
// = 114 for both the header and the rule.
TEST_F(OptionsAnalysis, EightOptionHeadersOfEachLayout) {
    SetItems(1, 8);
    ReportLines out = Options();
    EXPECT_EQ(114u, out[9].size());
    EXPECT_EQ(114u, out[10].size());
    SelectEdition(EditionId::QEX425);
    out = Options();
    EXPECT_EQ(
        "Item   Group     Option 1    Option 2    Option 3    Option 4    Option 5    Option 6    "
        "Option 7    Option 8  ",
        out[9]);
    // The QEX425 rule is a 15-character lead, two 12-character cells, and six more appended by the
    // lambda: 15 + 8 x 12 = 111.
    EXPECT_EQ(
        "---- ---------- ----------- -----------" +
            [] {
                std::string more;
                for (int i = 0; i < 6; ++i) more += " -----------";
                return more;
            }(),
        out[10]);
}

}  // namespace
}  // namespace qex::report_test
