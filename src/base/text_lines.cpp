#include "base/text_lines.h"

namespace qex {

std::vector<std::string> SplitLines(std::string_view text, LineBreaks breaks,
                                    FinalLineBreak final_break) {
    std::vector<std::string> lines;
    const std::string_view ends = breaks == LineBreaks::kLf ? "\n" : "\r\n";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(ends, start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (breaks == LineBreaks::kLf && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) return lines;
        const bool cr_lf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (cr_lf ? 2 : 1);
    }
    if (!text.empty() && final_break == FinalLineBreak::kStartsAnEmptyLine) lines.emplace_back();
    return lines;
}

}  // namespace qex
