/*
 * Appends the text-graph section: a bar graph and a stem-and-leaf display of raw scores from the
 * truncated minimum to the truncated maximum score, then a bar chart of letter grades under the
 * scale in force. Both score graphs read one table of examinee counts per raw score, built once
 * here. The grade chart reads grade_counts from the analysis results instead. When the edition
 * turns size limits on, each graph gives way to a boxed notice once the examinee count reaches its
 * limit.
 */
#include <cmath>

#include "analysis/analysis_results.h"
#include "analysis/report_numbers.h"
#include "analysis/report_text.h"
#include "dataset/edition.h"

namespace qex {

namespace {

// Examinee counts above which a graph is replaced by a notice.
constexpr int kBarGraphLimit = 1000;
// With limits on, 200 examinees still get the stem-and-leaf display and the grade chart, and 201
// get the notices; the bar graph is printed up to 999 examinees.
constexpr int kStemLeafLimit = 201;
constexpr int kGradeChartLimit = 201;

// The text sits between two rows of '=' exactly as wide as the text, followed by one blank line.
void Notice(const std::string& text, ReportLines& out) {
    const int width = static_cast<int>(text.size());
    out.push_back(Repeat('=', width));
    out.push_back(text);
    out.push_back(Repeat('=', width));
    out.push_back("");
}

// The stem is the tens digit capped at 9, so score 47 gives "4 . " and score 100 gives "9 . ", not
// a stem of 10.
std::string Stem(int score) {
    const int tens = score / 10 < 9 ? score / 10 : 9;
    return FormatInt(tens) + " . ";
}

}  // namespace

void WriteTextGraphs(ReportLines& out) {
    DataSet& d = ds();
    const AnalysisResults& r = ar();
    const ReportLayout& layout = CurrentEdition().report;
    const bool limits = layout.text_graph_size_limits;
    const bool starred = layout.starred_chart_titles;
    const int N = d.num_examinees;
    const int lo = static_cast<int>(std::trunc(r.min_score));
    const int hi = static_cast<int>(std::trunc(r.max_score));

    // The graphs read only the counts per score, never the order of the
    // records, and the next section sorts the examinees afresh: the sorts by
    // number and by score this section once made are left out, as moving
    // ten thousand records twice changed nothing anybody sees.

    // Examinees per raw score, 0 to 100.
    Array1<int, kMaxItems + 1> counts_by_score;  // index = score + 1
    counts_by_score.fill(0);
    for (int e = 1; e <= N; ++e) {
        const int score = d.examinees[e].raw_score;
        // Scores outside 0..kMaxItems are not counted, and count_of reports 0 for them, so the
        // graphs never index past the table.
        if (score >= 0 && score <= kMaxItems) ++counts_by_score[score + 1];
    }
    auto count_of = [&](int score) {
        return score >= 0 && score <= kMaxItems ? counts_by_score[score + 1] : 0;
    };

    if (!limits || N < kBarGraphLimit) {
        ChartTitle("Bar Graph", starred, out);
        out.push_back("");
        out.push_back("Score    Count  Graph (each @ represents 1 case)");
        out.push_back("-------  -----  --------------------------------");
        for (int s = lo; s <= hi; ++s) {
            // Scores below 10 get one extra leading space so that one- and two-digit scores end in
            // the same column.
            out.push_back((s < 10 ? "  " : " ") + ReportFixed(s, 2) + CountAndBar(count_of(s), 4));
        }
    } else {
        Notice("Bar Graph (not printed due to large number of cases)", out);
    }

    out.push_back("");

    if (!limits || N < kStemLeafLimit) {
        out.push_back("");
        ChartTitle("Stem-and-Leaf Display", starred, out);
        out.push_back("");
        out.push_back("Stem Leaves (width=10)");
        out.push_back("---- -----------------");
        std::string leaves;
        for (int s = lo; s <= hi; ++s) {
            // Each examinee adds the units digit of its score as a leaf. A row is closed after
            // each score ending in 4 or 9, or at the top score, so scores 40–44 and 45–49 make two
            // rows, both with stem "4 . ". A top score of 100 ends up alone in a row with stem "9
            // . " and leaf '0'.
            leaves.append(static_cast<std::size_t>(count_of(s)), static_cast<char>('0' + s % 10));
            if (s % 5 == 4 || s == hi) {
                out.push_back("  " + Stem(s) + leaves);
                leaves.clear();
            }
        }
    } else {
        out.push_back("");
        Notice("Stem-and-Leaf Display (not printed due to large number of cases)", out);
    }
    out.push_back("");

    // Past the limit, the notice replaces the grade chart and nothing follows it in this section.
    if (limits && N >= kGradeChartLimit) {
        out.push_back("");
        Notice("Bar Chart for Letter Grades (not printed due to large number of cases)", out);
        return;
    }
    std::vector<std::string> categories;
    if (d.grades_pass_fail) {
        categories = {"Pass", "Fail"};
    } else if (d.grades_five) {
        categories = {"  A ", "  B ", "  C ", "  D ", "  F "};
    } else if (d.grades_twelve) {
        categories = {"  A ", "  A-", "  B+", "  B ", "  B-", "  C+",
                      "  C ", "  C-", "  D+", "  D ", "  D-", "  F "};
    } else {
        // Without any grading scale, no grade chart and no blank lines are appended.
        return;
    }
    out.push_back("");
    ChartTitle("Bar Chart for Letter Grades", starred, out);
    out.push_back("");
    out.push_back("Grade  Count  Graph (each @ represents 1 case)");
    out.push_back("-----  -----  --------------------------------");
    for (std::size_t g = 0; g < categories.size(); ++g) {
        // Category g is grade slot g + 1, the same order ScoreExaminees uses when it counts
        // grades, so "Pass" reads slot 1 and "Fail" slot 2.
        out.push_back(categories[g] + CountAndBar(r.grade_counts[static_cast<int>(g) + 1], 4));
    }
}

}  // namespace qex
