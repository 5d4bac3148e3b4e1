/*
 * Computes the regularized incomplete beta function from a log-gamma series and a continued
 * fraction, rounding each intermediate value to a double through Store so that every result
 * repeats bit for bit. IncompleteBeta builds the prefactor from three LogGamma values, which a
 * per-thread cache keeps for the last (a, b) pair, and then evaluates BetaContinuedFraction either
 * as given or in its mirrored form (b, a, 1 - x), depending on where x lies. A fraction that fails
 * to converge surfaces as AnalysisError.
 */
#include "analysis/incomplete_beta.h"

#include <cmath>

#include "analysis/numerics.h"

namespace qex {

double LogGamma(double x) {
    const double t = Store(ext{x} - 1);
    const double u = Store(ext{t} + 5.5L);
    const double w = Store((ext{t} + 0.5L) * std::log(ext{u}) - u);
    const ext te = t;
    const double s =
        Store(1.0L + 76.18009173L / (te + 1) - 86.50532033L / (te + 2) + 24.01409822L / (te + 3) -
              1.231739516L / (te + 4) + 0.00120858003L / (te + 5) - 0.00000536382L / (te + 6));
    return Store(std::log(2.50662827465L * s) + w);
}

double BetaContinuedFraction(double a, double b, double x) {
    constexpr int kMaxTerms = 100;
    double am = 1.0, bm = 1.0, az = 1.0;
    const double qab = Store(ext{a} + b);
    const double qap = Store(ext{a} + 1);
    const double qam = Store(ext{a} - 1);
    double bz = Store(1.0L - ext{qab} * x / qap);
    for (int m = 1; m <= kMaxTerms; ++m) {
        const double em = m;
        const double tem = Store(ext{em} + em);
        double d = Store((ext{b} - m) * em * x / ((ext{qam} + tem) * (ext{a} + tem)));
        const double ap = Store(ext{d} * am + az);
        const double bp = Store(ext{d} * bm + bz);
        d = Store(-(ext{a} + em) * (ext{qab} + em) * x / ((ext{a} + tem) * (ext{qap} + tem)));
        const double app = Store(ext{d} * az + ap);
        const double bpp = Store(ext{d} * bz + bp);
        // A zero denominator would make the renormalizing divisions below undefined, so the
        // routine stops here.
        if (bpp == 0.0) throw AnalysisError("pause in BetaCF\na or b too big, or itmax too small");
        const double aold = az;
        am = Store(ext{ap} / bpp);
        bm = Store(ext{bp} / bpp);
        az = Store(ext{app} / bpp);
        // After the division by bpp, the renormalized denominator is exactly 1.
        bz = 1.0;
        // A non-finite term cannot converge, so the loop is left and the routine throws below.
        if (!std::isfinite(az)) break;
        if (std::fabs(ext{az} - aold) < 0.0000003L * std::fabs(ext{az})) return az;
    }
    throw AnalysisError("pause in BetaCF\na or b too big, or itmax too small");
}

namespace {

// The log-gamma terms depend on a and b only; the statistics call the function
// thousands of times with the same a and b, so the last pair is remembered.
// LogGamma is a pure function of its double argument: the remembered values
// are the very values a fresh call would give.
struct LogBetaCache {
    double a = -1.0, b = -1.0;
    double lg_ab = 0.0, lg_a = 0.0, lg_b = 0.0;
};

}  // namespace

double IncompleteBeta(double a, double b, double x) {
    // NaN fails both comparisons, so it needs its own test.
    if (x < 0.0 || x > 1.0 || std::isnan(x)) throw AnalysisError("pause in routine BETAI");
    thread_local LogBetaCache cache;
    double f;
    // At either end the prefactor is 0, so the logarithms of 0 are never taken. At x = 0 the first
    // branch returns 0. At x = 1, with b > 0, x lies above (a + 1) / (a + b + 2), so the second
    // branch returns 1 - 0 = 1.
    if (x == 0.0 || x == 1.0) {
        f = 0.0;
    } else {
        if (cache.a != a || cache.b != b) {
            cache.a = a;
            cache.b = b;
            cache.lg_ab = LogGamma(Store(ext{a} + b));
            cache.lg_a = LogGamma(a);
            cache.lg_b = LogGamma(b);
        }
        f = Store(std::exp(ext{cache.lg_ab} - cache.lg_a - cache.lg_b + ext{a} * std::log(ext{x}) +
                           ext{b} * std::log(1.0L - x)));
    }
    // The fraction is used directly below this point and through the symmetry I_x(a, b) = 1 -
    // I_(1-x)(b, a) above it.
    if (ext{x} < (ext{a} + 1) / (ext{a} + b + 2)) {
        return Store(ext{f} * BetaContinuedFraction(a, b, x) / a);
    }
    return Store(1.0L - ext{f} * BetaContinuedFraction(b, a, Store(1.0L - x)) / b);
}

}  // namespace qex
