// Text saved by other programs: a file is decided line by line between UTF-8
// and Windows-1252, so a stray byte changes only its own line; a file with a
// UTF-16 byte-order mark is read as the text it holds; and no message is
// ever cut short by a NUL of the file it quotes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_reader.h"
#include "base/text_to_number.h"
#include "base/utf8_text.h"
#include "datafiles/grade_defaults_file.h"
#include "import_export_support.h"

namespace qex {
namespace {

using Lines = std::vector<std::string>;

// Expected texts are UTF-8 bytes worked out by hand from the code points:
// ü U+00FC = C3 BC, é U+00E9 = C3 A9, Ã U+00C3 = C3 83, © U+00A9 = C2 A9,
// € U+20AC = E2 82 AC, U+1F600 = F0 9F 98 80 (UTF-16 D83D DE00), the
// replacement character U+FFFD = EF BF BD.
TEST(FileEncodings, DecodesEachLineOnItsOwnAndUtf16ByItsMark) {
    const struct {
        std::string name, bytes, text;
    } cases[] = {
        {"a Windows-1252 comment above UTF-8 data",
         "Pr\xFC"
         "fung\r\nM\xC3\xBCller01\r\n",
         "Pr\xC3\xBC"
         "fung\r\nM\xC3\xBCller01\r\n"},
        // A line with one bad byte is Windows-1252 throughout, its "é" too;
        // the next line keeps its own.
        {"a line with a stray byte", "Jos\xC3\xA9 \xFC\nJos\xC3\xA9",
         "Jos\xC3\x83\xC2\xA9 \xC3\xBC\nJos\xC3\xA9"},
        {"lines ended by CR alone", "caf\xE9\rcaf\xC3\xA9\r", "caf\xC3\xA9\rcaf\xC3\xA9\r"},
        {"UTF-8 mark, then mixed lines",
         "\xEF\xBB\xBF"
         "a\xE9\nb\xC3\xA9",
         "a\xC3\xA9\nb\xC3\xA9"},
        {"pure Windows-1252 on every line", "\xE9\r\n\x80\r\n", "\xC3\xA9\r\n\xE2\x82\xAC\r\n"},
        {"UTF-16 little-endian",
         std::string("\xFF\xFE"
                     "M\0\xFC\0\r\0\n\0"
                     "1\0",
                     12),
         "M\xC3\xBC\r\n1"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0M\0\xFC\0\r\0\n\x20\xAC", 12),
         "M\xC3\xBC\r\n\xE2\x82\xAC"},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {"UTF-16 lone surrogate and odd last byte",
         std::string("\xFF\xFE\x3D\xD8"
                     "A\0"
                     "B",
                     7),
         "\xEF\xBF\xBD"
         "A\xEF\xBF\xBD"},
        {"only a UTF-16 mark", "\xFE\xFF", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, DecodeFileText(c.bytes)) << c.name;
}

// Control pictures: U+2400 + code for C0 (NUL E2 90 80, LF E2 90 8A, CR
// E2 90 8D, US E2 90 9F), DEL U+2421 E2 90 A1.
TEST(FileEncodings, MessagesShowControlCharactersVisibly) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {std::string("1\0 2", 4), "1\xE2\x90\x80 2"},
        {"\r\n\x1F\x7F", "\xE2\x90\x8D\xE2\x90\x8A\xE2\x90\x9F\xE2\x90\xA1"},
        {"a\tb M\xC3\xBCller", "a\tb M\xC3\xBCller"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, utf8::Visible(c.text)) << c.shown;
    try {
        StrToInt(std::string("1\0 2", 4));
        ADD_FAILURE() << "converted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string("'1\xE2\x90\x80 2' is not a valid integer value"), e.what());
    }
}

class FileEncodingsInProgram : public testing_support::ProgramInScratchFolder {
protected:
    // A file of UTF-8 text saved in one of the encodings under test.
    enum class Saved { Utf8, Utf8WithMark, StrayByteInComment, Utf16LittleEndian, Utf16BigEndian };

    static std::string Utf16(const std::u16string& text, bool big_endian) {
        std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t u : text) {
            const auto high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
            out += big_endian ? high : low;
            out += big_endian ? low : high;
        }
        return out;
    }

    static std::string Saving(Saved how, const std::string& utf8, const std::u16string& utf16) {
        switch (how) {
            case Saved::Utf8:
                return utf8;
            case Saved::Utf8WithMark:
                return "\xEF\xBB\xBF" + utf8;
            case Saved::StrayByteInComment: {
                // The comment's "ü" (C3 BC) typed in Windows-1252: FC.
                std::string bytes = utf8;
                const std::size_t at = bytes.find("Pr\xC3\xBC");
                bytes.replace(at + 2, 2, "\xFC");
                return bytes;
            }
            case Saved::Utf16LittleEndian:
                return Utf16(utf16, false);
            case Saved::Utf16BigEndian:
                return Utf16(utf16, true);
        }
        return {};
    }
};

// The same data file saved five ways. Key 1234: "Müller01" answers 1234
// (4 right), "Jäger002" 1243 (items 1, 2: 2 right), "Zoë00003" 2234 (items
// 2, 3, 4: 3 right). Read as one Windows-1252 file, "Müller01" would become
// "MÃ¼ller0" with responses 1123 and one right.
TEST_F(FileEncodingsInProgram, DataFileScoresAlikeInEveryEncoding) {
    const std::string utf8 =
        "Title         = Encodings\r\n"
        "Comments      = Pr\xC3\xBC"
        "fung\r\n"
        "# Examinees   = 3\r\n"
        "# Items       = 4\r\n"
        "Missing Data  = 9\r\n"
        "Not reached   = x\r\n"
        "Label Length  = 8\r\n"
        "Answer Key    = 1234\r\n"
        "# Options     = 4444\r\n"
        "Item Analyzed = YYYY\r\n"
        "High Group D% = 27.0\r\n"
        "Low Group D%  = 27.0\r\n"
        "M\xC3\xBCller011234\r\n"
        "J\xC3\xA4ger0021243\r\n"
        "Zo\xC3\xAB"
        "000032234\r\n"
        "# Grades      = 0\r\n";
    const std::u16string utf16 =
        u"Title         = Encodings\r\n"
        u"Comments      = Pr\u00FCfung\r\n"
        u"# Examinees   = 3\r\n"
        u"# Items       = 4\r\n"
        u"Missing Data  = 9\r\n"
        u"Not reached   = x\r\n"
        u"Label Length  = 8\r\n"
        u"Answer Key    = 1234\r\n"
        u"# Options     = 4444\r\n"
        u"Item Analyzed = YYYY\r\n"
        u"High Group D% = 27.0\r\n"
        u"Low Group D%  = 27.0\r\n"
        u"M\u00FCller011234\r\n"
        u"J\u00E4ger0021243\r\n"
        u"Zo\u00EB000032234\r\n"
        u"# Grades      = 0\r\n";
    const struct {
        const char* name;
        Saved how;
    } cases[] = {
        {"UTF-8", Saved::Utf8},
        {"UTF-8 with a byte-order mark", Saved::Utf8WithMark},
        {"a stray Windows-1252 byte in the comment", Saved::StrayByteInComment},
        {"UTF-16 little-endian", Saved::Utf16LittleEndian},
        {"UTF-16 big-endian", Saved::Utf16BigEndian},
    };
    const std::string labels[] = {"M\xC3\xBCller01", "J\xC3\xA4ger002",
                                  "Zo\xC3\xAB"
                                  "00003"};
    const int scores[] = {4, 2, 3};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path("D.qex"), Saving(c.how, utf8, utf16));
        Editor().New1Click();
        backend.AnswerOpen(Path("D.qex"));
        Run([&] { Editor().Open1Click(); });
        EXPECT_EQ(
            "Pr\xC3\xBC"
            "fung",
            Editor().txt_comments.Text());
        ASSERT_TRUE(Validate());
        Run([&] { Main().btn_analyzeClick(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        ASSERT_EQ(3, ds().num_examinees);
        for (int e = 1; e <= 3; ++e) {
            EXPECT_EQ(labels[e - 1], ds().examinees[e].label) << e;
            EXPECT_EQ(scores[e - 1], ds().examinees[e].raw_score) << e;
        }
    }
}

// A text import of a UTF-16 file fills the data window with its lines, not
// with letters and NULs in turn.
TEST_F(FileEncodingsInProgram, TextImportOfUtf16) {
    for (const bool big_endian : {false, true}) {
        SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
        WriteFile(Path("in.txt"), Utf16(u"M\u00FCller011234\r\nJ\u00E4ger0021243\r\n", big_endian));
        backend.AnswerOpen(Path("in.txt"));
        Run([&] { Editor().Insert1Click(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        EXPECT_EQ((Lines{"M\xC3\xBCller011234", "J\xC3\xA4ger0021243"}), Editor().MemoData.Lines());
    }
}

// Some systems write an accented letter as the letter followed by the accent
// as a separate mark ("e" and U+0301). Read, imported or typed, such text is
// composed: "Jos\xC3\xA9" is four columns, so a label of 6 ends where the user
// counted and the responses after it are the digits.
TEST_F(FileEncodingsInProgram, AccentsWrittenAsMarksTakeOneColumn) {
    const std::string decomposed = "Jose\xCC\x81  1234";  // "José  " as 7 code points
    const std::string composed = "Jos\xC3\xA9  1234";
    const std::string file =
        "Title         = Ren\xC3\xA9"
        "e and Jose\xCC\x81\r\n"
        "Comments      = \r\n"
        "# Examinees   = 2\r\n"
        "# Items       = 4\r\n"
        "Missing Data  = 9\r\n"
        "Not reached   = x\r\n"
        "Label Length  = 6\r\n"
        "Answer Key    = 1234\r\n"
        "# Options     = 4444\r\n"
        "Item Analyzed = YYYY\r\n"
        "High Group D% = 27.0\r\n"
        "Low Group D%  = 27.0\r\n" +
        decomposed + "\r\nZoe\xCC\x88   1243\r\n# Grades      = 0\r\n";
    const auto expect_scored = [&](const std::string& how) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(Validate());
        Run([&] { Main().btn_analyzeClick(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        EXPECT_EQ("Jos\xC3\xA9  ", ds().examinees[1].label);
        EXPECT_EQ(4, ds().examinees[1].raw_score);
        EXPECT_EQ("Zo\xC3\xAB   ", ds().examinees[2].label);
        EXPECT_EQ(2, ds().examinees[2].raw_score);
    };

    // Every file is read composed, also where its text goes straight into the
    // data set (the names of the table of specifications, cut to 50).
    EXPECT_EQ(composed + "\r\n", DecodeFileText(decomposed + "\r\n"));
    EXPECT_EQ("Jos\xC3\xA9", DecodeFileText(std::string("\xFF\xFEJ\0o\0s\0e\0\x01\x03", 12)));

    // A data file, in UTF-8 and in UTF-16.
    std::u16string utf16;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t n = utf8::CharBytes(file, at);
        const std::string c = file.substr(at, n);
        char32_t cp = static_cast<unsigned char>(c[0]);
        if (n == 2) cp = (cp & 0x1F) << 6 | (static_cast<unsigned char>(c[1]) & 0x3F);
        utf16 += static_cast<char16_t>(cp);
        at += n;
    }
    for (const Saved how : {Saved::Utf8, Saved::Utf16LittleEndian}) {
        WriteFile(Path("D.qex"), Saving(how, file, utf16));
        Editor().New1Click();
        backend.AnswerOpen(Path("D.qex"));
        Run([&] { Editor().Open1Click(); });
        EXPECT_EQ(
            "Ren\xC3\xA9"
            "e and Jos\xC3\xA9",
            Editor().txt_title.Text());
        EXPECT_EQ(composed, Editor().MemoData.Lines().at(0));
        expect_scored(how == Saved::Utf8 ? "data file" : "data file in UTF-16");
    }

    // A text import of the data lines.
    WriteFile(Path("in.txt"), decomposed + "\r\nZoe\xCC\x88   1243\r\n");
    Editor().MemoData.Clear();
    backend.AnswerOpen(Path("in.txt"));
    Run([&] { Editor().Insert1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_EQ((Lines{composed, "Zo\xC3\xAB   1243"}), Editor().MemoData.Lines());
    expect_scored("text import");

    // Typed or pasted into the data window: the whole text at once, as the
    // window hands it over, and a mark typed after its letter.
    Editor().MemoData.SetText(decomposed + "\r\nZoe");
    Editor().MemoData.SetSelection(std::string(composed + "\r\nZoe").size(), 0);
    Editor().MemoData.ReplaceSelection("\xCC\x88   1243");
    EXPECT_EQ((Lines{composed, "Zo\xC3\xAB   1243"}), Editor().MemoData.Lines());
    EXPECT_EQ(std::string(composed + "\r\nZo\xC3\xAB   1243").size(), Editor().MemoData.SelStart());
    Editor().txt_title.SetText("Jose\xCC\x81");
    EXPECT_EQ("Jos\xC3\xA9", Editor().txt_title.Text());
    expect_scored("typed");
}

// A value with NULs in a refused data file is quoted whole and the message
// goes on to its end; the same for a file of UTF-16 without its mark, which
// is a NUL after every letter.
TEST_F(FileEncodingsInProgram, MessagesQuotingFileTextAreNeverCutAtANul) {
    const std::string refused = "error: The data file \"" + Path("bad.qex") + "\" cannot be read: ";
    const std::string ending = "\". Nothing was loaded.";
    WriteFile(Path("bad.qex"),
              "Title         = T\r\nComments      = \r\n" + std::string("# Examinees   = 1\0"
                                                                        "2\r\n",
                                                                        21));
    backend.AnswerOpen(Path("bad.qex"));
    Run([&] { Editor().Open1Click(); });
    EXPECT_EQ((Lines{refused +
                     "line 3 should hold the number of examinees from its 17th character on, but "
                     "holds \"1\xE2\x90\x80"
                     "2" +
                     ending}),
              backend.TakeMessages());

    std::string no_mark = Utf16(
        u"Title         = T\r\nComments      = \r\n"
        u"# Examinees   = 12\r\n",
        false);
    WriteFile(Path("bad.qex"), no_mark.substr(2));
    backend.AnswerOpen(Path("bad.qex"));
    Run([&] { Editor().Open1Click(); });
    const Lines messages = backend.TakeMessages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u, messages[0].find(refused + "line ")) << messages[0];
    EXPECT_EQ(messages[0].size() - ending.size(), messages[0].rfind(ending)) << messages[0];
    EXPECT_EQ(std::string::npos, messages[0].find('\0')) << messages[0];

    // The grade defaults file: its count is converted as typed text is, and
    // the conversion's message quotes it whole.
    WriteFile(Path("qex.ini"), std::string("1\0 2\r\n", 6));
    try {
        ReadGradeDefaults(Path("qex.ini"));
        ADD_FAILURE() << "read";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string("'1\xE2\x90\x80 2' is not a valid integer value"), e.what());
    }
}

}  // namespace
}  // namespace qex
