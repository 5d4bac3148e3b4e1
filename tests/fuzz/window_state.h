#pragma once

#include <string>

namespace qex::fuzz {

// Everything a person can see of every window of the running program, one
// line per fact: captions, shown windows and focus, every control's text,
// enabled, visible and checked state, memo lines and grid cells. Two dumps
// are equal exactly when nothing visible changed.
std::string DumpAllWindows();

// The first line where two dumps differ, both versions, for a failure message.
// With `ignore_focus` the control that has the focus may differ.
std::string FirstDifference(const std::string& before, const std::string& after,
                            bool ignore_focus = false);

}  // namespace qex::fuzz
