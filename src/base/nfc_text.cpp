#include "base/nfc_text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/utf8_text.h"

namespace qex::utf8 {

namespace {

// Code points below this one are starters that compose with nothing before
// them and decompose into nothing: their UTF-8 lead bytes are below 0xCC.
constexpr unsigned char kFirstActiveLead = 0xCC;

bool StrayByte(std::string_view s, std::size_t at, std::size_t bytes) {
    return bytes == 1 && static_cast<unsigned char>(s[at]) >= 0x80;
}

// Composes well-formed UTF-8 text.
void ComposeValid(std::string_view s, std::string& out) {
    if (s.empty()) return;
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t size =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(s.data()),
                     static_cast<utf8proc_ssize_t>(s.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(composed, &std::free);
    if (size < 0) {
        // Only running out of memory gets here: the text stays as it came.
        out.append(s);
        return;
    }
    out.append(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(size));
}

// Composes one stretch of text that begins with its own starter (or with
// marks that have none) and ends before a code point below U+0300, so that
// nothing outside it could combine with anything inside. A stray byte stands
// between the pieces on its two sides, which compose each on its own.
void ComposeStretch(std::string_view s, std::string& out) {
    std::size_t piece = 0;
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t n = CharBytes(s, at);
        if (StrayByte(s, at, n)) {
            ComposeValid(s.substr(piece, at - piece), out);
            out += s[at];
            piece = at + 1;
        }
        at += n;
    }
    ComposeValid(s.substr(piece), out);
}

std::size_t FirstActive(std::string_view s, std::size_t from) {
    std::size_t i = from;
    // Eight bytes at a time past plain ASCII, the bulk of every data line.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if ((word & kHighBits) == 0) continue;
        for (std::size_t k = i; k < i + 8; ++k) {
            if (static_cast<unsigned char>(s[k]) >= kFirstActiveLead) return k;
        }
    }
    for (; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) >= kFirstActiveLead) return i;
    }
    return s.size();
}

}  // namespace

bool SurelyComposed(std::string_view s) {
    return FirstActive(s, 0) == s.size();
}

std::string Composed(std::string_view s) {
    std::size_t active = FirstActive(s, 0);
    if (active == s.size()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t done = 0;
    while (active < s.size()) {
        // The stretch starts at the character before the first active one,
        // which may be the starter its marks belong to.
        std::size_t start = active;
        // (The longest well-formed sequence that ends there: its last bytes
        // alone would each count as a stray byte.)
        for (std::size_t k = std::min<std::size_t>(4, active - done); k >= 1; --k) {
            if (CharBytes(s, active - k) == k) {
                start = active - k;
                break;
            }
        }
        // It ends before the next code point below U+0300.
        std::size_t end = active;
        while (end < s.size()) {
            const auto lead = static_cast<unsigned char>(s[end]);
            const std::size_t n = CharBytes(s, end);
            if (lead < kFirstActiveLead && (lead < 0x80 || n > 1)) break;
            end += n;
        }
        out.append(s.substr(done, start - done));
        ComposeStretch(s.substr(start, end - start), out);
        done = end;
        active = FirstActive(s, end);
    }
    out.append(s.substr(done));
    return out;
}

}  // namespace qex::utf8
