/*
 * Writes the examinee section of the report: the title and comment lines, the prepared quick
 * examinee lines, and, when the edition's layout asks for it, a frequency table of raw scores. The
 * table sorts the shared examinee records by score, so they stay in score order for whatever runs
 * next. It then groups runs of equal scores into the shared report results and fills each row's
 * cumulative count, percentile rank, stanine, z and normalized z. PercentileRank, StanineOfRank
 * and NormalizedZ supply those per-row values, and each row is padded so its columns line up.
 */
#include <cmath>

#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "analysis/record_sorts.h"
#include "analysis/report_frequency.h"
#include "analysis/report_numbers.h"
#include "analysis/report_text.h"
#include "analysis/t_distribution_walk.h"
#include "dataset/edition.h"

namespace qex {

int PercentileRank(int frequency, int cumulative_below, int num_examinees) {
    // Example: 4 examinees at a score with 10 below, out of 40, give (2 + 10) x 100 / 40 = 30.
    // num_examinees must be positive for the division.
    const ext value = (static_cast<ext>(frequency) * 0.5L + static_cast<ext>(cumulative_below)) *
                      100 / num_examinees;
    const int pr = static_cast<int>(std::trunc(value));
    // A rank that truncates to 0 is raised to 1, so no row prints a rank of 0.
    return pr == 0 ? 1 : pr;
}

int StanineOfRank(int pr) {
    static constexpr int kUpperBounds[] = {5, 11, 23, 40, 60, 77, 89, 96};
    int stanine = 1;
    // The first bound the rank falls below names the stanine: a rank of 39 gives 4 and a rank of
    // 40 gives 5, and 96 or more falls through to 9.
    for (int bound : kUpperBounds) {
        if (pr < bound) return stanine;
        ++stanine;
    }
    return 9;
}

double NormalizedZ(int percentile_rank) {
    constexpr ext kStep = 0.01L;
    const double t = Store(static_cast<ext>(percentile_rank) / 100);
    // The normal deviate of the rank, so the rank alone says which way to
    // walk: a score above the mean can still hold a rank below the middle.
    if (t > 0.5) return Store(FirstPointReaching(WalkSide::Up, t).z - kStep);
    // The step back toward 0 mirrors the Up case, giving the grid point passed just before the
    // crossing.
    if (t < 0.5) return Store(FirstPointReaching(WalkSide::Down, t).z + kStep);
    return 0.0;
}

namespace {

std::string PadCount(int value) {
    // Right-aligns a count of up to four digits in six characters: 7 becomes five spaces and "7",
    // 1234 two spaces and "1234".
    const int pad = value < 10 ? 5 : (value < 100 ? 4 : (value < 1000 ? 3 : 2));
    return Spaces(pad) + FormatInt(value);
}

void WriteFrequencyTable(ReportLines& out) {
    DataSet& d = ds();
    const AnalysisResults& r = ar();
    ReportResults& rep = rr();
    const int N = d.num_examinees;

    // The run detection below merges only adjacent equal scores, so the records must be in score
    // order first.
    SortExamineesByScore();

    out.push_back(Repeat('=', 15));
    out.push_back("Frequency Table");
    out.push_back(Repeat('=', 15));
    out.push_back("");
    out.push_back("         Z           Rel.   Cum.   Cum.     Percentile           Normalized");
    out.push_back("Score  Score  Freq.  Freq.  Freq.  Percent     Rank     Stanine   Zn Score ");
    out.push_back("-----  -----  -----  -----  -----  -------  ----------  -------  ----------");

    // Runs of equal scores, ascending. Scores lie between 0 and the number of
    // included items, so there are at most 101 rows.
    int rows = 0;
    // Rows are numbered from 1, and the rows == 0 test keeps slot 0 from being compared. Example:
    // scores 3, 3, 5 give row 1 (score 3, frequency 2) and row 2 (score 5, frequency 1).
    for (int e = 1; e <= N; ++e) {
        const int score = d.examinees[e].raw_score;
        if (rows == 0 || rep.distinct_scores[rows] != score) {
            ++rows;
            rep.distinct_scores[rows] = score;
            rep.score_frequency[rows] = 0;
        }
        ++rep.score_frequency[rows];
    }
    rep.frequency_rows = rows;

    int total = 0;
    double relative_total = 0.0;
    for (int row = 1; row <= rows; ++row) {
        const int frequency = rep.score_frequency[row];
        const int below = row == 1 ? 0 : rep.cumulative_frequency[row - 1];
        const int cumulative = below + frequency;
        rep.cumulative_frequency[row] = cumulative;
        const int pr = PercentileRank(frequency, below, N);
        rep.percentile_rank[row] = pr;
        rep.stanines[row] = StanineOfRank(pr);
        const double score = rep.distinct_scores[row];
        // Scores without variance have no z scores.
        const bool z_defined = !r.no_score_variance;
        const double z =
            z_defined ? Store((static_cast<ext>(score) - r.test_mean) / r.test_sd) : 0.0;
        rep.distinct_score_z[row] = z;
        const double zn = NormalizedZ(pr);
        rep.normalized_z[row] = zn;

        // Pads the score to four characters, for scores up to 999.
        std::string line = (score < 10 ? Spaces(3) : (score < 100 ? Spaces(2) : Spaces(1))) +
                           FrequencyFixed(score, 0);
        if (z_defined) {
            // Padded by the text printed: a z between -0.005 and 0 prints
            // 0.00, without a minus sign, in the column of the others.
            const std::string z_text = FrequencyFixed(z, 2);
            const bool minus = z_text.front() == '-';
            line +=
                (z <= -10 ? Spaces(2) : (minus ? Spaces(3) : (z < 10 ? Spaces(4) : Spaces(3)))) +
                z_text;
        } else {
            line += Spaces(4) + UndefinedFixed(2);
        }
        line += PadCount(frequency);
        const double relative = Ratio(frequency, N);
        line += "   " + FrequencyFixed(relative, 3);
        line += PadCount(cumulative);
        // The last row always reaches N, and it prints a fixed 100.00 rather than a computed
        // percentage.
        if (cumulative == N) {
            line += "   100.00";
        } else {
            const double percent = Ratio(100LL * cumulative, N);
            line += (percent < 10 ? Spaces(5) : Spaces(4)) + FrequencyFixed(percent, 2);
        }
        line += (pr < 10 ? Spaces(8) : (pr < 100 ? Spaces(7) : Spaces(6))) + FrequencyFixed(pr, 0);
        line += Spaces(9) + FrequencyFixed(rep.stanines[row], 0);
        line += (zn <= -10 ? Spaces(7) : (zn < 0 ? Spaces(8) : (zn < 10 ? Spaces(9) : Spaces(8)))) +
                FrequencyFixed(zn, 2);
        out.push_back(line);

        total += frequency;
        // Each addition is stored back to a double, so the total is built the same way at every
        // step.
        relative_total = Store(relative_total + static_cast<ext>(frequency) / N);
    }

    out.push_back("              =====  =====");
    out.push_back("     Totals:" + PadCount(total) + "   " + FrequencyFixed(relative_total, 3));
    out.push_back("");
}

}  // namespace

void WriteExamineeAnalysis(const ReportLines& quick_examinee_lines, ReportLines& out) {
    const DataSet& d = ds();
    out.push_back(TitleLine(d.title));
    out.push_back(CommentLine(d.comments));
    out.push_back(Repeat('*', 75));
    out.push_back("Examinee Analysis");
    out.push_back(Repeat('*', 75));
    out.push_back("");
    out.insert(out.end(), quick_examinee_lines.begin(), quick_examinee_lines.end());
    out.push_back("");
    // The quick examinee lines are always copied, but the frequency table depends on the edition's
    // layout flag.
    if (CurrentEdition().report.frequency_table) WriteFrequencyTable(out);
}

}  // namespace qex
