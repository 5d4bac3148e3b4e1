// The one reader of the program: the text of a file is UTF-8 when its bytes
// are valid UTF-8 and Windows-1252 otherwise (decided line by line, see
// file_encodings_test.cpp), without a leading byte-order mark; a file beyond
// its bound, a device or a pipe is refused before it is read, and the command
// that asked for it changes nothing.
#include "base/file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datafiles/file_bounds.h"
#include "datafiles/grade_defaults_file.h"
#include "datafiles/text_import.h"
#include "import_export_support.h"

namespace qex {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Expected texts are written as UTF-8 bytes worked out by hand from the code
// points: é U+00E9 = C3 A9, Ã U+00C3 = C3 83, © U+00A9 = C2 A9, € U+20AC =
// E2 82 AC, – U+2013 = E2 80 93.
TEST(FileText, UsesUtf8WhenValidElseWindows1252) {
    const struct {
        std::string name, bytes, text;
    } cases[] = {
        {"ASCII byte for byte", std::string("a\tb\r\n\0z\r\n", 9),
         std::string("a\tb\r\n\0z\r\n", 9)},
        {"empty", "", ""},
        {"UTF-8", "Jos\xC3\xA9 Zo\xC3\xAB \xE2\x82\xAC", "Jos\xC3\xA9 Zo\xC3\xAB \xE2\x82\xAC"},
        {"byte-order mark dropped", "\xEF\xBB\xBFJos\xC3\xA9\r\n", "Jos\xC3\xA9\r\n"},
        {"only a byte-order mark", "\xEF\xBB\xBF", ""},
        {"a mark elsewhere is kept", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"Windows-1252", "Jos\xE9 \x80 5\xE8me \x96",
         "Jos\xC3\xA9 \xE2\x82\xAC 5\xC3\xA8me \xE2\x80\x93"},
        // One damaged sequence makes every byte of its line Windows-1252,
        // also the bytes that formed a good "é" before it.
        {"damaged UTF-8", "Jos\xC3\xA9 Ren\xC3", "Jos\xC3\x83\xC2\xA9 Ren\xC3\x83"},
        {"a mark, then Windows-1252",
         "\xEF\xBB\xBF"
         "caf\xE9",
         "caf\xC3\xA9"},
        // Overlong and surrogate forms are not UTF-8.
        {"overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, DecodeFileText(c.bytes)) << c.name;
}

class FileReader : public testing_support::ProgramInScratchFolder {
protected:
    static std::string RefusalOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        ADD_FAILURE() << "the file was read";
        return {};
    }
};

TEST_F(FileReader, ReadsUpToItsBoundAndRefusesOneByteMore) {
    WriteFile(Path("ten"), "0123456789");
    EXPECT_EQ("0123456789", ReadTextFile(Path("ten"), 10, "is too large"));
    EXPECT_EQ("The file \"" + Path("ten") + "\" is too large",
              RefusalOf([&] { ReadTextFile(Path("ten"), 9, "is too large"); }));
}

// Devices, pipes and folders are refused at once: /dev/zero never ends and a
// pipe without a writer would keep the program waiting.
TEST_F(FileReader, RefusesWhatIsNoOrdinaryFile) {
    ASSERT_EQ(0, ::mkfifo(Path("pipe").c_str(), 0600));
    fs::create_directory(Path("folder"));
    const struct {
        std::string path, reason;
    } cases[] = {
        {"/dev/zero", "It is not an ordinary file."},
        {Path("pipe"), "It is not an ordinary file."},
        {Path("folder"), "It is a folder."},
        {Path("missing"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        const std::string message =
            RefusalOf([&] { ReadTextFile(c.path, kMaxImportFileBytes, "is too large"); });
        EXPECT_EQ(0u, message.find("Cannot open file \"" + c.path + "\". ")) << message;
        EXPECT_NE(std::string::npos, message.find(c.reason)) << message;
    }
}

// The data window takes at most 9999 lines of 105 characters; a text import
// refuses a file beyond twice that (in bytes, with four bytes to a character
// and two to a line end) before reading it, and changes nothing: not the data
// window, not the key, not the name of the file last opened.
TEST_F(FileReader, ImportsRefuseFilesTheDataWindowCannotHoldAndChangeNothing) {
    EXPECT_EQ(2ull * 10000 * (105 * 4 + 2), kMaxImportFileBytes);
    // A file of that size without taking the disk space: it has holes.
    const std::string big = Path("big.txt");
    WriteFile(big, "");
    fs::resize_file(big, kMaxImportFileBytes + 1);
    Editor().MemoData.SetLines({"kept"});
    Editor().txt_answer_key.SetText("12");
    ds().open_path = "before.txt";
    for (const std::string& path : {big, std::string("/dev/zero")}) {
        for (const bool with_key : {false, true}) {
            SCOPED_TRACE(path + (with_key ? " with key" : ""));
            backend.AnswerOpen(path);
            Run([&] {
                if (with_key)
                    Editor().InsertDataKey1Click();
                else
                    Editor().Insert1Click();
            });
            const Lines messages = backend.TakeMessages();
            ASSERT_EQ(1u, messages.size());
            EXPECT_EQ(0u, messages[0].find("error: ")) << messages[0];
            EXPECT_NE(std::string::npos, messages[0].find("\"" + path + "\"")) << messages[0];
            EXPECT_EQ(Lines{"kept"}, Editor().MemoData.Lines());
            EXPECT_EQ("12", Editor().txt_answer_key.Text());
            EXPECT_EQ("before.txt", ds().open_path);
        }
    }
    // One byte less is read.
    fs::resize_file(big, kMaxImportFileBytes);
    EXPECT_EQ(1u, ReadImportLines(big).size());
}

TEST_F(FileReader, DataFilesKeepTheirBound) {
    const std::string big = Path("big.qex");
    WriteFile(big, "");
    fs::resize_file(big, kMaxDataFileBytes + 1);
    Editor().txt_title.SetText("kept");
    backend.AnswerOpen(big);
    Run([&] { Editor().Open1Click(); });
    const Lines messages = backend.TakeMessages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("error: The file \"" + big + "\" is far larger than any data file and was not read",
              messages[0]);
    EXPECT_EQ("kept", Editor().txt_title.Text());
    EXPECT_EQ(kMaxDataFileBytes, 64u * 1024u * 1024u);
}

// The grade defaults file is read through the same reader: a byte-order mark
// before the count is no part of it, and a Windows-1252 text keeps its letter.
TEST_F(FileReader, GradeDefaultsFileWithAByteOrderMark) {
    WriteFile(Path("qex.ini"),
              "\xEF\xBB\xBF"
              "2\r\n7\xB5\r\n");
    const GradeDefaults g = ReadGradeDefaults(Path("qex.ini"));
    EXPECT_EQ(2, g.categories);
    EXPECT_EQ("7\xC2\xB5", g.Value(0));  // µ U+00B5
}

}  // namespace
}  // namespace qex
