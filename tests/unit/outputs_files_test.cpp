// The pure builders of the output files: file-name rules, the results and
// quick files, the item statistics, 0/1 and ALT layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_to_number.h"
#include "datafiles/output_files.h"
#include "datafiles/results_file.h"
#include "datafiles/stats_exports.h"
#include "report_test_support.h"

namespace qex {
namespace {

using Lines = std::vector<std::string>;
using report_test::ReportTest;

// Each case gives a path, its file name, that name with ".exm" and that name with no extension;
// "a.b.txt" loses only the last part after a full stop, and "/home/t/.txt" is all extension, so
// its bare name is empty.
TEST(OutputFileNames, FileNamePartsAndExtensions) {
    struct Case {
        std::string path, name, exm, bare;
    };
    // Both separator kinds are covered: the Windows path yields "a.b.txt" just as the
    // forward-slash paths yield their last part.
    const Case cases[] = {
        {"/home/t/Results.txt", "Results.txt", "Results.exm", "Results"},
        {"C:\\Tests\\a.b.txt", "a.b.txt", "a.b.exm", "a.b"},
        {"Results", "Results", "Results.exm", "Results"},
        {"/dir.v2/scores", "scores", "scores.exm", "scores"},
        {"/home/t/.txt", ".txt", ".exm", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, FileNamePart(c.path)) << c.path;
        // The extension is replaced on the file name alone here, so no folder reaches
        // ReplaceExtension in the loop; the check after it covers a full path.
        EXPECT_EQ(c.exm, ReplaceExtension(FileNamePart(c.path), ".exm")) << c.path;
        EXPECT_EQ(c.bare, ReplaceExtension(FileNamePart(c.path), "")) << c.path;
    }
    // A full stop in a folder is no extension.
    EXPECT_EQ("/dir.v2/scores.qex", ReplaceExtension("/dir.v2/scores", ".qex"));
}

// The "UNSAVED" marker gives an empty base only in that exact case ("unsaved" stays),
// parent-folder steps are dropped with either separator, and a path ending in a separator has no
// name left.
TEST(OutputFileNames, BaseNamesStayInTheCurrentFolder) {
    EXPECT_EQ("", OutputBaseName(""));
    EXPECT_EQ("", OutputBaseName("UNSAVED"));
    EXPECT_EQ("unsaved", OutputBaseName("unsaved"));
    EXPECT_EQ("scores", OutputBaseName("scores"));
    EXPECT_EQ("x", OutputBaseName("../../x"));
    EXPECT_EQ("x", OutputBaseName("..\\x"));
    EXPECT_EQ("", OutputBaseName("/tmp/"));

    // An empty base gives the default file name with no underscore; otherwise base, underscore and
    // suffix are joined, and the 0/1 suffix order differs between the two forms ("data_01" against
    // "_01_data").
    EXPECT_EQ("item_stats.txt", ItemStatisticsFileName(""));
    EXPECT_EQ("scores_item_stats.txt", ItemStatisticsFileName("scores"));
    EXPECT_EQ("data_01.txt", RightWrongFileName(""));
    EXPECT_EQ("scores_01_data.txt", RightWrongFileName("scores"));
    EXPECT_EQ("alt", AltBaseName(""));
    EXPECT_EQ("scores_alt", AltBaseName("scores"));
}

// Shared banner: its three lines make up the framed block in the preamble and close the results
// and quick files.
const Banner kBanner{"Program 1.0", "Second line", "Third line"};

TEST(ResultsFiles, PreambleAndResultsFile) {
    // The banner is framed by two rules of 54 asterisks, each with an empty line on both sides.
    const std::string stars(54, '*');
    const Lines preamble{"For best results,",
                         "  set font to COURIER or COURIER NEW 9-10 Point, ",
                         "  turn WORD WRAP on, and perhaps reduce margins.",
                         "",
                         stars,
                         "",
                         "Program 1.0",
                         "Second line",
                         "Third line",
                         "",
                         stars,
                         "",
                         "\f"};
    EXPECT_EQ(preamble, FilePreambleLines(kBanner));
    // The font line keeps its trailing space, which makes it 49 characters long.
    EXPECT_EQ(49u, preamble[1].size());

    // A results file is the preamble, the title, an empty line, the body lines unchanged (empty
    // and indented ones included), an empty line, a 40-tilde rule and the banner again.
    Lines expected = preamble;
    for (std::string s :
         {"My Test", "", "line one", "", "  line three", "",
          "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", "Program 1.0", "Second line", "Third line"}) {
        expected.push_back(s);
    }
    EXPECT_EQ(expected, ResultsFileLines(kBanner, "My Test", {"line one", "", "  line three"}));
}

TEST(ResultsFiles, QuickFilesCloseWith42Or43Tildes) {
    const Lines pane{"a", "b"};
    const Lines exm{
        "TITLE:   T",         "COMMENT: C",  std::string(42, '~'), "",          "a", "b", "",
        std::string(42, '~'), "Program 1.0", "Second line",        "Third line"};
    EXPECT_EQ(exm, QuickFileLines(kBanner, "T", "C", pane, kQuickExamineeClosingRule));
    Lines itm = exm;
    itm[7] = std::string(43, '~');
    // Only the closing rule changes between the two constants: 43 tildes for the item file.
    EXPECT_EQ(itm, QuickFileLines(kBanner, "T", "C", pane, kQuickItemClosingRule));
}

// ReportTest gives each test the data set reached through ds().
class StatsExports : public ReportTest {};

// Item 2 is excluded, so only rows 1 and 3 are written; fields not set here print as 0.000.
TEST_F(StatsExports, ItemStatisticsOfIncludedItemsOnly) {
    report_test::SetItems(3);
    report_test::Exclude(2);
    DataSet& d = ds();
    Item_Record& a = d.items.write(1);
    a.num_correct = 12;
    a.difficulty = 0.6515;  // held just below 0.6515, and standing for it: 0.652
    a.point_biserial = -0.125;
    a.biserial = 0.0625;
    // -0.0004 rounds to zero and prints as 0.000 without a sign.
    a.corrected_point_biserial = -0.0004;
    a.discrimination = 0.5;
    a.high_proportion = 1.0;
    a.low_proportion = 0.5;
    a.kr20_if_deleted = 0.7;
    a.mean_if_deleted = 150.1234;
    // The sd_del column is the square root of this variance: 6.25 gives 2.500, and item 3's 2.0
    // gives 1.414.
    a.variance_if_deleted = 6.25;
    a.sem_if_deleted = 12.3;
    Item_Record& c = d.items.write(3);
    c.num_correct = 20;
    c.difficulty = 1.0;
    c.point_biserial = 9.0;  // everybody right: the mark is written as it is
    c.corrected_point_biserial = 9.0;
    c.variance_if_deleted = 2.0;
    const std::string header =
        "item,correct,diff,pbis,biserial,pbis_del,discrim,high,low,kr20_del,mean_del,sd_del,"
        "sem_del";
    // With 0 the values are rounded only at the third decimal: 150.1234 becomes 150.123.
    EXPECT_EQ(
        (Lines{header, "1,12,0.652,-0.125,0.063,0.000,0.500,1.000,0.500,0.700,150.123,2.500,12.300",
               "3,20,1.000,9.000,0.000,9.000,0.000,0.000,0.000,0.000,0.000,1.414,0.000"}),
        ItemStatisticsLines(0));
    // The older programs keep at most five significant digits: 150.1234 is
    // 150.120, and a value below 100 is rounded once, at its third decimal.
    const Lines older = ItemStatisticsLines(5);
    EXPECT_EQ("1,12,0.652,-0.125,0.063,0.000,0.500,1.000,0.500,0.700,150.120,2.500,12.300",
              older[1]);
    // 0.651499 is no tie: it keeps its side, where five digits first (0.65150)
    // would push it over.
    a.difficulty = 0.651499;
    // Only the item, count and difficulty fields (the first 11 characters) are compared.
    EXPECT_EQ("1,12,0.651,", ItemStatisticsLines(5)[1].substr(0, 11));
}

// The older programs' file and the panes print the same point-biserial:
// item 3 of this class has sqrt(15) / 6 = 0.6454972 (5 examinees, key 111),
// which rounded at the fifth digit and then at the third would be 0.646.
TEST_F(StatsExports, OlderProgramsWriteWhatThePanesPrint) {
    // Third answers are 1,1,1,2,2 against key 1, so item 3 has 3 correct of 5: difficulty 0.600.
    report_test::LoadResponses({"211", "211", "111", "122", "112"}, "111", 2);
    ds().high_group_percent = 27.0;
    ds().low_group_percent = 27.0;
    // Runs the analysis and builds the pane texts, including the quick item rows searched below.
    const ReportText text = report_test::AnalyseAndReport();
    const auto pane_row =
        std::find_if(text.quick_items.begin(), text.quick_items.end(),
                     [](const std::string& l) { return l.rfind("Item 03", 0) == 0; });
    ASSERT_NE(pane_row, text.quick_items.end());
    EXPECT_NE(std::string::npos, pane_row->find(" 0.645 ")) << *pane_row;
    // Each edition supplies its own significant-digit count; the row for item 3 must still begin
    // with 0.645, the once-rounded value the pane shows.
    for (EditionId id : {EditionId::QEX425, EditionId::QEX330}) {
        SelectEdition(id);
        const Lines lines =
            ItemStatisticsLines(CurrentEdition().outputs.item_stats_significant_digits);
        // A header and one row for each of the three items.
        ASSERT_EQ(4u, lines.size());
        EXPECT_EQ(0u, lines[3].rfind("3,3,0.600,0.645,", 0)) << lines[3];
    }
}

// Item numbers take two digits with a leading zero and grow past that as needed ("Item100").
TEST_F(StatsExports, RightWrongHeaderAndRows) {
    EXPECT_EQ("Examinee,Item01,Item02,Item03,Item04,Item05,Item06,Item07,Item08,Item09",
              RightWrongHeader(9));
    EXPECT_EQ("Examinee,Item01,Item02,Item03,Item04,Item05,Item06,Item07,Item08,Item09,Item10",
              RightWrongHeader(10));
    EXPECT_EQ(",Item99,Item100", RightWrongHeader(100).substr(RightWrongHeader(100).size() - 15));

    // Rows list each examinee's response codes after the label; the label keeps its trailing
    // spaces, and examinee 2, whose label is not set here, is written as "E2".
    report_test::LoadResponses({"1203", "9910"}, "1234", 4);
    ds().examinees.write(1).label = "P1   ";
    EXPECT_EQ((Lines{"P1   ,1,2,0,3", "E2,9,9,1,0"}), RightWrongRows());
}

TEST_F(StatsExports, AltDataFile) {
    report_test::LoadResponses({"12"}, "12", 4, "YN");
    DataSet& d = ds();
    d.label_length = 5;
    // The first line is the item count, the first text, "x" and the label length; then come the
    // next two texts, the include marks and the examinee lines.
    AltEditorTexts t{"9", "12", "44", {"Ann  12", "Bob  21"}};
    EXPECT_EQ((Lines{"02 9 x 5", "12", "44", "YN", "Ann  12", "Bob  21"}), AltDataLines(t, false));
    // With the flag set, the include line marks every item Y, even item 2, which is excluded.
    EXPECT_EQ("YY", AltDataLines(t, true)[3]);
    // The item count takes a leading zero below 100 only.
    for (const auto& [n, field] : {std::pair{5, "05"}, {49, "049"}, {100, "100"}}) {
        // Only the item count changes between these calls, so only the first line is compared.
        d.num_items = n;
        EXPECT_EQ(std::string(field) + " 9 x 5", AltDataLines(t, true)[0]);
    }
}

TEST(AltAnswersFile, RowsOfTheAlternativeGrid) {
    std::vector<AltGridRow> rows(3);
    // The second cell never appears in the output and empty cells are skipped; the item number is
    // right-aligned in three characters, with a leading zero below 10 ("7" becomes " 07").
    rows[0] = {"7", "4", "3", "1", "", "2"};
    rows[1] = {"42", "5", "2", "", "", "", "", "", "", "", "5"};
    rows[2] = {"100", "4", "", "4"};
    Lines out;
    AppendAltAnswerLines(rows, out);
    EXPECT_EQ((Lines{kAltAnswersHeader, " 07  3 1 2", " 42  2 5", "100   4"}), out);

    // A cell that is no integer ends the file; the rows before it stay.
    rows[1][3] = "x";
    Lines partial;
    // The error passes out of AppendAltAnswerLines, and because rows are appended one by one, the
    // header and row 1 are already in the output.
    EXPECT_THROW(AppendAltAnswerLines(rows, partial), ConversionError);
    EXPECT_EQ((Lines{kAltAnswersHeader, " 07  3 1 2"}), partial);
}

}  // namespace
}  // namespace qex
