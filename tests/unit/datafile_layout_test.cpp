// The two data-file layouts on their own: the bytes written for a data set,
// the positional reading (values from character 17, keys never compared), and
// damaged files, which must be refused with the line named, never read past.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "datafiles/qex330_file.h"
#include "datafiles/qex_file.h"

namespace qex {
namespace {

// Reads a fixture from the datafiles folder under the directory given by QEX_FIXTURES. Binary mode
// keeps each "\r\n" byte for byte, so it can be compared with what the formatters write.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(QEX_FIXTURES) + "/datafiles/" + name, std::ios::binary);
    // This is a non-fatal check, so a missing fixture also gives an empty string, and the
    // comparison that uses it then fails as well.
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Ends every line with "\r\n", including the last one and any empty ones. For example, {"a", ""}
// gives "a\r\n\r\n", and an empty list gives "".
std::string CrLf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The header and data lines of a small file of `examinees` lines and `items`
// items, with the upper and lower group lines.
std::string Head(const std::string& examinees = "2", const std::string& items = "3") {
    return CrLf({"Title         = T", "Comments      = C", "# Examinees   = " + examinees,
                 "# Items       = " + items, "Missing Data  = 9", "Not reached   = x",
                 "Label Length  = 0", "Answer Key    = 123", "# Options     = 555",
                 "Item Analyzed = YYY", "High Group D% = 27.0", "Low Group D%  = 27.0", "123",
                 "321"});
}

// One pass of settings blocks with all three counts at 0, so no alternative rows, names or item
// lines follow.
const std::string kNoSettings =
    CrLf({"#Alternatives = 0", "#Content Areas= 0", "#Cognitives   = 0"});

// The data set of the fixture full.qex, as the editor and its dialogs hold it.
QexFile FullFile() {
    QexFile f;
    f.title = "Unit 3 Quiz";
    f.comments = "Fall term, section B";
    f.examinees = "3";
    f.items = "5";
    f.missing_data = "9";
    f.label_length = "4";
    f.answer_key = "12345";
    f.options = "55455";
    f.include = "YAYYA";
    f.high_group = "30.0";
    f.low_group = "25.0";
    f.data_lines = {"AB0112345", "CD0232341", "EF0321349"};
    // The grade count is 5 with four values, one fewer than the count. The 2 and 12 scales in the
    // tests below follow the same pattern, with one and eleven values.
    f.grading = {5, {"92.5", "80", "70", "60"}};
    SettingsRound s;
    // Each row is an item number and nine answer cells. Empty cells are written as "*", one cell
    // per character from the 17th on.
    s.alternatives = {{"2", {"2", "3", "", "", "", "", "", "", ""}},
                      {"5", {"5", "1", "4", "", "", "", "", "", ""}}};
    s.content_area_names = {"Fractions", "Decimals"};
    s.cognitive_level_names = {"Recall", "Beyond Recall"};
    // One area and level pair per item, five in all. The fifth item has area 0 and level 0.
    s.classifications = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {0, 0}};
    f.rounds = {s};
    return f;
}

TEST(QexFileLayout, WritesEveryLineOfTheLayoutWithCrLf) {
    // The whole file must match the fixture byte for byte, line endings included.
    EXPECT_EQ(Fixture("full.qex"), FormatQexFile(FullFile()));
}

TEST(QexFileLayout, ReadsBackWhatItWrote) {
    // The two counts are checked as parsed integers, while every other field is compared as text.
    const QexFile f = ParseQexFile(Fixture("full.qex"));
    const QexFile expected = FullFile();
    EXPECT_EQ(expected.title, f.title);
    EXPECT_EQ(expected.comments, f.comments);
    EXPECT_EQ(3, f.num_examinees);
    EXPECT_EQ(5, f.num_items);
    EXPECT_EQ(expected.missing_data, f.missing_data);
    EXPECT_EQ(expected.label_length, f.label_length);
    EXPECT_EQ(expected.answer_key, f.answer_key);
    EXPECT_EQ(expected.options, f.options);
    EXPECT_EQ(expected.include, f.include);
    EXPECT_EQ(expected.high_group, f.high_group);
    EXPECT_EQ(expected.low_group, f.low_group);
    EXPECT_EQ(expected.data_lines, f.data_lines);
    EXPECT_EQ(expected.grading, f.grading);
    EXPECT_EQ(expected.rounds, f.rounds);
}

TEST(QexFileLayout, AnswersLineIs34CharactersWithOneDigitValues) {
    QexFile f = FullFile();
    const std::string bytes = FormatQexFile(f);
    // "Alternatives  = " is 16 characters, and the nine cells each take a digit or "*" plus a
    // space: 16 + 9 × 2 = 34, so the cells sit at characters 17, 19, … 33.
    EXPECT_NE(std::string::npos, bytes.find("\r\nAlternatives  = 2 3 * * * * * * * \r\n"));
    EXPECT_EQ(34u, std::string("Alternatives  = 2 3 * * * * * * * ").size());
}

TEST(QexFileLayout, TableItemLinesNumberItemsInTwoDigitsBelow100) {
    EXPECT_EQ("07", TableItemNumber(7));
    EXPECT_EQ("10", TableItemNumber(10));
    EXPECT_EQ("100", TableItemNumber(100));
    QexFile f = FullFile();
    f.items = "100";
    // One table line per item, for items 1 to 100; index 6 is item 7 and index 99 is item 100.
    f.rounds[0].classifications.assign(100, {0, 0});
    f.rounds[0].classifications[6] = {2, 1};
    f.rounds[0].classifications[99] = {3, 1};
    const std::string bytes = FormatQexFile(f);
    EXPECT_NE(std::string::npos, bytes.find("\r\n07,2,1\r\n"));
    // "100,3,1\r\n" is 9 bytes, so finding it at size − 9 proves the three-digit item is the very
    // last line of the file.
    EXPECT_EQ(bytes.size() - 9, bytes.rfind("100,3,1\r\n"));
}

TEST(QexFileLayout, NoItemLinesWithoutAreasOrLevels) {
    QexFile f = FullFile();
    // Clearing the round leaves no area or level names, so both counts are written as 0.
    f.rounds[0] = {};
    f.rounds[0].classifications = {{1, 1}};  // not written: both counts are 0
    const std::string bytes = FormatQexFile(f);
    // kNoSettings ending the file shows the three zero-count lines were written with no item lines
    // after them.
    EXPECT_EQ(bytes.size() - kNoSettings.size(), bytes.rfind(kNoSettings));
}

TEST(QexFileLayout, GradingBlocksOfEachScale) {
    QexFile f = FullFile();
    // With no rounds, the grading block is the last block written.
    f.rounds.clear();
    f.grading = {2, {"70"}};
    EXPECT_NE(std::string::npos,
              FormatQexFile(f).find("# Grades      = 2\r\nPass          = 70\r\n"));
    f.grading = {0, {}};
    // "# Grades      = 0\r\n" is 17 + 2 = 19 bytes, so it closes the file and no value lines
    // follow a zero count.
    EXPECT_EQ(FormatQexFile(f).size() - 19, FormatQexFile(f).rfind("# Grades      = 0\r\n"));
    f.grading = {12, {"94", "91", "88", "84", "81", "78", "74", "71", "68", "64", "61"}};
    EXPECT_NE(std::string::npos,
              FormatQexFile(f).find(
                  CrLf({"# Grades      = 12", "A             = 94", "A-            = 91",
                        "B+            = 88", "B             = 84", "B-            = 81",
                        "C+            = 78", "C             = 74", "C-            = 71",
                        "D+            = 68", "D             = 64", "D-            = 61"})));
}

// Values are characters 17 onwards whatever the key holds.
TEST(QexFileLayout, ReadsValuesByPositionOnly) {
    std::string bytes = Head() + CrLf({"# Grades      = 0"}) + kNoSettings;
    // Replaces the 17-character title line with 15 characters, so the line stops before character
    // 17 and its value reads as empty.
    bytes.replace(0, 17, "Title         =");  // 15 characters: no value
    // The value starts at character 17 exactly, so the two extra spaces stay part of the comments:
    // "  X".
    bytes.replace(bytes.find("Comments      = C"), 17, "Comments      =   X");
    // A 16-character key of any spelling still yields the answer key, because only the position is
    // read.
    bytes.replace(bytes.find("Answer Key    = "), 16, "Keyz__misspelt_=");
    const QexFile f = ParseQexFile(bytes);
    EXPECT_EQ("", f.title);
    EXPECT_EQ("  X", f.comments);
    EXPECT_EQ("123", f.answer_key);
    // A line of exactly 16 characters has nothing from character 17 on, giving an empty value.
    EXPECT_EQ(std::string(), ValueOfLine("# Grades      = "));
    EXPECT_EQ("x", ValueOfLine("Not reached   = x"));
}

TEST(QexFileLayout, EmptyDataLinesAreReadAndDropped) {
    // The header asks for 4 examinees. The two empty lines count toward those four data lines but
    // are not kept in data_lines.
    const std::string bytes =
        CrLf({"Title         = T", "Comments      = C", "# Examinees   = 4", "# Items       = 3",
              "Missing Data  = 9", "Not reached   = x", "Label Length  = 0", "Answer Key    = 123",
              "# Options     = 555", "Item Analyzed = YYY", "High Group D% = 27.0",
              "Low Group D%  = 27.0", "123", "", "", "321", "# Grades      = 0"});
    const QexFile f = ParseQexFile(bytes);
    EXPECT_EQ((std::vector<std::string>{"123", "321"}), f.data_lines);
    // The file ends right after the grade count, so no settings pass is read.
    EXPECT_TRUE(f.rounds.empty());
}

// A grade count other than 0, 2, 5, 12 has no value lines: the next line is
// the alternatives count.
TEST(QexFileLayout, UnknownGradeCountReadsNoValueLines) {
    // Count 3 is none of 0, 2, 5 or 12, so no value lines are read and the next line is taken as
    // the alternatives count. That is why one pass still follows.
    const QexFile f = ParseQexFile(Head() + CrLf({"# Grades      = 3"}) + kNoSettings);
    EXPECT_EQ(3, f.grading.count);
    EXPECT_TRUE(f.grading.values.empty());
    ASSERT_EQ(1u, f.rounds.size());
}

// Grade values are the grading dialog's texts, kept as they were typed, a
// number or not; the blocks after them read as usual.
TEST(QexFileLayout, GradeValuesAreReadAsTyped) {
    const QexFile f = ParseQexFile(
        Head() + CrLf({"# Grades      = 5", "A             = abc", "B             = ",
                       "C             =  70", "D             = 6O"}) +
        kNoSettings);
    // " 70" keeps its leading space, the empty value stays empty, and "6O" is kept although it is
    // not a number.
    EXPECT_EQ((GradingBlock{5, {"abc", "", " 70", "6O"}}), f.grading);
    ASSERT_EQ(1u, f.rounds.size());
}

TEST(QexFileLayout, ReadsAlternativeCellsAtEveryOtherCharacter) {
    const QexFile f = ParseQexFile(
        Head() +
        CrLf({"# Grades      = 2", "Pass          = 92.5", "#Alternatives = 1", "Item #        = 3",
              "Alternatives  = 2 * 3 * * * * * *", "#Content Areas= 0", "#Cognitives   = 0"}));
    EXPECT_EQ((GradingBlock{2, {"92.5"}}), f.grading);
    ASSERT_EQ(1u, f.rounds.size());
    ASSERT_EQ(1u, f.rounds[0].alternatives.size());
    const AlternativeRow& row = f.rounds[0].alternatives[0];
    EXPECT_EQ("3", row.item);
    EXPECT_EQ((std::array<std::string, 9>{"2", "", "3", "", "", "", "", "", ""}), row.answers);
}

TEST(QexFileLayout, ItemLinesTakeTheCharacterAfterEachComma) {
    const QexFile f = ParseQexFile(
        Head("2", "4") + CrLf({"# Grades      = 0", "#Alternatives = 0", "#Content Areas= 3",
                               "Content Area 1= a", "Content Area 2= b", "Content Area 3= c",
                               "#Cognitives   = 0", "01,3,1", "02,x,2", "03,2", "100,3,1"}));
    ASSERT_EQ(1u, f.rounds.size());
    const auto& c = f.rounds[0].classifications;
    ASSERT_EQ(4u, c.size());
    EXPECT_EQ(3, c[0].content_area);
    EXPECT_EQ(1, c[0].cognitive_level);
    EXPECT_EQ(0, c[1].content_area);
    EXPECT_EQ(2, c[1].cognitive_level);
    EXPECT_EQ(2, c[2].content_area);
    EXPECT_EQ(0, c[2].cognitive_level);
    EXPECT_EQ(3, c[3].content_area);
    EXPECT_EQ(1, c[3].cognitive_level);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), f.rounds[0].content_area_names);
}

// Empty lines after the last block end the file; further blocks are read as
// another pass.
TEST(QexFileLayout, TrailingEmptyLinesEndTheFileAndFurtherBlocksAreAnotherPass) {
    EXPECT_EQ(
        1u, ParseQexFile(Head() + CrLf({"# Grades      = 0"}) + kNoSettings + CrLf({"", "   ", ""}))
                .rounds.size());
    const QexFile two = ParseQexFile(
        Head() +
        CrLf({"# Grades      = 0", "#Alternatives = 0", "#Content Areas= 1", "Content Area 1= a",
              "#Cognitives   = 0", "01,1,0", "02,1,0", "03,1,0"}) +
        kNoSettings);
    ASSERT_EQ(2u, two.rounds.size());
    EXPECT_EQ(1u, two.rounds[0].content_area_names.size());
    EXPECT_TRUE(two.rounds[1].content_area_names.empty());
}

TEST(QexFileLayout, LinesEndedByLfAloneAndNoFinalBreakReadAlike) {
    std::string bytes = Head() + CrLf({"# Grades      = 0"}) + kNoSettings;
    std::string lf;
    // Removing every "\r" leaves LF endings, and the pop_back drops the final "\n", so the last
    // line has no break.
    for (char c : bytes)
        if (c != '\r') lf += c;
    lf.pop_back();
    const QexFile a = ParseQexFile(bytes);
    const QexFile b = ParseQexFile(lf);
    EXPECT_EQ(a.data_lines, b.data_lines);
    EXPECT_EQ(a.rounds, b.rounds);
}

// name labels the case in failures, bytes is the file to parse, line is the 1-based line the error
// must name, and says is text the error message must contain.
struct Damaged {
    const char* name;
    std::string bytes;
    int line;
    const char* says;
};

// Each case is refused, naming the line where its damage shows and saying what
// that line should hold.
template <typename Parse>
void ExpectEachRefused(const Damaged* begin, const Damaged* end, Parse parse) {
    // A parse that returns is itself a failure. Only DataFileError is caught, so any other
    // exception escapes and fails the whole test.
    for (const Damaged* c = begin; c != end; ++c) {
        try {
            parse(c->bytes);
            ADD_FAILURE() << c->name << ": read without complaint";
        } catch (const DataFileError& e) {
            EXPECT_EQ(c->line, e.line()) << c->name << ": " << e.what();
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c->says))
                << c->name << ": " << e.what();
        }
    }
}

// Every damaged file is refused with the line where the damage shows.
TEST(QexFileLayout, DamagedFilesAreRefusedNamingTheLine) {
    const std::string grades = CrLf({"# Grades      = 0"});
    const Damaged cases[] = {
        {"150 items", Head("2", "150") + grades + kNoSettings, 4,
         "gives 150 as the number of items, which must be between 0 and 100"},
        {"20000 examinees", Head("20000") + grades + kNoSettings, 3,
         "gives 20000 as the number of examinees, which must be between 0 and 9999"},
        {"negative examinees", Head("-1") + grades + kNoSettings, 3, "gives -1"},
        {"examinees not a number", Head("two") + grades + kNoSettings, 3,
         "line 3 should hold the number of examinees from its 17th character on, but holds "
         "\"two\""},
        {"empty item count", Head("2", "") + grades + kNoSettings, 4, "holds \"\""},
        {"header cut short", CrLf({"Title         = T", "Comments      = C"}), 3,
         "the file ends after line 2, where the number of examinees should follow"},
        {"data lines cut short", Head("5"), 15, "where data line 3 of 5 should follow"},
        {"no grading block", Head(), 15, "the number of grade categories"},
        {"grade values cut short", Head() + CrLf({"# Grades      = 5", "A             = 90"}), 17,
         "a grade percentage should follow"},
        {"alternatives count out of range", Head() + grades + CrLf({"#Alternatives = 101"}), 16,
         "gives 101"},
        {"alternative answer not a digit",
         Head() + grades + CrLf({"#Alternatives = 1", "Item #        = 2", "Alternatives  = 2 x"}),
         18, "each \"*\" or a digit"},
        {"answers line too short",
         Head() + grades + CrLf({"#Alternatives = 1", "Item #        = 2", "Alternatives  = 2 3"}),
         18, "characters 17, 19, 21, .. 33"},
        {"alternative row without item number",
         Head() + grades + CrLf({"#Alternatives = 1", "Item #        = ", "Alternatives  = *"}), 17,
         "an item number between 1 and 100"},
        {"seven content areas", Head() + grades + CrLf({"#Alternatives = 0", "#Content Areas= 7"}),
         17, "gives 7 as the number of content areas, which must be between 0 and 6"},
        {"no cognitive levels line",
         Head() + grades + CrLf({"#Alternatives = 0", "#Content Areas= 0"}), 18,
         "the number of cognitive levels should follow"},
        {"table cut short",
         Head() + grades +
             CrLf({"#Alternatives = 0", "#Content Areas= 1", "Content Area 1= a",
                   "#Cognitives   = 0", "01,1,0"}),
         21, "where the table line of item 2 should follow"},
        {"text after the last block", Head() + grades + kNoSettings + CrLf({"hello"}), 19,
         "should hold the number of items with alternative answers"},
    };
    ExpectEachRefused(std::begin(cases), std::end(cases),
                      [](const std::string& bytes) { ParseQexFile(bytes); });
}

// A file whose header alone would not read it back as written records its
// line counts in its 6th line, and reads back with every line it was saved
// with; other files keep the 6th line every earlier version wrote.
TEST(QexFileLayout, WorkInProgressRecordsItsLineCountsAndReadsBackWhole) {
    struct Case {
        const char* name;
        std::string examinees, items;
        std::vector<std::string> data_lines;
        bool table;
        std::string sixth;
    };
    // The sixth line is "Data Lines    = N" when the examinee count is not a usable count for the
    // data lines written. That includes when it is missing, out of range, or differs from the line
    // count, or when an empty line would be dropped on reading. With a non-numeric item count and
    // a table, a second number follows, here matching the three classification rows the case sets.
    const Case cases[] = {
        {"more lines than examinees", "2", "3", {"123", "321", "222"}, false, "Data Lines    = 3"},
        {"fewer lines, typing goes on", "30", "3", {"123", "321"}, false, "Data Lines    = 2"},
        {"no examinee count yet", "", "3", {"123", "321"}, false, "Data Lines    = 2"},
        {"count beyond the tables", "10000", "3", {"123"}, false, "Data Lines    = 1"},
        {"an empty line among the data", "3", "3", {"123", "", "321"}, false,
         "Data Lines    = 3"},
        {"item count no number, with a table", "2", "abc", {"123", "321"}, true,
         "Data Lines    = 2,3"},
        {"counts as written", "2", "3", {"123", "321"}, true, "Not reached   = x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QexFile f = FullFile();
        f.examinees = c.examinees;
        f.items = c.items;
        f.data_lines = c.data_lines;
        if (c.table) {
            // Three pairs, one per item when the item count is 3.
            f.rounds[0].classifications = {{1, 1}, {2, 2}, {0, 1}};
        } else {
            // With no names, both counts are 0 and no item lines are written, so only the data
            // lines depend on the sixth line.
            f.rounds[0].content_area_names.clear();
            f.rounds[0].cognitive_level_names.clear();
            f.rounds[0].classifications.clear();
        }
        const std::string bytes = FormatQexFile(f);
        std::istringstream lines(bytes);
        std::string line;
        // getline splits on "\n" only, so the sixth line keeps its "\r", hence the "\r" added in
        // the comparison.
        for (int i = 0; i < 6; ++i) std::getline(lines, line);
        EXPECT_EQ(c.sixth + "\r", line);
        const QexFile back = ParseQexFile(bytes);
        EXPECT_EQ(c.examinees, back.examinees);
        EXPECT_EQ(c.items, back.items);
        EXPECT_EQ(c.data_lines, back.data_lines);
        EXPECT_EQ(f.grading, back.grading);
        EXPECT_EQ(f.rounds, back.rounds);
    }
    // A 6th line of an earlier file, whatever it holds, is still ignored.
    std::string old = Head() + CrLf({"# Grades      = 0"}) + kNoSettings;
    // A digit in an earlier file's not-reached line is still not taken as a line count: the
    // header's 2 examinees decide.
    old.replace(old.find("Not reached   = x"), 17, "Not reached   = 5");
    EXPECT_EQ((std::vector<std::string>{"123", "321"}), ParseQexFile(old).data_lines);
}

TEST(QexFileLayout, DamagedLineCountsAreRefusedNamingTheLine) {
    std::string bad = Head() + CrLf({"# Grades      = 0"}) + kNoSettings;
    bad.replace(bad.find("Not reached   = x"), 17, "Data Lines    = x");
    std::string short_file = Head() + CrLf({"# Grades      = 0"});
    short_file.replace(short_file.find("Not reached   = x"), 17, "Data Lines    = 4");
    const Damaged cases[] = {
        {"count no number", bad, 6,
         "line 6 should hold the number of data lines from its 17th character on, but holds "
         "\"x\""},
        {"fewer lines than recorded", short_file, 16, "where data line 4 of 4 should follow"},
    };
    ExpectEachRefused(std::begin(cases), std::end(cases),
                      [](const std::string& bytes) { ParseQexFile(bytes); });
}

// The 3.3.0 layout, from its own fixture.
Qex330File V330File() {
    Qex330File f;
    f.title = "Old Quiz";
    f.comments = "from 3.3.0";
    f.examinees = "2";
    f.items = "4";
    f.missing_data = "8";
    f.label_length = "2";
    f.answer_key = "1234";
    f.options = "4444";
    f.include = "YYYY";
    f.data_lines = {"S11234", "S21238"};
    f.grading = {12, {"94", "91", "88", "84", "81", "78", "74", "71", "68", "64", "61"}};
    // One round holding three area names and four area and level pairs. This layout keeps no level
    // names and no alternatives.
    f.rounds = {{{"Reading", "Writing", "Listening"}, {{1, 1}, {2, 2}, {3, 1}, {0, 2}}}};
    return f;
}

TEST(Qex330FileLayout, WritesTheOlderKeys) {
    // The older layout puts padding after "=" instead of before it, as the expected lines below
    // show.
    EXPECT_EQ(Fixture("v330_twelve.qex"), FormatQex330File(V330File()));
    Qex330File f = V330File();
    f.rounds.clear();
    f.grading = {5, {"90", "80", "70", "60"}};
    EXPECT_NE(std::string::npos,
              FormatQex330File(f).find(
                  CrLf({"# Grades =      5", "A =             90", "B =             80",
                        "C =             70", "D =             60"})));
    f.grading = {2, {"65"}};
    // "# Grades =      2\r\n" is 19 bytes and "Pass =          65\r\n" is 20, so the 39-byte
    // grading block ends the file.
    EXPECT_EQ(FormatQex330File(f).size() - 39,
              FormatQex330File(f).rfind("# Grades =      2\r\nPass =          65\r\n"));
}

TEST(Qex330FileLayout, ReadsBackWhatItWrote) {
    const Qex330File f = ParseQex330File(Fixture("v330_twelve.qex"));
    const Qex330File expected = V330File();
    EXPECT_EQ(expected.title, f.title);
    EXPECT_EQ(expected.comments, f.comments);
    EXPECT_EQ(2, f.num_examinees);
    EXPECT_EQ(4, f.num_items);
    EXPECT_EQ("8", f.missing_data);
    EXPECT_EQ(expected.label_length, f.label_length);
    EXPECT_EQ(expected.answer_key, f.answer_key);
    EXPECT_EQ(expected.options, f.options);
    EXPECT_EQ(expected.include, f.include);
    EXPECT_EQ(expected.data_lines, f.data_lines);
    EXPECT_EQ(expected.grading, f.grading);
    EXPECT_EQ(expected.rounds, f.rounds);
}

std::string Head330() {
    return CrLf({"Title =         T", "Comments =      C", "# Examinees =   1", "# Items =       2",
                 "Missing Data =  8", "Not reached =   x", "Label Length =  0",
                 "Answer Key =    12", "# Options =     44", "Item Analyzed = YY", "12",
                 "# Grades =      0"});
}

// Area and level are the 4th and 6th characters, whatever stands around them.
TEST(Qex330FileLayout, ItemLinesTakeCharactersFourAndSix) {
    const Qex330File f = ParseQex330File(
        Head330() + CrLf({"#Content Areas= 1", "Content Area 1= only", "xx;1;2", "01,x"}));
    ASSERT_EQ(1u, f.rounds.size());
    EXPECT_EQ(1, f.rounds[0].classifications[0].content_area);
    EXPECT_EQ(2, f.rounds[0].classifications[0].cognitive_level);
    EXPECT_EQ(0, f.rounds[0].classifications[1].content_area);
    EXPECT_EQ(0, f.rounds[0].classifications[1].cognitive_level);
    // A file ending after the grade count has no rounds.
    EXPECT_TRUE(ParseQex330File(Head330()).rounds.empty());
}

// A 4.5.3 file read as a 3.3.0 one is read out of step: its group lines are
// taken as data lines, and its second data line as the grade count.
TEST(Qex330FileLayout, NewerFileReadAsOlderIsOutOfStep) {
    try {
        ParseQex330File(Fixture("full.qex"));
        ADD_FAILURE() << "read without complaint";
    } catch (const DataFileError& e) {
        EXPECT_EQ(14, e.line()) << e.what();
        EXPECT_NE(std::string::npos, std::string(e.what()).find("grade categories")) << e.what();
    }
}

TEST(Qex330FileLayout, DamagedFilesAreRefused) {
    // Lowers the content-area limit to 4 for these cases only, so 5 areas fails the range check.
    DataFileLimits older;
    older.max_content_areas = 4;
    const Damaged cases[] = {
        {"five areas in the older window",
         Head330() + CrLf({"#Content Areas= 5", "Content Area 1= a"}), 13,
         "which must be between 0 and 4"},
        {"item lines cut short",
         Head330() + CrLf({"#Content Areas= 1", "Content Area 1= a", "01,1,1"}), 16,
         "the table line of item 2"},
        {"area count not a number", Head330() + CrLf({"#Content Areas= many"}), 13, "\"many\""},
    };
    ExpectEachRefused(std::begin(cases), std::end(cases),
                      [&older](const std::string& bytes) { ParseQex330File(bytes, older); });
}

}  // namespace
}  // namespace qex
