#pragma once

// Text inside the program is UTF-8, and every length, position, column, limit
// and cut counts characters as the user sees them, never bytes or code
// points: a letter with its marks (an extended grapheme cluster of Unicode's
// text segmentation) is one character however many code points it takes, so
// an ID label of four letters is four columns wide whether or not one of them
// is accented or written with a mark of its own, and a cut never parts a
// letter from its marks.
//
// A byte that does not begin a well-formed UTF-8 sequence counts as one
// character of its own, so damaged text is still measured and cut without
// losing or merging anything. A line break is as many characters as it has
// bytes (CR LF is two). Text made only of ASCII takes a fast path: most data
// are ASCII, and the reports pad many thousands of pieces; the Unicode tables
// are looked at only beside a character from outside ASCII.
//
// Positions named `index` count from 0, positions named `pos` from 1 (the
// layouts of the data files and of the data lines count from 1).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace qex::utf8 {

inline constexpr std::size_t npos = std::string_view::npos;

// Every byte below 0x80.
bool IsAscii(std::string_view s);

// Well-formed UTF-8 throughout (no stray continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF, no sequence cut short).
bool IsValid(std::string_view s);

// The number of bytes of the code point that begins at byte `at`: 1 to 4 for
// a well-formed sequence, 1 for a byte that begins none, 0 at or past the end.
std::size_t CharBytes(std::string_view s, std::size_t at);

// The byte offset at which the character that begins at byte `at` ends (the
// letter with all its marks); s.size() at or past the end.
std::size_t CharEnd(std::string_view s, std::size_t at);

// The number of characters.
std::size_t Length(std::string_view s);

// The byte offset at which character `index` begins; s.size() when the text
// holds `index` characters or fewer.
std::size_t Offset(std::string_view s, std::size_t index);

// The first `count` characters (the whole text when it is shorter).
std::string_view Left(std::string_view s, std::size_t count);
std::string Cut(const std::string& s, std::size_t count);

// The characters from `index` on, at most `count` of them.
std::string_view Mid(std::string_view s, std::size_t index, std::size_t count = npos);

// The character at position `pos` (from 1) as its bytes; empty when the text
// is shorter or pos is 0.
std::string_view At(std::string_view s, std::size_t pos);

// The digit 0..9 at position `pos` (from 1), or -1 when the character there
// is anything else or the text is shorter.
int DigitAt(std::string_view s, std::size_t pos);

// The first `count` characters and the rest.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view s, std::size_t count);

// Blanks after (PadRight) or before (PadLeft) the text up to `width`
// characters; a text already as wide or wider is returned unchanged.
std::string PadRight(std::string s, std::size_t width);
std::string PadLeft(const std::string& s, std::size_t width);

// The text as valid UTF-8: well-formed sequences are kept, and every other
// byte is read as the Windows-1252 character it stands for (what the older
// programs wrote), so no byte is lost and the result always shows.
std::string ToValid(std::string_view s);

// Every byte read as a Windows-1252 character. The five codes that
// Windows-1252 leaves unassigned become the control characters of the same
// number, as Windows itself maps them.
std::string FromWindows1252(std::string_view s);

// Text of several lines, each line decided on its own: a line that is valid
// UTF-8 is kept, any other line is read as Windows-1252 throughout. Lines end
// at a CR or an LF, which are kept as they are. A stray byte of one encoding
// in a file of the other thus changes no letter outside its own line.
std::string FromUtf8OrWindows1252Lines(std::string_view s);

// UTF-16 code units (two bytes each, in the byte order given) as UTF-8. A
// surrogate without its partner and an odd last byte become U+FFFD, the
// replacement character, so nothing is dropped without a trace.
std::string FromUtf16(std::string_view bytes, bool big_endian);

// The text as a message shows it: every control character except the tab as
// its visible picture (NUL as U+2400, ..., DEL as U+2421). A message is passed
// on as a C string, which a NUL would end; and a line break or a backspace
// inside a quoted value would hide what the value holds.
std::string Visible(std::string_view s);

// The code point as UTF-8 (1 to 4 bytes).
void AppendCodePoint(std::string& out, char32_t cp);

}  // namespace qex::utf8
