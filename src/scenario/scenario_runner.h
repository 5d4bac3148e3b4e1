#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "dataset/edition.h"

namespace qex {

// Runs a scenario file against the whole program on the headless back end.
// Returns 0 when every line ran and every expectation held, 1 at the first
// failed line, 2 for a line that cannot be parsed or a name it does not know.
int RunScenario(std::istream& script, const std::string& file_label,
                const std::filesystem::path& base_dir, EditionId edition, std::ostream& out,
                std::ostream& err);

}  // namespace qex
