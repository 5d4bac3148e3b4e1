// The generator dialog, the help windows and the information windows: their
// layout, the texts that differ between the programs, the SPSS syntax file
// and the banner that the analysis copies from the about box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "editor/code_form.h"
#include "editor/edit_form.h"
#include "editor/gen_form.h"
#include "editor/spss_form.h"
#include "mainwindow/about_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"
#include "program_test.h"

namespace qex {
namespace {

namespace fs = std::filesystem;

// Every control has a place of its own inside its window (or its frame), so
// that a front end can draw the window as it is.
TEST(GeneratorAndInfoWindows, EveryControlLiesInsideItsWindowOrFrame) {
    ui::HeadlessBackend backend;
    ui::App().SetBackend(&backend);
    for (EditionId edition : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        StartProgram(EditionFor(edition));
        for (const char* name :
             {"TGenForm", "TCodeForm", "TSPSSform", "TAboutForm", "TUserForm", "TAckForm"}) {
            ui::Form* f = ui::App().FindForm(name);
            if (f == nullptr) continue;  // the older programs have no text-insert help
            // The generator's window grows to hold its note on large data.
            if (auto* gen = dynamic_cast<TGenForm*>(f)) gen->ShowLargeNote(true);
            for (const ui::Control* c : f->Controls()) {
                if (c->GetKind() == ui::Kind::MenuItem) continue;
                const ui::Rect& b = c->bounds;
                int width = f->client_width, height = f->client_height;
                if (c->Parent() != nullptr) {
                    width = c->Parent()->bounds.width;
                    height = c->Parent()->bounds.height;
                }
                const std::string what = std::string(name) + "." + c->Name();
                EXPECT_GT(b.width, 0) << what;
                EXPECT_GT(b.height, 0) << what;
                EXPECT_GE(b.left, 0) << what;
                EXPECT_GE(b.top, 0) << what;
                EXPECT_LE(b.left + b.width, width) << what;
                EXPECT_LE(b.top + b.height, height) << what;
            }
        }
        ShutDownProgram();
    }
    ui::App().SetBackend(nullptr);
}

TEST(GeneratorAndInfoWindows, OlderProgramsNameTheirVersionAndShowOnlyTheKeyCodes) {
    ui::HeadlessBackend backend;
    ui::App().SetBackend(&backend);
    StartProgram(EditionFor(EditionId::QEX425));
    EXPECT_EQ("Quorvane (Version 4.2.5)", W().AboutForm->Panel1.Caption());
    EXPECT_EQ("Help for Answer Key Codes and Include Item? Codes", W().CodeForm->Caption());
    EXPECT_EQ(nullptr, W().SPSSform);
    StartProgram(EditionFor(EditionId::QEX330));
    EXPECT_EQ("Quorvane (Version 3.3.0)", W().AboutForm->Panel1.Caption());
    const TCodeForm& codes = *W().CodeForm;
    EXPECT_EQ("Answer Key Codes", codes.Caption());
    const std::vector<std::string> expected = {
        "DATA and ANSWER KEY CODES",
        "---------------------------",
        "   1 = Option 1 or Option A",
        "   2 = Option 2 or Option B",
        "   3 = Option 3 or Option C",
        "   4 = Option 4 or Option D",
        "   5 = Option 5 or Option E",
        "",
        "   9 = Give credit to ALL options (i.e., 1, 2, 3, 4, and 5)",
    };
    EXPECT_EQ(expected, codes.Memo1.Lines());
    EXPECT_FALSE(codes.Memo2.Visible());
    ShutDownProgram();
    ui::App().SetBackend(nullptr);
}

using InfoWindows = ProgramTest;

// The syntax file holds every line of the syntax pane, each ended by CR LF;
// a name typed without extension gets ".sps".
TEST_F(InfoWindows, SpssSyntaxIsSavedLineByLine) {
    const fs::path dir =
        fs::temp_directory_path() / ("qex_spss_syntax_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    TSPSSform& help = *W().SPSSform;
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Save, (dir / "mysyntax").string()});
    help.Button2Click();
    std::ifstream in(dir / "mysyntax.sps", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    std::string expected;
    for (const std::string& line : help.rich_syntax.Lines()) expected += line + "\r\n";
    EXPECT_EQ(expected, written);
    EXPECT_EQ(0u, written.find("write formats EXAMINEE (a9) ITEM01 to ITEM12 (f1.0).\r\n"
                               "write outfile = 'C:\\SPSS2QEX.TXT' table /EXAMINEE ITEM01 to "
                               "ITEM12.\r\nexecute.\r\n\r\n* "));
    ASSERT_GE(written.size(), 4u);
    EXPECT_NE("\r\n\r\n", written.substr(written.size() - 4));  // no empty line at the end
    EXPECT_TRUE(backend.messages.empty());
    // A cancelled dialog writes nothing.
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Save, std::nullopt});
    help.Button2Click();
    EXPECT_EQ(1, std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    fs::remove_all(dir);
}

TEST_F(InfoWindows, SpssSyntaxFileThatCannotBeCreatedEndsTheCommandWithTheErrorBox) {
    const fs::path missing = fs::temp_directory_path() / "qex_no_such_folder" / "x" / "s.sps";
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Save, missing.string()});
    ui::App().Dispatch([] { W().SPSSform->Button2Click(); });
    ASSERT_EQ(1u, backend.messages.size());
    EXPECT_TRUE(backend.messages[0].error);
}

TEST_F(InfoWindows, SyntaxIsPrintedUnderItsTitleWithoutAPrintDialog) {
    W().SPSSform->Button1Click();
    ASSERT_EQ(1u, backend.prints.size());
    EXPECT_EQ("SPSS Syntax", backend.prints[0].title);
    EXPECT_EQ(W().SPSSform->rich_syntax.Lines(), backend.prints[0].lines);
    EXPECT_TRUE(backend.dialog_log.empty());
}

// Each analysis copies the about box's first three panels as the banner of
// the saved files.
TEST_F(InfoWindows, AnalysisCopiesTheBannerFromTheAboutBox) {
    TEditForm& editor = *W().EditForm;
    editor.txt_cases.SetText("3");
    editor.txt_items.SetText("3");
    editor.txt_label_length.SetText("0");
    editor.txt_answer_key.SetText("123");
    editor.MemoData.SetLines({"123", "120", "200"});
    editor.btn_doneClick();
    W().ZelForm->btn_analyzeClick();
    EXPECT_EQ("Quorvane (Version 4.5.3)", ds().about_text_1);
    EXPECT_EQ(W().AboutForm->Panel2.Caption(), ds().about_text_2);
    EXPECT_EQ(W().AboutForm->Panel3.Caption(), ds().about_text_3);
    EXPECT_FALSE(ds().about_text_2.empty());
    EXPECT_FALSE(ds().about_text_3.empty());
}

}  // namespace
}  // namespace qex
