#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "analysis/report_numbers.h"
#include "analysis/report_text.h"
#include "analysis/report_undefined_note.h"
#include "dataset/edition.h"

namespace qex {

namespace {

const std::string kPaneRule(74, '=');

std::string PadCount(int value, int below10, int below100, int below1000, int other) {
    const int pad =
        value < 10 ? below10 : (value < 100 ? below100 : (value < 1000 ? below1000 : other));
    return Spaces(pad) + FormatInt(value);
}

// A count of the upper or lower group with its proportion of the group (an
// empty group has none).
std::string GroupCell(int count, int group_size, bool empty) {
    if (empty) return PadCount(count, 4, 3, 2, 1) + " (" + UndefinedFixed(2) + ")";
    const double proportion = Ratio(count, group_size);
    return PadCount(count, 4, 3, 2, 1) + " (" + ReportFixed(proportion, 2) + ")";
}

// The discrimination index after `pad` spaces (one less when negative).
std::string Discrimination(const Item_Record& item, int pad) {
    if ((item.undefined & kDiscriminationUndefined) != 0) return Spaces(pad) + UndefinedFixed(3);
    return (item.discrimination < -0.0001 ? Spaces(pad - 1) : Spaces(pad)) +
           ReportFixed(item.discrimination, 3);
}

// A summary value, or stars when the data leave it undefined.
std::string Summary(double value, bool undefined) {
    return undefined ? UndefinedFixed(3) : ReportFixed(value, 3);
}

// A correlation in a column whose values take `pad` spaces before them (one
// less for a negative value) and whose undefined values show as stars.
std::string Correlation(double value, int pad) {
    if (value < -0.0001) return Spaces(pad - 1) + ReportFixed(value, 3);
    if (value > 1) return Spaces(pad) + "*****";
    return Spaces(pad) + ReportFixed(value, 3);
}

std::string ItemLine(const Item_Record& item, const AnalysisResults& r) {
    std::string line = ItemLabel(item.number);
    line += PadCount(item.num_correct, 5, 4, 3, 2);
    line += "   " + ReportFixed(item.difficulty, 3);
    line += Discrimination(item, 3);
    line += GroupCell(item.high_correct, r.high_group_size, r.high_group_empty);
    line += GroupCell(item.low_correct, r.low_group_size, r.low_group_empty);
    line += Correlation(item.point_biserial, 3);
    line += Correlation(item.corrected_point_biserial, 4);
    return line;
}

// The item table of the older program: point-biserial before the
// discrimination, and KR-20 if the item is deleted in the last column.
std::string OldItemLine(const Item_Record& item, const AnalysisResults& r) {
    std::string line = ItemLabel(item.number);
    line += PadCount(item.num_correct, 5, 4, 3, 2);
    line += "   " + ReportFixed(item.difficulty, 3);
    line += Correlation(item.point_biserial, 4);
    line += Discrimination(item, 2);
    line += GroupCell(item.high_correct, r.high_group_size, r.high_group_empty);
    line += GroupCell(item.low_correct, r.low_group_size, r.low_group_empty);
    if ((item.undefined & kKr20IfDeletedUndefined) != 0) {
        line += "     " + UndefinedFixed(3);
    } else {
        line += (item.kr20_if_deleted < -0.0001 ? "    " : "     ") +
                ReportFixed(item.kr20_if_deleted, 3);
    }
    return line;
}

}  // namespace

ReportLines QuickItemLines() {
    const DataSet& d = ds();
    const AnalysisResults& r = ar();
    const ReportLayout& layout = CurrentEdition().report;
    ReportLines out;
    out.reserve(static_cast<std::size_t>(d.num_items) + 24);

    if (layout.old_item_table) {
        out.push_back("        Number  Item    Point   Disc.  # Correct  # Correct   KR20 if Item");
        out.push_back("Item    Correct Diff.  Biserial Index in High Grp in Low Grp    Deleted   ");
        out.push_back("------- ------- ------ -------- ----- ----------- ----------- ------------");
    } else {
        out.push_back("        Number  Item   Disc.   # Correct  # Correct    Point   Adjusted");
        out.push_back("Item    Correct Diff.  Index  in High Grp in Low Grp  Biserial Pt. Bis.");
        out.push_back("------- ------- ------ ------ ----------- ----------- -------- --------");
    }
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included != 1) continue;
        out.push_back(layout.old_item_table ? OldItemLine(item, r) : ItemLine(item, r));
    }
    out.push_back(kPaneRule);

    if (d.sort_numb) {
        out.push_back("These results have been sorted by item number");
    } else if (d.sort_diff) {
        out.push_back("These results have been sorted by item difficulty");
    } else if (d.sort_disc) {
        out.push_back("These results have been sorted by item discrimination");
    } else if (d.sort_pbis) {
        out.push_back("These results have been sorted by item-total (point-biserial) correlation");
    }
    out.push_back(kPaneRule);
    if (d.num_included_items != d.num_items && !layout.old_item_table) {
        out.push_back(ExcludedItemsLine());
        out.push_back(kPaneRule);
    }
    out.push_back("");

    // The older program's labels are one character narrower.
    const std::string gap = layout.narrow_item_summary ? "" : " ";
    out.push_back("Number of Items           " + gap + "= " + FormatInt(d.num_included_items));
    out.push_back("Mean Item Difficulty      " + gap + "= " + ReportFixed(r.mean_difficulty, 3));
    out.push_back("Mean Item Discrimination  " + gap + "= " +
                  Summary(r.mean_discrimination, r.MeanDiscriminationUndefined()));
    out.push_back("Mean Point Biserial       " + gap + "= " +
                  Summary(r.mean_point_biserial, r.mean_point_biserial_undefined));
    out.push_back("KR20 (Alpha)              " + gap + "= " + Summary(r.kr20(), r.kr20_undefined));
    out.push_back("KR21                      " + gap + "= " + Summary(r.kr21, r.kr21_undefined));
    out.push_back("SEM (from KR20)           " + gap + "= " + Summary(r.sem, r.sem_undefined));

    // The closing texts keep the "=" of both group lines under the "=" of the
    // summary lines for every group size.
    const int high = r.high_group_size;
    const int low = r.low_group_size;
    std::string high_close, low_close;
    if (layout.narrow_item_summary) {
        high_close = high < 10 ? ")  = " : ") = ";
        low_close = low < 10 ? ")   = " : ")  = ";
    } else {
        high_close = high < 10 ? ")   = " : (high < 100 ? ")  = " : (high < 1000 ? ") = " : ")= "));
        low_close = low < 10 ? ")    = " : (low < 100 ? ")   = " : (low < 1000 ? ")  = " : ") = "));
    }
    // An empty group has no lowest (highest) score.
    out.push_back("High Grp Min Score (n=" + FormatInt(high) + high_close +
                  Summary(r.high_group_cut, r.high_group_empty));
    out.push_back("Low Grp Max Score (n=" + FormatInt(low) + low_close +
                  Summary(r.low_group_cut, r.low_group_empty));
    for (std::string& line : UndefinedNote(UndefinedNoteScope::All)) out.push_back(std::move(line));
    return out;
}

}  // namespace qex
