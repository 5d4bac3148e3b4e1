// Composed text (NFC), checked against Python's unicodedata on every code
// point with a canonical decomposition, on those decompositions, and on
// random letters with marks in any order (tests/fixtures/text/nfc_cases.txt,
// written by scripts/make_nfc_cases.py).
#include "base/nfc_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/utf8_text.h"

namespace qex {
namespace {

std::string FromHex(const std::string& field) {
    std::istringstream in(field);
    std::string text, hex;
    while (in >> hex)
        utf8::AppendCodePoint(text, static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
    return text;
}

TEST(ComposedText, AgreesWithAnIndependentNormalizer) {
    std::ifstream in(std::string(QEX_FIXTURES) + "/text/nfc_cases.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    int checked = 0, failed = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto semi = line.find(';');
        ASSERT_NE(std::string::npos, semi) << line;
        const std::string input = FromHex(line.substr(0, semi));
        const std::string expected = FromHex(line.substr(semi + 1));
        ++checked;
        if (utf8::Composed(input) != expected && ++failed <= 10) ADD_FAILURE() << line;
        // In the middle of ASCII text, as in a data line.
        if (utf8::Composed("ab " + input + " 12") != "ab " + expected + " 12" && ++failed <= 10)
            ADD_FAILURE() << "inside text: " << line;
    }
    EXPECT_EQ(0, failed);
    EXPECT_GT(checked, 5000);
}

TEST(ComposedText, KeepsWhatIsComposedAndEveryStrayByte) {
    const struct {
        std::string input, expected;
    } cases[] = {
        {"", ""},
        {"Sample 12345", "Sample 12345"},
        {"M\xC3\xBCller", "M\xC3\xBCller"},               // already one letter
        {"Jose\xCC\x81 1234", "Jos\xC3\xA9 1234"},        // e + combining acute
        {"Jose\xCC\x81\xCC\x81", "Jos\xC3\xA9\xCC\x81"},  // the second stays a mark
        {"\xCC\x81"
         "e",
         "\xCC\x81"
         "e"},                               // a mark with no letter before it
        {"e\xFF\xCC\x81", "e\xFF\xCC\x81"},  // a stray byte stands between
        {"\xE9\xCC\x81", "\xE9\xCC\x81"},    // a cut sequence is a stray byte
        {"a\xCC\x81\xF0\x9F\x98\x80", "\xC3\xA1\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, utf8::Composed(c.input)) << c.input;
    EXPECT_TRUE(utf8::SurelyComposed("Jos\xC3\xA9 M\xC3\xBCller 0123"));
    EXPECT_FALSE(utf8::SurelyComposed("Jose\xCC\x81"));
}

}  // namespace
}  // namespace qex
