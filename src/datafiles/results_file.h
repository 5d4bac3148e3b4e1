#pragma once

// The results file and the two quick files written by Save Full Results:
// their lines, built from the texts the last analysis left.

#include <string>
#include <vector>

namespace qex {

// The three banner lines of the about box, copied by each analysis.
struct Banner {
    std::string line1, line2, line3;
};

// The advice lines, the banner between two rules of asterisks and a line
// holding one form feed: the head of the results file and of the saved
// grade reports.
std::vector<std::string> FilePreambleLines(const Banner& banner);

// The results file: the preamble, the title, every line of the full results
// text unchanged, then a rule of tildes and the banner again.
std::vector<std::string> ResultsFileLines(const Banner& banner, const std::string& title,
                                          const std::vector<std::string>& full_results);

// A quick file: title and comment lines, a rule of 42 tildes, every line of
// the pane, then a closing rule of `closing_rule` tildes (42 for the
// examinee file, 43 for the item file) and the banner.
inline constexpr int kQuickExamineeClosingRule = 42;
inline constexpr int kQuickItemClosingRule = 43;
std::vector<std::string> QuickFileLines(const Banner& banner, const std::string& title,
                                        const std::string& comments,
                                        const std::vector<std::string>& pane, int closing_rule);

}  // namespace qex
