/*
 * Measures, cuts and converts UTF-8 text by the characters a user sees. SequenceBytes checks each
 * well-formed sequence by its lead byte, Decode turns it into a code point, and SlowCharEnd feeds
 * successive code points to utf8proc's grapheme break test to find where a character ends.
 * NextChar puts an ASCII shortcut in front of that test. The counting and cutting functions step
 * through text with NextChar, most of them after an IsAscii test that lets pure ASCII skip the
 * walk. The converters keep well-formed sequences, send every other byte through the Windows-1252
 * mapping or re-encode UTF-16 units, and write through AppendCodePoint.
 */
#include "base/utf8_text.h"

#include <utf8proc.h>

#include <cstdint>
#include <cstring>

namespace qex::utf8 {

namespace {

// The default range 0x80..0xBF accepts any continuation byte. SequenceBytes narrows it for the
// byte after E0, ED, F0 and F4, which shuts out overlong forms, surrogates and values above
// U+10FFFF.
bool Continuation(unsigned char b, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return b >= lo && b <= hi;
}

// Bytes of the well-formed sequence at `at` (Unicode's table of well-formed
// UTF-8 byte sequences), or 1 for a byte that begins none.
std::size_t SequenceBytes(std::string_view s, std::size_t at) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    const unsigned char lead = b(0);
    if (lead < 0x80) return 1;
    // `left` counts the bytes from `at` to the end, so a sequence cut short by the end of the text
    // yields 1.
    const std::size_t left = s.size() - at;
    // C0 and C1 are left out because they could only begin overlong forms. For example "C3 A9"
    // gives 2, while "C3 41" gives 1.
    if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && Continuation(b(1)) ? 2 : 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3) return 1;
        // After E0 the next byte must be at least A0, or the form is overlong. After ED it must be
        // at most 9F, or it encodes a surrogate.
        const unsigned char lo = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = lead == 0xED ? 0x9F : 0xBF;
        return Continuation(b(1), lo, hi) && Continuation(b(2)) ? 3 : 1;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4) return 1;
        // After F0 the next byte must be at least 90, or the form is overlong. After F4 it must be
        // at most 8F, or the value lies above U+10FFFF.
        const unsigned char lo = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = lead == 0xF4 ? 0x8F : 0xBF;
        return Continuation(b(1), lo, hi) && Continuation(b(2)) && Continuation(b(3)) ? 4 : 1;
    }
    // Bytes 80..C1 and F5..FF never begin a sequence.
    return 1;
}

// The code point of the well-formed sequence of `bytes` bytes at `at`.
char32_t Decode(std::string_view s, std::size_t at, std::size_t bytes) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    // `bytes` must come from SequenceBytes, since the masks assume a well-formed lead. For
    // example, "C3 A9" gives (0xC3 & 0x1F) << 6 | 0x29 = 0xC0 | 0x29 = 0xE9.
    switch (bytes) {
        case 1:
            return b(0);
        case 2:
            return (char32_t{b(0)} & 0x1F) << 6 | (b(1) & 0x3F);
        case 3:
            return (char32_t{b(0)} & 0x0F) << 12 | (char32_t{b(1)} & 0x3F) << 6 | (b(2) & 0x3F);
        default:
            return (char32_t{b(0)} & 0x07) << 18 | (char32_t{b(1)} & 0x3F) << 12 |
                   (char32_t{b(2)} & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

bool Ascii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// The end of the character that begins at `at` (< s.size()), where the
// library's rules decide between code points: its first code point, then
// every one that continues it. Two ASCII characters are always apart (UAX 29
// keeps CR LF together; here a line break counts its bytes, as the memos and
// the files do), and a stray byte stands alone.
[[gnu::noinline]] std::size_t SlowCharEnd(std::string_view s, std::size_t at) {
    const std::size_t first = SequenceBytes(s, at);
    std::size_t end = at + first;
    // A stray byte is a character of one byte, and its neighbours never join it.
    if (first == 1 && !Ascii(s[at])) return end;
    auto previous = static_cast<utf8proc_int32_t>(Decode(s, at, first));
    // The state carries across calls to utf8proc_grapheme_break_stateful, so rules that span more
    // than two code points are decided. It starts fresh for each character.
    utf8proc_int32_t state = 0;
    while (end < s.size()) {
        const std::size_t n = SequenceBytes(s, end);
        const bool ascii = Ascii(s[end]);
        // A stray byte after the character ends it and is not decoded.
        if (n == 1 && !ascii) break;
        // Two ASCII code points are always split without asking the library, which is why CR LF
        // counts as two characters.
        if (ascii && previous < 0x80) break;
        const auto next = static_cast<utf8proc_int32_t>(Decode(s, end, n));
        // A true result means there is a boundary between `previous` and `next`, so the character
        // ends before `next`.
        if (utf8proc_grapheme_break_stateful(previous, next, &state)) break;
        previous = next;
        end += n;
    }
    return end;
}

// CharEnd's fast path, inline: an ASCII character followed by another one
// (or by the end) is a character of one byte.
inline std::size_t NextChar(std::string_view s, std::size_t at) {
    // An ASCII byte followed by a non-ASCII one takes the slow path, because a mark such as U+0301
    // may attach to it.
    if (Ascii(s[at]) && (at + 1 == s.size() || Ascii(s[at + 1]))) return at + 1;
    return SlowCharEnd(s, at);
}

// Code points of Windows-1252 bytes 0x80 to 0x9F; the unassigned ones map to
// the control character of the same number.
// clang-format off
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// clang-format on

void AppendWindows1252(std::string& out, unsigned char b) {
    // Bytes A0..FF are the same code points in Windows-1252, so they become two-byte sequences.
    if (b < 0x80) {
        out += static_cast<char>(b);
    } else if (b < 0xA0) {
        AppendCodePoint(out, kWindows1252High[b - 0x80]);
    } else {
        AppendCodePoint(out, b);
    }
}

}  // namespace

// The text is checked eight bytes at a time. memcpy loads a word without an aligned read, and the
// mask holds the top bit of every byte, so any byte of 0x80 or more makes the AND nonzero whatever
// the byte order.
bool IsAscii(std::string_view s) {
    const char* p = s.data();
    std::size_t n = s.size();
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if ((word & kHigh) != 0) return false;
        p += 8;
        n -= 8;
    }
    // This covers the tail of fewer than eight bytes.
    while (n > 0) {
        if ((static_cast<unsigned char>(*p) & 0x80) != 0) return false;
        ++p;
        --n;
    }
    return true;
}

bool IsValid(std::string_view s) {
    if (IsAscii(s)) return true;
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t k = SequenceBytes(s, at);
        // SequenceBytes returns 1 for ASCII too, so only a 1 on a byte of 0x80 or more marks a
        // stray byte.
        if (k == 1 && static_cast<unsigned char>(s[at]) >= 0x80) return false;
        at += k;
    }
    return true;
}

std::size_t CharBytes(std::string_view s, std::size_t at) {
    return at < s.size() ? SequenceBytes(s, at) : 0;
}

std::size_t CharEnd(std::string_view s, std::size_t at) {
    return at < s.size() ? NextChar(s, at) : s.size();
}

std::size_t Length(std::string_view s) {
    if (IsAscii(s)) return s.size();
    std::size_t count = 0;
    // Each step of NextChar is one character. For example, "e", U+0301 and "x" are four bytes and
    // two characters.
    for (std::size_t at = 0; at < s.size(); at = NextChar(s, at)) ++count;
    return count;
}

// The shortcut checks bytes 0..index, including the byte at `index`, because a mark there would
// join the letter before it. For example, "e" followed by U+0301 with index 1 takes the walk and
// returns 3, which is s.size().
std::size_t Offset(std::string_view s, std::size_t index) {
    // The usual case: the characters up to the one after `index` are ASCII.
    if (index < s.size() && IsAscii(s.substr(0, index + 1))) return index;
    std::size_t at = 0;
    // The walk stops at s.size() when the text has fewer characters than `index`.
    for (std::size_t k = 0; k < index && at < s.size(); ++k) at = NextChar(s, at);
    return at;
}

std::string_view Left(std::string_view s, std::size_t count) {
    if (count >= s.size()) return s;  // never more characters than bytes
    return s.substr(0, Offset(s, count));
}

// A count at least the byte size returns the whole text without walking, because a text never has
// more characters than bytes.
std::string Cut(const std::string& s, std::size_t count) {
    if (count >= s.size()) return s;
    return std::string(Left(s, count));
}

std::string_view Mid(std::string_view s, std::size_t index, std::size_t count) {
    // An index past the last character leaves `rest` empty, and npos keeps all of it.
    const std::string_view rest = s.substr(Offset(s, index));
    return count == npos ? rest : Left(rest, count);
}

std::string_view At(std::string_view s, std::size_t pos) {
    // Positions count from 1. Position 0 gives empty, and a position past the end gives Offset =
    // CharEnd = s.size(), which is also empty.
    if (pos == 0) return {};
    const std::size_t at = Offset(s, pos - 1);
    return s.substr(at, CharEnd(s, at) - at);
}

int DigitAt(std::string_view s, std::size_t pos) {
    const std::string_view c = At(s, pos);
    // A digit carrying a mark is more than one byte and gives -1.
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : -1;
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view s, std::size_t count) {
    const std::size_t at = count >= s.size() ? s.size() : Offset(s, count);
    return {s.substr(0, at), s.substr(at)};
}

std::string PadRight(std::string s, std::size_t width) {
    // When the text is ASCII its bytes are its characters, so a byte size already at `width` needs
    // no count. `s` is taken by value and padded in place.
    if (s.size() >= width && IsAscii(s)) return s;
    const std::size_t length = Length(s);
    if (length < width) s.append(width - length, ' ');
    return s;
}

std::string PadLeft(const std::string& s, std::size_t width) {
    const std::size_t length = Length(s);
    return length < width ? std::string(width - length, ' ') + s : s;
}

std::string ToValid(std::string_view s) {
    if (IsValid(s)) return std::string(s);
    std::string out;
    // The reservation is an estimate, since each stray byte grows to two or three bytes.
    out.reserve(s.size() + s.size() / 2);
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t k = SequenceBytes(s, at);
        const auto lead = static_cast<unsigned char>(s[at]);
        if (k == 1 && lead >= 0x80) {
            AppendWindows1252(out, lead);
        } else {
            out.append(s.substr(at, k));
        }
        at += k;
    }
    return out;
}

std::string FromWindows1252(std::string_view s) {
    if (IsAscii(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    // Every byte is mapped, including bytes that would form valid UTF-8.
    for (const char c : s) AppendWindows1252(out, static_cast<unsigned char>(c));
    return out;
}

std::string FromUtf8OrWindows1252Lines(std::string_view s) {
    // Line breaks are single bytes that no UTF-8 sequence holds, so a text
    // valid as a whole is valid line by line: the usual file is taken as is.
    if (IsValid(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    std::size_t at = 0;
    while (at < s.size()) {
        std::size_t end = at;
        while (end < s.size() && s[end] != '\r' && s[end] != '\n') ++end;
        const std::string_view line = s.substr(at, end - at);
        if (IsValid(line)) {
            out.append(line);
        } else {
            for (const char c : line) AppendWindows1252(out, static_cast<unsigned char>(c));
        }
        // The whole run of CR and LF bytes is copied byte for byte, however many follow one
        // another.
        at = end;
        while (at < s.size() && (s[at] == '\r' || s[at] == '\n')) out += s[at++];
    }
    return out;
}

std::string FromUtf16(std::string_view bytes, bool big_endian) {
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        // In big-endian order the first byte is the high one.
        return big_endian ? static_cast<char32_t>(first << 8 | second)
                          : static_cast<char32_t>(second << 8 | first);
    };
    const auto high = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto low = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    constexpr char32_t kReplacement = 0xFFFD;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t u = unit(at);
        // A high surrogate pairs only when a whole next unit exists and is a low surrogate. For
        // example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (high(u) && at + 3 < bytes.size() && low(unit(at + 2))) {
            AppendCodePoint(out, 0x10000 + ((u - 0xD800) << 10) + (unit(at + 2) - 0xDC00));
            // This skips the low surrogate just used. The loop step skips the high one.
            at += 2;
        } else {
            AppendCodePoint(out, high(u) || low(u) ? kReplacement : u);
        }
    }
    // Any byte left here is a lone odd last byte.
    if (at < bytes.size()) AppendCodePoint(out, kReplacement);
    return out;
}

std::string Visible(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above pass through unchanged. Only 0x00..0x1F (except tab) and 0x7F
        // are replaced.
        if (b == 0x7F) {
            AppendCodePoint(out, 0x2421);
        } else if (b < 0x20 && c != '\t') {
            AppendCodePoint(out, 0x2400 + char32_t{b});
        } else {
            out += c;
        }
    }
    return out;
}

void AppendCodePoint(std::string& out, char32_t cp) {
    const auto byte = [](char32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
    // The encoding is chosen by range: below 0x80 one byte, below 0x800 two, below 0x10000 three,
    // otherwise four. For example, 0xE9 gives C3 A9.
    if (cp < 0x80) {
        out += byte(cp);
    } else if (cp < 0x800) {
        out += byte(0xC0 | (cp >> 6));
        out += byte(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += byte(0xE0 | (cp >> 12));
        out += byte(0x80 | ((cp >> 6) & 0x3F));
        out += byte(0x80 | (cp & 0x3F));
    } else {
        out += byte(0xF0 | (cp >> 18));
        out += byte(0x80 | ((cp >> 12) & 0x3F));
        out += byte(0x80 | ((cp >> 6) & 0x3F));
        out += byte(0x80 | (cp & 0x3F));
    }
}

}  // namespace qex::utf8
