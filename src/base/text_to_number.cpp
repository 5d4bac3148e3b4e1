#include "base/text_to_number.h"

#include <locale.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "base/number_format.h"
#include "base/utf8_text.h"

namespace qex {

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c > 0 && c < ' ');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void NotInteger(const std::string& text) {
    throw ConversionError("'" + utf8::Visible(text) + "' is not a valid integer value");
}

[[noreturn]] void NotFloat(const std::string& text) {
    throw ConversionError("'" + utf8::Visible(text) + "' is not a valid floating point value");
}

// The "C" locale, made once, in which the canonical text (always with a full
// stop) is read. The system may fail to make it (no memory): that ends the
// command with the system's reason, and the next conversion tries again.
locale_t CLocale() {
    static const locale_t c_locale = [] {
        const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (made == static_cast<locale_t>(nullptr)) {
            throw std::system_error(errno != 0 ? errno : ENOMEM, std::generic_category(),
                                    "Cannot read a number");
        }
        return made;
    }();
    return c_locale;
}

}  // namespace

int StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size()) NotInteger(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0) NotInteger(text);
        value = value * base + digit;
        if (value > (base == 16 ? 0xFFFFFFFFLL : static_cast<long long>(INT_MAX) + 1))
            NotInteger(text);
    }
    if (base == 16) {
        // A hexadecimal text names a 32-bit pattern: "$FFFFFFFF" is -1 and "$80000000" the smallest
        // integer. A sign negates that pattern within 32 bits, so "-$FFFFFFFF" is 1 and
        // "-$80000000" stays the smallest integer, which is also the value
        // the text names. The negation is done on the unsigned pattern:
        // negating the smallest int itself has no result in int.
        auto bits = static_cast<std::uint32_t>(value);
        if (negative) bits = 0u - bits;
        return static_cast<int>(bits);
    }
    if (negative) return static_cast<int>(-value);
    if (value > INT_MAX) NotInteger(text);
    return static_cast<int>(value);
}

long double StrToFloat(const std::string& text) {
    const char separator = DecimalSeparator();
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::string canonical;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) canonical.push_back(text[i++]);
    int digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        canonical.push_back(text[i++]);
        ++digits;
    }
    if (i < text.size() && text[i] == separator) {
        canonical.push_back('.');
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            canonical.push_back(text[i++]);
            ++digits;
        }
    }
    if (digits == 0) NotFloat(text);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        canonical.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) canonical.push_back(text[i++]);
        int exponent_digits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            canonical.push_back(text[i++]);
            ++exponent_digits;
        }
        if (exponent_digits == 0) NotFloat(text);
    }
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) NotFloat(text);
    errno = 0;
    const long double value = strtold_l(canonical.c_str(), nullptr, CLocale());
    // Every number the program keeps is stored as a double: a text beyond its
    // range does not convert, rather than overflowing where it is stored.
    if ((errno == ERANGE && std::isinf(value)) ||
        std::fabs(value) > static_cast<long double>(std::numeric_limits<double>::max()))
        NotFloat(text);
    return value;
}

}  // namespace qex
