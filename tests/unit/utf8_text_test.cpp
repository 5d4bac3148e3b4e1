// Text measured, cut and padded in characters, with damaged bytes kept whole.
#include "base/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/report_numbers.h"
#include "dataset/data_set.h"

namespace qex {
namespace {

// The letters spelt out as bytes, so the expectations do not depend on how
// this file is encoded.
const std::string kJose = "Jos\xC3\xA9";        // José: 4 characters, 5 bytes
const std::string kZoe = "Zo\xC3\xAB";          // Zoë: 3 characters, 4 bytes
const std::string kMuller = "M\xC3\xBCller";    // Müller: 6 characters, 7 bytes
const std::string kEuro = "\xE2\x82\xAC";       // €: one character of 3 bytes
const std::string kSmile = "\xF0\x9F\x98\x80";  // one character of 4 bytes

TEST(Utf8Text, CountsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t characters;
        bool valid;
    };
    const Case cases[] = {
        {"", 0, true},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 26, true},
        {kJose, 4, true},
        {kZoe, 3, true},
        {kMuller, 6, true},
        {kEuro + kSmile + "x", 3, true},
        // Damaged sequences: each byte that begins no well-formed sequence is
        // one character of its own.
        {"Jos\xE9", 4, false},  // Windows-1252 é
        {"\xC3", 1, false},     // cut short at the end
        {"\xE2\x82"
         "A",
         3, false},                      // cut short before an ASCII letter
        {"\xC0\xAF", 2, false},          // overlong form of "/"
        {"\xED\xA0\x80", 3, false},      // a surrogate
        {"\xF4\x90\x80\x80", 4, false},  // above U+10FFFF
        {"\xA9"
         "abc",
         4, false},  // a stray continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::Length(c.text), c.characters) << c.text;
        EXPECT_EQ(utf8::IsValid(c.text), c.valid) << c.text;
    }
    EXPECT_TRUE(utf8::IsAscii("plain text of more than eight bytes"));
    EXPECT_FALSE(utf8::IsAscii("plain text, then " + kJose));
}

TEST(Utf8Text, CutsAndPositionsNeverSplitALetter) {
    EXPECT_EQ(utf8::Cut(kJose, 4), kJose);
    EXPECT_EQ(utf8::Cut(kJose, 3), "Jos");
    EXPECT_EQ(utf8::Cut(kMuller + "123", 6), kMuller);
    EXPECT_EQ(utf8::Cut(kMuller, 2), "M\xC3\xBC");
    EXPECT_EQ(std::string(utf8::Mid(kMuller + "123", 6)), "123");
    EXPECT_EQ(std::string(utf8::Mid(kEuro + "ab" + kSmile + "cd", 2, 2)), "b" + kSmile);
    EXPECT_EQ(std::string(utf8::Mid("abc", 5)), "");

    const std::string line = kZoe + "214";
    EXPECT_EQ(std::string(utf8::At(line, 3)), "\xC3\xAB");
    EXPECT_EQ(utf8::DigitAt(line, 4), 2);
    EXPECT_EQ(utf8::DigitAt(line, 6), 4);
    EXPECT_EQ(utf8::DigitAt(line, 7), -1);
    EXPECT_EQ(utf8::DigitAt(line, 0), -1);
    EXPECT_EQ(utf8::DigitAt(line, 3), -1);

    const std::string data_line = kJose + "1234";
    const auto [head, rest] = utf8::SplitAt(data_line, 4);
    EXPECT_EQ(std::string(head), kJose);
    EXPECT_EQ(std::string(rest), "1234");

    // A damaged byte is cut off whole, never merged with its neighbours.
    EXPECT_EQ(utf8::Cut("ab\xE9"
                        "cd",
                        3),
              "ab\xE9");
    EXPECT_EQ(utf8::Offset("\xE2\x82"
                           "A",
                           2),
              2u);

    // The fixed-capacity texts of the data set cut the same way.
    EXPECT_EQ(CutText(kMuller, 5), "M\xC3\xBClle");
}

TEST(Utf8Text, PadsToAWidthInCharacters) {
    EXPECT_EQ(utf8::PadRight(kZoe, 5), kZoe + "  ");
    EXPECT_EQ(utf8::PadRight("abc", 5), "abc  ");
    EXPECT_EQ(utf8::PadRight(kMuller, 6), kMuller);
    EXPECT_EQ(utf8::PadRight("toolong", 3), "toolong");
    EXPECT_EQ(utf8::PadLeft(kJose, 6), "  " + kJose);
    EXPECT_EQ(utf8::PadLeft("42", 4), "  42");
}

TEST(Utf8Text, DamagedBytesBecomeTheirWindows1252Letters) {
    EXPECT_EQ(utf8::ToValid(kJose), kJose);
    EXPECT_EQ(utf8::ToValid("Jos\xE9"), kJose);
    // Valid letters beside a damaged byte stay as they are.
    EXPECT_EQ(utf8::ToValid(kZoe + " \x80"), kZoe + " " + kEuro);
    EXPECT_EQ(utf8::ToValid("\xC3"), "\xC3\x83");  // Ã
    EXPECT_EQ(utf8::FromWindows1252("M\xFCller \x80\x9F\x81"),
              kMuller + " " + kEuro + "\xC5\xB8" + "\xC2\x81");  // € Ÿ and control 0x81
    EXPECT_EQ(utf8::FromWindows1252("ascii"), "ascii");
}

TEST(Utf8Text, ReportTitleLinesHoldSeventyNineLetters) {
    // 70 letters, 35 of them accented: the line is 79 letters, uncut.
    std::string title;
    for (int i = 0; i < 35; ++i) title += "a\xC3\xA9";
    EXPECT_EQ(TitleLine(title), "TITLE:   " + title);
    // Longer (set directly, not typed): cut after the 79th letter, whole.
    EXPECT_EQ(CommentLine(title + "\xC3\xA9"), "COMMENT: " + title);
    EXPECT_EQ(TitleLine(title + "x\xC3\xA9"), "TITLE:   " + title);
}

}  // namespace
}  // namespace qex
