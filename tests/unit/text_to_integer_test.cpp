// Text to integer at the ends of the 32-bit range. Decimal text converts only
// within the range; hexadecimal text is a 32-bit pattern, and a sign before it
// negates the pattern within 32 bits, as the window library's conversion does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/text_convert.h"
#include "base/text_to_number.h"

namespace qex {
namespace {

// Values worked out by hand in two's complement: 0x80000000 is -2^31 =
// -2147483648, 0xFFFFFFFF is -1, 0x7FFFFFFF is 2147483647; negating the
// pattern 0x80000000 gives 0x80000000 again, negating 0xFFFFFFFF gives 1.
TEST(TextToInteger, EndsOfTheRangeInDecimalAndHexadecimal) {
    constexpr int kMin = -2147483647 - 1;
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", kMin},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", kMin},
        {"$FFFFFFFF", -1},
        {"0xffffffff", -1},
        {"-$80000000", kMin},
        {"-0x80000000", kMin},
        {"-0X80000000", kMin},
        {"-$FFFFFFFF", 1},
        {"-$1", -1},
        {"+$80000000", kMin},
        {" -$7FFFFFFF", -2147483647},
        {"$000000001", 1},
        {"$100000000", std::nullopt},
        {"-$100000000", std::nullopt},
        {"$", std::nullopt},
        {"-0x", std::nullopt},
        {"$-1", std::nullopt},
        {"$G", std::nullopt},
        {"-$80000000 ", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, TryStrToInt(c.text)) << c.text;
        if (c.value) {
            EXPECT_EQ(*c.value, StrToInt(c.text)) << c.text;
        }
    }
}

}  // namespace
}  // namespace qex
