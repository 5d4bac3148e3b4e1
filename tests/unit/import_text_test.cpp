// Text imports and the scanner-record conversion: how files are split into
// lines, where the key of a data-and-key file starts, how 80-column record
// pairs become data lines, and what damaged or oversized input does.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "datafiles/text_import.h"
#include "import_export_support.h"

namespace qex {
namespace {

using testing_support::ProgramInScratchFolder;

// Records in the scanner layout, padded here by hand: label 43 columns and
// items 1..36, mark "1"; then ten columns, items 37 on in 69 columns, mark "2".
std::string FirstRecord(const std::string& label, const std::string& items, char mark = '1') {
    // The first record is 43 + 36 + 1 = 80 columns, so the label may have at most 43 characters
    // and the items at most 36.
    std::string r =
        label + std::string(43 - label.size(), ' ') + items + std::string(36 - items.size(), ' ');
    return r + mark;
}
std::string SecondRecord(const std::string& items, char mark = '2') {
    // The second record is 10 + 69 + 1 = 80 columns, so the items may have at most 69 characters.
    return std::string(10, ' ') + items + std::string(69 - items.size(), ' ') + mark;
}
std::string Label(const std::string& text) {
    return text + std::string(43 - text.size(), ' ');
}

// Each test gets a fresh headless program in its own scratch folder, so the editor fields and the
// recorded dialogs start empty.
class TextImport : public ProgramInScratchFolder {};

TEST_F(TextImport, LinesEndAtCrLfLfOrCrAndAnEmptyFileGivesOneEmptyLine) {
    // A final break adds no empty line, but an empty file still gives one. CR then CRLF, or LF
    // then CR, count as two breaks with an empty line between them. Tabs and NUL bytes stay inside
    // the line.
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {std::string("x\ty\0z", 5), {std::string("x\ty\0z", 5)}},
    };
    for (const auto& c : cases) {
        // WriteFile truncates, so no bytes from the previous case remain in the shared file.
        WriteFile(Path("in.txt"), c.bytes);
        EXPECT_EQ(ReadImportLines(Path("in.txt")), c.lines) << "bytes: " << c.bytes;
    }
}

TEST_F(TextImport, AFileThatCannotBeReadThrowsAClearError) {
    // Path("") names the scratch folder itself, a directory, so it cannot be read as a file
    // either.
    for (const std::string& path : {Path("missing.txt"), Path("")}) {
        try {
            ReadImportLines(path);
            // This is reached only if no exception was thrown. An exception that is not a
            // runtime_error escapes the catch and fails the test.
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Cannot open file"), std::string::npos)
                << e.what();
        }
    }
}

// The key runs from the first digit to the end of the line, with letters and trailing blanks kept:
// "ab 12x4" gives "12x4". A line with no digit gives an empty key.
TEST_F(TextImport, KeyStartsAtTheFirstDigitAndKeepsTheRestOfTheLine) {
    const struct {
        std::string line, key;
    } cases[] = {
        {"Key: 1234 ", "1234 "}, {"1234", "1234"}, {"ab 12x4", "12x4"},
        {"no digit at all", ""}, {"", ""},         {"\t 0 9", "0 9"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyOfFirstLine(c.line), c.key) << c.line;
}

// Insert puts only data lines into the editor: the answer key it already holds stays. The import
// records the path but does not mark the data set as opened.
TEST_F(TextImport, InsertReplacesTheDataWindowThroughTheOpenDialog) {
    WriteFile(Path("data.txt"), "AL 1234\r\nBO 4321\r\n");
    Editor().txt_answer_key.SetText("9999");
    backend.AnswerOpen(Path("data.txt"));
    Run([&] { Editor().Insert1Click(); });
    EXPECT_EQ(Editor().MemoData.Lines(), (std::vector<std::string>{"AL 1234", "BO 4321"}));
    EXPECT_EQ(Editor().txt_answer_key.Text(), "9999");
    EXPECT_EQ(ds().open_path, Path("data.txt"));
    EXPECT_FALSE(ds().file_opened);
    ASSERT_EQ(backend.open_dialogs.size(), 1u);
    const ui::FileDialogOptions& o = backend.open_dialogs[0];
    EXPECT_EQ(o.filter,
              "Text files (*.txt,*.out,*.dat,*.csv)|*.txt;*.out;*.dat;*.csv|All Files (*.*)|*.*");
    EXPECT_EQ(o.default_ext, "");
    EXPECT_EQ(o.file_name, "");
    EXPECT_TRUE(backend.TakeMessages().empty());
}

// Hostile files: many lines, very long lines, tabs. They land in the data
// window as they are; the validation then reports what does not fit.
TEST_F(TextImport, LargeFilesAreTakenWholeAndTheValidationReportsThem) {
    std::string big;
    // These are 20000 lines of "IDn<tab>12345". All of them are kept, and only the validation
    // finds too many.
    for (int i = 0; i < 20000; ++i) big += "ID" + std::to_string(i % 10) + "\t12345\n";
    WriteFile(Path("big.txt"), big);
    backend.AnswerOpen(Path("big.txt"));
    Run([&] { Editor().Insert1Click(); });
    ASSERT_EQ(Editor().MemoData.Lines().size(), 20000u);
    EXPECT_EQ(Editor().MemoData.Lines()[19999], "ID9\t12345");
    // With 9999 examinees and 20000 data lines, the line count check fails first, and that message
    // is the only one shown.
    Editor().txt_cases.SetText("9999");
    Editor().txt_items.SetText("5");
    Editor().txt_label_length.SetText("4");
    Editor().txt_answer_key.SetText("12345");
    EXPECT_FALSE(Validate());
    EXPECT_EQ(backend.TakeMessages(),
              std::vector<std::string>{"Number of Data Lines greater than Number of Examinees -- "
                                       "you might also check for blank lines at the end of the "
                                       "data."});

    const std::string long_line(10000, '7');
    // The key line starts at its first digit, so the key is all 10000 sevens. The second line
    // becomes the only data line.
    WriteFile(Path("long.txt"), "Key " + long_line + "\r\n" + long_line + "\r\n");
    backend.AnswerOpen(Path("long.txt"));
    Run([&] { Editor().InsertDataKey1Click(); });
    EXPECT_EQ(Editor().txt_answer_key.Text(), long_line);
    EXPECT_EQ(Editor().MemoData.Lines(), std::vector<std::string>{long_line});

    // The settings are 1 examinee, 5 items and no label: only the first 5 of the 10000 characters
    // are read as answers.
    Fill("1", "5", "0", "12345", "", "", {long_line});
    EXPECT_TRUE(Validate());  // characters after the last item are ignored
    EXPECT_TRUE(backend.TakeMessages().empty());
}

TEST_F(TextImport, AnUnreadableFileEndsTheCommandAndLeavesTheEditorAsItWas) {
    Editor().MemoData.SetLines({"kept"});
    Editor().txt_answer_key.SetText("12");
    backend.AnswerOpen(Path("missing.txt"));
    Run([&] { Editor().InsertDataKey1Click(); });
    const auto messages = backend.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // rfind at 0 is a prefix test. Run shows the exception in the error box, and the command then
    // ends before touching the editor.
    EXPECT_EQ(messages[0].rfind("error: Cannot open file", 0), 0u) << messages[0];
    EXPECT_EQ(Editor().MemoData.Lines(), std::vector<std::string>{"kept"});
    EXPECT_EQ(Editor().txt_answer_key.Text(), "12");
}

// Records 3 and 4 are an examinee pair whose first record has a blank in column 80 instead of '1'.
TEST_F(TextImport, ScannerPairWithoutItsMarksKeepsOnlyTheSecondRecord) {
    const std::string items37 = "4321";
    const std::vector<std::string> records = {
        FirstRecord("KEY", std::string(36, '1')),
        SecondRecord("1111"),
        FirstRecord("BAD MARKS", std::string(36, '2'), ' '),
        SecondRecord(items37),
    };
    // The key joins the 36 items of record 1 with the first 4 of record 2, giving 40 ones. The
    // last argument '9' is the digit written for blank answers.
    const ScannerConversion c = ConvertScannerRecords(records, 40, '9');
    EXPECT_EQ(c.key, std::string(40, '1'));
    // 69 characters of the second record, blanks from column 44 on made 9.
    ASSERT_EQ(c.data_lines.size(), 1u);
    // With no marks, only the second record's 69 columns are kept. 4 + 39 = 43 columns stay as
    // they are, and the 69 - 43 = 26 blanks after them become '9'.
    EXPECT_EQ(c.data_lines[0], items37 + std::string(39, ' ') + std::string(26, '9'));
    EXPECT_EQ(c.problems,
              std::vector<std::string>{"records 3 and 4 are not marked 1 and 2 in column 80"});
}

TEST_F(TextImport, ScannerLoneLastRecordIsNeverPairedWithAnOldOne) {
    const std::vector<std::string> six = {
        FirstRecord("KEY", std::string(36, '1')), SecondRecord("1111"),
        FirstRecord("A", std::string(36, '2')),   SecondRecord("2222"),
        FirstRecord("B", std::string(36, '3')),   SecondRecord("3333"),
    };
    // Six records are the key plus two complete examinees.
    ASSERT_EQ(ConvertScannerRecords(six, 40, '9').data_lines.size(), 2u);
    const std::vector<std::string> five(six.begin(), six.begin() + 5);
    // Dropping record 6 leaves record 5, a first record, alone. It yields an empty data line
    // instead of a pair.
    const ScannerConversion c = ConvertScannerRecords(five, 40, '9');
    ASSERT_EQ(c.data_lines.size(), 2u);
    EXPECT_EQ(c.data_lines[0], Label("A") + std::string(36, '2') + "2222");
    EXPECT_EQ(c.data_lines[1], "");
    EXPECT_EQ(c.problems, std::vector<std::string>{"record 5 has no second record"});
    // Slot 6 was filled by the six-record call just before and is empty again, so record 5 was not
    // paired with that leftover.
    EXPECT_EQ(scanner_cards[6], "");
}

// Record 2 is 80 + 9920 = 10000 columns. Record 4 is cut to 12 columns, 10 blanks then "3 ".
TEST_F(TextImport, ScannerRecordsOfTheWrongLengthAreReadByColumnAndReported) {
    const std::vector<std::string> records = {
        FirstRecord("KEY", std::string(36, '1')),
        SecondRecord("1111") + std::string(9920, 'x'),
        FirstRecord("SHORT", "12"),
        SecondRecord("3").substr(0, 12),
    };
    const ScannerConversion c = ConvertScannerRecords(records, 40, '9');
    EXPECT_EQ(c.key, std::string(40, '1'));
    // The table keeps record 2 cut to its first 80 columns, which is why the key is still read
    // from it.
    EXPECT_EQ(scanner_cards[2].size(), 80u);
    // Record 4 has 12 columns: no mark, and only columns 11..12 to copy.
    ASSERT_EQ(c.data_lines.size(), 1u);
    // Record 4 has no column 80 and so no mark. The pair falls back to the second record alone,
    // whose columns 11 and 12 are "3 ".
    EXPECT_EQ(c.data_lines[0], "3 ");
    // Length problems come first in record order, followed by the mark problem of the pair.
    EXPECT_EQ(c.problems, (std::vector<std::string>{
                              "record 2 has 10000 columns, not 80",
                              "record 4 has 12 columns, not 80",
                              "records 3 and 4 are not marked 1 and 2 in column 80",
                          }));
}

// 43 columns of label and the items fit an examinee's line of 105 characters
// up to 62 items; beyond, the label keeps 105 - items characters.
TEST_F(TextImport, ScannerLabelGivesWayToItemsBeyondSixtyTwo) {
    const struct {
        int items;
        int label;
    } cases[] = {{1, 43}, {40, 43}, {62, 43}, {63, 42}, {70, 35}, {90, 15}, {100, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        // Traced values: 63 items leave 105 - 63 = 42 label columns, and 100 items leave 5.
        EXPECT_EQ(ScannerLabelLength(c.items), c.label);
        std::string items;
        // The items cycle through the digits 1 to 5 so that a misplaced column changes the text.
        for (int i = 0; i < c.items; ++i) items += static_cast<char>('1' + i % 5);
        const std::vector<std::string> records = {
            FirstRecord("KEY", items.substr(0, 36)),
            SecondRecord(items.substr(std::min(36, c.items))),
            FirstRecord("ABCDE", items.substr(0, 36)),
            SecondRecord(items.substr(std::min(36, c.items)))};
        // "ABCDE" is 5 characters, within even the shortest label of 5 columns at 100 items.
        EXPECT_TRUE(ScannerLabelsTooLong(records, c.items).empty());
        const ScannerConversion conv = ConvertScannerRecords(records, c.items, '9');
        EXPECT_EQ(conv.label_length, c.label);
        EXPECT_EQ(conv.key, items);
        ASSERT_EQ(conv.data_lines.size(), 1u);
        // The data line is the label cut to the computed length followed directly by all items.
        EXPECT_EQ(conv.data_lines[0],
                  Label("ABCDE").substr(0, static_cast<std::size_t>(c.label)) + items);
    }
}

// Only a label blank where it is cut gives way; the examinees whose labels go
// on there are named before anything changes. A pair without its marks holds
// no label (its line begins inside the second record): it is neither listed
// nor cut, and the conversion reports it.
TEST_F(TextImport, ScannerLabelsThatDoNotFitAreNamed) {
    const std::string items(36, '1');
    const std::vector<std::string> records = {
        FirstRecord("KEY " + std::string(39, 'K'), items),
        SecondRecord(std::string(34, '1')),
        FirstRecord("FITS", items),
        SecondRecord(std::string(34, '2')),
        FirstRecord(std::string(35, 'A') + "B", items),
        SecondRecord(std::string(34, '3')),
        FirstRecord("NO MARKS", items, ' '),
        SecondRecord(std::string(34, '4')),
        FirstRecord(std::string(43, '*'), items),
        SecondRecord(std::string(34, '5')),
    };
    // Examinee n sits in records 2n+1 and 2n+2. At 70 items the label is 35 columns: examinee 2's
    // "B" in column 36 and examinee 4's stars overflow. Examinee 3 has no marks, and the key is
    // not checked.
    EXPECT_EQ(ScannerLabelsTooLong(records, 70), (std::vector<int>{2, 4}));
    // At 69 items the label is 36 columns, so examinee 2 fits and only examinee 4 remains.
    EXPECT_EQ(ScannerLabelsTooLong(records, 69), (std::vector<int>{4}));
    EXPECT_TRUE(ScannerLabelsTooLong(records, 62).empty());

    const ScannerConversion c = ConvertScannerRecords(records, 69, '9');
    ASSERT_EQ(c.data_lines.size(), 4u);
    // The 36-character label plus 36 items plus 33 of the 34 threes gives 36 + 69 = 105
    // characters.
    EXPECT_EQ(c.data_lines[1], std::string(35, 'A') + "B" + items + std::string(33, '3'));
    // The unmarked pair keeps its 34 fours and 9 blanks (43 columns); the 26 blanks after them
    // become '9'.
    EXPECT_EQ(c.data_lines[2], std::string(34, '4') + std::string(9, ' ') + std::string(26, '9'));
    EXPECT_EQ(c.problems,
              std::vector<std::string>{"records 7 and 8 are not marked 1 and 2 in column 80"});

    std::vector<int> many;
    for (int e = 1; e <= 12; ++e) many.push_back(e);
    // There are 12 examinees: the message lists 10 of them and counts the other 2.
    const std::string m = ScannerLabelsTooLongMessage(many, 100);
    EXPECT_EQ(m.rfind("With 100 items an examinee's ID label can have at most 5 characters", 0), 0u)
        << m;
    EXPECT_NE(m.find("\nexaminee 10 (records 21 and 22)\n... and 2 more\nMake columns 6 to 43"),
              std::string::npos)
        << m;
}

TEST_F(TextImport, ScannerTableHoldsSixHundredRecords) {
    std::vector<std::string> records;
    for (int r = 0; r < 600; ++r) {
        // The records alternate first and second, giving 300 pairs: the key and 299 examinees.
        records.push_back(r % 2 == 0 ? FirstRecord("E", std::string(36, '1')) : SecondRecord("1"));
    }
    // This empty last line is skipped instead of counted as the 601st record.
    records.emplace_back();  // the line after a final line break is no record
    EXPECT_EQ(ConvertScannerRecords(records, 37, '9').data_lines.size(), 299u);
    records.back() = FirstRecord("ONE TOO MANY", "1");
    // Replacing it with a real record makes 601 records, which the table cannot hold.
    EXPECT_THROW(ConvertScannerRecords(records, 37, '9'), std::length_error);
}

TEST_F(TextImport, ProblemListShowsTenAndCountsTheRest) {
    std::vector<std::string> problems;
    for (int i = 1; i <= 13; ++i) problems.push_back("p" + std::to_string(i));
    // There are 13 problems: p1 to p10 are shown and the remaining 3 are counted.
    const std::string m = ScannerProblemsMessage(problems);
    EXPECT_NE(m.find("\np10\n... and 3 more"), std::string::npos) << m;
    EXPECT_EQ(m.find("p11"), std::string::npos);
}

TEST_F(TextImport, ScannerCommandRefusesMoreThanSixHundredRecordsAndChangesNothing) {
    // The command counts the 601 records and refuses before converting or changing any field.
    std::vector<std::string> lines(601, FirstRecord("E", "1"));
    Editor().MemoData.SetLines(lines);
    Editor().txt_items.SetText("40");
    Editor().txt_answer_key.SetText("5");
    Run([&] { Editor().InsertKORVEXdata1Click(); });
    EXPECT_EQ(
        backend.TakeMessages(),
        std::vector<std::string>{"The data window holds 601 scanner records; at most 600 (the "
                                 "answer key and 299 examinees) can be converted. Nothing "
                                 "was changed."});
    EXPECT_EQ(Editor().MemoData.Lines(), lines);
    EXPECT_EQ(Editor().txt_answer_key.Text(), "5");
    EXPECT_EQ(Editor().txt_label_length.Text(), "");
}

TEST_F(TextImport, ScannerCommandChangesNothingWhenALabelDoesNotFit) {
    const std::vector<std::string> lines = {FirstRecord("KEY", std::string(36, '1')),
                                            SecondRecord(std::string(34, '1')),
                                            FirstRecord(std::string(36, 'L'), std::string(36, '2')),
                                            SecondRecord(std::string(34, '2'))};
    Editor().MemoData.SetLines(lines);
    Editor().txt_items.SetText("70");
    Editor().txt_answer_key.SetText("5");
    Editor().txt_label_length.SetText("3");
    // This discards any earlier messages so only the command's own are compared.
    backend.TakeMessages();
    Run([&] { Editor().InsertKORVEXdata1Click(); });
    // 70 items give a 35-column label, and examinee 1's 36 'L's overflow it, so the whole command
    // is abandoned.
    EXPECT_EQ(backend.TakeMessages(),
              std::vector<std::string>{ScannerLabelsTooLongMessage({1}, 70)});
    EXPECT_EQ(Editor().MemoData.Lines(), lines);
    EXPECT_EQ(Editor().txt_answer_key.Text(), "5");
    EXPECT_EQ(Editor().txt_label_length.Text(), "3");
    EXPECT_EQ(Editor().txt_cases.Text(), "");
}

TEST_F(TextImport, ScannerCommandReportsDamagedRecordsAfterConverting) {
    // This is the key pair plus a lone record 3. The command still converts, gives the empty line
    // for the lone record, and reports the problem afterwards.
    Editor().MemoData.SetLines(
        {FirstRecord("KEY", "12345"), SecondRecord(""), FirstRecord("ALONE", "54321")});
    Editor().txt_items.SetText("5");
    Run([&] { Editor().InsertKORVEXdata1Click(); });
    EXPECT_EQ(Editor().txt_answer_key.Text(), "12345");
    // The examinee count is set from the data lines produced, including the empty one.
    EXPECT_EQ(Editor().txt_cases.Text(), "1");
    EXPECT_EQ(Editor().MemoData.Lines(), std::vector<std::string>{""});
    const auto messages = backend.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("\nrecord 3 has no second record"), std::string::npos)
        << messages[0];
}

// The same tests run in the older edition, chosen in SetUp through Edition().
class TextImport330 : public TextImport {
protected:
    EditionId Edition() const override { return EditionId::QEX330; }
};

// The older program writes its missing-data digit 8 and takes at most 90 items.
TEST_F(TextImport330, ScannerUsesTheMissingDigitEightAndNinetyItems) {
    Editor().MemoData.SetLines({FirstRecord("KEY", "12345"), SecondRecord(""),
                                FirstRecord("ANN", "1 3*5"), SecondRecord("")});
    Editor().txt_items.SetText("91");
    backend.TakeMessages();
    Run([&] { Editor().InsertKORVEXdata1Click(); });
    EXPECT_EQ(backend.TakeMessages(),
              std::vector<std::string>{"Number of Items must be between 1 and 90"});
    Editor().txt_items.SetText("5");
    Run([&] { Editor().InsertKORVEXdata1Click(); });
    // The older missing digit 8 replaces both the blank and the '*' in "1 3*5", giving "18385".
    EXPECT_EQ(Editor().MemoData.Lines(), std::vector<std::string>{Label("ANN") + "18385"});
    EXPECT_TRUE(backend.TakeMessages().empty());
}

}  // namespace
}  // namespace qex
