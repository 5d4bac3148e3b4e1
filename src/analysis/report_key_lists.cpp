/*
 * Writes the answer key section. It tallies how often each key and each option count occurs among
 * included items, into the shared report results, and draws two bar charts of those tallies. When
 * the layout asks for it, it lists included and excluded items, each included item's key, and the
 * alternative correct answers from the rows passed in. Everything here reads the data set's
 * per-item arrays indexed by item number, not the item records.
 */
#include "analysis/report_numbers.h"
#include "analysis/report_text.h"
#include "base/text_to_number.h"
#include "dataset/edition.h"

namespace qex {

namespace {

void Framed(const std::string& title, char c, int width, ReportLines& out) {
    out.push_back(Repeat(c, width));
    out.push_back(title);
    out.push_back(Repeat(c, width));
}

// Item numbers twenty to a line, one- and two-digit numbers in fields of two.
void ItemNumberList(const std::vector<int>& numbers, ReportLines& out) {
    // Example: 9 then 10 gives " 9, 10", and 9 then 5 gives " 9,  5". A full line of twenty is
    // pushed and the next number starts a fresh line.
    std::string line;
    int on_line = 0;
    for (int j : numbers) {
        if (on_line == 0) {
            line = (j < 10 ? " " : "") + FormatInt(j);
        } else {
            line += (j < 10 ? ",  " : ", ") + FormatInt(j);
        }
        if (++on_line == 20) {
            out.push_back(line);
            on_line = 0;
        }
    }
    if (on_line > 0) out.push_back(line);
}

}  // namespace

void WriteAnswerKeyAnalysis(const std::vector<AlternativeAnswerRow>& alternative_rows,
                            ReportLines& out) {
    const DataSet& d = ds();
    ReportResults& rep = rr();
    const ReportLayout& layout = CurrentEdition().report;
    const int n = d.num_items;

    out.push_back("");
    out.push_back("");
    Framed("Answer Key Analysis", '*', 75, out);

    // Both tallies are cleared first, because the arrays persist in the shared results. Keys and
    // option counts outside 1..9 are not counted.
    rep.key_usage_counts.fill(0);
    rep.option_count_usage.fill(0);
    for (int j = 1; j <= n; ++j) {
        if (d.item_included[j] != 1) continue;
        const int key = d.item_key[j];
        if (key >= 1 && key <= 9) ++rep.key_usage_counts[key];
        const int options = d.item_num_options[j];
        if (options >= 1 && options <= 9) ++rep.option_count_usage[options];
    }
    const int max_options =
        d.max_item_options < kMaxOptionSlots ? d.max_item_options : kMaxOptionSlots;

    ChartTitle("Bar Chart for Correct Answer Usage", layout.starred_chart_titles, out);
    out.push_back("");
    out.push_back("Answer Key  Count  Graph (each @ represents 1 case)");
    out.push_back("----------  -----  --------------------------------");
    static const char* const kOptionLabels[] = {"Option 1/A", "Option 2/B", "Option 3/C",
                                                "Option 4/D", "Option 5/E", "Option 6/F",
                                                "Option 7/G", "Option 8/H"};
    for (int o = 1; o <= max_options; ++o)
        out.push_back(kOptionLabels[o - 1] + CountAndBar(rep.key_usage_counts[o], 3));

    out.push_back("");
    out.push_back("");
    ChartTitle("Bar Chart for Number of Options Usage", layout.starred_chart_titles, out);
    out.push_back("");
    out.push_back("# Options  Count  Graph (each @ represents 1 case)");
    out.push_back("---------  -----  --------------------------------");
    // The option-count chart starts at two options.
    for (int o = 2; o <= max_options; ++o)
        out.push_back(FormatInt(o) + " Options" + CountAndBar(rep.option_count_usage[o], 3));

    if (layout.key_item_lists) {
        out.push_back("");
        out.push_back("");
        Framed("Item Included, Answer Key, Additional Correct Options", '*', 60, out);
        Framed("ITEMS INCLUDED:", '=', 15, out);
        std::vector<int> included, excluded;
        for (int j = 1; j <= n; ++j) (d.item_included[j] == 1 ? included : excluded).push_back(j);
        // Whether to print "No Items" depends on num_included_items, not on the size of the list
        // built above.
        if (d.num_included_items == 0) {
            out.push_back("No Items were INCLUDED in the analysis");
        } else {
            ItemNumberList(included, out);
        }
        out.push_back("");
        Framed("ITEMS EXCLUDED:", '=', 15, out);
        if (d.num_included_items == n) {
            out.push_back("No Items were EXCLUDED from the analysis");
        } else {
            ItemNumberList(excluded, out);
        }
        out.push_back("");
        Framed("CORRECT ANSWERS (Item#-Key):", '=', 28, out);
        std::string line;
        int on_line = 0;
        for (int j : included) {
            // Ten entries per line, each padded to the same width for one- and two-digit item
            // numbers, for example "  # 5-3" and "  #12-4".
            line += (j < 10 ? "  # " : "  #") + FormatInt(j) + "-" + FormatInt(d.item_key[j]);
            if (++on_line == 10) {
                out.push_back(line);
                line.clear();
                on_line = 0;
            }
        }
        if (on_line > 0) out.push_back(line);

        if (d.num_alternative_items > 0) {
            out.push_back("");
            Framed("ALTERNATIVE CORRECT ANSWERS:", '=', 28, out);
            const AlternativeAnswerRow empty_row{};
            // Each row runs up to num_alternative_items. Rows beyond those passed in print from an
            // empty row. Cell 0 holds the item number, cell 1 is skipped, and cells 2..10 are
            // answers, each blank cell printing as two spaces.
            for (int row = 0; row < d.num_alternative_items; ++row) {
                const AlternativeAnswerRow& cells =
                    static_cast<std::size_t>(row) < alternative_rows.size()
                        ? alternative_rows[static_cast<std::size_t>(row)]
                        : empty_row;
                std::string text = (StrToInt(cells[0]) < 10 ? "Item # " : "Item #") + cells[0];
                text += "   Correct Answers: ";
                for (std::size_t col = 2; col <= 10; ++col)
                    text += cells[col].empty() ? "  " : cells[col] + " ";
                out.push_back(text);
            }
        }
    }
    out.push_back("");
}

}  // namespace qex
