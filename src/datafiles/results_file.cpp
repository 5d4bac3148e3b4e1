/*
 * Builds the text lines of saved result files, without line terminators. FilePreambleLines gives a
 * font and word-wrap hint, a 54-star rule framing the three banner lines, and a form-feed line.
 * ResultsFileLines follows that preamble with the title, the full results, a 40-tilde rule and the
 * banner again. QuickFileLines starts instead with TITLE and COMMENT lines and a 42-tilde rule,
 * then ends with the pane, a rule whose length the caller gives, and the banner.
 */
#include "datafiles/results_file.h"

namespace qex {

namespace {

// Rule('*', 54) is 54 stars, used as a horizontal divider.
std::string Rule(char c, int count) {
    return std::string(static_cast<std::size_t>(count), c);
}

void AppendBanner(const Banner& banner, std::vector<std::string>& out) {
    out.push_back(banner.line1);
    out.push_back(banner.line2);
    out.push_back(banner.line3);
}

}  // namespace

std::vector<std::string> FilePreambleLines(const Banner& banner) {
    std::vector<std::string> out{
        "For best results,",
        "  set font to COURIER or COURIER NEW 9-10 Point, ",
        "  turn WORD WRAP on, and perhaps reduce margins.",
        "",
        Rule('*', 54),
        "",
    };
    AppendBanner(banner, out);
    out.push_back("");
    out.push_back(Rule('*', 54));
    out.push_back("");
    // A line holding only a form feed, which starts a new page after the preamble.
    out.push_back("\f");
    return out;
}

std::vector<std::string> ResultsFileLines(const Banner& banner, const std::string& title,
                                          const std::vector<std::string>& full_results) {
    std::vector<std::string> out = FilePreambleLines(banner);
    // The slack of 8 covers the title, the blanks, the closing rule and the three banner lines
    // that follow.
    out.reserve(out.size() + full_results.size() + 8);
    out.push_back(title);
    out.push_back("");
    out.insert(out.end(), full_results.begin(), full_results.end());
    out.push_back("");
    out.push_back(Rule('~', 40));
    AppendBanner(banner, out);
    return out;
}

std::vector<std::string> QuickFileLines(const Banner& banner, const std::string& title,
                                        const std::string& comments,
                                        const std::vector<std::string>& pane, int closing_rule) {
    std::vector<std::string> out{"TITLE:   " + title, "COMMENT: " + comments, Rule('~', 42), ""};
    out.insert(out.end(), pane.begin(), pane.end());
    out.push_back("");
    out.push_back(Rule('~', closing_rule));
    AppendBanner(banner, out);
    return out;
}

}  // namespace qex
