#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "analysis/record_sorts.h"
#include "analysis/report_numbers.h"
#include "analysis/report_text.h"
#include "dataset/edition.h"

namespace qex {

namespace {

std::string PageLine(int page, const ReportLayout& layout) {
    if (layout.old_options_page_line) {
        return "Item Frequencies and Percentages (* indicates correct answer) -- page" +
               std::string(page > 1 ? " " : "") + FormatInt(page);
    }
    return "Item Frequencies and Percentages" + Spaces(34) + "-- page" + FormatInt(page);
}

void ColumnHeader(const DataSet& d, const ReportLayout& layout, ReportLines& out) {
    const int m = d.max_item_options;
    if (layout.old_options_columns) {
        if (d.right_wrong_data) {
            out.push_back("Item   Group       RIGHT       WRONG    ");
            out.push_back("---- ---------- ----------- ----------- ");
        } else if (m >= 2 && m <= kMaxOptionSlots) {
            std::string header = "Item   Group";
            std::string rule = "---- ----------";
            for (int c = 1; c <= m; ++c) {
                header += (c == 1 ? "     Option " : "    Option ") + FormatInt(c);
                rule += " -----------";
            }
            out.push_back(header + "  ");
            out.push_back(rule);
        }
        return;
    }
    if (d.right_wrong_data) {
        out.push_back("Item Group    RIGHT        WRONG     ");
        out.push_back("---- ----- ------------ ------------ ");
    } else if (m >= 2 && m <= kMaxOptionSlots) {
        std::string header = "Item Group";
        std::string rule = "---- -----";
        for (int c = 1; c <= m; ++c) {
            header += "   Option " + FormatInt(c) + "  ";
            rule += " ------------";
        }
        out.push_back(header);
        out.push_back(rule);
    }
}

void PageHeader(const DataSet& d, const ReportLayout& layout, int page, bool opening,
                ReportLines& out) {
    out.push_back(kPageBreak);
    out.push_back(TitleLine(d.title));
    if (opening) {
        out.push_back(Repeat('*', 75));
        out.push_back("Options Analysis");
    }
    out.push_back(Repeat('~', 75));
    out.push_back(PageLine(page, layout));
    out.push_back(Repeat('~', 75));
    if (layout.options_discrimination_marks)
        out.push_back("* is keyed answer, # is option that discriminates better than keyed answer");
    out.push_back("");
    ColumnHeader(d, layout, out);
}

// Whether option c separates the groups better than the item's correct
// answers do. The two differences of proportions are compared exactly, as
// counts over the group sizes brought to one denominator: differences of
// rounded quotients can differ in the last bit where the proportions are
// equal (5/10 - 2/10 against 4/10 - 1/10). Records without group sizes
// (never analysed) have only their stored proportions to compare.
bool DiscriminatesBetter(const Item_Record& item, int c, ext x) {
    const AnalysisResults& r = ar();
    if (r.high_group_size > 0 && r.low_group_size > 0) {
        const long long high = r.high_group_size;
        const long long low = r.low_group_size;
        const long long option = item.high_option_count[c] * low - item.low_option_count[c] * high;
        const long long keyed = item.high_correct * low - item.low_correct * high;
        return option > keyed;
    }
    return x > item.discrimination;
}

// The proportion of the upper group that chose option c minus that of the
// lower group: one fraction of the counts, rounded once, so that a difference
// that is an exact half (-9 / 80 = -0.1125) is known as one. Records without
// group sizes have only their stored proportions.
double OptionDifference(const Item_Record& item, int c) {
    const AnalysisResults& r = ar();
    if (r.high_group_size > 0 && r.low_group_size > 0) {
        const long long high = r.high_group_size;
        const long long low = r.low_group_size;
        return Ratio(item.high_option_count[c] * low - item.low_option_count[c] * high, high * low);
    }
    return Store(static_cast<ext>(item.high_option_proportion[c]) - item.low_option_proportion[c]);
}

void ItemBlock(const DataSet& d, const Item_Record& item, const ReportLayout& layout,
               ReportLines& out) {
    // Key and number of options by item number from the data set (the same
    // values the item order refreshed into the record).
    const int key = d.item_key[item.number];
    const int options = d.item_num_options[item.number];
    // Cells: option 1 always, then every further option the item has.
    int last = options < kMaxOptionSlots ? options : kMaxOptionSlots;
    if (last < 1) last = 1;
    const bool old = layout.old_options_columns;
    const int count_width = old ? 4 : 5;

    std::string total = old ? RightAligned(FormatInt(item.number), 4) + "  TOTAL    "
                            : RightAligned(FormatInt(item.number), 3) + "  TOTAL";
    std::string high = old ? "     High Group" : "     High ";
    std::string low = old ? "      Low Group" : "     Low  ";
    std::string diff = old ? "     Difference" : "     Diff ";
    // An empty group has no proportions, and then no difference of them.
    const AnalysisResults& r = ar();
    const auto proportion = [](double value, bool undefined) {
        return undefined ? UndefinedFixed(3) : ReportFixed(value, 3);
    };
    const bool groups_empty = r.MeanDiscriminationUndefined();
    for (int c = 1; c <= last; ++c) {
        const bool keyed = key == c || key == 9 || (d.right_wrong_data && c == 2 && key == 0);
        total += RightAligned(FormatInt(item.option_count[c]), count_width) + (keyed ? "*" : " ") +
                 "(" + ReportFixed(item.option_proportion[c], 3) + ")";
        high += RightAligned(FormatInt(item.high_option_count[c]), count_width) + " (" +
                proportion(item.high_option_proportion[c], r.high_group_empty) + ")";
        low += RightAligned(FormatInt(item.low_option_count[c]), count_width) + " (" +
               proportion(item.low_option_proportion[c], r.low_group_empty) + ")";
        const double x = groups_empty ? 0.0 : OptionDifference(item, c);
        std::string mark;
        if (groups_empty) {
            mark = " (";
        } else if (x >= 0 && key != c && layout.options_discrimination_marks &&
                   DiscriminatesBetter(item, c, x)) {
            mark = "#(";
        } else if (x >= 0) {
            mark = " (";
        } else {
            mark = "(";
        }
        diff += RightAligned(FormatInt(item.high_option_count[c] - item.low_option_count[c]),
                             count_width) +
                mark + proportion(x, groups_empty) + ")";
    }
    out.push_back(total);
    out.push_back(high);
    out.push_back(low);
    out.push_back(diff);
    out.push_back("");
}

}  // namespace

void WriteOptionsAnalysis(ReportLines& out) {
    DataSet& d = ds();
    const ReportLayout& layout = CurrentEdition().report;
    ar().item_sort_mode = 1;
    SortItems(1);

    int page = 1;
    PageHeader(d, layout, page, true, out);
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included != 1) continue;
        if (j % 10 == 1 && j > 1) PageHeader(d, layout, ++page, false, out);
        ItemBlock(d, item, layout, out);
    }
}

}  // namespace qex
