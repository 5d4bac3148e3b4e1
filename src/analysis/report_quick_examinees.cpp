/*
 * Builds the quick examinee pane as report lines. It writes three heading lines chosen by the
 * grading scheme and the layout, then one line per examinee, then a note on the sort order, the
 * grading scale and the score summary, which ends with the undefined-value note. Each examinee
 * line is built in place in one reserved string, with score, percent and grade in fixed widths.
 * Its confidence bands go through AppendBandPair and AppendBand, whose prefix sets keep every
 * limit in the same columns. Everything is read from ds(), ar() and the current edition's layout,
 * so the analysis results must be filled before the call.
 */
#include <algorithm>
#include <cmath>

#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "analysis/report_numbers.h"
#include "analysis/report_text.h"
#include "analysis/report_undefined_note.h"
#include "dataset/edition.h"

namespace qex {

namespace {

// The rule of 74 "=" that closes each part of the pane: the examinee table, the sort note, the
// grading scale.
const std::string kPaneRule(74, '=');

// Prefixes of the band limits, chosen by the unrounded value: below 9.99,
// from 9.99 to below the middle bound, at or above it.
struct BandPrefix {
    // The three prefixes differ by one leading character each, so a limit that gains a digit at
    // each step still ends in the same column.
    const char* small;
    const char* medium;
    const char* large;
    // The bound from which the large prefix is used: 99.99 for most sets, 100.0 for kPrefixC.
    double middle;
};
constexpr BandPrefix kPrefixA{" ( ", " (", "(", 99.99};
constexpr BandPrefix kPrefixB{"  ( ", "  (", " (", 99.99};
constexpr BandPrefix kPrefixC{"  ", " ", "", 100.0};
constexpr BandPrefix kPrefixD{"  ", " ", "", 99.99};

// Appends the limit with its prefix; the lines of ten thousand examinees are
// built in place rather than from joined pieces.
void AppendBand(std::string& line, const BandPrefix& prefix, double value) {
    // The prefix is chosen by the unrounded value, and the value is then written with one decimal.
    line += value < 9.99 ? prefix.small : (value < prefix.middle ? prefix.medium : prefix.large);
    line += ReportFixed(value, 1);
}

// lower "-" upper, then `close`; stars for limits without a SEM.
void AppendBandPair(std::string& line, const BandPrefix& lower_prefix, double lower,
                    const BandPrefix& upper_prefix, double upper, const char* close,
                    bool undefined) {
    // Without a SEM the pair is stars after the small prefixes: UndefinedFixed(1) gives three
    // stars, the width of a one-digit limit such as 7.5, so the columns of defined lines are kept.
    if (undefined) {
        line += lower_prefix.small + UndefinedFixed(1) + '-' + upper_prefix.small +
                UndefinedFixed(1) + close;
        return;
    }
    AppendBand(line, lower_prefix, lower);
    line += '-';
    AppendBand(line, upper_prefix, upper);
    line += close;
}

// The width of the ID column. The older layouts head it "Examinee": a label
// shorter than that is padded to the heading's width, so that the headings
// stand over their values.
int IdColumnWidth(const DataSet& d, const ReportLayout& layout) {
    // Eight is the length of the heading "Examinee".
    constexpr int kExamineeHeading = 8;
    return layout.examinee_heading_without_set ? std::max(d.label_length, kExamineeHeading)
                                               : d.label_length;
}

std::string HeadingLine1(const DataSet& d, const ReportLayout& layout) {
    std::string line = Spaces(IdColumnWidth(d, layout));
    if (d.grades_none) {
        line += layout.examinee_heading_without_set
                    ? "                       ~68% C.I.     ~95% C.I. "
                    : "                Set    ~68% C.I.     ~95% C.I. ";
    } else if (d.show_letter_grades) {
        line += layout.old_letter_band_headings
                    ? "                Ltr    ~68% C.I.     ~68% C.I.    ~68% C.I. "
                    : "                Ltr   ~68% C.I.    ~68% C.I.   ~68% C.I. ";
    } else {
        line += "                Ltr    ~68% C.I.     ~95% C.I. ";
    }
    return line;
}

std::string HeadingLine2(const DataSet& d, const ReportLayout& layout) {
    // With a label shorter than eight, Spaces gets a negative count and returns nothing, so
    // "Examinee" alone fills the column that IdColumnWidth widened to eight.
    std::string line = layout.examinee_heading_without_set ? "Examinee" + Spaces(d.label_length - 8)
                                                           : "ID" + Spaces(d.label_length - 2);
    if (d.grades_none) {
        if (layout.examinee_heading_without_set) {
            line += d.use_raw ? " Score Percent        (Raw Score)   (Raw Score)"
                              : " Score Percent         (Percents)    (Percents)";
        } else {
            line += d.use_raw ? " Score Percent Grade  (Raw Score)   (Raw Score)"
                              : " Score Percent Grade   (Percents)    (Percents)";
        }
    } else if (d.use_raw) {
        line += " Score Percent Grade  (Raw Score)   (Raw Score)";
    } else if (d.use_percent) {
        line += " Score Percent Grade   (Percents)    (Percents)";
    } else {
        line += layout.old_letter_band_headings
                    ? " Score Percent Grade  (Raw Score)    (Percents)   (Letters)"
                    : " Score Percent Grade (Raw Score)   (Percents)  (Letters)";
    }
    return line;
}

std::string HeadingLine3(const DataSet& d, const ReportLayout& layout) {
    // The dashes span the ID column as IdColumnWidth measures it, matching the padding the
    // examinee lines get.
    std::string line = Repeat('-', IdColumnWidth(d, layout));
    if (d.show_letter_grades) {
        line += layout.old_letter_band_headings
                    ? " ----- ------- ----- ------------- ------------- -----------"
                    : " ----- ------- ----- ------------ ------------ ---------";
    } else {
        line += " ----- ------- ----- ------------- -------------";
    }
    return line;
}

std::string ExamineeLine(const DataSet& d, const Case_Record& c, const ReportLayout& layout) {
    // With no SEM, every band and band grade of every line is written as stars.
    const bool no_bands = ar().sem_undefined;
    std::string line;
    // The label plus room for the fixed-width columns after it, so the appends below need not grow
    // the string.
    line.reserve(c.label.size() + 96);
    line += c.label;
    // Only under the "Examinee" heading, with a label shorter than eight characters, is there
    // padding.
    if (const int pad = IdColumnWidth(d, layout) - d.label_length; pad > 0)
        line.append(static_cast<std::size_t>(pad), ' ');
    // A raw score of up to three digits ends in the fifth column: 7 gets four spaces, 42 three,
    // 100 two.
    line.append(c.raw_score < 10 ? 4 : (c.raw_score < 100 ? 3 : 2), ' ');
    line += FormatInt(c.raw_score);
    const double pct = c.percent_score;
    // The percent takes eight columns before "%": 5.00 after four spaces, 42.50 after three,
    // 100.00 after two.
    line.append(pct < 10 ? 4 : (pct <= 99.99 ? 3 : 2), ' ');
    line += ReportFixed(pct, 2);
    line += "% ";
    // The grade column is five wide: blank without grades, and " Pass" or "  F  " for pass/fail,
    // where only the grade "P " counts as a pass. Otherwise the grade goes between two spaces and
    // one, which is five columns for a two-character grade.
    if (d.grades_none) {
        line.append(5, ' ');
    } else if (d.grades_pass_fail) {
        line += c.grade == "P " ? " Pass" : "  F  ";
    } else {
        line += "  ";
        line += c.grade;
        line += ' ';
    }
    // With letter grades the line shows the 68% band in raw scores, the same band in percents,
    // then the letter grades at its ends.
    if (d.show_letter_grades) {
        if (layout.old_letter_band_headings) {
            // Both 68% bands under their headings, then the letters.
            AppendBandPair(line, kPrefixB, c.band68_lower, kPrefixD, c.band68_upper, ") ",
                           no_bands);
            AppendBandPair(line, kPrefixB, c.band68_lower_percent, kPrefixC, c.band68_upper_percent,
                           ") ", no_bands);
        } else {
            AppendBandPair(line, kPrefixA, c.band68_lower, kPrefixC, c.band68_upper, ")", no_bands);
            AppendBandPair(line, kPrefixA, c.band68_lower_percent, kPrefixC, c.band68_upper_percent,
                           ")", no_bands);
        }
        line += "  (";
        if (no_bands) {
            // Stars stand for both letters when the bands are undefined.
            line += "**, **";
        } else {
            line += c.band68_lower_grade;
            line += ", ";
            line += c.band68_upper_grade;
        }
        line += ')';
    } else if (d.use_raw) {
        // Raw-score reports: the 68% and 95% bands in raw scores.
        AppendBandPair(line, kPrefixB, c.band68_lower, kPrefixD, c.band68_upper, ") ", no_bands);
        AppendBandPair(line, kPrefixB, c.band95_lower, kPrefixD, c.band95_upper, ") ", no_bands);
    } else {
        // Percent reports: the 68% and 95% bands in percents.
        AppendBandPair(line, kPrefixB, c.band68_lower_percent, kPrefixC, c.band68_upper_percent,
                       ") ", no_bands);
        AppendBandPair(line, kPrefixA, c.band95_lower_percent, kPrefixC, c.band95_upper_percent,
                       ") ", no_bands);
    }
    return line;
}

// A score with its percentage of the k included items. Where the score is
// the quotient `sum` / `count` of integers, the percentage is 100 sum /
// (count k), rounded once, so that an exact half is known as one (a mean of
// 47 / 50 on 40 items is 2.35%, which the quotient of the rounded mean would
// put a hair below).
std::string ScoreWithPercent(double score, long long sum, long long count, int k) {
    // The exact fraction is used only when sum / count equals the score shown. For a median of
    // 23.5 on 40 items, the overload below passes 47 and 2; Ratio(47, 2) is 23.5, so the percent
    // is Ratio(4700, 80) = 58.75.
    const double pct = count > 0 && Ratio(sum, count) == score
                           ? Ratio(100 * sum, count * k)
                           : Store(static_cast<ext>(score) / k * 100);
    return ReportFixed(score, 3) + " = " + ReportFixed(pct, 1) + "%";
}

// The same for a whole score or a half (the minimum, maximum and median).
std::string ScoreWithPercent(double score, int k) {
    // Twice a whole or half score is an integer, so llround recovers it exactly: a maximum of 38
    // becomes 76 over 2.
    return ScoreWithPercent(score, std::llround(2 * score), 2, k);
}

}  // namespace

// cutoff_texts holds the written cut-off of each grade slot from 1. Pass/fail reads slot 1, and
// the five-grade scale reads slots 1, 4, 7 and 10, the places of A, B, C and D among the twelve
// grades.
ReportLines QuickExamineeLines(const Array1<std::string, kGradeSlots>& cutoff_texts) {
    const DataSet& d = ds();
    const AnalysisResults& r = ar();
    const ReportLayout& layout = CurrentEdition().report;
    ReportLines out;
    // One line per examinee, plus room for the headings, notes and summary.
    out.reserve(static_cast<std::size_t>(d.num_examinees) + 24);

    out.push_back(HeadingLine1(d, layout));
    out.push_back(HeadingLine2(d, layout));
    out.push_back(HeadingLine3(d, layout));
    // Examinees are written in their stored order from 1; the note below names that order.
    for (int e = 1; e <= d.num_examinees; ++e)
        out.push_back(ExamineeLine(d, d.examinees[e], layout));
    out.push_back(kPaneRule);

    // When none of the three sort flags is set, no sort note is written.
    if (d.sort_none) {
        out.push_back("These results have not been sorted (see data editor)");
    } else if (d.sort_name) {
        out.push_back("These results have been sorted by examinee ID label");
    } else if (d.sort_scor) {
        out.push_back("These results have been sorted by score");
    }

    const auto& t = cutoff_texts;
    if (d.grades_pass_fail) {
        out.push_back(kPaneRule);
        out.push_back("Percentage Grading Scale:  Pass = " + t[1]);
    } else if (d.grades_five) {
        out.push_back(kPaneRule);
        out.push_back("Percentage Grading Scale:  A = " + t[1] + ", B = " + t[4] + ", C = " + t[7] +
                      ", D = " + t[10]);
    } else if (d.grades_twelve) {
        out.push_back(kPaneRule);
        out.push_back("Percentage Grading Scale:");
        out.push_back("A=" + t[1] + ", A-=" + t[2] + ", B+=" + t[3] + ", B=" + t[4] +
                      ", B-=" + t[5] + ", C+=" + t[6] + ", C=" + t[7] + ", C-=" + t[8] +
                      ", D+=" + t[9] + ", D=" + t[10] + ", D-=" + t[11]);
    }
    out.push_back(kPaneRule);
    out.push_back("");

    // The number of included items is the denominator of every percentage in the summary.
    const int k = d.num_included_items;
    out.push_back("Number of Examinees = " + FormatInt(d.num_examinees));
    out.push_back("Minimum Score       = " + ScoreWithPercent(r.min_score, k));
    out.push_back("Maximum Score       = " + ScoreWithPercent(r.max_score, k));
    out.push_back("Median Score        = " + ScoreWithPercent(r.median_score, k));
    // The integer sum of raw scores lets the mean's percentage come from one fraction whenever
    // test_mean is that sum over the number of examinees.
    long long score_sum = 0;
    for (int e = 1; e <= d.num_examinees; ++e) score_sum += d.examinees[e].raw_score;
    out.push_back("Mean Score          = " +
                  ScoreWithPercent(r.test_mean, score_sum, d.num_examinees, k));
    out.push_back("Standard Deviation  = " + ReportFixed(r.test_sd, 3));
    out.push_back("Variance            = " + ReportFixed(r.test_variance, 3));
    // Moments of z scores, which a score without variance does not have.
    const bool moments = !r.no_score_variance;
    out.push_back("Skewness            = " +
                  (moments ? ReportFixed(r.skewness, 3) : UndefinedFixed(3)));
    out.push_back("Kurtosis            = " +
                  (moments ? ReportFixed(r.kurtosis, 3) : UndefinedFixed(3)));
    // The note that explains the stars of the score values closes the pane.
    for (std::string& line : UndefinedNote(UndefinedNoteScope::Scores))
        out.push_back(std::move(line));
    return out;
}

}  // namespace qex
