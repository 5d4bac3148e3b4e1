#pragma once

// The note at the end of a result pane that says why stars stand where a
// value would.

#include <string>
#include <vector>

namespace qex {

// Which statistics a note on undefined values explains.
enum class UndefinedNoteScope {
    Scores,  // what the scores alone decide: z, moments, reliability, bands
    All,     // also the groups and the statistics without an item
};

// "***** = undefined for these data:" and one line per reason, from the
// results of the last analysis: none when the data define every statistic
// the scope covers.
std::vector<std::string> UndefinedNote(UndefinedNoteScope scope);

}  // namespace qex
