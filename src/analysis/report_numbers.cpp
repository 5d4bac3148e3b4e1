#include "analysis/report_numbers.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace qex {

namespace {

struct Key {
    std::uint64_t bits;
    int precision;
    int decimals;
    char separator;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::uint64_t h = k.bits * 0x9E3779B97F4A7C15ULL;
        h ^= static_cast<std::uint64_t>(k.precision * 131 + k.decimals * 7 + k.separator) +
             (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

// Bounded: a long run of distinct values starts the cache afresh.
constexpr std::size_t kMaxCached = 1 << 14;

std::unordered_map<Key, std::string, KeyHash>& Cache() {
    static std::unordered_map<Key, std::string, KeyHash> cache;
    return cache;
}

}  // namespace

void ForgetReportNumbers() {
    Cache().clear();
}

std::string CachedSignificant(double value, int precision, int decimals) {
    auto& cache = Cache();
    const Key key{std::bit_cast<std::uint64_t>(value), precision, decimals, DecimalSeparator()};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() >= kMaxCached) cache.clear();
    return cache.emplace(key, FormatSignificant(value, precision, decimals)).first->second;
}

}  // namespace qex
