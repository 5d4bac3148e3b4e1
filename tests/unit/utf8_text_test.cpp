// Text measured, cut and padded in characters, with damaged bytes kept whole.
#include "base/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/report_numbers.h"
#include "base/nfc_text.h"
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

// Letters that stay two or three code points in composed text, each one
// character on the screen.
const std::string kQa = "\xE0\xA4\x95\xE0\xA4\xBC";  // U+0915 U+093C (U+0958 composed)
const std::string kShin = "\xD7\xA9\xD7\x81";        // U+05E9 U+05C1 (U+FB2A composed)
const std::string kKaII = "\xE0\xBD\x80\xE0\xBD\xB1\xE0\xBD\xB2";  // U+0F40 U+0F71 U+0F72
const std::string kFlag = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";      // two regional indicators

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
        // A letter with its marks is one character, however many code points.
        {kQa + "AB1", 4, true},
        {kShin + kKaII + kQa, 3, true},
        {"q\xCC\xA3\xCC\x83", 1, true},  // q with two marks that compose into nothing
        {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", 1, true},  // Hangul jamo L V T
        {kFlag + kFlag + "x", 3, true},
        // A line break counts its bytes; a mark after one stands alone.
        {"a\r\nb", 4, true},
        {"\r\xCC\x81", 2, true},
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
         4, false},                            // a stray continuation byte
        {kQa + "\xFF\xE0\xA4\xBC", 3, false},  // a stray byte parts a mark from its letter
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

TEST(Utf8Text, ALetterStaysWithItsMarks) {
    // The ID label of four characters ends after the "1", and the responses
    // start right after it.
    const std::string line = kQa + "AB11234";
    const auto [label, responses] = utf8::SplitAt(line, 4);
    EXPECT_EQ(std::string(label), kQa + "AB1");
    EXPECT_EQ(std::string(responses), "1234");
    EXPECT_EQ(std::string(utf8::At(line, 1)), kQa);
    EXPECT_EQ(utf8::DigitAt(line, 4), 1);
    EXPECT_EQ(utf8::DigitAt(line, 5), 1);
    EXPECT_EQ(std::string(utf8::Mid(kShin + "x" + kKaII + "yz", 1, 2)), "x" + kKaII);
    EXPECT_EQ(utf8::Offset(kKaII + "a", 1), kKaII.size());
    EXPECT_EQ(utf8::CharEnd(kKaII + "a", 0), kKaII.size());
    // A digit with a mark on it is no digit.
    EXPECT_EQ(utf8::DigitAt("1\xCC\x81", 1), -1);

    // A name of 50 characters, the last a letter with two marks, keeps them
    // when cut to 50; a 51st character goes whole.
    const std::string name = std::string(49, 'n') + kKaII;
    EXPECT_EQ(CutText(name, kTableNameLength), name);
    EXPECT_EQ(CutText(name + kQa, kTableNameLength), name);
    EXPECT_EQ(CutText(std::string(49, 'n') + kQa + kKaII, kTableNameLength),
              std::string(49, 'n') + kQa);
    // A title of 70 characters, two of them with marks, is kept whole.
    const std::string title = kQa + std::string(68, 't') + kShin;
    EXPECT_EQ(CutText(title, kTitleLength), title);
    EXPECT_EQ(CutText(title + kQa, kTitleLength), title);

    // Padded to a width in characters.
    EXPECT_EQ(utf8::PadRight(kQa + "AB", 5), kQa + "AB  ");
    EXPECT_EQ(utf8::PadLeft(kKaII + kFlag, 3), " " + kKaII + kFlag);
}

TEST(Utf8Text, LettersThatComposedTextWritesWithMarksAreOneCharacter) {
    // Precomposed letters that composed text keeps as a letter and its marks:
    // Devanagari, Bengali, Gurmukhi and Oriya letters with a nukta, Hebrew
    // presentation forms, Tibetan vowel signs.
    const char32_t letters[] = {0x0958, 0x095F, 0x09DC, 0x09DF, 0x0A33, 0x0A36, 0x0A59,
                                0x0A5E, 0x0B5C, 0x0B5D, 0xFB1D, 0xFB2A, 0xFB2C, 0xFB4E};
    for (const char32_t letter : letters) {
        std::string typed;
        utf8::AppendCodePoint(typed, letter);
        const std::string composed = utf8::Composed(typed);
        EXPECT_GT(composed.size(), typed.size()) << std::hex << static_cast<unsigned>(letter);
        EXPECT_EQ(utf8::Length(composed), 1u) << std::hex << static_cast<unsigned>(letter);
        const std::string line = composed + "AB11234";
        const auto [label, rest] = utf8::SplitAt(line, 4);
        EXPECT_EQ(std::string(label), composed + "AB1") << std::hex << static_cast<unsigned>(letter);
        EXPECT_EQ(std::string(rest), "1234") << std::hex << static_cast<unsigned>(letter);
    }
    // A Tibetan letter with U+0F73 (two vowel signs when composed).
    const std::string ka_ii = utf8::Composed("\xE0\xBD\x80\xE0\xBD\xB3");
    EXPECT_EQ(ka_ii, kKaII);
    EXPECT_EQ(utf8::Length(ka_ii), 1u);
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
