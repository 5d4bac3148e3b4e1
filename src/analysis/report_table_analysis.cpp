/*
 * Writes the table-of-specifications section, in which included items are grouped by content area,
 * by cognitive level and by each pair of the two. Each group gets an average difficulty and a list
 * of its item numbers. A Group collects the items; GroupItems or the combined loop fills the
 * groups, and TableRowLines or CombinedRowLines turns each group into lines, wrapping long lists
 * through SplitAtBreaks at fixed character positions. Widths are counted in UTF-8 characters.
 * Older editions take WriteOldTableAnalysis, which has fixed levels and unwrapped lists.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/analysis_results.h"
#include "analysis/numerics.h"
#include "analysis/record_sorts.h"
#include "analysis/report_numbers.h"
#include "analysis/report_table_rows.h"
#include "analysis/report_text.h"
#include "base/utf8_text.h"
#include "dataset/edition.h"

namespace qex {

namespace {

// Names and rows are measured in characters, so an accented name takes as many
// columns as it has letters.
std::string PadTo(std::string text, std::size_t width) {
    return utf8::PadRight(std::move(text), width);
}

std::string FirstCharacters(const std::string& text, std::size_t count) {
    // The cut is counted in letters, like the padding.
    return utf8::Cut(text, count);
}

std::string Average(double average) {
    // A difficulty from 0 to 1 is written as five characters such as "0.625", the width the row
    // layouts below assume.
    return ReportFixed(average, 3);
}

}  // namespace

// Splits text at character positions in breaks, which are ascending and counted from 1. Each piece
// ends at its break, or one or two characters later when a comma stands there. For example,
// "12,345,6789" with break 2 finds a comma at position 3 and gives "12," and "345,6789".
std::vector<std::string> SplitAtBreaks(const std::string& text, const std::vector<int>& breaks) {
    std::vector<std::string> pieces;
    const int n = static_cast<int>(utf8::Length(text));
    int start = 1;  // positions count characters from 1
    auto at = [&](int position) {
        // Positions outside the text read as empty and never match a comma.
        return position >= 1 && position <= n ? utf8::At(text, static_cast<std::size_t>(position))
                                              : std::string_view();
    };
    auto piece = [&](int first, std::size_t count) {
        return std::string(utf8::Mid(text, static_cast<std::size_t>(first - 1), count));
    };
    for (int b : breaks) {
        int end = b;
        if (at(b + 1) == ",") {
            end = b + 1;
        } else if (at(b + 2) == ",") {
            end = b + 2;
        }
        // When a comma moved the end past a later break, that break would give an empty piece,
        // which is skipped.
        if (end >= start) pieces.push_back(piece(start, static_cast<std::size_t>(end - start + 1)));
        start = end + 1;
    }
    // Whatever follows the last break is the final piece.
    if (start <= n) pieces.push_back(piece(start, utf8::npos));
    return pieces;
}

// The lines of one row: the name cut to 20 characters and padded to 21 plus two spaces, then the
// average, then the item list after eight spaces, wrapped when it is longer than 40 characters.
std::vector<std::string> TableRowLines(const std::string& name, int count, double average,
                                       const std::string& list) {
    std::vector<std::string> lines;
    const std::string field = PadTo(FirstCharacters(name, 20), 21) + "  ";
    if (count == 0) {
        lines.push_back(field + "             No items specified for this area");
        return lines;
    }
    const std::string row = field + Average(average);
    const int n = static_cast<int>(utf8::Length(list));
    if (n <= 40) {
        lines.push_back(row + Spaces(8) + list);
        return lines;
    }
    // A list of more than 160 characters gives no lines.
    if (n > 160) return lines;
    // One break per 40 characters beyond the first 40, so a 100-character list is cut at 38 and 78
    // into three pieces.
    std::vector<int> breaks = {38};
    if (n > 80) breaks.push_back(78);
    if (n > 120) breaks.push_back(118);
    const std::vector<std::string> pieces = SplitAtBreaks(list, breaks);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        lines.push_back(i == 0 ? row + Spaces(8) + pieces[i] : Spaces(36) + pieces[i]);
    return lines;
}

// The area is cut to 20 and padded to 21, then a space and the level name; the whole is cut to 40
// and padded to 42, plus two spaces, so the average starts after 44 columns.
std::vector<std::string> CombinedRowLines(const std::string& area_name,
                                          const std::string& level_name, int count, double average,
                                          const std::string& list) {
    std::vector<std::string> lines;
    const std::string label =
        PadTo(FirstCharacters(PadTo(FirstCharacters(area_name, 20), 21) + " " + level_name, 40),
              42) +
        "  ";
    const std::string row =
        count == 0 ? label + "       <no items specified>" : label + Average(average) + "  " + list;
    // Here the whole row is measured, not the list: up to 80 characters it stays one line, over
    // 140 it gives none, otherwise it is cut at 78, 98 and 118.
    const int n = static_cast<int>(utf8::Length(row));
    if (n <= 80) {
        lines.push_back(row);
        return lines;
    }
    if (n > 140) return lines;
    std::vector<int> breaks = {78};
    if (n > 100) breaks.push_back(98);
    if (n > 120) breaks.push_back(118);
    const std::vector<std::string> pieces = SplitAtBreaks(row, breaks);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        lines.push_back(i == 0 ? pieces[i] : Spaces(51) + pieces[i]);
    return lines;
}

namespace {

// The items of one row. Their average difficulty is the number of correct
// answers over N x count, rounded once, so that an exact half (43 of 80) is
// known as one. Records whose difficulty is not their count over N (filled by
// hand) have only their difficulties to average.
struct Group {
    int count = 0;
    // A running sum of difficulties, rounded through Store at each step, for the fallback average.
    ext sum = 0;
    long long correct = 0;
    // Stays true only while every added item's difficulty equals its num_correct over N; once
    // false it stays false.
    bool counted = true;
    // Item numbers joined by "," in the order added, with no spaces.
    std::string list;

    void Add(const Item_Record& item) {
        ++count;
        sum = Store(sum + item.difficulty);
        correct += item.num_correct;
        const int N = ds().num_examinees;
        // With no examinees no item counts, so the group falls back to averaging difficulties.
        counted = counted && N > 0 && Ratio(item.num_correct, N) == item.difficulty;
        if (!list.empty()) list += ",";
        list += FormatInt(item.number);
    }
    double Average() const {
        // An empty group averages to zero, and its rows show a message instead of the average.
        if (count == 0) return 0.0;
        // Three items with 30, 25 and 20 correct among 50 examinees give Ratio(75, 150) = 0.5.
        if (counted) return Ratio(correct, static_cast<long long>(ds().num_examinees) * count);
        return Store(sum / count);
    }
};

// The groups of the included items by content area (or cognitive level),
// 1..count; items classified outside 1..count belong to none.
std::vector<Group> GroupItems(int count, bool by_area) {
    const DataSet& d = ds();
    // Slot 0 is unused, so groups are indexed by their class number from 1.
    std::vector<Group> groups(static_cast<std::size_t>(count) + 1);
    for (int j = 1; j <= d.num_items; ++j) {
        const Item_Record& item = d.items[j];
        if (item.included != 1) continue;
        const ItemClassification& c = d.item_classification[j];
        const int g = by_area ? c.content_area : c.cognitive_level;
        // Items classed as 0 or above count belong to no group.
        if (g >= 1 && g <= count) groups[static_cast<std::size_t>(g)].Add(item);
    }
    return groups;
}

void WriteGroupTable(const Array1<std::string, kMaxTableDims>& names, int count, bool by_area,
                     ReportLines& out) {
    // Names are indexed from 1, like the groups.
    const std::vector<Group> groups = GroupItems(count, by_area);
    for (int g = 1; g <= count; ++g) {
        const Group& group = groups[static_cast<std::size_t>(g)];
        for (std::string& line : TableRowLines(names[g], group.count, group.Average(), group.list))
            out.push_back(std::move(line));
    }
}

// The older section: content areas and the two fixed cognitive levels, each
// list whole on its row.
void WriteOldTableAnalysis(ReportLines& out) {
    const DataSet& d = ds();
    const int areas = d.num_content_areas;
    // The older section is written only with at least two content areas. Its cognitive part always
    // has the two fixed levels below, whatever num_cognitive_levels holds.
    if (areas < 2) return;
    out.push_back(Repeat('*', 75));
    out.push_back("Content Area Analysis");
    out.push_back(Repeat('*', 75));
    out.push_back("");
    out.push_back("                       Average                           ");
    out.push_back("Content Area           Difficulty   Items in Content Area");
    out.push_back("--------------------   ----------   -----------------------------");
    const std::vector<Group> by_area = GroupItems(areas, true);
    for (int a = 1; a <= areas; ++a) {
        const Group& group = by_area[static_cast<std::size_t>(a)];
        std::string line = PadTo(FirstCharacters(d.content_area_names[a], 20), 21) + "  ";
        line += group.count == 0 ? "             No items specified for this content area"
                                 : Average(group.Average());
        // Lists are written whole. An empty area still gets eight spaces and its empty list after
        // the message.
        out.push_back(line + Spaces(8) + group.list);
    }
    out.push_back("");
    out.push_back("                       Average                              ");
    out.push_back("Cognitive Level        Difficulty   Items in Cognitive Level");
    out.push_back("--------------------   ----------   -----------------------------");
    // Only levels 1 and 2 are grouped; items at other levels are left out.
    const std::vector<Group> by_level = GroupItems(2, false);
    const char* const level_names[] = {"Knowledge", "Beyond Knowledge"};
    for (int l = 1; l <= 2; ++l) {
        const Group& group = by_level[static_cast<std::size_t>(l)];
        // 23 columns match the 21-character name plus two spaces of the area table.
        const std::string field = PadTo(level_names[l - 1], 23);
        if (group.count == 0) {
            out.push_back(field + "             No items specified for this cognitive level");
        } else {
            out.push_back(field + Average(group.Average()) + Spaces(8) + group.list);
        }
    }
}

}  // namespace

void WriteTableOfSpecificationsAnalysis(ReportLines& out) {
    const DataSet& d = ds();
    // The items are sorted with mode 1 before grouping, so each list follows the order this sort
    // leaves in d.items.
    ar().item_sort_mode = 1;
    SortItems(1);

    if (CurrentEdition().report.old_table_analysis) {
        WriteOldTableAnalysis(out);
        return;
    }
    const int areas = d.num_content_areas;
    const int levels = d.num_cognitive_levels;
    // With neither areas nor levels the section is left out entirely.
    if (areas == 0 && levels == 0) return;

    out.push_back(Repeat('*', 75));
    out.push_back("Table of Specifications Analysis");
    out.push_back(Repeat('*', 75));
    if (areas > 0) {
        out.push_back(Repeat('=', 22));
        out.push_back("CONTENT AREA ANALYSIS:");
        out.push_back(Repeat('=', 22));
        out.push_back("                       Average                           ");
        out.push_back("Content Area           Difficulty   Items in Content Area");
        out.push_back("--------------------   ----------   ------------------------------");
        WriteGroupTable(d.content_area_names, areas, true, out);
    }
    // This blank line is written whether or not the area table was.
    out.push_back("");
    if (levels > 0) {
        out.push_back(Repeat('=', 31));
        out.push_back("COGNITIVE SKILL LEVEL ANALYSIS:");
        out.push_back(Repeat('=', 31));
        out.push_back("                       Average                              ");
        out.push_back("Cognitive Level        Difficulty   Items in Cognitive Level");
        out.push_back("--------------------   ----------   -----------------------------");
        WriteGroupTable(d.cognitive_level_names, levels, false, out);
    }
    out.push_back("");
    if (areas > 0 && levels > 0) {
        out.push_back("");
        out.push_back(Repeat('=', 40));
        out.push_back("CONTENT AND COGNITIVE COMBINED ANALYSIS:");
        out.push_back(Repeat('=', 40));
        out.push_back("                                            Avg.                       ");
        out.push_back("Content Area          Cognitive Level       Diff.  Items               ");
        out.push_back("--------------------  --------------------  -----  --------------------");
        // One cell per area and level pair in a flat vector from 1, where area a and level l go to
        // (a - 1) x levels + l. With 2 levels, area 3 level 1 is cell 5.
        std::vector<Group> cells(static_cast<std::size_t>(areas * levels) + 1);
        for (int j = 1; j <= d.num_items; ++j) {
            const Item_Record& item = d.items[j];
            if (item.included != 1) continue;
            const ItemClassification& c = d.item_classification[j];
            // Only items whose area and level are both in range enter a cell.
            if (c.content_area >= 1 && c.content_area <= areas && c.cognitive_level >= 1 &&
                c.cognitive_level <= levels)
                cells[static_cast<std::size_t>((c.content_area - 1) * levels + c.cognitive_level)]
                    .Add(item);
        }
        // Rows go area by area through every level, and empty cells show "<no items specified>".
        for (int a = 1; a <= areas; ++a) {
            for (int l = 1; l <= levels; ++l) {
                const Group& cell = cells[static_cast<std::size_t>((a - 1) * levels + l)];
                for (std::string& line :
                     CombinedRowLines(d.content_area_names[a], d.cognitive_level_names[l],
                                      cell.count, cell.Average(), cell.list))
                    out.push_back(std::move(line));
            }
        }
    }
}

}  // namespace qex
