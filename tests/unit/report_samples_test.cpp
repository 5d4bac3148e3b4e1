// Golden texts of the three built-in sample data sets: the full results text
// (which repeats both quick panes) of each, compared line by line. The data
// set is loaded with the settings each sample carries (grading, groups, band
// mode, record orders, table of specifications, alternative answers). Each
// golden file was reviewed against the layouts and checked line for line
// against an independent computation (tests/fixtures/reports/check_samples.py,
// Python and mpmath, sharing no code with the program).

#include "mainwindow/sample_data.h"
#include "report_test_support.h"

namespace qex::report_test {
namespace {

using SampleReports = ReportTest;

// The data set as the editor's validation leaves it for a sample.
void LoadSample(int set) {
    // The key, option and include strings hold one character per item, and digits are converted by
    // subtracting '0'. Code 'N' excludes an item, while 'A' keeps it included but counts it as an
    // alternative item. Every accepted-answer slot starts as the key, so an item accepts only its
    // key until its slots are rewritten.
    const SampleData& s = Sample(set);
    DataSet& d = ds();
    d.title = s.title;
    d.comments = s.comments;
    d.num_examinees = s.examinees;
    d.num_items = s.items;
    d.label_length = s.label_length;
    d.missing_data = "9";
    d.answer_key = s.answer_key;
    d.options = s.options;
    d.include = s.include;
    // The three counters are zeroed here because the loop below only increments them.
    d.num_included_items = 0;
    d.max_item_options = 0;
    d.num_alternative_items = 0;
    for (int j = 1; j <= s.items; ++j) {
        const auto at = static_cast<std::size_t>(j - 1);
        d.item_key[j] = static_cast<std::int8_t>(s.answer_key[at] - '0');
        d.item_num_options[j] = static_cast<std::int8_t>(s.options[at] - '0');
        const char code = s.include[at];
        d.item_included[j] = code == 'N' ? 0 : 1;
        if (code == 'A') ++d.num_alternative_items;
        if (d.item_included[j] == 1) ++d.num_included_items;
        if (d.item_num_options[j] > d.max_item_options) d.max_item_options = d.item_num_options[j];
        for (int a = 1; a <= kMaxAccepted; ++a) d.accepted_answers[j][a] = d.item_key[j];
        // Item and examinee records are reset before numbering, so no statistics from an earlier
        // load carry over.
        d.items.write(j) = Item_Record{};
        d.items.write(j).number = j;
    }
    for (int e = 1; e <= s.examinees; ++e) {
        // Each sample line holds the label in its first label_length characters, then one response
        // digit per item.
        const std::string& line = s.lines[static_cast<std::size_t>(e - 1)];
        d.examinees.write(e) = Case_Record{};
        d.examinees.write(e).number = e;
        d.examinees.write(e).label = line.substr(0, static_cast<std::size_t>(s.label_length));
        for (int j = 1; j <= s.items; ++j)
            d.responses.write(e)[j] = static_cast<std::int8_t>(
                line[static_cast<std::size_t>(s.label_length + j - 1)] - '0');
    }
}

// Pass/fail is always cleared; the samples use no grading, five grades or twelve grades.
void Grading(bool none, bool five, bool twelve) {
    DataSet& d = ds();
    d.grades_none = none;
    d.grades_pass_fail = false;
    d.grades_five = five;
    d.grades_twelve = twelve;
}

// Examinees fall back to no sorting when neither score nor name is asked for, and items fall back
// to item-number order when neither point-biserial nor difficulty is.
void Orders(bool by_score, bool by_name, bool by_pbis, bool by_diff) {
    DataSet& d = ds();
    d.sort_none = !by_score && !by_name;
    d.sort_scor = by_score;
    d.sort_name = by_name;
    d.sort_numb = !by_pbis && !by_diff;
    d.sort_pbis = by_pbis;
    d.sort_diff = by_diff;
}

// Sets the letters band mode and clears the raw and percent flags, so only the letters layout is
// chosen.
void Letters() {
    ds().show_letter_grades = true;
    ds().use_raw = ds().use_percent = false;
}

qex::ReportText Sample1() {
    LoadSample(1);
    DataSet& d = ds();
    Letters();
    Orders(true, false, true, false);
    Grading(false, true, false);
    ReportInputs inputs;
    // Five-grade grading reads slots 1, 4, 7 and 10; the other slots stay empty.
    inputs.cutoff_texts[1] = "82";
    inputs.cutoff_texts[4] = "72";
    inputs.cutoff_texts[7] = "62";
    inputs.cutoff_texts[10] = "52";
    // Table of specifications: three areas by two levels; items 20 and 30
    // are not classified.
    d.num_content_areas = 3;
    d.num_cognitive_levels = 2;
    d.content_area_names[1] = "Foundations";
    d.content_area_names[2] = "Classroom Tests";
    d.content_area_names[3] = "Standardized Tests";
    d.cognitive_level_names[1] = "Knowledge";
    d.cognitive_level_names[2] = "Application";
    const std::vector<int> level1 = {1,  2,  3,  5,  6,  7,  9,  11, 15, 16, 18, 21, 22,
                                     26, 28, 33, 34, 36, 39, 40, 41, 43, 45, 46, 49};
    // The content area follows the item number: items 1–14 go to the first area, 15–35 to the
    // second and 36–49 to the third. Items listed in level1 are Knowledge and the rest are
    // Application.
    for (int j = 1; j <= 49; ++j) {
        if (j == 20 || j == 30) continue;
        const int area = j <= 14 ? 1 : (j <= 35 ? 2 : 3);
        const bool knowledge = std::find(level1.begin(), level1.end(), j) != level1.end();
        d.item_classification[j] = {area, knowledge ? 1 : 2};
    }
    // Alternative answers: item 1 also accepts 1, 2 and 4; item 16 also 2.
    const int item1[] = {3, 1, 2, 4, 3, 3, 3, 3, 3};
    const int item16[] = {1, 2, 1, 1, 1, 1, 1, 1, 1};
    for (int a = 1; a <= kMaxAccepted; ++a) {
        d.accepted_answers[1][a] = item1[a - 1];
        d.accepted_answers[16][a] = item16[a - 1];
    }
    inputs.alternative_rows = {{"1", "4", "3", "1", "2", "4", "", "", "", "", ""},
                               {"16", "2", "1", "2", "", "", "", "", "", "", ""}};
    AnalysisInputs analysis;
    analysis.group_top_text = "33";
    analysis.group_bottom_text = "27";
    // The analysis gets the same cutoff texts as the report, so the computation and the printed
    // scale read one set of cutoffs.
    for (int s = 1; s <= kGradeSlots; ++s) analysis.cutoff_texts[s] = inputs.cutoff_texts[s];
    // The steps run as analysis, then record ordering, then writing, so the report prints records
    // in the order ApplyReportOrders leaves them.
    RunAnalysisComputation(analysis);
    ApplyReportOrders();
    return WriteReportText(inputs);
}

qex::ReportText Sample2() {
    LoadSample(2);
    Letters();
    Grading(false, false, true);
    ReportInputs inputs;
    const char* defaults[] = {"94", "91", "88", "84", "81", "78", "74", "71", "68", "64", "61"};
    for (int s = 1; s <= kGradeSlots; ++s) inputs.cutoff_texts[s] = defaults[s - 1];
    AnalysisInputs analysis;
    // The group sizes are given with a decimal part, where the first sample uses whole numbers.
    analysis.group_top_text = "27.0";
    analysis.group_bottom_text = "25.0";
    for (int s = 1; s <= kGradeSlots; ++s) analysis.cutoff_texts[s] = inputs.cutoff_texts[s];
    RunAnalysisComputation(analysis);
    ApplyReportOrders();
    return WriteReportText(inputs);
}

qex::ReportText Sample3() {
    LoadSample(3);
    ds().use_raw = true;
    Orders(false, true, false, true);
    Grading(true, false, false);
    AnalysisInputs analysis;
    // Default analysis and report inputs give no group texts and no cutoffs, matching grading off.
    RunAnalysisComputation(analysis);
    ApplyReportOrders();
    return WriteReportText({});
}

// The full results must match the golden file line for line. The quick examinee pane must appear
// as one block starting at index 6, and the quick item pane must appear somewhere in them.
void ExpectGolden(const qex::ReportText& text, const std::string& name) {
    const std::vector<std::string> expected = FixtureLines(name);
    ExpectLines(expected, text.full_results);
    // Both panes appear unchanged in the full results.
    const auto pane = std::search(text.full_results.begin(), text.full_results.end(),
                                  text.quick_examinees.begin(), text.quick_examinees.end());
    EXPECT_EQ(text.full_results.begin() + 6, pane);
    const auto items = std::search(text.full_results.begin(), text.full_results.end(),
                                   text.quick_items.begin(), text.quick_items.end());
    EXPECT_NE(text.full_results.end(), items);
}

TEST_F(SampleReports, SampleOne) {
    ExpectGolden(Sample1(), "sample1_full.txt");
}
TEST_F(SampleReports, SampleTwo) {
    ExpectGolden(Sample2(), "sample2_full.txt");
}
TEST_F(SampleReports, SampleThree) {
    ExpectGolden(Sample3(), "sample3_full.txt");
}

// The older programs on the first sample: the sections they leave out and
// the texts they print instead.
TEST_F(SampleReports, OlderProgramsOnSampleOne) {
    // Matches whole lines only, so a line that appears just as part of a longer one does not
    // count.
    auto has = [](const ReportLines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    SelectEdition(EditionId::QEX425);
    ReportLines full = Sample1().full_results;
    EXPECT_FALSE(has(full, "Frequency Table"));
    EXPECT_FALSE(
        has(full, "Split-Half (1st/ 2nd) Reliability = 0.429 (with Spearman-Brown = 0.601)"));
    EXPECT_TRUE(has(full, "Table of Specifications Analysis"));
    EXPECT_TRUE(has(full, "ITEMS INCLUDED:"));
    EXPECT_TRUE(
        has(full, "* is keyed answer, # is option that discriminates better than keyed answer"));
    EXPECT_TRUE(has(full, "Item   Group     Option 1    Option 2    Option 3    Option 4  "));

    // Resets the fixture, so the second load does not start from the first run's sorted records
    // and results.
    SetUp();
    SelectEdition(EditionId::QEX330);
    full = Sample1().full_results;
    EXPECT_TRUE(has(full, "Content Area Analysis"));
    EXPECT_FALSE(has(full, "CONTENT AND COGNITIVE COMBINED ANALYSIS:"));
    EXPECT_FALSE(has(full, "ITEMS INCLUDED:"));
    EXPECT_FALSE(
        has(full, "* is keyed answer, # is option that discriminates better than keyed answer"));
    EXPECT_TRUE(
        has(full, "Item Frequencies and Percentages (* indicates correct answer) -- page1"));
    EXPECT_TRUE(
        has(full, "Item Frequencies and Percentages (* indicates correct answer) -- page 5"));
    EXPECT_TRUE(has(full, "Bar Chart for Correct Answer Usage"));
    // The row has 34 stars, the length of "Bar Chart for Correct Answer Usage", since the starred
    // chart title gets one star per title character.
    EXPECT_TRUE(has(full, std::string(34, '*')));
}

}  // namespace
}  // namespace qex::report_test
