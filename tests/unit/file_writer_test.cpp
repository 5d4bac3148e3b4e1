// The one writer of the program: a file is replaced whole or not at all. A
// failed write (a full disk, simulated; a folder where the file should be; a
// missing folder) leaves the earlier file byte for byte and no temporary file,
// and the message names the file that was not written. Then the same through
// the commands that write several files or keep the names of written files.
#include "base/file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "datafiles/output_files.h"
#include "dataset/analysed_data.h"
#include "editor/answer_form.h"
#include "editor/grade_form.h"
#include "faulty_file_operations.h"
#include "import_export_support.h"
#include "mainwindow/graph_form.h"
#include "mainwindow/results_form.h"

namespace qex {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing_support::WriteFault;

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class FileWriter : public testing_support::ProgramInScratchFolder {
protected:
    testing_support::FaultyDisk disk;
    static std::string Old() { return std::string(5000, 'o') + "\r\nold end\r\n"; }
    // The message of a write that must fail.
    static std::string FailureOf(const std::function<void()>& write) {
        try {
            write();
        } catch (const fileio::FileWriteError& e) {
            return e.what();
        }
        ADD_FAILURE() << "the write did not fail";
        return {};
    }
};

TEST_F(FileWriter, ReplacesTheWholeFileAndLeavesNothingBeside) {
    WriteFile(Path("a.txt"), Old());
    ::chmod(Path("a.txt").c_str(), 0640);
    fileio::WriteTextLines(Path("a.txt"), {"x", "", "y"});
    EXPECT_EQ("x\r\n\r\ny\r\n", ReadFile(Path("a.txt")));
    EXPECT_EQ(std::set<std::string>{"a.txt"}, Names(fs::current_path()));
    // The replaced file keeps its permissions.
    EXPECT_EQ(fs::perms(0640), fs::status(Path("a.txt")).permissions() & fs::perms::mask);

    // A file named without a folder lands in the current folder; an empty text
    // makes an empty file.
    fileio::WriteFile("b.txt", "");
    EXPECT_TRUE(fs::exists(Path("b.txt")));
    EXPECT_EQ(0u, fs::file_size(Path("b.txt")));
}

TEST_F(FileWriter, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    fs::create_directory(Path("folder.txt"));
    const struct {
        std::string name, path;
        std::optional<WriteFault> fault;
        std::string reason;
    } cases[] = {
        // A full disk after 4096 bytes, and before the first byte.
        {"full disk", Path("r.txt"), WriteFault{0, 4096, 0}, "No space left on device"},
        {"full disk at once", Path("r.txt"), WriteFault{0, 0, 0}, "No space left"},
        {"other error", Path("r.txt"), WriteFault{0, 10, EIO}, "Input/output error"},
        // A device that stops taking bytes without an error: not asked for ever.
        {"writes of nothing", Path("r.txt"), WriteFault{0, 100, 0, true}, "Input/output error"},
        {"folder in the way", Path("folder.txt"), std::nullopt, "It is a folder"},
        {"missing folder", Path("none/r.txt"), std::nullopt, "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path("r.txt"), Old());
        disk.write_fault = c.fault;
        const std::string message =
            FailureOf([&] { fileio::WriteFile(c.path, std::string(9000, 'n')); });
        EXPECT_NE(std::string::npos, message.find("\"" + c.path + "\"")) << message;
        EXPECT_NE(std::string::npos, message.find(c.reason)) << message;
        EXPECT_NE(std::string::npos, message.find("not written")) << message;
        EXPECT_EQ(Old(), ReadFile(Path("r.txt")));
        EXPECT_EQ((std::set<std::string>{"folder.txt", "r.txt"}), Names(fs::current_path()));
        EXPECT_TRUE(fs::is_empty(Path("folder.txt")));
    }
}

// A symbolic link stays a link; the file it points to gets the new text.
TEST_F(FileWriter, ALinkedFileIsReplacedThroughItsLink) {
    fs::create_directory(Path("real"));
    WriteFile(Path("real/data.qex"), Old());
    fs::create_symlink(Path("real/data.qex"), Path("link.qex"));
    fileio::WriteFile(Path("link.qex"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(Path("link.qex")));
    EXPECT_EQ("new\r\n", ReadFile(Path("real/data.qex")));
    EXPECT_EQ(std::set<std::string>{"data.qex"}, Names(Path("real")));
}

// A link to a file not made yet: the file is made where the link points (a
// relative link counts from the link's own folder) and the link stays. A link
// that leads nowhere that can be made, or round in a loop, is not replaced by
// a file of its own.
TEST_F(FileWriter, ALinkToAFileNotMadeYetMakesTheFileItNames) {
    fs::create_directory(Path("real"));
    fs::create_directory(Path("links"));
    fs::create_symlink("../real/new.qex", Path("links/new.qex"));
    fs::create_symlink("new.qex", Path("links/again.qex"));  // a link to that link
    fileio::WriteFile(Path("links/again.qex"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(Path("links/again.qex")));
    EXPECT_TRUE(fs::is_symlink(Path("links/new.qex")));
    EXPECT_EQ("new\r\n", ReadFile(Path("real/new.qex")));
    EXPECT_EQ(std::set<std::string>{"new.qex"}, Names(Path("real")));

    fs::create_symlink("none/x.qex", Path("links/broken.qex"));
    fs::create_symlink("loop2", Path("links/loop1"));
    fs::create_symlink("loop1", Path("links/loop2"));
    for (const char* name : {"links/broken.qex", "links/loop1"}) {
        SCOPED_TRACE(name);
        const std::string message = FailureOf([&] { fileio::WriteFile(Path(name), "x"); });
        EXPECT_NE(std::string::npos, message.find("not written")) << message;
        EXPECT_TRUE(fs::is_symlink(Path(name)));
    }
    EXPECT_EQ((std::set<std::string>{"again.qex", "broken.qex", "loop1", "loop2", "new.qex"}),
              Names(Path("links")));
}

// A file name as long as the folder allows (255 bytes, in plain or accented
// letters) is written: the temporary name beside it must not be longer.
TEST_F(FileWriter, TheLongestFileNamesAreWritten) {
    std::string accented;
    for (int i = 0; i < 125; ++i) accented += "\xC3\xA9";  // e acute, two bytes each
    for (const std::string& name : {std::string(251, 'n') + ".qex", accented + ".qex"}) {
        SCOPED_TRACE(name.size());
        fileio::WriteFile(Path(name), "first");
        fileio::WriteFile(Path(name), "second");
        EXPECT_EQ("second", ReadFile(Path(name)));
        EXPECT_EQ(std::set<std::string>{name}, Names(fs::current_path()));
        fs::remove(Path(name));
    }
}

// Files that belong together are replaced only when every one was written.
TEST_F(FileWriter, ASetOfFilesIsReplacedOnlyWhole) {
    WriteFile(Path("one.txt"), "one\r\n");
    WriteFile(Path("two.txt"), "two\r\n");
    fileio::FileSet files;
    files.AddLines(Path("one.txt"), {"ONE"});
    files.AddLines(Path("two.txt"), {"TWO"});
    disk.write_fault = WriteFault{1, 2, 0};
    const std::string message = FailureOf([&] { files.Write(); });
    EXPECT_NE(std::string::npos, message.find("two.txt")) << message;
    EXPECT_EQ("one\r\n", ReadFile(Path("one.txt")));
    EXPECT_EQ("two\r\n", ReadFile(Path("two.txt")));
    EXPECT_EQ((std::set<std::string>{"one.txt", "two.txt"}), Names(fs::current_path()));

    files.Write();  // the fault is used up
    EXPECT_EQ("ONE\r\n", ReadFile(Path("one.txt")));
    EXPECT_EQ("TWO\r\n", ReadFile(Path("two.txt")));
}

// A new file gets the mode every new file of the process gets (0666 less the
// umask, which the kernel takes off); the umask, which all threads share, is
// the process's own all the while, never set to something else and back.
TEST_F(FileWriter, ModesComeFromTheUmaskOrTheFileReplaced) {
    const struct {
        mode_t umask;
        fs::perms expected;
    } cases[] = {{022, fs::perms(0644)}, {077, fs::perms(0600)}, {002, fs::perms(0664)}};
    const mode_t before = ::umask(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        ::umask(c.umask);
        fileio::WriteFile(Path("new.txt"), "x");
        EXPECT_EQ(c.umask, disk.umask_at_open);
        EXPECT_EQ(0666u, disk.last_open_mode);
        EXPECT_EQ(c.umask, ::umask(c.umask));
        EXPECT_EQ(c.expected, fs::status(Path("new.txt")).permissions() & fs::perms::mask);
        fs::remove(Path("new.txt"));
    }
    // A private file replaced is never open to more than its owner on its
    // way, whatever the umask.
    ::umask(0);
    WriteFile(Path("private.txt"), "old");
    ::chmod(Path("private.txt").c_str(), 0600);
    fileio::WriteFile(Path("private.txt"), "new");
    EXPECT_EQ(0600u, disk.last_open_mode & 0777u);
    EXPECT_EQ(fs::perms(0600), fs::status(Path("private.txt")).permissions() & fs::perms::mask);
    ::umask(before);
}

// The new name is made to last by flushing its folder too; a disk that fails
// that is reported, and the message says the file is in place.
TEST_F(FileWriter, AFolderThatCannotBeFlushedIsReported) {
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed);
        if (existed) WriteFile(Path("f.txt"), Old());
        disk.folder_sync_error = EIO;
        const std::string message = FailureOf([&] { fileio::WriteFile(Path("f.txt"), "new"); });
        EXPECT_EQ("The file \"" + Path("f.txt") +
                      "\" was written, but its folder could not be saved to the disk: "
                      "Input/output error. After a system crash " +
                      (existed ? "the earlier file may be back." : "it may be missing."),
                  message);
        EXPECT_EQ("new", ReadFile(Path("f.txt")));
        EXPECT_EQ(std::set<std::string>{"f.txt"}, Names(fs::current_path()));
        fs::remove(Path("f.txt"));
    }
    // A file system that keeps no folder on a disk says so; nothing is wrong.
    disk.folder_sync_error = EINVAL;
    EXPECT_NO_THROW(fileio::WriteFile(Path("f.txt"), "new"));
}

// A folder that fails to be flushed after the first rename of a set stops
// nothing: every file is put in place, the folder is flushed once for all of
// them, and one message says what is true of each.
TEST_F(FileWriter, AFolderThatCannotBeFlushedLeavesTheSetWhole) {
    const Lines names{"a.txt", "b.txt", "c.txt"};
    for (const std::string& n : names) WriteFile(Path(n), "old " + n);
    fileio::FileSet files;
    for (const std::string& n : names) files.Add(Path(n), "new " + n);
    disk.folder_sync_error = EIO;
    disk.folder_syncs = 0;
    try {
        files.Write();
        ADD_FAILURE() << "the write did not fail";
    } catch (const fileio::FolderNotSavedError& e) {
        EXPECT_EQ("The files \"" + Path("a.txt") + "\", \"" + Path("b.txt") + "\" and \"" +
                      Path("c.txt") +
                      "\" were written, but their folder could not be saved to the disk: "
                      "Input/output error. After a system crash the earlier files may be back.",
                  std::string(e.what()));
        EXPECT_EQ(Path("a.txt"), e.path());
    }
    EXPECT_EQ(1, disk.folder_syncs);
    for (const std::string& n : names) EXPECT_EQ("new " + n, ReadFile(Path(n))) << n;
    EXPECT_EQ((std::set<std::string>{"a.txt", "b.txt", "c.txt"}), Names(fs::current_path()));

    // Two folders, the second failing: only its files are named as at risk,
    // the one made new there as possibly missing.
    fs::create_directory(Path("sub"));
    fileio::FileSet two;
    two.Add(Path("a.txt"), "A");
    two.Add(Path("sub/n.txt"), "N");
    disk.folder_syncs = 0;
    disk.folder_syncs_passed = 1;
    disk.folder_sync_error = EIO;
    const std::string message = FailureOf([&] { two.Write(); });
    EXPECT_EQ("The files \"" + Path("a.txt") + "\" and \"" + Path("sub/n.txt") +
                  "\" were written, but the folder of \"" + Path("sub/n.txt") +
                  "\" could not be saved to the disk: Input/output error. After a system "
                  "crash it may be missing.",
              message);
    EXPECT_EQ(2, disk.folder_syncs);
    EXPECT_EQ("A", ReadFile(Path("a.txt")));
    EXPECT_EQ("N", ReadFile(Path("sub/n.txt")));
}

// A folder is flushed once its files are in place: after the last rename
// into it, or a system crash could still take that name back.
TEST_F(FileWriter, EachFolderIsFlushedAfterItsLastRename) {
    fs::create_directory(Path("sub"));
    fileio::FileSet files;
    for (const std::string n : {"a.txt", "sub/n.txt", "b.txt"}) files.Add(Path(n), "new " + n);
    disk.operations.clear();
    files.Write();
    const Lines& ops = disk.operations;
    for (const std::string folder : {"", "sub"}) {
        SCOPED_TRACE(folder);
        const std::string canonical = fs::canonical(Path(folder)).string();
        std::ptrdiff_t last_rename = -1, flush = -1;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const auto at = static_cast<std::ptrdiff_t>(i);
            if (ops[i].rfind("rename ", 0) == 0 &&
                fs::canonical(fs::path(ops[i].substr(7)).parent_path()).string() == canonical) {
                last_rename = at;
            }
            if (ops[i] == "flush " + canonical) {
                EXPECT_EQ(-1, flush) << "flushed twice";
                flush = at;
            }
        }
        EXPECT_NE(-1, last_rename);
        EXPECT_GT(flush, last_rename) << testing::PrintToString(ops);
    }
}

// Every file of a set is written before the first is renamed over its
// target, but a rename can still fail: the one before it is then replaced,
// and the message says so of each file, as it stands.
TEST_F(FileWriter, ARenameThatFailsInASetNamesWhatWasReplaced) {
    const Lines names{"one.txt", "two.txt", "three.txt"};
    for (const std::string& n : names) WriteFile(Path(n), "old " + n);
    fileio::FileSet files;
    for (const std::string& n : names) files.Add(Path(n), "new " + n);
    disk.rename_fault = testing_support::RenameFault{1, EIO};
    const std::string message = FailureOf([&] { files.Write(); });
    EXPECT_EQ("Cannot write file \"" + Path("two.txt") +
                  "\". Input/output error. The file was not written; the file of that name is "
                  "unchanged. Replaced before it: \"" +
                  Path("one.txt") + "\". Not written either: \"" + Path("three.txt") +
                  "\"; what was there is unchanged.",
              message);
    EXPECT_EQ("new one.txt", ReadFile(Path("one.txt")));
    EXPECT_EQ("old two.txt", ReadFile(Path("two.txt")));
    EXPECT_EQ("old three.txt", ReadFile(Path("three.txt")));
    EXPECT_EQ((std::set<std::string>{"one.txt", "three.txt", "two.txt"}),
              Names(fs::current_path()));

    // The first rename failing has replaced nothing and says only that.
    disk.rename_fault = testing_support::RenameFault{0, EACCES};
    const std::string first = FailureOf([&] { files.Write(); });
    EXPECT_EQ(std::string::npos, first.find("Replaced before it")) << first;
    EXPECT_NE(std::string::npos, first.find("Not written either: \"" + Path("two.txt") +
                                            "\" and \"" + Path("three.txt") + "\""))
        << first;
    EXPECT_EQ("new one.txt", ReadFile(Path("one.txt")));
    EXPECT_EQ("old two.txt", ReadFile(Path("two.txt")));
}

class WritingCommands : public FileWriter {
protected:
    void AnalyseQuiz() {
        Editor().txt_title.SetText("Quiz");
        Fill("3", "3", "2", "123", "", "", {"AA123", "BB120", "CC200"});
        ASSERT_TRUE(Validate());
        Run([&] { Main().btn_analyzeClick(); });
        ASSERT_EQ(Lines{}, backend.TakeMessages());
    }
};

// Save Full Results writes up to four files; a full disk at the last of them
// (the data-file copy) replaces none and sets no name: the data keep the name
// they had, and the next commands write under it, not under the name of a
// save that failed.
TEST_F(WritingCommands, AFailedResultsSaveChangesNoFileAndNoName) {
    AnalyseQuiz();
    Main().chk_save_score_file.SetChecked(true);
    Main().chk_save_item_file.SetChecked(true);
    backend.AnswerSave(Path("first.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    ASSERT_EQ(Lines{}, backend.TakeMessages());
    ASSERT_EQ("first", Main().txt_zel_name.Text());
    const std::set<std::string> files{"first.exm", "first.itm", "first.qex", "first.txt"};
    ASSERT_EQ(files, Names(fs::current_path()));

    // The same names again, after the results window's text has changed.
    std::map<std::string, std::string> before;
    for (const std::string& f : files) before[f] = ReadFile(Path(f));
    W().ResultsForm->results_box.SetLines({"edited"});
    disk.write_fault = WriteFault{3, 4096, 0};
    backend.AnswerSave(Path("first.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    Lines messages = backend.TakeMessages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u, messages[0].find("error: Cannot write file \"first.qex\". No space left"))
        << messages[0];
    for (const std::string& f : files) EXPECT_EQ(before[f], ReadFile(Path(f))) << f;
    EXPECT_EQ(files, Names(fs::current_path()));

    // A new name whose save fails leaves the old name in every place.
    disk.write_fault = WriteFault{0, 100, 0};
    backend.AnswerSave(Path("second.txt"));
    Run([&] { Main().btn_saveresultsClick(); });
    messages = backend.TakeMessages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos, messages[0].find("second.txt\"")) << messages[0];
    EXPECT_EQ(files, Names(fs::current_path()));
    EXPECT_EQ("first", Main().txt_zel_name.Text());
    EXPECT_EQ("first", Main().txt_results_name.Text());
    EXPECT_EQ(Path("first.txt"), results_path);
    EXPECT_EQ("first.qex", ds().save_path);
    EXPECT_EQ("first.exm", exm_path);

    Run([&] { Main().SaveItemFile1Click(); });
    EXPECT_EQ(Lines{}, backend.TakeMessages());
    EXPECT_TRUE(fs::exists(Path("first_item_stats.txt")));
}

// A folder that the disk fails to flush during Save Full Results: every file
// is the new one, the names follow them as after any save, and the one
// message says they were written.
TEST_F(WritingCommands, AResultsSaveWhoseFolderIsNotFlushedKeepsItsNames) {
    AnalyseQuiz();
    Main().chk_save_score_file.SetChecked(true);
    for (const std::string f : {"r.txt", "r.exm", "r.qex"}) WriteFile(Path(f), Old());
    disk.folder_sync_error = EIO;
    disk.folder_syncs = 0;
    backend.AnswerSave(Path("r.txt"));
    // r.qex is no file this run read or wrote: replaced when the user says so.
    backend.AnswerQuestion(true);
    Run([&] { Main().btn_saveresultsClick(); });
    const Lines messages = backend.TakeMessages();
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ(0u, messages[0].find("question: \"r.qex\" holds ")) << messages[0];
    EXPECT_EQ("error: The files \"" + Path("r.txt") +
                  "\", \"r.exm\" and \"r.qex\" were written, but their folder could not be "
                  "saved to the disk: Input/output error. After a system crash the earlier "
                  "files may be back.",
              messages[1]);
    EXPECT_EQ(1, disk.folder_syncs);
    for (const std::string f : {"r.txt", "r.exm", "r.qex"})
        EXPECT_NE(Old(), ReadFile(Path(f))) << f;
    EXPECT_EQ("r", Main().txt_zel_name.Text());
    EXPECT_EQ("r", Main().txt_results_name.Text());
    EXPECT_EQ(Path("r.txt"), results_path);
    EXPECT_EQ("r.qex", ds().save_path);
    EXPECT_TRUE(ds().file_saved);
}

// The data editor's Save likewise: the data file in place counts as saved.
TEST_F(WritingCommands, ADataFileWhoseFolderIsNotFlushedCountsAsSaved) {
    AnalyseQuiz();
    disk.folder_sync_error = EIO;
    backend.AnswerSave(Path("d.qex"));
    Run([&] { Editor().Save1Click(); });
    const Lines messages = backend.TakeMessages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ("error: The file \"" + Path("d.qex") +
                  "\" was written, but its folder could not be saved to the disk: "
                  "Input/output error. After a system crash it may be missing.",
              messages[0]);
    EXPECT_NE(std::string::npos, ReadFile(Path("d.qex")).find("Title         = Quiz"));
    EXPECT_TRUE(ds().file_saved);
    EXPECT_EQ(Path("d.qex"), ds().save_path);
}

// Grade reports, the data file, the grade defaults file, the chart bitmap and
// the exports: a full disk leaves each earlier file whole.
TEST_F(WritingCommands, EveryWriterKeepsTheOldFileOnAFullDisk) {
    AnalyseQuiz();
    export_path.clear();
    grade_report_path.clear();
    alt_base_name.clear();
    const struct {
        std::string name, file;
        std::function<void()> command;
        std::optional<std::string> dialog_answer;
    } cases[] = {
        {"grade reports", "g.rpt", [&] { Main().SaveGradeReports1Click(); }, Path("g.rpt")},
        {"data file", "d.qex", [&] { Editor().Save1Click(); }, Path("d.qex")},
        {"data only", "d.txt", [&] { Editor().SaveData1Click(); }, Path("d.txt")},
        {"raw export", "raw.txt", [&] { Editor().SaveCommaDelimitedRawData1Click(); },
         Path("raw.txt")},
        {"grade defaults", "qex.ini", [&] { W().GradeForm->btn_save_iniClick(); }, std::nullopt},
        {"item statistics", "item_stats.txt", [&] { Main().SaveItemFile1Click(); }, std::nullopt},
        {"0/1 data", "data_01.txt", [&] { Main().SaveRightWrongData1Click(); }, std::nullopt},
        {"chart", "c.bmp", [&] { W().Graph->Save1Click(); }, Path("c.bmp")},
        {"ALT export", "alt.alt",
         [&] {
             Main().SetALTfileOK1Click();
             Main().SaveAltfile1Click();
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path(c.file), Old());
        if (c.dialog_answer) backend.AnswerSave(*c.dialog_answer);
        disk.write_fault = WriteFault{0, 4096, 0};
        Run(c.command);
        const Lines messages = backend.TakeMessages();
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ(0u, messages[0].find("error: Cannot write file \"")) << messages[0];
        EXPECT_NE(std::string::npos, messages[0].find(c.file + "\"")) << messages[0];
        EXPECT_EQ(Old(), ReadFile(Path(c.file)));
        fs::remove(Path(c.file));
        EXPECT_TRUE(fs::is_empty(fs::current_path()));
    }
    // No name of a file that was not written is kept.
    EXPECT_EQ("", export_path);
    EXPECT_EQ("", grade_report_path);
    EXPECT_EQ("", alt_base_name);
}

// A value that fails to convert while a file is made ends the command before
// any file is touched: the earlier grade report stays whole, and the ALT
// export writes neither of its two files.
TEST_F(WritingCommands, AFileThatCannotBeMadeReplacesNothing) {
    AnalyseQuiz();
    WriteFile(Path("g.rpt"), Old());
    ds().missing_data = "x";  // no number: the individual tables need it
    MarkDataAnalysed({});     // as if the analysis had left it
    backend.AnswerSave(Path("g.rpt"));
    Run([&] { Main().SaveGradeReports1Click(); });
    ASSERT_EQ(1u, backend.TakeMessages().size());
    EXPECT_EQ(Old(), ReadFile(Path("g.rpt")));

    ds().include = "YYA";  // item 3 with alternatives, whose key cell is no number
    ds().num_alternative_items = 1;
    auto* grid = static_cast<ui::StringGrid*>(W().AnswerForm->Find("StringGrid1"));
    ASSERT_NE(nullptr, grid);
    grid->SetCell(0, 0, "3");
    grid->SetCell(2, 0, "abc");
    MarkDataAnalysed(AlternativeRowsOfDataSet());  // as if the analysis had listed it
    Run([&] {
        Main().SetALTfileOK1Click();
        Main().SaveAltfile1Click();
    });
    ASSERT_EQ(1u, backend.TakeMessages().size());
    EXPECT_EQ(std::set<std::string>{"g.rpt"}, Names(fs::current_path()));
}

}  // namespace
}  // namespace qex
