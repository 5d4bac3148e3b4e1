/*
 * Builds fuzz inputs from seed texts by applying one to three random edits, each drawn from a
 * splitmix64 generator and logged into `what`. Each step splits the current text into lines that
 * keep their line feeds. It then applies a line edit (delete, duplicate, swap, blank), a number
 * edit (swap in a value from ExtremeNumbers) or a byte edit (truncate, insert special bytes or a
 * long run, splice with `other`, overwrite one byte), and joins the lines back. Later steps
 * therefore see earlier edits, and the same Rng state and inputs give the same output.
 */
#include "mutator.h"

#include <algorithm>
#include <utility>

namespace qex::fuzz {

// Each call advances state_ by a fixed step and scrambles the result with shifts and multiplies,
// so the whole sequence follows from the starting state.
std::uint64_t Rng::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Reduces Next modulo n, e.g. Below(3) yields 0, 1 or 2; an n of 0 yields 0 instead of dividing by
// zero.
std::size_t Rng::Below(std::size_t n) {
    return n == 0 ? 0 : static_cast<std::size_t>(Next() % n);
}

// Inputs for number parsing: values at and just past the 32-bit and double limits, signed, padded,
// prefixed and separator forms, lone signs, the empty string, non-ASCII byte sequences and plain
// small values.
const std::vector<std::string>& ExtremeNumbers() {
    static const std::vector<std::string> values = {"0",
                                                    "-1",
                                                    "2147483648",
                                                    "-2147483648",
                                                    "2147483647",
                                                    "-2147483649",
                                                    "4294967296",
                                                    "99999999999999999999",
                                                    "1e308",
                                                    "-1e308",
                                                    "1e309",
                                                    "1e-320",
                                                    "1e3",
                                                    " 5",
                                                    "5 ",
                                                    "+5",
                                                    "-0",
                                                    "0x1F",
                                                    "$FF",
                                                    "$80000000",
                                                    "$FFFFFFFF",
                                                    "-$80000000",
                                                    "-0x80000000",
                                                    "0b1",
                                                    "1.5",
                                                    "1,5",
                                                    ".",
                                                    "-",
                                                    "",
                                                    "NaN",
                                                    "inf",
                                                    "\xD9\xA3",
                                                    "\xEF\xBC\x95",
                                                    "\xE0\xA5\xAA",
                                                    "007",
                                                    "9999",
                                                    "10000",
                                                    "100",
                                                    "101",
                                                    "105",
                                                    "6",
                                                    "7",
                                                    "13",
                                                    "3"};
    return values;
}

namespace {

// Splits after each line feed and keeps it, so Join restores the text exactly: "a\nb" gives
// ["a\n", "b"] and "a\n" gives ["a\n", ""]. The result always has at least one element, even for
// an empty text, which keeps the line indexes in Mutate in range.
std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t lf = s.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(s.substr(start));
            break;
        }
        lines.push_back(s.substr(start, lf + 1 - start));
        start = lf + 1;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l;
    return s;
}

// Runs of digits with an optional sign and decimal part: where numbers stand.
std::vector<std::pair<std::size_t, std::size_t>> NumberSpans(const std::string& s) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] >= '0' && s[i] <= '9') {
            std::size_t b = i;
            // A minus sign just before the first digit joins the span, and dots are taken inside
            // the run, so "x-12.5y3" gives spans (1,5) and (7,1), and "1.2.3" is one span.
            if (b > 0 && s[b - 1] == '-') --b;
            while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.')) ++i;
            spans.emplace_back(b, i - b);
        } else {
            ++i;
        }
    }
    return spans;
}

const std::vector<std::string>& SpecialBytes() {
    static const std::vector<std::string> bytes = {
        "\r", "\n", "\r\n", std::string(1, '\0'), "\xFF", "\xEF\xBB\xBF", "\xFE\xFF", "\r\r", "\t"};
    return bytes;
}

}  // namespace

std::string Mutate(const std::string& seed, const std::string& other, Rng& rng, std::string& what) {
    std::string s = seed;
    // One to three steps; each one re-splits the text left by the step before.
    const std::size_t steps = 1 + rng.Below(3);
    for (std::size_t step = 0; step < steps; ++step) {
        std::vector<std::string> lines = SplitLines(s);
        const std::size_t n = lines.size();
        // Eleven outcomes: cases 4 and 5 share number replacement, so it comes up twice as often,
        // and 10 falls to the default byte overwrite.
        switch (rng.Below(11)) {
            case 0: {
                // Cutting at s.size() leaves the text unchanged.
                const std::size_t at = rng.Below(s.size() + 1);
                s.resize(at);
                what += "truncate@" + std::to_string(at) + " ";
                break;
            }
            case 1: {
                const std::size_t i = rng.Below(n);
                // Deleting the empty piece after a final line feed leaves the text as it was.
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                s = Join(lines);
                what += "delete-line" + std::to_string(i) + " ";
                break;
            }
            case 2: {
                const std::size_t i = rng.Below(n);
                const std::size_t times = rng.OneIn(8) ? 1 + rng.Below(200) : 1;
                // Copies go before line i; duplicating a last piece that has no line feed merges
                // the copies, as ["a\n", "b"] at 1 gives "a\nbb".
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), times, lines[i]);
                s = Join(lines);
                what += "duplicate-line" + std::to_string(i) + "x" + std::to_string(times) + " ";
                break;
            }
            case 3: {
                const std::size_t i = rng.Below(n), j = rng.Below(n);
                // i may equal j, which leaves the text unchanged; a moved last piece that lacks a
                // line feed runs into the line after it.
                std::swap(lines[i], lines[j]);
                s = Join(lines);
                what += "swap-lines" + std::to_string(i) + "," + std::to_string(j) + " ";
                break;
            }
            case 4:
            case 5: {
                const auto spans = NumberSpans(s);
                const auto& values = ExtremeNumbers();
                const std::string& v = values[rng.Below(values.size())];
                // Text without digits gets the value inserted at a random position instead.
                if (spans.empty()) {
                    const std::size_t at = rng.Below(s.size() + 1);
                    s.insert(at, v);
                } else {
                    const auto [at, len] = spans[rng.Below(spans.size())];
                    s.replace(at, len, v);
                }
                what += "number=\"" + v + "\" ";
                break;
            }
            case 6: {
                const auto& bytes = SpecialBytes();
                const std::string& b = bytes[rng.Below(bytes.size())];
                // When rng.OneIn(4) holds, the bytes go at offset 0, before all of the text.
                const std::size_t at = rng.OneIn(4) ? 0 : rng.Below(s.size() + 1);
                s.insert(at, b);
                what += "bytes@" + std::to_string(at) + " ";
                break;
            }
            case 7: {
                static const char fill[] = {'9', 'x', ' ', '*', '1', '\xFF', ','};
                const char c = fill[rng.Below(sizeof fill)];
                // The run is 256 to 4255 bytes long, or 256 to 200255 when rng.OneIn(4) holds.
                const std::size_t len = 256 + rng.Below(rng.OneIn(4) ? 200000 : 4000);
                const std::size_t at = rng.Below(s.size() + 1);
                s.insert(at, std::string(len, c));
                what += "long-run" + std::to_string(len) + " ";
                break;
            }
            case 8: {
                const std::size_t a = rng.Below(s.size() + 1);
                const std::size_t b = rng.Below(other.size() + 1);
                // Keeps the first a bytes of s and appends `other` from b on, e.g. a=3 and b=5
                // with an 8-byte other gives 3 + 3 = 6 bytes.
                s = s.substr(0, a) + other.substr(b);
                what += "splice@" + std::to_string(a) + "," + std::to_string(b) + " ";
                break;
            }
            case 9: {
                const std::size_t i = rng.Below(n);
                // The line loses its content but keeps its ending: "x\r\n" becomes "\r\n", "x\n"
                // becomes "\n", and a last piece without a line feed becomes empty.
                const bool crlf = lines[i].size() >= 2 && lines[i][lines[i].size() - 2] == '\r';
                lines[i] =
                    crlf ? "\r\n" : (lines[i].empty() || lines[i].back() != '\n' ? "" : "\n");
                s = Join(lines);
                what += "empty-line" + std::to_string(i) + " ";
                break;
            }
            default: {
                // An empty text has no byte to overwrite, so this step changes and records
                // nothing.
                if (s.empty()) break;
                const std::size_t at = rng.Below(s.size());
                s[at] = static_cast<char>(rng.Next() & 0xFF);
                what += "byte@" + std::to_string(at) + " ";
                break;
            }
        }
    }
    return s;
}

}  // namespace qex::fuzz
