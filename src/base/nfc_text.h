#pragma once

// Text in composed form (Unicode Normalization Form C): a letter and the
// accents that some systems write after it as separate marks become the one
// character they make together, so "e" followed by a combining acute accent
// is "é", one column wide like the "é" typed on a keyboard that has it.
// Every text that comes into the program (files read, text typed or pasted
// into a window) is made composed here.
//
// Text with no character from U+0300 up, which is all ASCII and Latin-1 text
// and nearly every data line, is already composed and is only scanned; the
// rest is composed by utf8proc, a maintained Unicode library. A byte that
// begins no well-formed UTF-8 sequence is kept as it is and takes part in
// nothing.

#include <string>
#include <string_view>

namespace qex::utf8 {

// The text in Normalization Form C.
std::string Composed(std::string_view s);

// Whether Composed(s) is s (the text may still be composed when this says
// no; it never says yes of a text that is not).
bool SurelyComposed(std::string_view s);

}  // namespace qex::utf8
