#pragma once

// Small helpers shared by the report sections of the analysis. Every number
// goes through the one formatting module (number_format.h); these only pick
// the precision the layouts use and build the padding and banner pieces.

#include <string>
#include <vector>

#include "base/number_format.h"
#include "base/utf8_text.h"

namespace qex {

// A number rounded at the coarser of `precision` significant digits and
// `decimals` decimals and written with exactly `decimals` decimals
// (FormatSignificant), remembered per value: a
// report writes the same few hundred values (percentages, band limits,
// proportions) tens of thousands of times, and the exact rounding is costly.
std::string CachedSignificant(double value, int precision, int decimals);

// Forgets the remembered numbers; each analysis's report text starts afresh.
void ForgetReportNumbers();

// A fixed-point number of the report text: at most 9 significant digits,
// written with exactly `decimals` decimals.
inline std::string ReportFixed(double value, int decimals) {
    return CachedSignificant(value, kReportPrecision, decimals);
}

// The frequency table writes its numbers with at most 5 significant digits.
inline constexpr int kFrequencyTablePrecision = 5;
inline std::string FrequencyFixed(double value, int decimals) {
    return CachedSignificant(value, kFrequencyTablePrecision, decimals);
}

// A value the data leave undefined, in a column of fixed-point numbers with
// `decimals` decimals: as many stars as a one-digit value takes ("*****" for
// three decimals, the form of a point-biserial that cannot be computed).
inline std::string UndefinedFixed(int decimals) {
    return std::string(static_cast<std::size_t>(decimals) + 2, '*');
}

inline std::string Spaces(int count) {
    return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}

inline std::string Repeat(char c, int count) {
    return count > 0 ? std::string(static_cast<std::size_t>(count), c) : std::string();
}

// `text` after as many spaces as bring it to `width` (none when it is wider).
inline std::string RightAligned(const std::string& text, int width) {
    return Spaces(width - static_cast<int>(text.size())) + text;
}
inline std::string RightAligned(long long value, int width) {
    return RightAligned(FormatInt(value), width);
}

// A bar of a text chart: `gap` spaces, the count right-aligned in three
// columns (a wider count pushes the bar right), three spaces and one "@" per
// count.
inline std::string CountAndBar(int count, int gap) {
    return Spaces(gap) + RightAligned(count, 3) + "   " + Repeat('@', count);
}

// The title of a text chart or graph framed by lines of "=", or (the older
// layouts' `starred_chart_titles`) underlined by "*".
void ChartTitle(const std::string& title, bool starred, std::vector<std::string>& out);

// "Item 07", "Item 42", "Item100": seven characters for items 1 to 100.
inline std::string ItemLabel(int number) {
    if (number < 10) return "Item 0" + FormatInt(number);
    if (number < 100) return "Item " + FormatInt(number);
    return "Item" + FormatInt(number);
}

// Report lines that carry the title or the comment are held to 79 characters
// (letters, not bytes).
inline constexpr std::size_t kTitleLineLength = 79;
inline std::string TitleLine(const std::string& title) {
    return utf8::Cut("TITLE:   " + title, kTitleLineLength);
}
inline std::string CommentLine(const std::string& comments) {
    return utf8::Cut("COMMENT: " + comments, kTitleLineLength);
}

// "Items Excluded from Analysis:  " and the positions of the excluded items,
// ascending, separated by ", " (one line however long).
std::string ExcludedItemsLine();

// The form-feed line that starts a new page.
inline const std::string kPageBreak = "\f";

}  // namespace qex
