// The two quick panes: headings, examinee and item lines with their padding
// thresholds, trailers and the older programs' texts, on records filled by
// hand.

#include <algorithm>

#include "kr20_fixture.h"
#include "report_test_support.h"

namespace qex::report_test {
namespace {

using QuickExamineePane = ReportTest;
using QuickItemPane = ReportTest;

// A row of 74 equals signs that frames the sort note, the grading scale and the excluded-items
// line in both panes' trailers; the tests compare it as a whole line.
const std::string kRule(74, '=');

// Value-initialised cutoff texts for every grade slot, passed wherever a test checks no
// grading-scale line.
Array1<std::string, kGradeSlots> NoTexts() {
    return {};
}

// Sets the one grading flag named by the mode and clears the other three, so cases can switch
// modes in any order without flags left over; a name that matches none of the four, such as "",
// clears them all.
void Grading(const std::string& mode) {
    DataSet& d = ds();
    d.grades_none = mode == "none";
    d.grades_pass_fail = mode == "pass";
    d.grades_five = mode == "five";
    d.grades_twelve = mode == "twelve";
}

// Works the same way for the band flags: "raw", "percent" or "letters" sets one flag and clears
// two, and "" clears all three, which the last heading case uses to reach the percent layout.
void Bands(const std::string& mode) {
    DataSet& d = ds();
    d.use_raw = mode == "raw";
    d.use_percent = mode == "percent";
    d.show_letter_grades = mode == "letters";
}

// Each case fixes a label length, a grading mode and a band mode, and gives the three heading
// lines. The first line gains one leading space per label character (16 at length 0, 19 at length
// 3). "Set" becomes "Ltr" once grading is on. The dash row has one dash per label character, so at
// length 0 it starts with a space.
TEST_F(QuickExamineePane, HeadingsFollowLabelLengthGradingAndBandMode) {
    struct Case {
        int label_length;
        const char* grading;
        const char* bands;
        const char* line1;
        const char* line2;
        const char* line3;
    };
    const Case cases[] = {
        {0, "none", "raw", "                Set    ~68% C.I.     ~95% C.I. ",
         "ID Score Percent Grade  (Raw Score)   (Raw Score)",
         " ----- ------- ----- ------------- -------------"},
        {1, "none", "percent", "                 Set    ~68% C.I.     ~95% C.I. ",
         "ID Score Percent Grade   (Percents)    (Percents)",
         "- ----- ------- ----- ------------- -------------"},
        {2, "five", "raw", "                  Ltr    ~68% C.I.     ~95% C.I. ",
         "ID Score Percent Grade  (Raw Score)   (Raw Score)",
         "-- ----- ------- ----- ------------- -------------"},
        {3, "twelve", "percent", "                   Ltr    ~68% C.I.     ~95% C.I. ",
         "ID  Score Percent Grade   (Percents)    (Percents)",
         "--- ----- ------- ----- ------------- -------------"},
        {5, "pass", "letters", "                     Ltr   ~68% C.I.    ~68% C.I.   ~68% C.I. ",
         "ID    Score Percent Grade (Raw Score)   (Percents)  (Letters)",
         "----- ----- ------- ----- ------------ ------------ ---------"},
        // No grading with the letters flag cleared and no other band flag:
        // the percent layout.
        {0, "none", "", "                Set    ~68% C.I.     ~95% C.I. ",
         "ID Score Percent Grade   (Percents)    (Percents)",
         " ----- ------- ----- ------------- -------------"},
    };
    for (const Case& c : cases) {
        // The fixture's SetUp runs only once before the test body, so it is called again here to
        // reset the data set for each case.
        SetUp();
        // With no examinees the pane has no examinee lines, only its headings and the rest.
        SetScores({});
        ds().label_length = c.label_length;
        Grading(c.grading);
        Bands(c.bands);
        const ReportLines lines = QuickExamineeLines(NoTexts());
        SCOPED_TRACE(std::string(c.grading) + "/" + c.bands +
                     " L=" + std::to_string(c.label_length));
        // Guards the indexing below, so a short pane fails this case instead of reading past the
        // end.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(c.line1, lines[0]);
        EXPECT_EQ(c.line2, lines[1]);
        EXPECT_EQ(c.line3, lines[2]);
    }
}

// One examinee line; the record holds what the statistics would store.
std::string LineOf(const Case_Record& c) {
    // There is one examinee after the three heading lines, so index 3 is its line; the caller's
    // flags and label length stay as they were set.
    ds().num_examinees = 1;
    ds().examinees.write(1) = c;
    return QuickExamineeLines(NoTexts())[3];
}

// Prints the same record in the three band modes. Raw prints the raw 68% and 95% limits, percent
// prints the percent limits of both bands, and letters prints the raw and percent 68% limits and
// the 68% letter grades. Each limit is right-aligned in five columns, so 9.0 prints as "  9.0" and
// 100.0 as "100.0".
TEST_F(QuickExamineePane, ExamineeLinesInTheThreeBandModes) {
    Case_Record c;
    c.label = "ANN";
    c.raw_score = 7;
    c.percent_score = 70.0;
    c.grade = "B ";
    c.band68_lower = 5.0;
    c.band68_upper = 9.0;
    c.band95_lower = 3.0;
    c.band95_upper = 11.0;
    c.band68_lower_percent = 50.0;
    c.band68_upper_percent = 90.0;
    c.band95_lower_percent = 5.0;
    c.band95_upper_percent = 100.0;
    c.band68_lower_grade = "C ";
    c.band68_upper_grade = "A-";
    ds().label_length = 3;
    Grading("five");

    Bands("raw");
    EXPECT_EQ("ANN    7   70.00%   B    ( 5.0-  9.0)   ( 3.0- 11.0) ", LineOf(c));
    Bands("percent");
    EXPECT_EQ("ANN    7   70.00%   B    (50.0- 90.0)  ( 5.0-100.0) ", LineOf(c));
    Bands("letters");
    EXPECT_EQ("ANN    7   70.00%   B   ( 5.0-  9.0) (50.0- 90.0)  (C , A-)", LineOf(c));
}

// Only the grade piece changes between these lines: it is blank with grading off, "Pass" for the
// pass/fail grade "P ", and otherwise the stored grade itself, as "F " under pass/fail and "A-"
// under twelve grades show.
TEST_F(QuickExamineePane, GradePieceByGradingMode) {
    Case_Record c;
    c.label = "X";
    c.raw_score = 100;
    c.percent_score = 100.0;
    c.band68_lower = 99.5;
    c.band68_upper = 100.0;
    c.band95_lower = 100.0;  // at or above 99.99: " ("
    c.band95_upper = 100.0;
    ds().label_length = 1;
    Bands("raw");

    Grading("none");
    EXPECT_EQ("X  100  100.00%        (99.5-100.0)  (100.0-100.0) ", LineOf(c));
    Grading("pass");
    c.grade = "P ";
    EXPECT_EQ("X  100  100.00%  Pass  (99.5-100.0)  (100.0-100.0) ", LineOf(c));
    c.grade = "F ";
    EXPECT_EQ("X  100  100.00%   F    (99.5-100.0)  (100.0-100.0) ", LineOf(c));
    Grading("twelve");
    c.grade = "A-";
    EXPECT_EQ("X  100  100.00%   A-   (99.5-100.0)  (100.0-100.0) ", LineOf(c));
}

// The padding before each number is picked from the value before rounding. A value that rounds
// over a width threshold therefore prints one character wider and pushes the rest of the line
// right, rather than being re-padded.
TEST_F(QuickExamineePane, ValuesRoundingAcrossAThresholdMakeTheLineLonger) {
    Case_Record c;
    c.label = "";
    c.raw_score = 0;
    c.percent_score = 9.999;  // below 10: four spaces, prints 10.00
    c.band68_lower = 9.96;    // below 9.99: "  ( ", prints 10.0
    c.band68_upper = 99.95;   // below 99.99: " ", prints 100.0
    c.band95_lower = 0.0;
    c.band95_upper = 99.99;  // at the middle bound: no prefix
    Grading("none");
    Bands("raw");
    EXPECT_EQ("    0    10.00%        ( 10.0- 100.0)   ( 0.0-100.0) ", LineOf(c));

    // Letters mode: a percent upper limit just below 100 keeps one space.
    Grading("pass");
    Bands("letters");
    c.grade = "F ";
    c.band68_lower_percent = 99.99;  // at 99.99: "("
    c.band68_upper_percent = 99.96;  // below 100: " ", prints 100.0
    c.band68_lower_grade = "P ";
    c.band68_upper_grade = "P ";
    EXPECT_EQ("    0    10.00%   F   ( 10.0- 100.0)(100.0- 100.0)  (P , P )", LineOf(c));
}

// Two examinees, so the trailer starts at index 5. Percentages divide by the 20 included items: 2
// gives 10.0%, 19 gives 95.0% and 10.5 gives 52.5%. Skewness -0.1234 prints as -0.123 and kurtosis
// 0.0625 as 0.063.
TEST_F(QuickExamineePane, SortNoteGradingScaleAndSummary) {
    SetScores({2, 19});
    DataSet& d = ds();
    d.num_included_items = 20;
    d.label_length = 2;
    Bands("raw");
    AnalysisResults& r = ar();
    r.min_score = 2;
    r.max_score = 19;
    r.median_score = 10.5;
    r.test_mean = 10.25;  // 51.25 percent: a tie, rounded away from zero
    r.test_sd = 4.5;
    r.test_variance = 20.25;
    r.skewness = -0.1234;
    r.kurtosis = 0.0625;
    Array1<std::string, kGradeSlots> texts;
    // Eleven cutoff texts, one per slot. Pass/fail reads only slot 1, five grades read slots 1, 4,
    // 7 and 10 (94, 84, 74, 64), and twelve grades read all eleven, each printed after its letter.
    const char* typed[] = {"94", "91", "88", "84", "81", "78", "74", "71", "68", "64", "61"};
    for (int s = 1; s <= kGradeSlots; ++s) texts[s] = typed[s - 1];

    const std::vector<std::string> summary = {
        "",
        "Number of Examinees = 2",
        "Minimum Score       = 2.000 = 10.0%",
        "Maximum Score       = 19.000 = 95.0%",
        "Median Score        = 10.500 = 52.5%",
        "Mean Score          = 10.250 = 51.3%",
        "Standard Deviation  = 4.500",
        "Variance            = 20.250",
        "Skewness            = -0.123",
        "Kurtosis            = 0.063",
    };
    // Drops the three heading lines and the two examinee lines, leaving the sort note, the grading
    // scale and the summary.
    auto trailer = [&] {
        const ReportLines lines = QuickExamineeLines(texts);
        return std::vector<std::string>(lines.begin() + 5, lines.end());
    };
    // The summary follows the framed block unchanged in every case, since only the sort and
    // grading flags change between calls.
    auto with_summary = [&](std::vector<std::string> head) {
        head.insert(head.end(), summary.begin(), summary.end());
        return head;
    };

    // Grading off prints no grading-scale line, so the block is just the note between two rules.
    d.sort_none = true;
    Grading("none");
    ExpectLines(
        with_summary({kRule, "These results have not been sorted (see data editor)", kRule}),
        trailer());

    d.sort_none = false;
    d.sort_name = true;
    Grading("pass");
    ExpectLines(with_summary({kRule, "These results have been sorted by examinee ID label", kRule,
                              "Percentage Grading Scale:  Pass = 94", kRule}),
                trailer());

    d.sort_name = false;
    d.sort_scor = true;
    Grading("five");
    ExpectLines(with_summary({kRule, "These results have been sorted by score", kRule,
                              "Percentage Grading Scale:  A = 94, B = 84, C = 74, D = 64", kRule}),
                trailer());

    // No sort option: the two rules follow each other.
    d.sort_scor = false;
    // Twelve grades put the scale's heading and its eleven cutoffs on separate lines, unlike the
    // one-line pass/fail and five-grade scales.
    Grading("twelve");
    ExpectLines(
        with_summary({kRule, kRule, "Percentage Grading Scale:",
                      "A=94, A-=91, B+=88, B=84, B-=81, C+=78, C=74, C-=71, D+=68, D=64, D-=61",
                      kRule}),
        trailer());
}

// The mean's percentage is rounded once from its integers, so that an exact
// half prints away from zero: 50 examinees, 47 right answers on 40 items,
// mean 47/50 = 0.94 and 100 x 47 / (50 x 40) = 2.35% (the rounded mean over
// 40 x 100 lands a hair below 2.35). Median 1 of 40 is 2.5%.
TEST_F(QuickExamineePane, MeanPercentageAtAnExactHalf) {
    std::vector<int> scores(50, 1);
    scores[0] = scores[1] = scores[2] = 0;
    // Three zeros and 47 ones give the 47 right answers among 50 examinees that the mean's
    // percentage is derived from.
    SetScores(scores);
    DataSet& d = ds();
    d.num_included_items = 40;
    AnalysisResults& r = ar();
    r.min_score = 0;
    r.max_score = 1;
    r.median_score = 1;
    r.test_mean = 47.0 / 50;
    // The lines are searched rather than indexed, since the summary comes after 50 examinee lines
    // and the trailer.
    const ReportLines lines = QuickExamineeLines(NoTexts());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Median Score        = 1.000 = 2.5%"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Mean Score          = 0.940 = 2.4%"),
              lines.end());
}

// In QEX425's headings "Examinee" replaces "ID", and no "Set" or "Grade" appears with grading off.
// A 10-character label, wider than that heading, widens the column to 10.
TEST_F(QuickExamineePane, OlderProgramsHeadings) {
    SetScores({});
    ds().label_length = 10;
    Grading("none");
    Bands("raw");
    // The edition stays selected for the rest of the test until the next SelectEdition call.
    SelectEdition(EditionId::QEX425);
    ReportLines lines = QuickExamineeLines(NoTexts());
    EXPECT_EQ(
        "          "
        "                       ~68% C.I.     ~95% C.I. ",
        lines[0]);
    EXPECT_EQ("Examinee   Score Percent        (Raw Score)   (Raw Score)", lines[1]);
    Bands("percent");
    EXPECT_EQ("Examinee   Score Percent         (Percents)    (Percents)",
              QuickExamineeLines(NoTexts())[1]);

    // A label shorter than "Examinee" is padded to the heading's width, so
    // that every heading stands over its values.
    Case_Record c;
    c.label = "ANN ";
    c.raw_score = 7;
    c.percent_score = 70.0;
    c.grade = "B ";
    c.band68_lower = 5.0;
    c.band68_upper = 9.0;
    c.band68_lower_percent = 50.0;
    c.band68_upper_percent = 100.0;
    c.band68_lower_grade = "C ";
    c.band68_upper_grade = "A ";
    ds().label_length = 4;
    Grading("five");
    Bands("letters");
    lines = QuickExamineeLines(NoTexts());
    EXPECT_EQ(
        "        "
        "                Ltr   ~68% C.I.    ~68% C.I.   ~68% C.I. ",
        lines[0]);
    EXPECT_EQ("Examinee Score Percent Grade (Raw Score)   (Percents)  (Letters)", lines[1]);
    EXPECT_EQ("-------- ----- ------- ----- ------------ ------------ ---------", lines[2]);
    EXPECT_EQ(
        "ANN "
        "    "
        "    7   70.00%   B   ( 5.0-  9.0) (50.0-100.0)  (C , A )",
        LineOf(c));

    // QEX330 widens the letter-band columns: the dash rows run 13, 13 and 11 wide instead of
    // QEX425's 12, 12 and 9, and the headings and values move with them.
    SelectEdition(EditionId::QEX330);
    lines = QuickExamineeLines(NoTexts());
    EXPECT_EQ(
        "        "
        "                Ltr    ~68% C.I.     ~68% C.I.    ~68% C.I. ",
        lines[0]);
    EXPECT_EQ("Examinee Score Percent Grade  (Raw Score)    (Percents)   (Letters)", lines[1]);
    EXPECT_EQ("-------- ----- ------- ----- ------------- ------------- -----------", lines[2]);
    // Its letter-band lines put both 68% bands under those headings.
    EXPECT_EQ(
        "ANN "
        "    "
        "    7   70.00%   B    ( 5.0-  9.0)   (50.0-100.0)   (C , A )",
        LineOf(c));

    // No label at all: the column is the heading's alone.
    ds().label_length = 0;
    // The edition is still QEX330; the line starts with the heading column's eight spaces, and the
    // record's unset 95% limits print as 0.0.
    c.label = "";
    Grading("none");
    Bands("raw");
    lines = QuickExamineeLines(NoTexts());
    EXPECT_EQ(
        "        "
        "                       ~68% C.I.     ~95% C.I. ",
        lines[0]);
    EXPECT_EQ("Examinee Score Percent        (Raw Score)   (Raw Score)", lines[1]);
    EXPECT_EQ("-------- ----- ------- ----- ------------- -------------", lines[2]);
    EXPECT_EQ(
        "        "
        "    7   70.00%        ( 5.0-  9.0)   ( 0.0-  0.0) ",
        LineOf(c));
}

// ---------------------------------------------------------------------------

Item_Record ItemOf(int number, int correct, double difficulty, double discrimination, int high,
                   int low, double pbis, double cpbis) {
    // Builds an included item whose statistics are given outright; fields that are not set keep
    // Item_Record's defaults.
    Item_Record item;
    item.number = number;
    item.included = 1;
    item.num_correct = correct;
    item.difficulty = difficulty;
    item.discrimination = discrimination;
    item.high_correct = high;
    item.low_correct = low;
    item.point_biserial = pbis;
    item.corrected_point_biserial = cpbis;
    return item;
}

// Both groups have 27 members, the divisor of each bracketed proportion: 9 of 27 prints 0.33, 12
// of 27 prints 0.44 and 27 of 27 prints 1.00. A point-biserial of 9.0 prints as five stars, and a
// three-digit item number leaves no space after "Item".
TEST_F(QuickItemPane, ItemLinesWithTheirPaddingAndStars) {
    SetItems(3);
    AnalysisResults& r = ar();
    r.high_group_size = 27;
    r.low_group_size = 27;
    DataSet& d = ds();
    d.items.write(1) = ItemOf(7, 25, 0.625, -0.25, 9, 12, 0.1234, -0.0567);
    d.items.write(2) = ItemOf(42, 100, 1.0, 0.0, 27, 27, 9.0, 9.0);
    d.items.write(3) = ItemOf(100, 1000, 0.4, -0.0003, 0, 0, -0.0004, 0.5);
    const ReportLines lines = QuickItemLines();
    EXPECT_EQ("        Number  Item   Disc.   # Correct  # Correct    Point   Adjusted", lines[0]);
    EXPECT_EQ("Item    Correct Diff.  Index  in High Grp in Low Grp  Biserial Pt. Bis.", lines[1]);
    EXPECT_EQ("------- ------- ------ ------ ----------- ----------- -------- --------", lines[2]);
    EXPECT_EQ("Item 07    25   0.625  -0.250    9 (0.33)   12 (0.44)   0.123   -0.057", lines[3]);
    EXPECT_EQ("Item 42   100   1.000   0.000   27 (1.00)   27 (1.00)   *****    *****", lines[4]);
    // Values between -0.0005 and -0.0001 print as 0.000 after the shorter prefix.
    EXPECT_EQ("Item100  1000   0.400  0.000    0 (0.00)    0 (0.00)  0.000    0.500", lines[5]);
}

// Items 3 and 10 are excluded, so the table has 10 item lines after its three headings and the
// trailer starts at index 13. Means print to three decimals (0.5625 as 0.563, 0.7777 as 0.778).
TEST_F(QuickItemPane, ExcludedItemsSortNoteSummaryAndGroupLines) {
    SetItems(12);
    Exclude(3);
    Exclude(10);
    DataSet& d = ds();
    d.sort_numb = false;
    d.sort_diff = true;
    AnalysisResults& r = ar();
    r.high_group_size = 27;
    r.high_group_cut = 14;
    r.low_group_size = 8;
    r.low_group_cut = 6;
    r.mean_difficulty = 0.5625;
    r.mean_discrimination = 0.3;
    r.mean_point_biserial = 0.41;
    SetKr20(d.num_included_items, 0.8);
    r.kr21 = 0.7777;
    r.sem = 2.25;
    const ReportLines lines = QuickItemLines();
    const std::vector<std::string> tail(lines.begin() + 3 + 10, lines.end());
    ExpectLines(
        {kRule, "These results have been sorted by item difficulty", kRule,
         "Items Excluded from Analysis:  3, 10", kRule, "", "Number of Items            = 10",
         "Mean Item Difficulty       = 0.563", "Mean Item Discrimination   = 0.300",
         "Mean Point Biserial        = 0.410", "KR20 (Alpha)               = 0.800",
         "KR21                       = 0.778", "SEM (from KR20)            = 2.250",
         "High Grp Min Score (n=27)  = 14.000", "Low Grp Max Score (n=8)    = 6.000"},
        tail);

    // The other sort notes; with every item included no excluded-items line.
    d.sort_diff = false;
    // Undoes both exclusions in the flag array, in the records and in the count, so the table
    // grows to 12 lines and the trailer's indices shift to 3 + 12.
    d.item_included[3] = d.item_included[10] = 1;
    d.items.write(3).included = d.items.write(10).included = 1;
    d.num_included_items = 12;
    // Each note is checked with only its own flag set. The loop sets the flag, reads the note
    // after the opening rule, then the closing rule and the blank line that follows when no item
    // is excluded, and clears the flag again.
    const std::pair<bool DataSet::*, const char*> notes[] = {
        {&DataSet::sort_numb, "These results have been sorted by item number"},
        {&DataSet::sort_disc, "These results have been sorted by item discrimination"},
        {&DataSet::sort_pbis,
         "These results have been sorted by item-total (point-biserial) correlation"},
    };
    for (const auto& [flag, note] : notes) {
        d.*flag = true;
        const ReportLines all = QuickItemLines();
        EXPECT_EQ(note, all[3 + 12 + 1]);
        EXPECT_EQ(kRule, all[3 + 12 + 2]);
        EXPECT_EQ("", all[3 + 12 + 3]);
        d.*flag = false;
    }
    // With every item sort flag cleared no note is printed, so the two rules follow each other
    // directly.
    const ReportLines none = QuickItemLines();
    EXPECT_EQ(kRule, none[3 + 12]);
    EXPECT_EQ(kRule, none[3 + 12 + 1]);
    EXPECT_EQ("", none[3 + 12 + 2]);
}

// The group lines are the pane's last two. Up to three digits, the padding after the size keeps
// "=" at index 27. At four digits the high line loses the space before "=", and the sign still
// sits at 27.
TEST_F(QuickItemPane, GroupLinesKeepTheirEqualsSignInOneColumn) {
    SetItems(1);
    const std::pair<int, std::pair<const char*, const char*>> cases[] = {
        {9, {"High Grp Min Score (n=9)   = 5.000", "Low Grp Max Score (n=9)    = 2.000"}},
        {99, {"High Grp Min Score (n=99)  = 5.000", "Low Grp Max Score (n=99)   = 2.000"}},
        {999, {"High Grp Min Score (n=999) = 5.000", "Low Grp Max Score (n=999)  = 2.000"}},
        {2700, {"High Grp Min Score (n=2700)= 5.000", "Low Grp Max Score (n=2700) = 2.000"}},
    };
    for (const auto& [size, expected] : cases) {
        ar().high_group_size = ar().low_group_size = size;
        ar().high_group_cut = 5;
        ar().low_group_cut = 2;
        const ReportLines lines = QuickItemLines();
        EXPECT_EQ(expected.first, lines[lines.size() - 2]);
        EXPECT_EQ(expected.second, lines[lines.size() - 1]);
        EXPECT_EQ(27u, lines[lines.size() - 2].rfind('='));
        EXPECT_EQ(27u, lines[lines.size() - 1].rfind('='));
    }
}

// QEX425's summary puts "=" at index 26, one column further left, and the means print 0.000 since
// none of them is set here. With groups of 9 the padding again keeps that column.
TEST_F(QuickItemPane, OlderProgramsSummaryAndItemTable) {
    SetItems(1);
    ds().items.write(1) = ItemOf(5, 30, 0.75, 0.5, 20, 8, 0.45, 0.3);
    ds().items.write(1).kr20_if_deleted = 0.812;
    AnalysisResults& r = ar();
    r.high_group_size = 27;
    r.low_group_size = 27;
    r.high_group_cut = 30;
    r.low_group_cut = 12;
    SelectEdition(EditionId::QEX425);
    ReportLines lines = QuickItemLines();
    const std::vector<std::string> tail(lines.end() - 9, lines.end());
    ExpectLines({"Number of Items           = 1", "Mean Item Difficulty      = 0.000",
                 "Mean Item Discrimination  = 0.000", "Mean Point Biserial       = 0.000",
                 "KR20 (Alpha)              = 0.000", "KR21                      = 0.000",
                 "SEM (from KR20)           = 0.000", "High Grp Min Score (n=27) = 30.000",
                 "Low Grp Max Score (n=27)  = 12.000"},
                tail);
    r.high_group_size = r.low_group_size = 9;
    lines = QuickItemLines();
    EXPECT_EQ("High Grp Min Score (n=9)  = 30.000", lines[lines.size() - 2]);
    EXPECT_EQ("Low Grp Max Score (n=9)   = 12.000", lines[lines.size() - 1]);

    // QEX330's item table moves the point-biserial before the discrimination index and ends with
    // the item's kr20_if_deleted, 0.812 here; 20 and 8 of 27 print as 0.74 and 0.30.
    SelectEdition(EditionId::QEX330);
    r.high_group_size = r.low_group_size = 27;
    lines = QuickItemLines();
    EXPECT_EQ("        Number  Item    Point   Disc.  # Correct  # Correct   KR20 if Item",
              lines[0]);
    EXPECT_EQ("Item    Correct Diff.  Biserial Index in High Grp in Low Grp    Deleted   ",
              lines[1]);
    EXPECT_EQ("------- ------- ------ -------- ----- ----------- ----------- ------------",
              lines[2]);
    EXPECT_EQ("Item 05    30   0.750    0.450  0.500   20 (0.74)    8 (0.30)     0.812", lines[3]);
}

}  // namespace
}  // namespace qex::report_test
