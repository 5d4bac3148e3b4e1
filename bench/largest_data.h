#pragma once

// The largest data set the program takes, 9999 examinees x 100 items, shared
// by the benchmarks of the headless program and of the real windows.

#include <cmath>
#include <random>
#include <string>

namespace qex::bench {

struct LargestDataText {
    std::string key;
    std::string text;  // the data lines as a person pastes them
};

// Responses drawn from a simple ability model, so that the scores spread and
// the sorts meet many ties, as real data does. The same seed every time.
inline LargestDataText MakeLargestData(const char* line_break) {
    LargestDataText d;
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> option(1, 5);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    double difficulty[100];
    for (double& b : difficulty) {
        d.key += static_cast<char>('0' + option(rng));
        b = normal(rng);
    }
    d.text.reserve(9999 * 107);
    for (int e = 1; e <= 9999; ++e) {
        if (e > 1) d.text += line_break;
        d.text += 'E';
        d.text += std::to_string(10000 + e).substr(1);
        const double ability = normal(rng);
        for (int j = 0; j < 100; ++j) {
            const double p = 0.2 + 0.8 / (1.0 + std::exp(-1.7 * (ability - difficulty[j])));
            char r = uniform(rng) < p ? d.key[j] : static_cast<char>('0' + option(rng));
            if (uniform(rng) < 0.01) r = '9';
            d.text += r;
        }
    }
    return d;
}

}  // namespace qex::bench
