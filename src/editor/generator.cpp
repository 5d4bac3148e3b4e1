/*
 * Generates the random test data behind the generator dialog. One program-wide RandomStream holds
 * a combined congruential generator with a 32-entry shuffle table. UniformRandom draws from it,
 * and NormalRandom turns pairs of those draws into normal deviates, caching the second one.
 * GenerateTest restarts that stream from the folded seed and draws, in order, option counts, keys,
 * abilities, item difficulties and each response, so the same settings replay the same data.
 * DrawSeed uses a separate standard engine and only proposes seeds, while FoldSeed and the label
 * helpers prepare inputs and the ID column.
 */
#include "editor/generator.h"

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>

namespace qex {

namespace {

// The two congruential generators and the shuffle table.
constexpr std::int32_t kIM1 = 2147483563, kIA1 = 40014, kIQ1 = 53668, kIR1 = 12211;
// Each pair satisfies m = a*q + r with r < q (40014*53668 + 12211 = 2147483563), which Advance
// relies on to keep every product inside 32 bits.
constexpr std::int32_t kIM2 = 2147483399, kIA2 = 40692, kIQ2 = 52774, kIR2 = 3791;
constexpr std::int32_t kIMM1 = kIM1 - 1;
constexpr int kTableSize = 32;
// 1 + IMM1 / 32 as a real quotient: the shuffle index divides by this, not by
// its integer part.
constexpr long double kTableDivisor = 67108862.3125L;
constexpr long double kAM = 1.0L / static_cast<long double>(kIM1);
constexpr long double kCap = 0.99999988L;

// One step of Schrage's method: a * s mod m without overflow.
std::int32_t Advance(std::int32_t s, std::int32_t a, std::int32_t q, std::int32_t r,
                     std::int32_t m) {
    const std::int32_t k = s / q;
    // With s in 1..m-1, a*(s mod q) and k*r each stay below m, so their difference fits in int32
    // and one addition of m repairs a negative result.
    std::int32_t next = a * (s - k * q) - k * r;
    if (next < 0) next += m;
    return next;
}

// The first k of 1..7 for which u <= k / divisor (the quotient with a 64-bit
// mantissa), else 8.
int FirstBandOf(double u, int divisor) {
    // Example with divisor 4: u = 0.6 fails 0.25 and 0.5 and passes 0.75, giving 3; for divisors
    // up to 7 any u below 1 passes at j = divisor, so the result never exceeds it.
    for (int j = 1; j <= 7; ++j) {
        if (static_cast<long double>(u) <=
            static_cast<long double>(j) / static_cast<long double>(divisor)) {
            return j;
        }
    }
    return 8;
}

// Number of options of an item when the counts are mixed.
int MixedOptionCount(double u, int max_options) {
    const long double x = u;
    if (max_options == 5) {
        if (x <= 0.25L) return 2;
        if (x <= 0.5L) return 3;
        if (x <= 0.75L) return 4;
        return 5;
    }
    if (max_options == 8) {
        static constexpr long double kBands[] = {0.14L, 0.28L, 0.42L, 0.56L, 0.70L, 0.84L};
        for (int j = 0; j < 6; ++j) {
            if (x <= kBands[j]) return j + 2;
        }
        return 8;
    }
    // Any other limit (7 in the older program) spreads the counts 2..limit
    // evenly, so no item gets more options than the validation accepts.
    const int bands = max_options - 1;
    // With a limit of 7, bands is 6: x = 0.4 fails 1/6 and 2/6, passes 3/6 and gives 4; any x
    // above 5/6 gives 7.
    for (int j = 1; j < bands; ++j) {
        if (x <= static_cast<long double>(j) / static_cast<long double>(bands)) return j + 1;
    }
    return max_options;
}

}  // namespace

RandomStream& rng() {
    static RandomStream stream;
    return stream;
}

SeedState& seed_state() {
    static SeedState state;
    return state;
}

std::int32_t DrawSeed(std::int32_t highest, bool reseed) {
    static std::mt19937 source;
    if (reseed) {
        source.seed(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
    }
    return std::uniform_int_distribution<std::int32_t>(0, highest)(source);
}

double UniformRandom(std::int32_t& state) {
    RandomStream& g = rng();
    if (state <= 0) {
        // Negating INT32_MIN would overflow, so it maps to INT32_MAX; a zero state becomes 1
        // because Advance maps 0 to 0 for ever.
        state = state == INT32_MIN ? INT32_MAX : -state;
        if (state < 1) state = 1;
        g.rng_state2 = state;
        // Forty warm-up steps: the first eight are discarded and the next 32 fill the table from
        // index 32 down to 1.
        for (int j = kTableSize + 8; j >= 1; --j) {
            state = Advance(state, kIA1, kIQ1, kIR1, kIM1);
            if (j <= kTableSize) g.rng_table[j] = state;
        }
        g.rng_last = g.rng_table[1];
    }
    state = Advance(state, kIA1, kIQ1, kIR1, kIM1);
    g.rng_state2 = Advance(g.rng_state2, kIA2, kIQ2, kIR2, kIM2);
    // rng_last lies in 1..IMM1, so the quotient plus one truncates to 1..32, a valid table index:
    // rng_last 1 gives 1 and IMM1 gives 32.
    const auto j =
        static_cast<int>(std::trunc(static_cast<long double>(g.rng_last) / kTableDivisor + 1.0L));
    // The shuffled first-generator value minus the second generator's state, wrapped into 1..IMM1,
    // is the output; the used slot takes the newest first-generator state.
    g.rng_last = g.rng_table[j] - g.rng_state2;
    g.rng_table[j] = state;
    if (g.rng_last < 1) g.rng_last += kIMM1;
    const long double t = static_cast<long double>(g.rng_last) * kAM;
    if (t < kCap) return static_cast<double>(t);
    return 0.99999988;
}

double UniformRandomGlobal() {
    return UniformRandom(rng().rng_state1);
}

double NormalRandom(std::int32_t& state) {
    RandomStream& g = rng();
    // The cache belongs to the stream, not to `state`, so a cached deviate goes to whichever
    // caller comes next; GenerateTest clears it before its normal draws.
    if (g.normal_cache_full == 1) {
        g.normal_cache_full = 0;
        return g.normal_cache;
    }
    double x = 0.0, y = 0.0, r = 0.0;
    do {
        x = static_cast<double>(2.0L * UniformRandom(state) - 1.0L);
        y = static_cast<double>(2.0L * UniformRandom(state) - 1.0L);
        r = static_cast<double>(static_cast<long double>(x) * x + static_cast<long double>(y) * y);
    } while (!(r > 0.0 && r < 1.0));
    const long double f = std::sqrt(-2.0L * std::log(static_cast<long double>(r)) / r);
    g.normal_cache = static_cast<double>(x * f);
    g.normal_cache_full = 1;
    return static_cast<double>(y * f);
}

FoldedSeed FoldSeed(long double typed) {
    // Beyond a double's range the quotients are kept with the wider mantissa
    // until they fit; storing such a value in a double would overflow, and an
    // infinite seed would never fold.
    while (std::fabs(typed) > static_cast<long double>(DBL_MAX)) typed /= 10.0L;
    FoldedSeed f;
    f.seed = static_cast<double>(typed);
    while (std::fabs(f.seed) > 2147483647.0) f.seed = static_cast<double>(f.seed / 10.0L);
    f.seed_int = static_cast<std::int32_t>(std::trunc(f.seed));
    return f;
}

long double AbilityOffset(GenDifficulty d) {
    switch (d) {
        case GenDifficulty::Easiest:
            return 2.2L;
        case GenDifficulty::VeryEasy:
            return 1.5L;
        case GenDifficulty::Easy:
            return 1.0L;
        case GenDifficulty::Medium:
            return 0.6L;
        case GenDifficulty::Hard:
            return 0.3L;
        case GenDifficulty::VeryHard:
            return 0.0L;
        case GenDifficulty::Hardest:
            return -0.3L;
    }
    return 0.6L;
}

GeneratedTest GenerateTest(const GenerationSettings& s) {
    RandomStream& g = rng();
    // This is the state UniformRandomGlobal also advances, so draws through either function
    // interleave in one sequence; a seed of 0 leaves it at 0, which UniformRandom restarts from 1.
    std::int32_t& state = g.rng_state1;
    // Minus the seed's magnitude: the next draw starts the generator afresh,
    // so a seed and its negative give the same data.
    state = s.seed_int == INT32_MIN ? -INT32_MAX : -std::abs(s.seed_int);

    const auto n = static_cast<std::size_t>(s.num_items);
    const auto cases = static_cast<std::size_t>(s.num_cases);
    GeneratedTest t;
    t.options.assign(n, s.options_per_item);
    if (s.options_per_item == 0) {
        for (std::size_t i = 0; i < n; ++i)
            t.options[i] = MixedOptionCount(UniformRandomGlobal(), s.max_options);
    }
    t.keys.resize(n);
    for (std::size_t i = 0; i < n; ++i) t.keys[i] = FirstBandOf(UniformRandom(state), t.options[i]);

    // Drops a deviate left over from an earlier generation, so the abilities depend on the seed
    // alone.
    g.normal_cache_full = 0;
    const long double offset = AbilityOffset(s.difficulty);
    std::vector<double> abilities(cases), difficulties(n);
    for (double& a : abilities) a = static_cast<double>(0.5L * NormalRandom(state) + offset);
    for (double& d : difficulties) d = static_cast<double>(0.5L * NormalRandom(state) + 0.0L);

    t.response_lines.assign(cases, std::string(n, ' '));
    for (std::size_t e = 0; e < cases; ++e) {
        std::string& line = t.response_lines[e];
        for (std::size_t i = 0; i < n; ++i) {
            // The key's chance is the logistic of 1.7 times ability minus difficulty: an ability
            // 0.6 above the item's difficulty gives x = 1.02 and p about 0.73.
            const long double x = 1.7L * (static_cast<long double>(abilities[e]) - difficulties[i]);
            const long double ex = std::exp(x);
            const auto p = static_cast<double>(ex / (1.0L + ex));
            const int key = t.keys[i];
            int response = key;
            const double u = UniformRandom(state);
            if (!(u < p)) {
                // A wrong answer takes one of the other options: v below 0.5 is doubled,
                // FirstBandOf over options - 1 bands gives a in 1..options-1, and values from the
                // key up shift by one to skip it. With 4 options and key 2, v = 0.7 gives a = 3
                // and response 4.
                double v = UniformRandomGlobal();
                if (v < 0.5) v = 2.0 * v;
                const int a = FirstBandOf(v, t.options[i] - 1);
                response = a < key ? a : a + 1;
            }
            line[i] = static_cast<char>('0' + response);
        }
    }
    return t;
}

int GeneratedLabelLength(int num_items) {
    return num_items <= 90 ? 15 : 105 - num_items;
}

std::string GeneratedLabel(int e, int num_cases, int num_items) {
    const int length = GeneratedLabelLength(num_items);
    const bool four_digits = num_cases >= 1000;
    std::string prefix;
    // The prefix shrinks so the label fits the length: 94 items give length 11 and "Person" plus
    // four digits is 10; 100 items with four-digit numbers get no prefix at all.
    if (num_items <= 93)
        prefix = "Person_";
    else if (num_items == 94)
        prefix = "Person";
    else if (num_items <= 98)
        prefix = "P_";
    else if (num_items == 99 || !four_digits)
        prefix = "P";
    std::string number = std::to_string(e);
    const std::size_t digits = four_digits ? 4 : 3;
    if (number.size() < digits) number.insert(0, digits - number.size(), '0');
    std::string label = prefix + number;
    // Only shorter labels are padded: examinee 7 of 50 with 20 items gives "Person_007" plus five
    // blanks.
    if (label.size() < static_cast<std::size_t>(length)) {
        label.append(static_cast<std::size_t>(length) - label.size(), ' ');
    }
    return label;
}

}  // namespace qex
