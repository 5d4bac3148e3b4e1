#pragma once

namespace qex {

// The regularized incomplete beta function I_x(a, b) for a > 0, b > 0 and
// 0 <= x <= 1. Intermediate values are rounded to doubles where the classical
// routine stores them, so results are reproducible bit for bit. An x outside
// 0..1 throws AnalysisError("pause in routine BETAI").
double IncompleteBeta(double a, double b, double x);

// Natural logarithm of the gamma function for x > 0 (six-term series).
double LogGamma(double x);

// The continued fraction of the incomplete beta function, by its forward
// recurrence with renormalization after every term. Throws AnalysisError when
// 100 terms do not converge.
double BetaContinuedFraction(double a, double b, double x);

}  // namespace qex
