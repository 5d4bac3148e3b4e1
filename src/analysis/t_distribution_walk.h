#pragma once

// Student's t with 10000 degrees of freedom stands in for the normal
// distribution wherever the analysis and its reports need one. Every search
// for a deviate walks the same grid from 0 in steps of 0.01, one walk upward
// and one downward, and every point costs an incomplete beta: the points are
// made once, exactly as the walk makes them (z from the previous point plus
// the step, stored, then its probability), and kept for every later search of
// the same thread until ForgetNormalDeviates.

namespace qex {

// The direction of a walk from 0: upward for lower-tail probabilities above
// one half, downward for those below.
enum class WalkSide { Up, Down };

struct WalkPoint {
    double z;
    double p;  // lower-tail probability of z
};

// Lower-tail probability of z as a walk on `side` computes it from the
// two-sided tail T beyond |z|: 1 - T / 2 upward, T / 2 downward.
double SideProbability(WalkSide side, double z);

// The first grid point of the walk on `side` whose probability reaches p
// (upward: not below p; downward: not above p). Throws AnalysisError unless
// 0 <= p <= 1, the probabilities the walk reaches.
WalkPoint FirstPointReaching(WalkSide side, double p);

// Lower-tail probability of z.
double NormalCdf(double z);

// The normal deviate z whose lower-tail probability is p (0 <= p <= 1), by
// the outward stepwise search in steps of 0.01, 0.001 and 0.0001: the deviate
// rounded away from zero to the 0.0001 grid (0.75 gives 0.6746). Throws
// AnalysisError for any other p.
double NormalDeviate(double p);

// NormalDeviate remembers the deviates it found (a pure function of p), and
// the walks keep their grid points; this forgets both, so that a measurement
// can start cold.
void ForgetNormalDeviates();

}  // namespace qex
