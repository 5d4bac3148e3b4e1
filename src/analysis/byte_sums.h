#pragma once

// Sums over tables of 0/1 bytes (the correct answers of one item, one byte
// per examinee), eight bytes at a time in a 64-bit word.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qex {

namespace byte_sums_detail {

// The eight byte lanes of `lanes` added up (each lane at most 255).
inline long long AddLanes(std::uint64_t lanes) {
    const std::uint64_t pairs =
        (lanes & 0x00FF00FF00FF00FFULL) + ((lanes >> 8) & 0x00FF00FF00FF00FFULL);
    return static_cast<long long>((pairs * 0x0001000100010001ULL) >> 48);
}

inline std::uint64_t Word(const std::uint8_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

}  // namespace byte_sums_detail

// The sum of a[0..n), every byte 0 or 1.
inline long long SumOfBits(const std::uint8_t* a, std::size_t n) {
    using namespace byte_sums_detail;
    long long total = 0;
    std::size_t i = 0;
    while (i + 8 <= n) {
        std::uint64_t lanes = 0;  // a lane takes at most 255 words
        const std::size_t stop = i + 8 * 255 < n ? i + 8 * 255 : n;
        for (; i + 8 <= stop; i += 8) lanes += Word(a + i);
        total += AddLanes(lanes);
    }
    for (; i < n; ++i) total += a[i];
    return total;
}

// The number of places where both a and b hold 1 (every byte 0 or 1).
inline long long SumOfBothBits(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    using namespace byte_sums_detail;
    long long total = 0;
    std::size_t i = 0;
    while (i + 8 <= n) {
        std::uint64_t lanes = 0;
        const std::size_t stop = i + 8 * 255 < n ? i + 8 * 255 : n;
        for (; i + 8 <= stop; i += 8) lanes += Word(a + i) & Word(b + i);
        total += AddLanes(lanes);
    }
    for (; i < n; ++i) total += a[i] & b[i];
    return total;
}

}  // namespace qex
