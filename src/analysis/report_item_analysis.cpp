/*
 * Writes the item and test analysis section, starting with the quick item lines. It adds optional
 * split-half reliabilities with their Spearman-Brown corrections, then the ranges of item
 * difficulty, discrimination and point-biserial, and the test lengths needed for KR-20 targets of
 * .80 and .90. A table of statistics if each item is deleted follows, with mean, minimum and
 * maximum biserials at the end. The corrected split-halves, length factors, item counts and mean
 * biserial go into the shared report results for later use. One layout flag selects between two
 * column sets, and it must match in both the header choice and AdditionalRow.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "analysis/record_sorts.h"
#include "analysis/report_numbers.h"
#include "analysis/report_text.h"
#include "dataset/edition.h"

namespace qex {

namespace {

// Spearman-Brown correction of a split-half correlation to the full length.
// A correlation of exactly -1 has no correction (its denominator is 0).
bool SpearmanBrown(double r, double& corrected) {
    // Example: r = 0.6 gives 2 x 0.6 / 1.6 = 0.75.
    const ext denominator = static_cast<ext>(r) + 1;
    if (denominator == 0) return false;
    corrected = Store(2 * static_cast<ext>(r) / denominator);
    return true;
}

std::string SplitHalfLine(const std::string& label, double r, bool undefined, double& corrected) {
    // An undefined correlation, or one with no correction, sets the stored correction to 0 so the
    // report results never keep a stale value.
    if (undefined) {
        corrected = 0.0;
        return label + UndefinedFixed(3) + " (with Spearman-Brown = undefined)";
    }
    std::string line = label + ReportFixed(r, 3) + " (with Spearman-Brown = ";
    if (SpearmanBrown(r, corrected)) {
        line += ReportFixed(corrected, 3) + ")";
    } else {
        corrected = 0.0;
        line += "undefined)";
    }
    return line;
}

// How many times longer the test must be for a KR-20 of `target`
// (Spearman-Brown prophecy), and the number of items that makes. False when
// KR-20 is 0 (no length reaches the target) or the count is beyond reach.
bool LengthFactor(double target, const AnalysisResults& r, int k, double& factor, int& items) {
    const std::optional<TestLength> length = TestLengthFor(k, r.kr20_sums, target);
    // Fails when no length comes back, when it carries no item count, or when the count does not
    // fit in an int.
    if (!length || !length->items || *length->items < std::numeric_limits<int>::min() ||
        *length->items > std::numeric_limits<int>::max())
        return false;
    factor = length->factor;
    items = static_cast<int>(*length->items);
    return true;
}

void ProphecyLines(const std::string& prefix, const char* target_text, double target,
                   const AnalysisResults& r, int k, double& factor, int& items, ReportLines& out) {
    // The three outcomes are an undefined KR-20, a reachable length, and a KR-20 that allows no
    // estimate. The last two failing cases set factor and items to 0.
    if (r.kr20_undefined) {
        factor = 0.0;
        items = 0;
        out.push_back(prefix + target_text + ", the test length cannot be estimated");
        out.push_back("  because KR-20 is undefined for these data.");
    } else if (LengthFactor(target, r, k, factor, items)) {
        out.push_back(prefix + target_text + ", the test must be " + ReportFixed(factor, 2) +
                      (factor > 1 ? " times longer," : " times as long,"));
        out.push_back("  for a total of " + FormatInt(items) +
                      " items of similar quality to those in the test now.");
    } else {
        factor = 0.0;
        items = 0;
        out.push_back(prefix + target_text + ", the test length cannot be estimated");
        out.push_back("  because KR-20 is " + ReportFixed(r.kr20(), 3) + ".");
    }
    out.push_back("");
}

// A value in a column of `pad` leading spaces, one less when it is negative.
std::string Signed(double value, int pad) {
    // Values below -0.0001 take one fewer leading space, so the minus sign sits in the padding and
    // the digits stay aligned.
    return Spaces(value < -0.0001 ? pad - 1 : pad) + ReportFixed(value, 3);
}

// A biserial in a 10-character column, or stars where it is undefined.
std::string Biserial(double biserial, bool undefined) {
    // Both branches are ten characters: five spaces and a five-character value, or four spaces and
    // a signed one.
    return undefined ? "     *****" : Signed(biserial, 5);
}

std::string AdditionalRow(const Item_Record& item, double kr20, bool kr20_undefined,
                          const ReportLayout& layout) {
    // The item's undefined field is a bit mask, and each flag hides one cell.
    const bool kr20_deleted_undefined = (item.undefined & kKr20IfDeletedUndefined) != 0;
    const bool sem_deleted_undefined = (item.undefined & kSemIfDeletedUndefined) != 0;
    const std::string sem_cell =
        sem_deleted_undefined ? UndefinedFixed(3) : ReportFixed(item.sem_if_deleted, 3);
    std::string line = ItemLabel(item.number);
    line +=
        (item.mean_if_deleted < 10 ? Spaces(5) : Spaces(4)) + ReportFixed(item.mean_if_deleted, 3);
    // The scale SD is the square root of the stored variance if the item is deleted.
    const double sd = Store(std::sqrt(static_cast<ext>(item.variance_if_deleted)));
    line += (sd < 10 ? Spaces(6) : Spaces(5)) + ReportFixed(sd, 3);
    if (layout.kr20_if_deleted_column) {
        line += kr20_deleted_undefined ? Spaces(4) + UndefinedFixed(3)
                                       : Signed(item.kr20_if_deleted, 4);
        line +=
            !kr20_deleted_undefined && !kr20_undefined && item.kr20_if_deleted > kr20 ? "+" : " ";
        line +=
            (sem_deleted_undefined || item.sem_if_deleted < 10 ? Spaces(3) : Spaces(2)) + sem_cell;
        line += Biserial(item.biserial, BiserialUndefined(item));
        line += Biserial(item.corrected_biserial, CorrectedBiserialUndefined(item));
    } else {
        // Older columns: corrected point-biserial in 11, SEM in 9, biserials
        // in 10 and 11.
        line += item.corrected_point_biserial > 1 ? "      *****"
                                                  : Signed(item.corrected_point_biserial, 6);
        line +=
            (sem_deleted_undefined || item.sem_if_deleted < 10 ? Spaces(4) : Spaces(3)) + sem_cell;
        line += Biserial(item.biserial, BiserialUndefined(item));
        // The extra space widens the corrected biserial to the eleven-character column of this
        // layout.
        line += " " + Biserial(item.corrected_biserial, CorrectedBiserialUndefined(item));
    }
    return line;
}

}  // namespace

void WriteItemAndTestAnalysis(const ReportLines& quick_item_lines, ReportLines& out) {
    const DataSet& d = ds();
    const AnalysisResults& r = ar();
    ReportResults& rep = rr();
    const ReportLayout& layout = CurrentEdition().report;
    const int k = d.num_included_items;

    // Puts the examinee records back in entry order, since the frequency table left them sorted by
    // score.
    SortExamineesByNumber();
    out.push_back("");
    out.push_back(kPageBreak);
    out.push_back(TitleLine(d.title));
    out.push_back(CommentLine(d.comments));
    out.push_back(Repeat('*', 75));
    out.push_back("Item and Test Analysis");
    out.push_back(Repeat('*', 75));
    out.push_back("");
    out.insert(out.end(), quick_item_lines.begin(), quick_item_lines.end());

    if (layout.split_half_lines) {
        out.push_back(
            SplitHalfLine("Split-Half (1st/ 2nd) Reliability = ", r.split_half_first_second,
                          r.split_half_first_second_undefined, rep.spearman_brown_first_second));
        out.push_back(SplitHalfLine("Split-Half (Odd/Even) Reliability = ", r.split_half_odd_even,
                                    r.split_half_odd_even_undefined, rep.spearman_brown_odd_even));
    }
    out.push_back("");

    // Ranges: minima start at 1, maxima at 0; the point-biserial maximum
    // skips the mark of items everybody answered correctly.
    double min_diff = 1.0, max_diff = 0.0;
    double min_disc = 1.0, max_disc = 0.0;
    double min_pbis = 1.0, max_pbis = 0.0;
    int defined_pbis = 0;
    // Only items with included == 1 count. With none, the ranges print their starting values of
    // 1.000 and 0.000.
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included != 1) continue;
        if (item.difficulty < min_diff) min_diff = item.difficulty;
        if (item.difficulty > max_diff) max_diff = item.difficulty;
        if (item.discrimination < min_disc) min_disc = item.discrimination;
        if (item.discrimination > max_disc) max_disc = item.discrimination;
        if (item.point_biserial < min_pbis) min_pbis = item.point_biserial;
        if (item.point_biserial > max_pbis && item.point_biserial != kUndefinedPointBiserial)
            max_pbis = item.point_biserial;
        // Counting the defined point-biserials lets the report print stars when no item has one.
        if (item.point_biserial != kUndefinedPointBiserial) ++defined_pbis;
    }
    out.push_back("Minimum Item Diff.   =  " + ReportFixed(min_diff, 3) +
                  ", Maximum Item Diff.   = " + ReportFixed(max_diff, 3));
    // Ranges of values the data leave undefined for every item are stars.
    if (r.MeanDiscriminationUndefined()) {
        out.push_back("Minimum Disc. Index  =  " + UndefinedFixed(3) +
                      ", Maximum Disc. Index  = " + UndefinedFixed(3));
    } else {
        // A negative minimum drops one space so its minus sign keeps the column.
        out.push_back((min_disc >= 0 ? "Minimum Disc. Index  =  " : "Minimum Disc. Index  = ") +
                      ReportFixed(min_disc, 3) +
                      ", Maximum Disc. Index  = " + ReportFixed(max_disc, 3));
    }
    if (defined_pbis == 0) {
        out.push_back("Minimum Pt. Biserial =  " + UndefinedFixed(3) +
                      ", Maximum Pt. Biserial = " + UndefinedFixed(3));
    } else {
        out.push_back((min_pbis >= 0 ? "Minimum Pt. Biserial =  " : "Minimum Pt. Biserial = ") +
                      ReportFixed(min_pbis, 3) +
                      ", Maximum Pt. Biserial = " + ReportFixed(max_pbis, 3));
    }
    out.push_back("");

    // Both targets store their factor and item count into the report results, even when no
    // estimate is printed.
    ProphecyLines(layout.prophecy_prefix, ".80", 0.8, r, k, rep.length_factor_80,
                  rep.items_needed_80, out);
    ProphecyLines(layout.prophecy_prefix, ".90", 0.9, r, k, rep.length_factor_90,
                  rep.items_needed_90, out);

    out.push_back(Repeat('*', 75));
    out.push_back("Additional Item Analysis");
    out.push_back(Repeat('*', 75));
    out.push_back("");
    // This header must match the branch that AdditionalRow takes on the same flag.
    if (layout.kr20_if_deleted_column) {
        out.push_back("         Scale Mean  Scale SD  KR20     SEM                Adjusted");
        out.push_back("         if Item     if Item   if Item  if Item  Biserial  Biserial");
        out.push_back("Item     Deleted     Deleted   Deleted  Deleted  Correl.   Correl. ");
        out.push_back("-------  ----------  --------  -------  -------  --------  --------");
    } else {
        out.push_back("         Scale Mean  Scale SD  Corrected  SEM                Corrected");
        out.push_back("         if Item     if Item   Point      if Item  Biserial  Biserial ");
        out.push_back("Item     Deleted     Deleted   Biserial   Deleted  Corr.     Corr.    ");
        out.push_back("-------  ----------  --------  ---------  -------  --------  ---------");
    }
    // Rows follow the current order of the item records and are labelled by each record's own
    // number.
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included == 1)
            out.push_back(AdditionalRow(item, r.kr20(), r.kr20_undefined, layout));
    }
    out.push_back(Repeat('=', 74));
    // The list of excluded items appears only when some items are left out.
    if (k != d.num_items) {
        out.push_back(ExcludedItemsLine());
        out.push_back(Repeat('=', 74));
    }
    if (layout.kr20_if_deleted_column) {
        out.push_back("+ indicates that KR20 (" +
                      (r.kr20_undefined ? UndefinedFixed(3) : ReportFixed(r.kr20(), 3)) +
                      ") improves if the item is removed");
    }
    out.push_back("");

    // Biserials of the items with a defined biserial.
    ext sum = 0;
    int count = 0;
    double min_bis = 1.0, max_bis = 0.0;
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included != 1 || BiserialUndefined(item)) continue;
        sum = Store(sum + item.biserial);
        ++count;
        if (item.biserial < min_bis) min_bis = item.biserial;
        if (item.biserial > max_bis) max_bis = item.biserial;
    }
    // With no defined biserial the stored mean is 0, and the summary lines below print stars
    // instead.
    rep.mean_biserial = count > 0 ? Store(sum / count) : 0.0;
    // No item with a defined biserial: no mean and no range.
    const auto biserial_summary = [count](double v) {
        return count > 0 ? ReportFixed(v, 3) : UndefinedFixed(3);
    };
    out.push_back("Mean Biserial Correlation = " + biserial_summary(rep.mean_biserial));
    out.push_back("Minimum Biserial Corr.    = " + biserial_summary(min_bis));
    out.push_back("Maximum Biserial Corr.    = " + biserial_summary(max_bis));
    out.push_back("");
}

}  // namespace qex
