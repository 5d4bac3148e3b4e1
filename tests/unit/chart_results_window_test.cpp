// The full-results window's commands and the chart window, run in the whole
// program with the headless back end: the selection commands of the text box,
// the font, printing, and saving and printing a chart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "chart/bar_series.h"
#include "mainwindow/graph_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/results_form.h"
#include "platform/application.h"
#include "program_test.h"

namespace qex {
namespace {

namespace fs = std::filesystem;

std::uint32_t U32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResultsAndCharts : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ui::App().MainForm()->Show();
        // One folder per test: the tests of this fixture run side by side.
        dir = fs::temp_directory_path() /
              ("qex_chart_window_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        ProgramTest::TearDown();
        fs::remove_all(dir);
    }
    // Runs a command as the user does: an exception goes to the error box.
    void Run(const std::function<void()>& command) { ui::App().Dispatch(command); }
    TZelForm& Main() { return *W().ZelForm; }
    TResultsForm& Results() { return *W().ResultsForm; }
    TGraph& Graph() { return *W().Graph; }
    fs::path dir;
};

TEST_F(ResultsAndCharts, CutCopyAndPasteWorkOnTheSelection) {
    ui::Memo& box = Results().results_box;
    box.SetLines({"Item  Diff.", "   1  0.667", "  12  0.333"});
    // "Diff." then the line break and "   1": offsets count CR LF as two.
    box.SetSelection(6, 11);
    Run([&] { Results().Copy1Click(); });
    EXPECT_EQ(ui::App().Clipboard(), "Diff.\r\n   1");
    EXPECT_EQ(box.Lines().size(), 3u);
    Run([&] { Results().Cut1Click(); });
    EXPECT_EQ(box.Lines(), (std::vector<std::string>{"Item    0.667", "  12  0.333"}));
    EXPECT_EQ(box.SelStart(), 6u);
    EXPECT_EQ(box.SelLength(), 0u);
    // Pasted at the caret, the line break comes back.
    Run([&] { Results().Paste1Click(); });
    EXPECT_EQ(box.Lines(), (std::vector<std::string>{"Item  Diff.", "   1  0.667", "  12  0.333"}));
    EXPECT_EQ(box.SelStart(), 17u);
    // Nothing selected: Copy and Cut leave the clipboard and the text alone.
    ui::App().SetClipboard("kept");
    Run([&] { Results().Cut1Click(); });
    Run([&] { Results().Copy1Click(); });
    EXPECT_EQ(ui::App().Clipboard(), "kept");
    EXPECT_EQ(box.Lines().size(), 3u);
    // A pasted selection is replaced; text with bare LF breaks makes lines.
    box.SetSelection(0, 4);
    ui::App().SetClipboard("A\nB");
    Run([&] { Results().Paste1Click(); });
    EXPECT_EQ(box.Lines()[0], "A");
    EXPECT_EQ(box.Lines()[1], "B  Diff.");
    EXPECT_TRUE(backend.messages.empty());
}

TEST_F(ResultsAndCharts, FontDialogOpensOnTheSelectionsFontAndOnlyAChoiceChangesIt) {
    ui::Memo& box = Results().results_box;
    box.SetLines({"Examinee Analysis", "Item Analysis"});
    const ui::FontSpec bold12{"Courier New", 12, true, false};
    box.SetSelection(9, 8);  // "Analysis"
    box.SetSelectionFont(bold12);
    // Cancel, then OK without a change: the dialog shows what the text is
    // drawn in, and the text keeps it.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Font, std::nullopt, ok});
        Run([&] { Results().Font1Click(); });
        ASSERT_FALSE(backend.font_dialogs.empty());
        EXPECT_EQ(backend.font_dialogs.back(), bold12);
        ASSERT_EQ(box.FontRuns().size(), 1u);
        EXPECT_EQ(box.FontRuns()[0].start, 9u);
        EXPECT_EQ(box.FontRuns()[0].length, 8u);
        EXPECT_EQ(box.FontRuns()[0].font, bold12);
    }
    // Outside the run the dialog opens on the box's own font.
    box.SetSelection(0, 8);
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Font, std::nullopt, false});
    Run([&] { Results().Font1Click(); });
    EXPECT_EQ(backend.font_dialogs.back(), box.font);
    EXPECT_EQ(box.FontRuns().size(), 1u);
    EXPECT_TRUE(backend.script_failure.empty());
    // Edits before and after the run move it or leave it; typing at its end
    // takes its font; a new report drops it.
    box.SetText("Examinee Analysis\r\nItem Analysis!");
    box.SetText("The Examinee Analysis\r\nItem Analysis!");
    ASSERT_EQ(box.FontRuns().size(), 1u);
    EXPECT_EQ(box.FontRuns()[0].start, 13u);
    EXPECT_EQ(box.FontRuns()[0].length, 8u);
    box.SetSelection(21, 0);
    box.ReplaceSelection(":");
    EXPECT_EQ(box.Lines()[0], "The Examinee Analysis:");
    EXPECT_EQ(box.FontRuns()[0].length, 9u);
    // Deleting across the start of the run keeps what is left of it.
    box.SetSelection(10, 5);
    box.ReplaceSelection("");
    EXPECT_EQ(box.Lines()[0], "The Examinalysis:");
    EXPECT_EQ(box.FontRuns()[0].start, 10u);
    EXPECT_EQ(box.FontRuns()[0].length, 7u);
    box.SetLines({"fresh"});
    EXPECT_TRUE(box.FontRuns().empty());
    EXPECT_EQ(box.SelStart(), 0u);
}

TEST_F(ResultsAndCharts, PrintSendsTheTextAsOneDocument) {
    Results().results_box.SetLines({"TITLE:   x", "", "\f", "edited line"});
    Run([&] { Results().Print1Click(); });
    ASSERT_EQ(backend.prints.size(), 1u);
    EXPECT_EQ(backend.prints[0].title, "QEX Output");
    EXPECT_EQ(backend.prints[0].lines, Results().results_box.Lines());
    EXPECT_TRUE(backend.dialog_log.empty());  // no print dialog
}

TEST_F(ResultsAndCharts, ChartCommandsSetTitleMarksWidthAndColour) {
    Run([&] { Main().SampleDataSet11.Click(); });
    ASSERT_TRUE(backend.messages.empty());
    Run([&] { Results().btn_histClick(); });
    EXPECT_TRUE(Graph().Shown());
    EXPECT_EQ(Graph().Chart1.TitleLines(), (std::vector<std::string>{"Histogram for Scores"}));
    EXPECT_TRUE(Graph().Series1.MarksVisible());
    EXPECT_EQ(Graph().Series1.BarWidthPercent(), 100);
    for (const auto& b : Graph().Series1.Bars()) EXPECT_EQ(b.color, chart::kAqua);
    Run([&] { Results().btn_barClick(); });
    EXPECT_EQ(Graph().Chart1.TitleLines(), (std::vector<std::string>{"Bar Chart for Scores"}));
    EXPECT_FALSE(Graph().Series1.MarksVisible());
    EXPECT_EQ(Graph().Series1.BarWidthPercent(), 70);
    Run([&] { Results().btn_gradesClick(); });
    EXPECT_EQ(Graph().Chart1.TitleLines(),
              (std::vector<std::string>{"Bar Chart for Letter Grades"}));
    EXPECT_TRUE(Graph().Series1.MarksVisible());
    EXPECT_EQ(Graph().Series1.BarWidthPercent(), 70);
    EXPECT_TRUE(backend.messages.empty());
}

TEST_F(ResultsAndCharts, SaveWritesA24BitBitmapUnderTheChosenName) {
    Run([&] { Main().SampleDataSet11.Click(); });
    Run([&] { Results().btn_barClick(); });
    const fs::path first = dir / "scores.bmp";
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Save, first.string(), true});
    Run([&] { Graph().Save1Click(); });
    ASSERT_EQ(backend.file_dialogs.size(), 1u);
    EXPECT_EQ(backend.file_dialogs[0].file_name, "QEX_graph.BMP");
    EXPECT_EQ(backend.file_dialogs[0].default_ext, "BMP");
    EXPECT_EQ(backend.file_dialogs[0].filter, "Bitmap files (*.bmp)|*.bmp");
    EXPECT_EQ(Graph().chart_file_name, first.string());
    const std::string bmp = ReadAll(first);
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(U32(bmp, 2), bmp.size());
    EXPECT_EQ(U32(bmp, 18), 720u);  // the chart as shown
    EXPECT_EQ(U32(bmp, 22), 480u);
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24);
    EXPECT_EQ(bmp.size(), 54u + 720u * 3u * 480u);

    // A name typed without extension gets ".BMP"; the proposed name is the
    // default again, not the last name saved.
    backend.answers.push_back(
        {ui::HeadlessBackend::AnswerKind::Save, (dir / "grades").string(), true});
    Run([&] { Graph().Save1Click(); });
    EXPECT_EQ(backend.file_dialogs[1].file_name, "QEX_graph.BMP");
    EXPECT_TRUE(fs::exists(dir / "grades.BMP"));
    // Cancel keeps the last name and writes nothing.
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Save, std::nullopt, true});
    Run([&] { Graph().Save1Click(); });
    EXPECT_EQ(Graph().chart_file_name, (dir / "grades.BMP").string());
    EXPECT_TRUE(backend.messages.empty());
}

TEST_F(ResultsAndCharts, AFailedSaveShowsTheErrorBoxAndKeepsTheChosenName) {
    const std::string bad = (dir / "missing_folder" / "QEX_graph.BMP").string();
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Save, bad, true});
    Run([&] { Graph().Save1Click(); });
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_TRUE(backend.messages[0].error);
    EXPECT_EQ(Graph().chart_file_name, bad);
}

TEST_F(ResultsAndCharts, PrintAsksFirstAndPrintsThePictureLarger) {
    Run([&] { Main().SampleDataSet11.Click(); });
    Run([&] { Results().btn_histClick(); });
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Print, std::nullopt, false});
    Run([&] { Graph().Print1Click(); });
    EXPECT_TRUE(backend.prints.empty());
    backend.answers.push_back({ui::HeadlessBackend::AnswerKind::Print, std::nullopt, true});
    Run([&] { Graph().Print1Click(); });
    ASSERT_EQ(backend.prints.size(), 1u);
    EXPECT_EQ(backend.prints[0].image.width, 720 * 4);
    EXPECT_EQ(backend.prints[0].image.height, 480 * 4);
    EXPECT_TRUE(backend.prints[0].lines.empty());
}

TEST_F(ResultsAndCharts, OlderProgramsHaveTheirOwnResultsWindow) {
    StartProgram(EditionFor(EditionId::QEX330));
    EXPECT_EQ(Results().Caption(), "ResultsForm");
    EXPECT_TRUE(Results().results_box.read_only);
    EXPECT_EQ(W().Graph, nullptr);
    StartProgram(EditionFor(EditionId::QEX425));
    EXPECT_EQ(Results().Caption(), "View Results");
    EXPECT_FALSE(Results().results_box.read_only);
    EXPECT_EQ(W().Graph, nullptr);
    // Without a chart window the chart commands draw nothing and fail nowhere.
    Run([&] { Results().btn_histClick(); });
    EXPECT_TRUE(backend.messages.empty());
}

}  // namespace
}  // namespace qex
