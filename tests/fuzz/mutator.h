#pragma once

// Damages files the way disks, editors and other programs do, deterministically:
// the same seed always gives the same sequence of damaged files.
#include <cstdint>
#include <string>
#include <vector>

namespace qex::fuzz {

// A small generator whose sequence is the same on every platform and compiler
// (the standard distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // 0 .. n-1; 0 when n is 0.
    std::size_t Below(std::size_t n);
    bool OneIn(std::size_t n) { return Below(n) == 0; }

private:
    std::uint64_t state_;
};

// Texts typed or found where a number stands: limits of 32-bit integers,
// overflowing and tiny values, exponents, hexadecimal, blanks and signs, and
// digits of other scripts.
const std::vector<std::string>& ExtremeNumbers();

// One to three damages of `seed`: truncation, deleted, duplicated, swapped or
// emptied lines, an extreme value in place of a number, CR, LF, NUL, 0xFF or
// byte-order-mark bytes, a very long run of characters, a splice with
// `other`, a flipped byte. `what` receives a short account of each damage.
std::string Mutate(const std::string& seed, const std::string& other, Rng& rng, std::string& what);

}  // namespace qex::fuzz
