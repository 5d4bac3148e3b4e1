/*
 * Caches formatted numbers for the report writers in a fixed table of 4096 slots. Each slot is
 * keyed by the value's bit pattern, the precision, the decimals and the current decimal separator.
 * CachedSignificant formats only when its slot holds a different key or an older generation.
 * ForgetReportNumbers empties every slot at once by moving to a new generation. Two small helpers
 * also build chart titles and the list of excluded items.
 */
#include "analysis/report_numbers.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "dataset/data_set.h"

namespace qex {

namespace {

// A direct-mapped table: a report writes the same few hundred values (scores,
// percentages, band limits, proportions) tens of thousands of times. A slot
// holds the last number that hashed to it; a generation of 0 is empty.
struct Slot {
    std::uint64_t bits = 0;
    int precision = 0;
    int decimals = 0;
    char separator = 0;
    unsigned generation = 0;
    std::string text;
};

constexpr std::size_t kSlots = 1 << 12;

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(kSlots);
    unsigned generation = 1;
};

Table& Numbers() {
    static Table table;
    return table;
}

std::size_t SlotOf(std::uint64_t bits, int precision, int decimals) {
    // Mixes the value bits with a multiplicative hash and the two format settings, then keeps 12
    // bits from high in the product. Colliding numbers simply replace each other.
    std::uint64_t h = (bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<std::uint64_t>(precision * 131 + decimals * 7);
    return static_cast<std::size_t>((h >> 40) & (kSlots - 1));
}

}  // namespace

void ForgetReportNumbers() {
    Table& t = Numbers();
    // When the counter wraps, every slot is reset to 0 and counting starts again at 1, so no old
    // slot can match a reused generation.
    if (++t.generation == 0) {  // wrapped: every slot is stale anyway
        for (Slot& s : t.slots) s.generation = 0;
        t.generation = 1;
    }
}

std::string CachedSignificant(double value, int precision, int decimals) {
    Table& t = Numbers();
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const char separator = DecimalSeparator();
    Slot& s = t.slots[SlotOf(bits, precision, decimals)];
    // Comparing the separator makes a change of DecimalSeparator reformat the text instead of
    // returning the old one.
    if (s.generation != t.generation || s.bits != bits || s.precision != precision ||
        s.decimals != decimals || s.separator != separator) {
        s.text = FormatSignificant(value, precision, decimals);
        s.bits = bits;
        s.precision = precision;
        s.decimals = decimals;
        s.separator = separator;
        s.generation = t.generation;
    }
    return s.text;
}

void ChartTitle(const std::string& title, bool starred, std::vector<std::string>& out) {
    const int width = static_cast<int>(title.size());
    // A starred title is underlined with stars of its own width; otherwise it is framed above and
    // below by '=' of that width.
    if (starred) {
        out.push_back(title);
        out.push_back(Repeat('*', width));
    } else {
        out.push_back(Repeat('=', width));
        out.push_back(title);
        out.push_back(Repeat('=', width));
    }
}

std::string ExcludedItemsLine() {
    const DataSet& d = ds();
    std::string line = "Items Excluded from Analysis:  ";
    bool first = true;
    for (int j = 1; j <= d.num_items; ++j) {
        // Lists only items whose included flag is exactly 0, separated by commas, with no
        // separator before the first.
        if (d.item_included[j] != 0) continue;
        if (!first) line += ", ";
        line += FormatInt(j);
        first = false;
    }
    return line;
}

}  // namespace qex
