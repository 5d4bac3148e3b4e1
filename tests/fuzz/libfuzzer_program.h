#pragma once

// The program under libFuzzer: one headless program at a time, inputs written
// to a scratch folder, and the check that a refused file changed nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "dataset/edition.h"

namespace qex::fuzz {

// Starts the program of `edition` unless it runs already; `fresh` starts it
// again in any case.
void EnsureProgram(EditionId edition, bool fresh = false);

// Writes the input under `name` in the scratch folder, which is the current
// directory, and returns its full path.
std::string WriteInput(const std::uint8_t* data, std::size_t size, const std::string& name);

// The next open dialog answers `path`.
void AnswerOpen(const std::string& path);

// Runs `command`; when it refuses (throws) every window must look as before,
// else the process aborts. Modal windows are closed at once (the grading
// dialog by its Cancel).
void RunChecked(const std::function<void()>& command);

}  // namespace qex::fuzz
