#include "analysis/t_distribution_walk.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/incomplete_beta.h"
#include "analysis/numerics.h"

namespace qex {

namespace {

// The two-sided tail probability beyond |z|.
double TwoSidedTail(double z) {
    const double x = Store(10000.0L / (ext{z} * z + 10000.0L));
    return IncompleteBeta(5000.0, 0.5, x);
}

constexpr ext kGridStep = 0.01L;

// The points made so far of the walk on one side; point i lies i + 1 steps
// from 0. One set per thread, like the deviates remembered below.
std::vector<WalkPoint>& Walk(WalkSide side) {
    thread_local std::vector<WalkPoint> up, down;
    return side == WalkSide::Up ? up : down;
}

void ExtendWalk(WalkSide side, std::vector<WalkPoint>& walk) {
    const double previous = walk.empty() ? 0.0 : walk.back().z;
    const double z =
        side == WalkSide::Up ? Store(ext{previous} + kGridStep) : Store(ext{previous} - kGridStep);
    walk.push_back({z, SideProbability(side, z)});
}

double SearchDeviate(double p) {
    // The step sizes are the extended values nearest these decimals; z and P
    // are stored after every step, so z carries the rounding of the sums.
    const ext steps[3] = {0.01L, 0.001L, 0.0001L};
    if (p == 0.5) return 0.0;
    const WalkSide side = p > 0.5 ? WalkSide::Up : WalkSide::Down;
    double z = FirstPointReaching(side, p).z;
    if (side == WalkSide::Up) {
        for (int s = 1; s < 3; ++s) {
            z = Store(ext{z} - steps[s - 1]);
            while (p > SideProbability(side, z)) z = Store(ext{z} + steps[s]);
        }
    } else {
        for (int s = 1; s < 3; ++s) {
            z = Store(ext{z} + steps[s - 1]);
            while (p < SideProbability(side, z)) z = Store(ext{z} - steps[s]);
        }
    }
    return z;
}

// Pure function of p; items of equal difficulty, and later analyses of the
// same counts, ask again.
std::unordered_map<double, double>& KnownDeviates() {
    thread_local std::unordered_map<double, double> known;
    return known;
}

}  // namespace

double SideProbability(WalkSide side, double z) {
    const ext tail = TwoSidedTail(z);
    return side == WalkSide::Up ? Store(1.0L - tail / 2) : Store(tail / 2);
}

WalkPoint FirstPointReaching(WalkSide side, double p) {
    // Upward the probabilities end at 1, downward at 0: any other target
    // would walk for ever.
    if (!(p >= 0.0 && p <= 1.0))
        throw AnalysisError("The walk for the normal deviate cannot reach " + std::to_string(p) +
                            ", which is not a proportion.");
    std::vector<WalkPoint>& walk = Walk(side);
    for (std::size_t i = 0;; ++i) {
        if (i == walk.size()) ExtendWalk(side, walk);
        const WalkPoint point = walk[i];
        if (side == WalkSide::Up ? !(p > point.p) : !(p < point.p)) return point;
    }
}

double NormalCdf(double z) {
    return SideProbability(z >= 0.0 ? WalkSide::Up : WalkSide::Down, z);
}

void ForgetNormalDeviates() {
    KnownDeviates().clear();
    Walk(WalkSide::Up) = {};
    Walk(WalkSide::Down) = {};
}

double NormalDeviate(double p) {
    if (!(p >= 0.0 && p <= 1.0))
        throw AnalysisError("NormalDeviate: " + std::to_string(p) + " is not a proportion.");
    std::unordered_map<double, double>& known = KnownDeviates();
    if (auto it = known.find(p); it != known.end()) return it->second;
    const double z = SearchDeviate(p);
    if (known.size() > 50000) known.clear();
    known.emplace(p, z);
    return z;
}

}  // namespace qex
