#include "base/nfc_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/utf8_text.h"

namespace qex::utf8 {

namespace {

struct CombiningRange {
    char32_t first, last;
    std::uint8_t combining_class;
};
struct Decomposition {
    char32_t code_point, first, second;
};
struct Composition {
    char32_t first, second, composite;
};

#include "nfc_tables.inc"

// Code points below this one are starters that compose with nothing before
// them and decompose into nothing: their UTF-8 lead bytes are below 0xCC.
constexpr unsigned char kFirstActiveLead = 0xCC;

// A byte of no well-formed sequence, kept as itself: above every code point.
constexpr char32_t kRawByte = 0x110000;

// Hangul syllables are composed and decomposed by arithmetic.
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28;
constexpr char32_t kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

int CombiningClass(char32_t cp) {
    if (cp < 0x300 || cp >= kRawByte) return 0;
    const auto* end = std::end(kCombiningClasses);
    const auto* it =
        std::upper_bound(std::begin(kCombiningClasses), end, cp,
                         [](char32_t c, const CombiningRange& r) { return c < r.first; });
    if (it == std::begin(kCombiningClasses)) return 0;
    --it;
    return cp <= it->last ? it->combining_class : 0;
}

void Decompose(char32_t cp, std::vector<char32_t>& out) {
    if (cp >= kSBase && cp < kSBase + kSCount) {
        const char32_t s = cp - kSBase;
        out.push_back(kLBase + s / kNCount);
        out.push_back(kVBase + (s % kNCount) / kTCount);
        if (s % kTCount != 0) out.push_back(kTBase + s % kTCount);
        return;
    }
    if (cp >= 0xC0 && cp < kRawByte) {
        const auto* end = std::end(kDecompositions);
        const auto* it =
            std::lower_bound(std::begin(kDecompositions), end, cp,
                             [](const Decomposition& d, char32_t c) { return d.code_point < c; });
        if (it != end && it->code_point == cp) {
            Decompose(it->first, out);
            if (it->second != 0) Decompose(it->second, out);
            return;
        }
    }
    out.push_back(cp);
}

// The primary composite of the pair, or 0.
char32_t Compose(char32_t a, char32_t b) {
    if (a >= kLBase && a < kLBase + kLCount && b >= kVBase && b < kVBase + kVCount)
        return kSBase + ((a - kLBase) * kVCount + (b - kVBase)) * kTCount;
    if (a >= kSBase && a < kSBase + kSCount && (a - kSBase) % kTCount == 0 && b > kTBase &&
        b < kTBase + kTCount)
        return a + (b - kTBase);
    const auto* end = std::end(kCompositions);
    const auto* it = std::lower_bound(std::begin(kCompositions), end, std::pair{a, b},
                                      [](const Composition& c, std::pair<char32_t, char32_t> k) {
                                          return c.first < k.first ||
                                                 (c.first == k.first && c.second < k.second);
                                      });
    return it != end && it->first == a && it->second == b ? it->composite : 0;
}

char32_t Decode(std::string_view s, std::size_t at, std::size_t bytes) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    switch (bytes) {
        case 1:
            return b(0) < 0x80 ? b(0) : kRawByte + b(0);
        case 2:
            return (char32_t{b(0)} & 0x1F) << 6 | (b(1) & 0x3F);
        case 3:
            return (char32_t{b(0)} & 0x0F) << 12 | (char32_t{b(1)} & 0x3F) << 6 | (b(2) & 0x3F);
        default:
            return (char32_t{b(0)} & 0x07) << 18 | (char32_t{b(1)} & 0x3F) << 12 |
                   (char32_t{b(2)} & 0x3F) << 6 | (b(3) & 0x3F);
    }
}

// Composes one stretch of text that begins with its own starter (or with
// marks that have none) and ends before a code point below U+0300, so that
// nothing outside it could combine with anything inside.
void ComposeStretch(std::string_view s, std::string& out) {
    std::vector<char32_t> cps;
    cps.reserve(s.size() + 4);
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t n = CharBytes(s, at);
        Decompose(Decode(s, at, n), cps);
        at += n;
    }
    // Canonical order: each run of marks sorted by combining class, marks of
    // the same class keeping their order.
    for (std::size_t i = 1; i < cps.size(); ++i) {
        const int cc = CombiningClass(cps[i]);
        if (cc == 0) continue;
        std::size_t j = i;
        while (j > 0 && CombiningClass(cps[j - 1]) > cc) {
            std::swap(cps[j - 1], cps[j]);
            --j;
        }
    }
    // Composition: each character with the last starter before it, unless
    // a character of the same or a higher class stands between them (a
    // starter next to the last starter may compose with it too).
    std::size_t kept = 0;
    if (!cps.empty()) {
        std::size_t starter = 0;
        const int first_class = CombiningClass(cps[0]);
        int last_class = first_class == 0 ? 0 : 256;  // marks without a starter: none composes
        kept = 1;
        for (std::size_t i = 1; i < cps.size(); ++i) {
            const char32_t cp = cps[i];
            const int cc = CombiningClass(cp);
            const char32_t composite = Compose(cps[starter], cp);
            if (composite != 0 && (last_class < cc || last_class == 0)) {
                cps[starter] = composite;
                continue;
            }
            if (cc == 0) starter = kept;
            last_class = cc;
            cps[kept++] = cp;
        }
    }
    for (std::size_t i = 0; i < kept; ++i) {
        if (cps[i] >= kRawByte) {
            out += static_cast<char>(cps[i] - kRawByte);
        } else {
            AppendCodePoint(out, cps[i]);
        }
    }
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
