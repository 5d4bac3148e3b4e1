#pragma once

// The pieces every message about a file is made of.

#include <string>
#include <string_view>

namespace qex {

// A file name or a value of a file inside a message: in double quotes, its
// control characters shown (utf8::Visible), so that a line break or a NUL
// cannot hide what it holds.
std::string Quoted(std::string_view s);

// The system's words for an error number; "Input/output error" when the
// failing call left none.
std::string Reason(int error);

}  // namespace qex
