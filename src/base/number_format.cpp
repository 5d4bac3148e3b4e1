#include "base/number_format.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/number_format_exact.h"

namespace qex {

namespace {

// The separator in use; 0 until it is first asked for or set. Atomic, so that
// a number formatted on another thread (a test's, a print job's) reads either
// nothing yet or the whole character, never a half-made value.
std::atomic<char> g_separator{0};

char LocaleSeparator() {
    char result = '.';
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (loc != static_cast<locale_t>(nullptr)) {
        const char* radix = nl_langinfo_l(RADIXCHAR, loc);
        if (radix != nullptr && std::strlen(radix) == 1) result = radix[0];
        freelocale(loc);
    }
    return result;
}

// Integer arithmetic wide enough for the digits of every number a report
// writes: floor(|value| x 10^k) of a double, exactly.
__extension__ typedef unsigned __int128 Wide;

constexpr int kMaxPower = 38;  // 10^38 < 2^127

constexpr Wide Power10(int k) {
    Wide p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

struct Powers {
    Wide p[kMaxPower + 1];
    constexpr Powers() : p() {
        for (int k = 0; k <= kMaxPower; ++k) p[k] = Power10(k);
    }
};
constexpr Powers kPowers;

// |value| = mantissa x 2^exponent, value finite and not zero.
struct Binary {
    std::uint64_t mantissa;
    int exponent;
};

Binary Decompose(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) return {fraction, -1074};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// floor(|value| x 10^k), cut from the exact binary value; false when it does
// not fit the wide integer (the caller then takes the long way).
bool ScaledFloor(Binary b, int k, Wide& out) {
    if (k > kMaxPower || k < -kMaxPower) return false;
    Wide x = b.mantissa;  // below 2^53
    if (b.exponent >= 0) {
        if (b.exponent > 70) return false;
        x <<= b.exponent;  // below 2^123
        if (k >= 0) {
            const Wide limit = ~Wide{0} / kPowers.p[k];
            if (x > limit) return false;
            out = x * kPowers.p[k];
        } else {
            out = x / kPowers.p[-k];
        }
        return true;
    }
    const int shift = -b.exponent;
    if (k >= 0) {
        if (k > 22) return false;  // 2^53 x 10^22 < 2^127
        x *= kPowers.p[k];
        out = shift >= 128 ? 0 : x >> shift;
    } else {
        x = shift >= 64 ? 0 : x >> shift;
        out = x / kPowers.p[-k];
    }
    return true;
}

// The decimal digits of n, at least `min_digits` of them (leading zeros).
int WriteDigits(Wide n, int min_digits, char* buffer) {
    char tmp[48];
    int len = 0;
    while (n > 0 || len < min_digits) {
        if (n <= UINT64_MAX) {
            auto small = static_cast<std::uint64_t>(n);
            while (small > 0 || len < min_digits) {
                tmp[len++] = static_cast<char>('0' + small % 10);
                small /= 10;
            }
            break;
        }
        tmp[len++] = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    }
    for (int i = 0; i < len; ++i) buffer[i] = tmp[len - 1 - i];
    return len;
}

// n / 10^decimals written with exactly `decimals` decimals.
std::string WriteScaled(bool negative, Wide n, int decimals) {
    char digits[48];
    const int len = WriteDigits(n, decimals + 1, digits);
    std::string out;
    out.reserve(static_cast<std::size_t>(len + 2));
    if (negative && n != 0) out.push_back('-');
    out.append(digits, static_cast<std::size_t>(len - decimals));
    if (decimals > 0) {
        out.push_back(DecimalSeparator());
        out.append(digits + (len - decimals), static_cast<std::size_t>(decimals));
    }
    return out;
}

// Drops the last digit of n, rounding at it with ties away from zero (the
// digits after it cannot make a tie, so the one digit decides).
Wide RoundOffLastDigit(Wide n) {
    return n / 10 + (n % 10 >= 5 ? 1 : 0);
}

// Whether `tie` x 10^-scale is a decimal that reads back as `magnitude`: the
// double is then that decimal with the noise of its binary form (43 / 80 is
// stored a hair below 0.5375, and stands for 0.5375). Both operands are exact
// doubles, so one division or product rounds to the double nearest the
// decimal. False where that cannot be told this way; the caller then takes the
// long way.
bool ReadsBackAs(Wide tie, int scale, double magnitude, bool& known) {
    known = tie < (Wide{1} << 53) && scale <= 22 && scale >= -22;
    if (!known) return false;
    // 10^0 .. 10^22: every one an exact double.
    static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double digits = static_cast<double>(static_cast<std::uint64_t>(tie));
    const double power = kExactPowers[scale < 0 ? -scale : scale];
    return StandsForTie(scale >= 0 ? digits / power : digits * power, magnitude);
}

// n holds the digits of |value| x 10^scale cut after the place to round at
// (its last digit). When the value lies a hair below a tie at that place and
// the tie reads back as the value, the value stands for the tie: n becomes
// the tie's digits, which round away from zero. False when that cannot be
// told here.
bool TakeTieFromTheDecimal(Wide& n, int scale, double magnitude) {
    if (n % 10 != 4) return true;
    bool known = false;
    if (ReadsBackAs(n + 1, scale, magnitude, known)) ++n;
    return known;
}

}  // namespace

bool StandsForTie(double tie, double magnitude) {
    for (int below = 0; below <= kTieNoiseSteps && magnitude <= tie; ++below) {
        if (magnitude == tie) return true;
        magnitude = std::nextafter(magnitude, tie);
    }
    return false;
}

char DecimalSeparator() {
    const char separator = g_separator.load(std::memory_order_acquire);
    if (separator != 0) return separator;
    // The first to ask takes it from the locale; a thread that asks at the
    // same time finds the same character, and one set meanwhile is kept.
    char expected = 0;
    const char from_locale = LocaleSeparator();
    if (g_separator.compare_exchange_strong(expected, from_locale, std::memory_order_acq_rel))
        return from_locale;
    return expected;
}

void SetDecimalSeparator(char separator) {
    g_separator.store(separator, std::memory_order_release);
}

std::string FormatInt(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value) || decimals >= kMaxPower) return FormatFixedExact(value, decimals);
    const bool negative = std::signbit(value);
    if (value == 0.0) return WriteScaled(false, 0, decimals);
    Wide scaled;
    if (!ScaledFloor(Decompose(std::fabs(value)), decimals + 1, scaled) ||
        !TakeTieFromTheDecimal(scaled, decimals + 1, std::fabs(value)))
        return FormatFixedExact(value, decimals);
    return WriteScaled(negative, RoundOffLastDigit(scaled), decimals);
}

std::string FormatSignificant(double value, int precision, int decimals) {
    if (decimals < 0) decimals = 0;
    if (precision < 1) precision = 1;
    if (!std::isfinite(value) || precision + 1 >= kMaxPower || decimals >= kMaxPower)
        return FormatSignificantExact(value, precision, decimals);
    if (value == 0.0) return WriteScaled(false, 0, decimals);
    const bool negative = value < 0;
    const Binary b = Decompose(std::fabs(value));
    // The decimal exponent of the first significant digit: estimated from the
    // binary one (never off by more than one), then checked on the digits.
    const int top_bit = b.exponent + 63 - std::countl_zero(b.mantissa);
    int exponent = static_cast<int>(std::floor(top_bit * 0.30102999566398119521));
    Wide digits = 0;  // the first precision + 1 significant digits, cut
    for (int attempt = 0;; ++attempt) {
        if (attempt == 3 || !ScaledFloor(b, precision - exponent, digits))
            return FormatSignificantExact(value, precision, decimals);
        if (digits >= kPowers.p[precision + 1]) {
            ++exponent;
        } else if (digits < kPowers.p[precision]) {
            --exponent;
        } else {
            break;
        }
    }
    // One rounding, at whichever is coarser: the last significant digit or
    // the last decimal. Where the decimals are coarser the value is a plain
    // fixed-point number; rounding at the significant digit first would make
    // ties that are not there (11.7647 to 5 digits is 11.765, which 2
    // decimals would then round up to 11.77).
    if (precision - 1 - exponent > decimals) return FormatFixed(value, decimals);
    if (!TakeTieFromTheDecimal(digits, precision - exponent, std::fabs(value)))
        return FormatSignificantExact(value, precision, decimals);
    digits = RoundOffLastDigit(digits);  // precision digits now
    if (digits == kPowers.p[precision]) {
        digits /= 10;
        ++exponent;
    }
    if (exponent + 1 > precision) {
        // Scientific form: trailing zeros dropped, a point after the first
        // digit when more follow.
        while (digits % 10 == 0) digits /= 10;
        char buffer[48];
        const int len = WriteDigits(digits, 1, buffer);
        std::string out;
        if (negative) out.push_back('-');
        out.push_back(buffer[0]);
        if (len > 1) {
            out.push_back(DecimalSeparator());
            out.append(buffer + 1, static_cast<std::size_t>(len - 1));
        }
        out.push_back('E');
        out += FormatInt(exponent);
        return out;
    }
    // digits x 10^-fraction is the value rounded to `precision` digits, with
    // no more decimals than `decimals` (the coarser rounding above): pad it.
    const int fraction = precision - 1 - exponent;
    if (decimals - fraction > kMaxPower || digits > ~Wide{0} / kPowers.p[decimals - fraction])
        return FormatSignificantExact(value, precision, decimals);
    return WriteScaled(negative, digits * kPowers.p[decimals - fraction], decimals);
}

}  // namespace qex
