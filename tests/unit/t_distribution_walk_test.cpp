// The one grid walked by the normal deviates of the item statistics and by the
// normalized z scores of the frequency table. Expected values come from the
// normal table (the t distribution with 10000 degrees of freedom differs from
// it by less than 1e-5 here): Phi(0.67) = 0.7486, Phi(0.68) = 0.7517,
// Phi(2.32) = 0.98983, Phi(2.33) = 0.99010, Phi(0.01) = 0.5040; the deviates are those of the
// deviate search taken outward to the 0.0001 grid.

#include "analysis/t_distribution_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/numerics.h"
#include "analysis/report_frequency.h"

namespace qex {
namespace {

TEST(TDistributionWalk, FirstPointReachingIsTheCrossingOfTheGrid) {
    struct Case {
        WalkSide side;
        double target, z, p;
    };
    for (Case c :
         {Case{WalkSide::Up, 0.75, 0.68, 0.7517}, Case{WalkSide::Down, 0.25, -0.68, 0.2483},
          Case{WalkSide::Up, 0.99, 2.33, 0.9901}, Case{WalkSide::Down, 0.01, -2.33, 0.0099},
          // Already reached by the first step away from 0.
          Case{WalkSide::Up, 0.5, 0.01, 0.5040}, Case{WalkSide::Down, 0.5, -0.01, 0.4960}}) {
        const WalkPoint point = FirstPointReaching(c.side, c.target);
        EXPECT_NEAR(point.z, c.z, 1e-9) << "target " << c.target;
        EXPECT_NEAR(point.p, c.p, 1e-4) << "target " << c.target;
    }
}

TEST(TDistributionWalk, TheWalksEndWhereTheProbabilityRoundsToOneOrZero) {
    const WalkPoint top = FirstPointReaching(WalkSide::Up, 1.0);
    EXPECT_EQ(top.p, 1.0);
    EXPECT_LT(SideProbability(WalkSide::Up, top.z - 0.01), 1.0);
    EXPECT_NEAR(top.z, 8.3, 0.1);
    const WalkPoint bottom = FirstPointReaching(WalkSide::Down, 0.0);
    EXPECT_EQ(bottom.p, 0.0);
    EXPECT_GT(SideProbability(WalkSide::Down, bottom.z + 0.01), 0.0);
    EXPECT_NEAR(bottom.z, -39.9, 0.1);
}

// A target the walk never reaches is refused instead of walked for ever.
TEST(TDistributionWalk, TargetsOutsideZeroToOneAreRefused) {
    for (double p : {1.5, -0.1, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(FirstPointReaching(WalkSide::Up, p), AnalysisError) << p;
        EXPECT_THROW(FirstPointReaching(WalkSide::Down, p), AnalysisError) << p;
    }
    EXPECT_THROW(NormalizedZ(101), AnalysisError);
    EXPECT_THROW(NormalizedZ(-1), AnalysisError);
}

// Both searches read the same kept points: the answers do not depend on which
// of them walked first, nor on how far the other had already walked.
TEST(TDistributionWalk, DeviatesAndNormalizedZShareTheGridInEitherOrder) {
    struct Normalized {
        int rank;
        double expected;
    };
    const Normalized normalized[] = {{1, -2.32}, {99, 2.32}, {25, -0.67}, {75, 0.67}};
    struct Deviate {
        double p, z;
    };
    const Deviate deviates[] = {{0.01, -2.3268}, {0.99, 2.3268}, {0.25, -0.6746}, {0.75, 0.6746}};
    const auto check_normalized = [&] {
        for (const Normalized& c : normalized)
            EXPECT_NEAR(NormalizedZ(c.rank), c.expected, 1e-9) << "rank " << c.rank;
    };
    const auto check_deviates = [&] {
        for (const Deviate& c : deviates)
            EXPECT_NEAR(NormalDeviate(c.p), c.z, 1e-9) << "p = " << c.p;
    };
    for (bool deviates_first : {true, false}) {
        SCOPED_TRACE(deviates_first ? "deviates first" : "normalized z first");
        ForgetNormalDeviates();
        if (deviates_first) check_deviates();
        check_normalized();
        if (!deviates_first) check_deviates();
    }
}

}  // namespace
}  // namespace qex
