/*
 * Builds the two parts of every file message: a quoted, visible file name and an error reason.
 */
#include "base/file_messages.h"

#include <cstring>

#include "base/utf8_text.h"

namespace qex {

std::string Quoted(std::string_view s) {
    return "\"" + utf8::Visible(s) + "\"";
}

std::string Reason(int error) {
    return error != 0 ? std::string(std::strerror(error)) : std::string("Input/output error");
}

}  // namespace qex
