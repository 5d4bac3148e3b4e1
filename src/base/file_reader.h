#pragma once

// Every file the program reads goes through here: the data files of both
// layouts, the text imports and the grade defaults file.
//
// A file is read whole, and never more than its bound: the size is checked
// before anything is read, and at most one byte past the bound is ever taken,
// so a file that grows while it is read cannot run on either. Only ordinary
// files are read: a device such as /dev/zero or a pipe is refused before a
// single byte is taken.
//
// The bytes are then made the program's text (UTF-8). A file that begins with
// a UTF-16 byte-order mark (FF FE little-endian, FE FF big-endian), as other
// programs save "Unicode" text, is read as the UTF-16 text it holds. Any
// other file loses a leading UTF-8 byte-order mark and is then decided line
// by line: a line that is valid UTF-8 is UTF-8, any other line is read, every
// byte of it, as Windows-1252, which is what the older programs wrote. A
// damaged sequence thus never refuses a file, and a stray byte in a comment
// cannot change the letters, and so the columns, of the data lines. The text
// is then made composed (utf8::Composed): a letter written with its accent
// as a separate mark is one character, as typed on a keyboard that has it.

#include <cstdint>
#include <string>
#include <string_view>

namespace qex {

// Reads the file and decodes it. Throws std::runtime_error with a message that
// names the file: one that cannot be opened or read (also a folder, a device
// or a pipe), or one larger than `max_bytes`; in that last case the message
// is the file's quoted name followed by `too_large`.
std::string ReadTextFile(const std::string& path, std::uint64_t max_bytes,
                         std::string_view too_large);

// The program's text of a file's bytes, as described above.
std::string DecodeFileText(std::string_view bytes);

}  // namespace qex
