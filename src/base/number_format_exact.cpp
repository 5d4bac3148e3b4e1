#include "base/number_format_exact.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/number_format.h"

namespace qex {

namespace {

// The C library's formatting follows the program's current numeric locale,
// which a window toolkit may have set from the user's settings; our digit
// strings are always made in the "C" locale.
locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

class CNumericScope {
public:
    CNumericScope() : previous_(uselocale(CLocale())) {}
    ~CNumericScope() { uselocale(previous_); }
    CNumericScope(const CNumericScope&) = delete;
    CNumericScope& operator=(const CNumericScope&) = delete;

private:
    locale_t previous_;
};

std::string Printf(const char* format, int precision, double value) {
    CNumericScope scope;
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, precision, value);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// Enough digits to write any double exactly: its expansion ends at most 1074
// places after the point and holds at most 767 significant digits.
constexpr int kExactFraction = 1100;
constexpr int kExactSignificant = 800;
// Guard digits printed beyond the digits we keep. The C library rounds at the
// last printed digit; that rounding reaches the kept digits only through a
// carry that turns every guard digit into 0, in which case we print exactly.
constexpr int kGuard = 24;

bool AllZero(const std::string& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        if (s[i] != '0') return false;
    return true;
}

// The digits of |value| with `fraction` places after the point, cut (not
// rounded) from the exact decimal expansion: integer digits, then fraction.
void ExactFixedDigits(double magnitude, int fraction, std::string& int_part,
                      std::string& frac_part) {
    std::string s = Printf("%.*f", fraction + kGuard, magnitude);
    std::size_t point = s.find('.');
    if (AllZero(s, point + 1 + static_cast<std::size_t>(fraction), s.size())) {
        s = Printf("%.*f", kExactFraction, magnitude);
        point = s.find('.');
    }
    int_part = s.substr(0, point);
    frac_part = s.substr(point + 1, static_cast<std::size_t>(fraction));
}

// The first `count` significant digits of |value| (value != 0), cut from the
// exact expansion, and the decimal exponent of the first one.
void ExactSignificantDigits(double magnitude, int count, std::string& digits, int& exponent) {
    std::string s = Printf("%.*e", count - 1 + kGuard, magnitude);
    std::size_t e = s.find('e');
    // s is d.ddd...e+XX: significant digit i (0-based) sits at 0 for i = 0,
    // else at i + 1.
    if (AllZero(s, static_cast<std::size_t>(count) + 1, e)) {
        s = Printf("%.*e", kExactSignificant, magnitude);
        e = s.find('e');
    }
    digits.clear();
    digits.push_back(s[0]);
    for (std::size_t i = 2; digits.size() < static_cast<std::size_t>(count); ++i)
        digits.push_back(s[i]);
    exponent = std::atoi(s.c_str() + e + 1);
}

// Adds one unit in the last place of a digit string; true when the carry ran
// out of the front (the string then is all zeros).
bool Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// The C library's reading of a decimal text, in the "C" locale.
double ReadBack(const std::string& text) {
    CNumericScope scope;
    return std::strtod(text.c_str(), nullptr);
}

// `digits`, cut after the place to round at, of a magnitude a hair below a
// tie there: when the tie (the last digit 5 in place of 4) reads back as the
// magnitude, the magnitude stands for it, and the digits become the tie's.
// `as_text` writes the tie as a decimal the C library reads.
template <typename AsText>
void TakeTie(std::string& digits, double magnitude, AsText as_text) {
    if (digits.empty() || digits.back() != '4') return;
    std::string tie = digits;
    tie.back() = '5';
    if (StandsForTie(ReadBack(as_text(tie)), magnitude)) digits = tie;
}

// Rounds the decimal int_part.frac_part to `decimals` places, ties away from
// zero (frac_part holds at least decimals + 1 digits), and writes it.
std::string WriteRounded(bool negative, std::string int_part, std::string frac_part, int decimals) {
    const auto keep = static_cast<std::size_t>(decimals);
    const bool up = frac_part.size() > keep && frac_part[keep] >= '5';
    frac_part.resize(keep, '0');
    if (up) {
        std::string all = int_part + frac_part;
        if (Increment(all)) all.insert(all.begin(), '1');
        int_part = all.substr(0, all.size() - keep);
        frac_part = all.substr(all.size() - keep);
    }
    const std::size_t first = int_part.find_first_not_of('0');
    int_part = first == std::string::npos ? "0" : int_part.substr(first);
    const bool zero = int_part == "0" && AllZero(frac_part, 0, frac_part.size());
    std::string out;
    if (negative && !zero) out.push_back('-');
    out += int_part;
    if (decimals > 0) {
        out.push_back(DecimalSeparator());
        out += frac_part;
    }
    return out;
}

}  // namespace

std::string FormatFixedExact(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    std::string int_part, frac_part;
    const double magnitude = std::fabs(value);
    ExactFixedDigits(magnitude, decimals + 1, int_part, frac_part);
    TakeTie(frac_part, magnitude,
            [&](const std::string& fraction) { return int_part + "." + fraction; });
    return WriteRounded(std::signbit(value), int_part, frac_part, decimals);
}

std::string FormatSignificantExact(double value, int precision, int decimals) {
    if (decimals < 0) decimals = 0;
    if (precision < 1) precision = 1;
    if (!std::isfinite(value)) return FormatFixedExact(value, decimals);
    if (value == 0.0) return WriteRounded(false, "0", "", decimals);
    const bool negative = value < 0;
    std::string digits;
    int exponent = 0;
    ExactSignificantDigits(std::fabs(value), precision + 1, digits, exponent);
    // One rounding, at the coarser of the last significant digit and the
    // last decimal.
    if (precision - 1 - exponent > decimals) return FormatFixedExact(value, decimals);
    TakeTie(digits, std::fabs(value), [&](const std::string& d) {
        return d.substr(0, 1) + "." + d.substr(1) + "e" + std::to_string(exponent);
    });
    const bool up = digits.back() >= '5';
    digits.pop_back();
    if (up && Increment(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    if (exponent + 1 > precision) {
        const std::size_t last = digits.find_last_not_of('0');
        digits.resize(last + 1);
        std::string out;
        if (negative) out.push_back('-');
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(DecimalSeparator());
            out.append(digits, 1, std::string::npos);
        }
        out += "E" + std::to_string(exponent);
        return out;
    }
    // Place the point: value = 0.digits x 10^(exponent + 1).
    std::string int_part, frac_part;
    if (exponent >= 0) {
        int_part = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
        frac_part = digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        int_part = "0";
        frac_part = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return WriteRounded(negative, int_part, frac_part, decimals);
}

}  // namespace qex
