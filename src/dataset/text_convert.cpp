/*
 * Converts texts to int and double for the commands. The Try functions return no value on bad
 * input, and the StrTo functions throw ConversionError naming the text. Both float functions read
 * decimals with one process-wide separator, which ReadDecimalSeparatorFromLocale sets from the
 * user's locale or SetDecimalSeparator sets directly.
 */
#include "dataset/text_convert.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qex {

namespace {
// Full stop until a locale read or a test changes it.
char g_decimal_separator = '.';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::optional<int> TryStrToInt(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Empty, all blanks, or a sign alone: no digits, so no integer.
    if (i >= s.size()) return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The bound is INT_MAX+1 so that "-2147483648" passes and is negated below; "2147483648"
        // is refused at the next check. Stopping here also keeps long digit runs from overflowing
        // the long long.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int StrToInt(const std::string& s) {
    if (auto v = TryStrToInt(s)) return *v;
    throw ConversionError("'" + s + "' is not a valid integer value");
}

char DecimalSeparator() { return g_decimal_separator; }

void SetDecimalSeparator(char c) { g_decimal_separator = c; }

void ReadDecimalSeparatorFromLocale() {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The returned name may be overwritten by the next setlocale call, so it is copied before
    // switching.
    std::string saved = old != nullptr ? old : "C";
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* lc = std::localeconv();
        // Only a one-character separator is taken; otherwise the current one stays.
        if (lc != nullptr && lc->decimal_point != nullptr && lc->decimal_point[0] != '\0' &&
            lc->decimal_point[1] == '\0') {
            g_decimal_separator = lc->decimal_point[0];
        }
    }
    // The earlier numeric locale comes back, so other formatting in the process is unchanged.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

std::optional<double> TryStrToFloat(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    if (b == e) return std::nullopt;
    // Only the sign, digits, one separator and an exponent may appear; the C
    // parser below always reads a full stop.
    std::string t;
    bool seen_sep = false, seen_digit = false;
    for (std::size_t i = b; i < e; ++i) {
        char c = s[i];
        // With ',' as the separator, "1,5" becomes "1.5", while "1.5" is refused because '.' falls
        // to the last branch.
        if (c == g_decimal_separator && !seen_sep) {
            seen_sep = true;
            t += '.';
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            seen_digit = true;
            t += c;
        } else if (c == '+' || c == '-' || c == 'e' || c == 'E') {
            // Where signs and exponents stand is left to from_chars: "1-2" stops early and fails
            // the ptr check.
            t += c;
        } else {
            return std::nullopt;
        }
    }
    if (!seen_digit) return std::nullopt;
    double value = 0.0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // from_chars takes no leading '+'. The string is not empty here, since a digit was seen.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

double StrToFloat(const std::string& s) {
    if (auto v = TryStrToFloat(s)) return *v;
    throw ConversionError("'" + s + "' is not a valid floating point value");
}

}  // namespace qex
