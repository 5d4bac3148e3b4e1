#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dataset/array1.h"

namespace qex {

// The random-number stream of the data generator: a combined multiplicative
// congruential generator with a shuffle table, and the cache of the polar
// method's second normal deviate. One stream serves every draw of a
// generation, so the same seed and settings always give the same data.
struct RandomStream {
    std::int32_t rng_state1 = 0;  // first generator; 0 or below asks for a fresh start
    std::int32_t rng_state2 = 0;  // second generator
    std::int32_t rng_last = 0;    // last shuffled output
    Array1<std::int32_t, 32> rng_table;
    double normal_cache = 0.0;
    std::int32_t normal_cache_full = 0;  // 1 while the cache holds a deviate not yet returned
};

// The program's one stream.
RandomStream& rng();

// The seed of the generator dialog: the last one drawn at random for it, and
// the one last used, as folded and as truncated.
struct SeedState {
    std::int32_t generator_seed_draw = 0;  // 0..999999
    double generator_seed = 0.0;
    std::int32_t generator_seed_int = 0;
};
SeedState& seed_state();

// A seed 0..highest from the platform's pseudo-random source, which is first
// seeded from the clock when `reseed` is set. Only the seed proposed in the
// dialog comes from here; the data depend on that seed alone.
std::int32_t DrawSeed(std::int32_t highest, bool reseed);

// One step of the combined generator on the first generator's state `state`
// (everything else from the program's stream): a value in (0, 1).
double UniformRandom(std::int32_t& state);
// The same on the stream's own first state.
double UniformRandomGlobal();
// A standard normal deviate from pairs of uniform draws on `state`.
double NormalRandom(std::int32_t& state);

// The seed as the generator uses it: a value whose magnitude is above
// 2147483647 is divided by 10 until it no longer is, each quotient kept as a
// double, and the result is truncated. A seed too large even for a double is
// first brought into a double's range the same way.
struct FoldedSeed {
    double seed = 0.0;
    std::int32_t seed_int = 0;
};
FoldedSeed FoldSeed(long double typed);

// Difficulty of the generated exam, easiest first (the order in which the
// dialog's radios are tested).
enum class GenDifficulty { Easiest, VeryEasy, Easy, Medium, Hard, VeryHard, Hardest };

// The mean ability that makes an exam of this difficulty.
long double AbilityOffset(GenDifficulty d);

struct GenerationSettings {
    int num_cases = 0;          // 1..9999
    int num_items = 0;          // 1..100
    std::int32_t seed_int = 0;  // the folded seed
    int options_per_item = 0;   // 2..5, or 0: a random count for each item
    GenDifficulty difficulty = GenDifficulty::Medium;
    int max_options = 5;  // highest option number in force: 5, 7 or 8
};

struct GeneratedTest {
    std::vector<int> options;                 // per item, from index 0
    std::vector<int> keys;                    // per item
    std::vector<std::string> response_lines;  // per examinee: one digit per item
};

// Generates a test from the settings, drawing from the program's stream, which
// it restarts from the seed: abilities and item difficulties are normal, and a
// response is the key with the logistic probability of their difference,
// otherwise one of the other options.
GeneratedTest GenerateTest(const GenerationSettings& s);

// ID label length of a generated data set: 15, or less when the items leave
// fewer than 15 characters of a 105-character line.
int GeneratedLabelLength(int num_items);

// ID label of examinee `e` of `num_cases` in a generated data set: a prefix,
// the number with 3 digits (4 from 1000 examinees on) and blanks up to the
// label length.
std::string GeneratedLabel(int e, int num_cases, int num_items);

}  // namespace qex
