// The text of the grade reports, saved and viewed, on data sets set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/grade_report_text.h"
#include "base/text_to_number.h"
#include "report_test_support.h"

namespace qex {
namespace {

using Lines = std::vector<std::string>;
using report_test::ExpectLines;

// Lines are read from the outputs fixture folder, and a line reading <FF> becomes a form feed line
// so that it can match the built text; a missing file fails the test and yields no lines.
Lines OutputFixture(const std::string& name) {
    std::ifstream in(std::string(QEX_FIXTURES) + "/outputs/" + name);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    Lines lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line == "<FF>" ? "\f" : line);
    return lines;
}

// The percent is raw over included times 100: 3 of 11 gives 27.27%.
void SetExaminee(int e, const std::string& label, int raw, int included, const std::string& grade) {
    Case_Record& r = ds().examinees.write(e);
    r.label = label;
    r.raw_score = raw;
    r.percent_score = 100.0 * raw / included;
    r.grade = grade;
}

class GradeReports : public report_test::ReportTest {
protected:
    // "Quiz 7": 12 items keyed 123412341239 (item 12 credits every response),
    // item 6 excluded, item 3 also credits answer 1; five grades.
    void LoadQuiz() {
        // The fourth argument is the include mark of each item; the N excludes item 6.
        report_test::LoadResponses({"123412341239", "211321419219", "232142122345"}, "123412341239",
                                   4, "YYYYYNYYYYYY");
        DataSet& d = ds();
        d.title = "Quiz 7";
        d.missing_data = "9";
        d.label_length = 4;
        d.accepted_answers[3][2] = 1;
        d.num_alternative_items = 1;
        d.grades_none = false;
        d.grades_five = true;
        SetExaminee(1, "Ann ", 11, 11, "A ");
        SetExaminee(2, "Bob ", 3, 11, "F ");
        SetExaminee(3, "Cy  ", 1, 11, "F ");
        // In the twelve-grade order, slot 1 is A, 4 is B, 7 is C and 10 is D, so these four texts
        // are the five-grade cut-offs.
        inputs.cutoff_texts[1] = "90";
        inputs.cutoff_texts[4] = "80";
        inputs.cutoff_texts[7] = "70";
        inputs.cutoff_texts[10] = "60";
        // One alternative-answer row, in the same cell layout as the ALT grid rows.
        inputs.alternative_rows = {{"3", "4", "3", "1"}};
    }
    // Builds the saved report text from these inputs and the current data set.
    Lines Saved() {
        Lines out;
        AppendSavedGradeReports(inputs, out);
        return out;
    }
    GradeReportInputs inputs;
};

TEST_F(GradeReports, SavedFileOfASmallClass) {
    LoadQuiz();
    ExpectLines(OutputFixture("grade_reports_saved.txt"), Saved());
}

TEST_F(GradeReports, ViewedText) {
    LoadQuiz();
    ExpectLines(OutputFixture("grade_reports_viewed.txt"), ViewedGradeReportLines(inputs));
}

TEST_F(GradeReports, WithoutGradesTheTotalsEndAfterThePercentage) {
    LoadQuiz();
    // The first pass turns off grade printing, and the second prints grades but has no grading;
    // neither adds a letter-grade line after the percentage.
    for (int pass = 0; pass < 2; ++pass) {
        DataSet& d = ds();
        if (pass == 0) {
            d.print_grades_on_reports = false;
        } else {
            d.print_grades_on_reports = true;
            d.grades_five = false;
            d.grades_none = true;
        }
        const Lines saved = Saved();
        // 3 of 11 included items is 27.27%; the saved totals line ends with a space.
        EXPECT_NE(saved.end(),
                  std::find(saved.begin(), saved.end(), "Total Items Correct = 3 (27.27%) "));
        const Lines viewed = ViewedGradeReportLines(inputs);
        const auto at =
            std::find(viewed.begin(), viewed.end(), "Percentage Correct            = 27.27%");
        ASSERT_NE(viewed.end(), at);
        EXPECT_EQ("", *(at + 1));
    }
    // With no grading the scale block is its three heading lines and an
    // empty line.
    const Lines saved = Saved();
    EXPECT_EQ("  ===============================", saved[7]);
    EXPECT_EQ("", saved[8]);
    EXPECT_EQ("  ============================", saved[9]);
}

TEST_F(GradeReports, ScaleLinesOfPassFailAndTwelveGrades) {
    LoadQuiz();
    DataSet& d = ds();
    d.grades_five = false;
    d.grades_pass_fail = true;
    inputs.cutoff_texts[1] = "65.5";
    // With pass/fail, slot 1 is the passing mark, printed as typed.
    EXPECT_EQ("  Passing = 65.5", Saved()[8]);
    d.grades_pass_fail = false;
    d.grades_twelve = true;
    const char* texts[] = {"94", "91", "88", "84", "81", "78", "74", "71", "68", "64", "61"};
    for (int s = 1; s <= kGradeSlots; ++s) inputs.cutoff_texts[s] = texts[s - 1];
    const Lines saved = Saved();
    // The eleven cut-offs split five to the first line (indented to align) and six to the second,
    // with an empty line after them.
    EXPECT_EQ("           A = 94, A- = 91, B+ = 88, B = 84, B- = 81", saved[8]);
    EXPECT_EQ("  C+ = 78, C = 74, C- = 71, D+ = 68, D = 64, D- = 61", saved[9]);
    EXPECT_EQ("", saved[10]);
}

TEST_F(GradeReports, WrongAnswersSixToALine) {
    // Six wrong answers fit one line; the seventh starts a second line.
    report_test::LoadResponses({"222222", "2222222"}, "1111111", 2);
    DataSet& d = ds();
    d.missing_data = "9";
    // Indexing is by item number: item 7 of examinee 1 becomes answer 1, which matches the key, so
    // A has 1 of 7 right (14.3%) and six wrong answers.
    d.responses.write(1)[7] = 1;
    SetExaminee(1, "A", 1, 7, "");
    SetExaminee(2, "B", 0, 7, "");
    d.label_length = 1;
    const Lines viewed = ViewedGradeReportLines(inputs);
    const auto a = std::find(viewed.begin(), viewed.end(),
                             "A   1=14.3%  # 1-2  # 2-2  # 3-2  # 4-2  # 5-2  # 6-2");
    ASSERT_NE(viewed.end(), a);
    EXPECT_EQ("", *(a + 1));
    EXPECT_EQ("B   0= 0.0%  # 1-2  # 2-2  # 3-2  # 4-2  # 5-2  # 6-2", *(a + 2));
    // The continuation line is indented 11 spaces past the score column, with B's seventh wrong
    // answer.
    EXPECT_EQ(std::string(11, ' ') + "  # 7-2", *(a + 3));
}

TEST_F(GradeReports, KeyLinesAndTheEmptyLineAfterThem) {
    // Items past the included count are excluded, and key lines hold ten items, so 20 fills two
    // lines and 23 spills three onto a third.
    for (int included : {20, 23}) {
        report_test::LoadResponses({std::string(25, '1')}, std::string(25, '1'), 2);
        for (int j = included + 1; j <= 25; ++j) report_test::Exclude(j);
        ds().missing_data = "9";
        SetExaminee(1, "A", included, included, "");
        const Lines saved = Saved();
        // The search starts from the heading; adding two skips its underline and lands on the
        // first key line.
        const auto first =
            std::find(saved.begin(), saved.end(), "  CORRECT ANSWERS (Item#-Key):") + 2;
        if (included == 20) {
            EXPECT_EQ("  #11-1  #12-1  #13-1  #14-1  #15-1  #16-1  #17-1  #18-1  #19-1  #20-1",
                      *(first + 1));
            EXPECT_EQ("", *(first + 2));
            EXPECT_EQ("", *(first + 3));  // no alternatives: two empty lines, then the rule
            EXPECT_EQ(std::string(72, '*'), *(first + 4));
        } else {
            EXPECT_EQ("  #21-1  #22-1  #23-1", *(first + 2));
            EXPECT_EQ("", *(first + 3));
            EXPECT_EQ("", *(first + 4));
            EXPECT_EQ(std::string(72, '*'), *(first + 5));
        }
    }
}

// The labels of the examinee entries on each page of the saved instructor
// list (which ends at the form feed before the first individual report).
std::vector<std::vector<std::string>> ListPages(const Lines& saved) {
    std::vector<std::vector<std::string>> pages;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const std::string& line = saved[i];
        if (line.rfind("Instructor List of Scores and Wrong Answers (page ", 0) == 0) {
            EXPECT_EQ(line, "Instructor List of Scores and Wrong Answers (page " +
                                std::to_string(pages.size() + 1) + ")");
            pages.emplace_back();
        } else if (line == "\f" && i + 3 < saved.size() &&
                   saved[i + 3].rfind("Individual Grade Report for: ", 0) == 0) {
            break;
        } else if (!pages.empty() && line.size() > 3 && line[0] == 'P' && line[3] == ' ') {
            pages.back().push_back(line.substr(0, 3));
        }
    }
    return pages;
}

TEST_F(GradeReports, InstructorListPages) {
    // Ten included items (one full key line), no alternatives, nobody wrong:
    // 15 + 1 + 1 + 2 x 18 = 53 lines break the first page after examinee 18,
    // and 4 + 2 x 25 = 54 break each later page after 25 more.
    const int n = 50;
    report_test::LoadResponses(Lines(n, "1111111111"), "1111111111", 2);
    DataSet& d = ds();
    d.missing_data = "9";
    d.label_length = 3;
    for (int e = 1; e <= n; ++e) {
        // Labels P01 to P50 are all three characters, which matches the label length and the
        // ListPages pattern.
        SetExaminee(e, "P" + std::string(e < 10 ? "0" : "") + std::to_string(e), 10, 10, "");
    }
    const Lines saved = Saved();
    const auto pages = ListPages(saved);
    ASSERT_EQ(3u, pages.size());
    EXPECT_EQ(18u, pages[0].size());
    EXPECT_EQ("P18", pages[0].back());
    EXPECT_EQ(25u, pages[1].size());
    EXPECT_EQ("P43", pages[1].back());
    EXPECT_EQ(7u, pages[2].size());
    // A page break is a form feed, the title and the framed page heading.
    const auto p2 = std::find(saved.begin(), saved.end(),
                              "Instructor List of Scores and Wrong Answers (page 2)");
    // The last entry of page 1 sits four lines above the page 2 heading: entry, form feed, title,
    // tilde rule.
    EXPECT_EQ("P18  10=100.0%", *(p2 - 4));
    EXPECT_EQ("\f", *(p2 - 3));
    EXPECT_EQ(d.title, *(p2 - 2));
    EXPECT_EQ(std::string(60, '~'), *(p2 - 1));
    EXPECT_EQ(std::string(60, '~'), *(p2 + 1));
    EXPECT_EQ("", *(p2 + 2));
    EXPECT_EQ("P19  10=100.0%", *(p2 + 3));
    // Every examinee has an individual report, separated by form feeds, the
    // last one without.
    EXPECT_EQ(std::string(60, '*'), saved.back());
    // There are 49 form feeds between the 50 reports, two between list pages and one after the
    // list: 52.
    EXPECT_EQ(n + 3 - 1, std::count(saved.begin(), saved.end(), "\f"));
}

// The cell lines of the first individual table, after its headings.
Lines FirstTable(const Lines& lines, const std::string& last_heading) {
    Lines table;
    auto at = std::find(lines.begin(), lines.end(), last_heading);
    for (++at; at != lines.end() && *at != std::string(60, '*'); ++at) table.push_back(*at);
    return table;
}

TEST_F(GradeReports, TwoColumnTablesAbove50Items) {
    // Item 1 excluded and credited, 2 missing and wrong, 3 answered wrong,
    // 4 answered right; from item 51 on the same pattern.
    for (int n : {51, 100}) {
        std::string key(static_cast<std::size_t>(n), '1');
        std::string row(static_cast<std::size_t>(n), '1');
        std::string include(static_cast<std::size_t>(n), 'Y');
        for (int base : {0, 50}) {
            // With 51 items, the pattern from item 51 on would run past the last item, so only
            // item 51 itself is present and answered right.
            if (base + 4 > n) continue;
            include[base] = 'N';
            row[base + 1] = '9';
            row[base + 2] = '2';
        }
        report_test::LoadResponses({row}, key, 2, include);
        ds().missing_data = "9";
        SetExaminee(1, "A", 0, n, "");
        const Lines saved =
            FirstTable(Saved(), "------ -------- --------   |   ------ -------- -------- ");
        const Lines viewed = FirstTable(ViewedGradeReportLines(inputs),
                                        "------ -------- --------   |   ------ -------- -------- ");
        // Both sizes give 50 rows: items 1 to 50 on the left, with the rest on the right.
        ASSERT_EQ(50u, saved.size());
        ASSERT_EQ(50u, viewed.size());
        const std::string bar = "|   ";
        if (n == 51) {
            // The separators bring the left part to 27 characters before the bar.
            EXPECT_EQ("   1   Excluded " + std::string(5 + 6, ' ') + bar + "  51       1",
                      saved[0]);
            EXPECT_EQ("   2    Missing     1", saved[1]);
            EXPECT_EQ("  1    Excluded " + std::string(5 + 6, ' ') + bar + " 51        1",
                      viewed[0]);
            EXPECT_EQ("  2     Missing     1", viewed[1]);
            EXPECT_EQ("  50       1", saved[49]);
        } else {
            EXPECT_EQ("   2    Missing     1" + std::string(6, ' ') + bar + "  52    Missing     1",
                      saved[1]);
            EXPECT_EQ("   3       2        1" + std::string(6, ' ') + bar + "  53       2        1",
                      saved[2]);
            EXPECT_EQ("   4       1" + std::string(15, ' ') + bar + "  54       1", saved[3]);
            EXPECT_EQ("  50       1" + std::string(15, ' ') + bar + " 100       1", saved[49]);
            EXPECT_EQ("  2     Missing     1" + std::string(6, ' ') + bar + " 52     Missing     1",
                      viewed[1]);
            EXPECT_EQ("  3        2        1" + std::string(6, ' ') + bar + " 53        2        1",
                      viewed[2]);
            EXPECT_EQ("  4        1" + std::string(15, ' ') + bar + " 54        1", viewed[3]);
        }
    }
}

TEST_F(GradeReports, MissingDataSymbolThatIsNoNumber) {
    LoadQuiz();
    ds().missing_data = "x";
    Lines out;
    // Converting "x" as a number throws, and the partial output stays in out.
    EXPECT_THROW(AppendSavedGradeReports(inputs, out), ConversionError);
    // The instructor list was built before the tables needed the code.
    EXPECT_EQ("\f", out.back());
}

TEST_F(GradeReports, OlderPrograms) {
    LoadQuiz();
    // QEX425 changes the individual report heading, totals and cell texts, but not the instructor
    // list.
    SelectEdition(EditionId::QEX425);
    Lines saved = Saved();
    auto ann = std::find(saved.begin(), saved.end(), "Individual Grade Report for: Ann ");
    ASSERT_NE(saved.end(), ann);
    EXPECT_EQ("Total Number of Items Correct = 11", *(ann + 2));
    EXPECT_EQ("Percentage Correct            = 100.00%", *(ann + 3));
    EXPECT_EQ("Letter Grade                  = A ", *(ann + 4));
    EXPECT_EQ(std::string(60, '*'), *(ann + 5));
    EXPECT_EQ("Item   Student  Correct", *(ann + 6));
    const Lines table = FirstTable(saved, "------ -------- --------");
    EXPECT_EQ("  6     Excluded ", table[5]);
    EXPECT_EQ(" 12      Missing ", table[11]);
    // The instructor list is the full program's.
    EXPECT_NE(saved.end(), std::find(saved.begin(), saved.end(), "  ALTERNATIVE CORRECT ANSWERS:"));

    // 50 items: two columns from the 46th item on.
    report_test::LoadResponses({std::string(50, '1')}, std::string(50, '1'), 2);
    ds().missing_data = "9";
    SetExaminee(1, "A", 50, 50, "");
    const Lines two =
        FirstTable(Saved(), "------ -------- --------   |   ------ -------- -------- ");
    // With 50 items this edition splits at 45: rows 1 to 5 carry items 46 to 50 on the right.
    ASSERT_EQ(45u, two.size());
    EXPECT_EQ("  5        1" + std::string(15, ' ') + "|   " + " 50        1", two[4]);
    EXPECT_EQ("  6        1", two[5]);

    LoadQuiz();
    // QEX330 lists only included keys (item 6 is skipped), drops the alternatives and
    // "(Item#-Key)", titles each report "Grade Report for:" and shows raw answer codes in the
    // table.
    SelectEdition(EditionId::QEX330);
    saved = Saved();
    EXPECT_EQ("  CORRECT ANSWERS:", saved[5]);
    EXPECT_EQ("  ----------------", saved[6]);
    EXPECT_EQ("  # 1-1  # 2-2  # 3-3  # 4-4  # 5-1  # 7-3  # 8-4  # 9-1  #10-2  #11-3", saved[7]);
    EXPECT_EQ(saved.end(), std::find(saved.begin(), saved.end(), "  ALTERNATIVE CORRECT ANSWERS:"));
    ann = std::find(saved.begin(), saved.end(), "Grade Report for: Ann ");
    ASSERT_NE(saved.end(), ann);
    const Lines old_table = FirstTable(saved, "------ -------- --------");
    // Ann's answers are 123412341239, so item 6 shows her answer 2 and item 12 shows 9 instead of
    // Excluded and Missing.
    EXPECT_EQ("  6        2", old_table[5]);
    EXPECT_EQ(" 12        9", old_table[11]);
}

}  // namespace
}  // namespace qex
