// The table-of-specifications section: which tables print, the rows with
// their averages and item lists, and the cutting of long lists.

#include "analysis/report_table_rows.h"
#include "report_test_support.h"

namespace qex::report_test {
namespace {

using TableAnalysis = ReportTest;

// "a,b,c,..." of the numbers from..to.
std::string List(int from, int to) {
    std::string s;
    for (int j = from; j <= to; ++j) s += (s.empty() ? "" : ",") + std::to_string(j);
    return s;
}

TEST_F(TableAnalysis, BreaksNeverSplitAnItemNumber) {
    // "10,11,..." : position p holds a comma when p mod 3 = 0, the first digit
    // when p mod 3 = 1, the last digit when p mod 3 = 2.
    // Break 38 on the last digit of 22: the piece takes the comma after it.
    EXPECT_EQ((std::vector<std::string>{List(10, 22) + ",", List(23, 30)}),
              SplitAtBreaks(List(10, 30), {38}));
    // "1," first shifts every position by 2: break 38 falls on the comma
    // before 22, followed by a two-digit number: the piece ends with it.
    EXPECT_EQ((std::vector<std::string>{"1," + List(10, 21) + ",", List(22, 30)}),
              SplitAtBreaks("1," + List(10, 30), {38}));
    // "1,2," shifts by 4: break 38 on the first digit of 21: the piece takes
    // its second digit and the comma.
    EXPECT_EQ((std::vector<std::string>{"1,2," + List(10, 21) + ",", List(22, 30)}),
              SplitAtBreaks("1,2," + List(10, 30), {38}));
    // Break on a comma followed by a one-digit number: it takes the digit and
    // the comma after it: in "1,2,3,..." break 4 is the comma after 2.
    EXPECT_EQ((std::vector<std::string>{"1,2,3,", "4,5,6,7,8,9"}), SplitAtBreaks(List(1, 9), {4}));
    // Several breaks, each piece starting where the last one ended.
    EXPECT_EQ((std::vector<std::string>{"1,2,", "3,4,5,", "6,7,8,9"}),
              SplitAtBreaks(List(1, 9), {3, 9}));
}

TEST_F(TableAnalysis, AreaRowLineCountsByListLength) {
    const std::pair<int, std::size_t> cases[] = {{40, 1},  {41, 2},  {80, 2},  {81, 3},
                                                 {120, 3}, {121, 4}, {160, 4}, {161, 0}};
    for (const auto& [length, lines] : cases) {
        const std::string list(static_cast<std::size_t>(length), '7');
        const std::vector<std::string> rows = TableRowLines("Area", 1, 0.5, list);
        EXPECT_EQ(lines, rows.size()) << length;
        std::string joined;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            joined += rows[i].substr(36);
            EXPECT_EQ(i == 0 ? "Area                   0.500        " : std::string(36, ' '),
                      rows[i].substr(0, 36));
        }
        if (!rows.empty()) {
            EXPECT_EQ(list, joined);
        }
    }
    // 60 items: 170 characters, no row at all.
    EXPECT_EQ(170u, List(1, 60).size());
    EXPECT_TRUE(TableRowLines("Area", 60, 0.5, List(1, 60)).empty());
    EXPECT_EQ((std::vector<std::string>{
                  "Empty                               No items specified for this area"}),
              TableRowLines("Empty", 0, 0.0, ""));
}

TEST_F(TableAnalysis, LongListInPiecesUnderTheItemColumn) {
    // Items 1..40: 9 + 31 x 3 - 1 = 110 characters: breaks 38 and 78.
    // Position 38: "1,..,9," is 18, then "10," from 19: 38 = 18 + 20 is the
    // second digit of 16 (19-21 "10,", ..., 34-36 "15,", 37-38 "16").
    const std::vector<std::string> rows = TableRowLines("Geometry", 40, 0.5, List(1, 40));
    ExpectLines({"Geometry               0.500        " + List(1, 16) + ",",
                 std::string(36, ' ') + List(17, 29) + ",", std::string(36, ' ') + List(30, 40)},
                rows);
}

TEST_F(TableAnalysis, CombinedRowLineCountsByRowLength) {
    // The label takes 44 characters, the average 5 and two spaces: the list
    // starts at 52, so a list of n - 51 characters makes a row of n.
    const std::pair<int, std::size_t> cases[] = {{80, 1},  {81, 2},  {100, 2}, {101, 3},
                                                 {120, 3}, {121, 4}, {140, 4}, {141, 0}};
    for (const auto& [length, lines] : cases) {
        const std::string list(static_cast<std::size_t>(length - 51), '7');
        const std::vector<std::string> rows = CombinedRowLines("A", "L", 1, 1.0, list);
        EXPECT_EQ(lines, rows.size()) << length;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_EQ(std::string(51, ' '), rows[i].substr(0, 51));
    }
    // The level name is cut so that the label holds at most 40 characters.
    EXPECT_EQ((std::vector<std::string>{"Numbers and operatio  Application of kno    0.250  3,7"}),
              CombinedRowLines("Numbers and operations in base ten",
                               "Application of knowledge to new problems", 2, 0.25, "3,7"));
    EXPECT_EQ((std::vector<std::string>{
                  "Algebra               Synthesis                    <no items specified>"}),
              CombinedRowLines("Algebra", "Synthesis", 0, 0.0, ""));
}

// Six items: 1, 2 in (1,1), 3 in (1,2), 4 in (2,1), 5 unclassified, 6 in
// (2,2) but excluded.
void Table(int areas, int levels) {
    SetItems(6);
    Exclude(6);
    DataSet& d = ds();
    const double difficulty[] = {0.5, 0.25, 0.75, 1.0, 0.6, 0.2};
    const ItemClassification cells[] = {{1, 1}, {1, 1}, {1, 2}, {2, 1}, {0, 0}, {2, 2}};
    for (int j = 1; j <= 6; ++j) {
        d.items.write(j).difficulty = difficulty[j - 1];
        d.item_classification[j] = cells[j - 1];
    }
    d.num_content_areas = areas;
    d.num_cognitive_levels = levels;
    d.content_area_names[1] = "Algebra";
    d.content_area_names[2] = "A very long content area name";
    d.content_area_names[3] = "Statistics";
    d.cognitive_level_names[1] = "Knowledge";
    d.cognitive_level_names[2] = "Application";
}

ReportLines Section() {
    ReportLines out;
    WriteTableOfSpecificationsAnalysis(out);
    return out;
}

const std::vector<std::string> kBanner = {std::string(75, '*'), "Table of Specifications Analysis",
                                          std::string(75, '*')};
const std::vector<std::string> kAreaHead = {
    std::string(22, '='),
    "CONTENT AREA ANALYSIS:",
    std::string(22, '='),
    "                       Average                           ",
    "Content Area           Difficulty   Items in Content Area",
    "--------------------   ----------   ------------------------------"};
const std::vector<std::string> kLevelHead = {
    std::string(31, '='),
    "COGNITIVE SKILL LEVEL ANALYSIS:",
    std::string(31, '='),
    "                       Average                              ",
    "Cognitive Level        Difficulty   Items in Cognitive Level",
    "--------------------   ----------   -----------------------------"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(TableAnalysis, BothDimensionsWithTheCombinedTable) {
    Table(2, 2);
    // Area 1: items 1, 2, 3, (0.5 + 0.25 + 0.75) / 3 = 0.5; area 2: item 4
    // (item 6 is excluded). Level 1: (0.5 + 0.25 + 1.0) / 3 = 0.5833; level 2:
    // item 3.
    const std::vector<std::string> areas = {"Algebra                0.500        1,2,3",
                                            "A very long content    1.000        4"};
    const std::vector<std::string> levels = {"Knowledge              0.583        1,2,4",
                                             "Application            0.750        3"};
    const std::vector<std::string> combined = {
        "",
        std::string(40, '='),
        "CONTENT AND COGNITIVE COMBINED ANALYSIS:",
        std::string(40, '='),
        "                                            Avg.                       ",
        "Content Area          Cognitive Level       Diff.  Items               ",
        "--------------------  --------------------  -----  --------------------",
        "Algebra               Knowledge             0.375  1,2",
        "Algebra               Application           0.750  3",
        "A very long content   Knowledge             1.000  4",
        "A very long content   Application                  <no items specified>"};
    ExpectLines(Join({kBanner, kAreaHead, areas, {""}, kLevelHead, levels, {""}, combined}),
                Section());
    EXPECT_EQ(1, ar().item_sort_mode);
}

TEST_F(TableAnalysis, OneDimensionOrNone) {
    Table(3, 0);
    ExpectLines(
        Join({kBanner,
              kAreaHead,
              {"Algebra                0.500        1,2,3", "A very long content    1.000        4",
               "Statistics                          No items specified for this area"},
              {"", ""}}),
        Section());
    Table(0, 1);
    ExpectLines(
        Join({kBanner, {""}, kLevelHead, {"Knowledge              0.583        1,2,4"}, {""}}),
        Section());

    // No table: nothing, but the items are put back into item order.
    Table(0, 0);
    std::swap(ds().items.write(1), ds().items.write(2));
    ar().item_sort_mode = 3;
    EXPECT_TRUE(Section().empty());
    EXPECT_EQ(1, ds().items[1].number);
    EXPECT_EQ(1, ar().item_sort_mode);
}

TEST_F(TableAnalysis, OlderProgram) {
    SelectEdition(EditionId::QEX330);
    Table(1, 2);
    EXPECT_TRUE(Section().empty());  // one content area: no section
    Table(3, 2);
    ds().item_classification[3].cognitive_level = 1;  // nothing beyond knowledge
    ExpectLines(
        {std::string(75, '*'), "Content Area Analysis", std::string(75, '*'), "",
         "                       Average                           ",
         "Content Area           Difficulty   Items in Content Area",
         "--------------------   ----------   -----------------------------",
         "Algebra                0.500        1,2,3", "A very long content    1.000        4",
         "Statistics                          No items specified for this content area        ", "",
         "                       Average                              ",
         "Cognitive Level        Difficulty   Items in Cognitive Level",
         "--------------------   ----------   -----------------------------",
         // (0.5 + 0.25 + 0.75 + 1.0) / 4
         "Knowledge              0.625        1,2,3,4",
         "Beyond Knowledge                    No items specified for this cognitive level"},
        Section());
}

}  // namespace
}  // namespace qex::report_test
