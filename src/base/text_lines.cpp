#include "base/text_lines.h"

#include <cstring>

namespace qex {

namespace {

// The next place of one character in a text, searched with memchr and kept
// until the scan has passed it, so that a text holding many of one break and
// none of the other is still read once. (A search for either of a set of
// characters goes character by character: on a data file of a megabyte that
// costs milliseconds.)
class NextOf {
public:
    NextOf(std::string_view text, char c) : text_(text), c_(c) {}

    // The first place at or after `from`, or text.size().
    std::size_t From(std::size_t from) {
        if (found_ < from || !searched_) {
            searched_ = true;
            const void* at = std::memchr(text_.data() + from, c_, text_.size() - from);
            found_ = at == nullptr
                         ? text_.size()
                         : static_cast<std::size_t>(static_cast<const char*>(at) - text_.data());
        }
        return found_;
    }

private:
    std::string_view text_;
    char c_;
    std::size_t found_ = 0;
    bool searched_ = false;
};

}  // namespace

std::vector<std::string> SplitLines(std::string_view text, LineBreaks breaks,
                                    FinalLineBreak final_break) {
    std::vector<std::string> lines;
    const bool cr_too = breaks == LineBreaks::kCrLfOrEither;
    NextOf next_lf(text, '\n');
    NextOf next_cr(text, '\r');
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = next_lf.From(start);
        if (cr_too) end = std::min(end, next_cr.From(start));
        std::string_view line = text.substr(start, end - start);
        if (!cr_too && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == text.size()) return lines;
        const bool cr_lf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (cr_lf ? 2 : 1);
    }
    if (!text.empty() && final_break == FinalLineBreak::kStartsAnEmptyLine) lines.emplace_back();
    return lines;
}

std::string OnOneLine(std::string text) {
    if (text.find_first_of("\r\n") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += c == '\r' || c == '\n' ? ' ' : c;
    }
    return out;
}

std::string PastedOnOneLine(std::string_view text) {
    const std::size_t kept = text.find_last_not_of("\r\n");
    return OnOneLine(std::string(text.substr(0, kept == std::string_view::npos ? 0 : kept + 1)));
}

}  // namespace qex
