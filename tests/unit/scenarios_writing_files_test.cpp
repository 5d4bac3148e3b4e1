// Scenarios that write files (exports, saves) run in a scratch folder of
// their own, with the files they compare against copied there first, so that
// nothing is written beside the sources and parallel runs do not meet. Paths
// in these scenarios and the program's current directory are that folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dataset/edition.h"
#include "scenario/scenario_runner.h"

namespace qex {
namespace {

namespace fs = std::filesystem;

// Runs FIXTURES/<folder>/<scenario> in a fresh copy of that folder, under the
// given edition; the failure text of the runner when it fails.
std::string RunScenarioInScratchCopy(const std::string& folder, const std::string& scenario,
                                     EditionId edition = EditionId::QEX) {
    const fs::path source = fs::path(QEX_FIXTURES) / folder;
    const fs::path scratch =
        fs::temp_directory_path() /
        ("qex_scenario_" + folder + "_" + scenario + "_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::copy(source, scratch, fs::copy_options::recursive);
    const fs::path old_dir = fs::current_path();
    fs::current_path(scratch);
    std::ifstream in(scratch / scenario, std::ios::binary);
    std::ostringstream out, err;
    const int status = RunScenario(in, folder + "/" + scenario, scratch, edition, out, err);
    fs::current_path(old_dir);
    fs::remove_all(scratch);
    return status == 0 ? std::string() : "status " + std::to_string(status) + ": " + err.str();
}

// Statistics whose exact value is a decimal half that no double holds (43 /
// 80 = 0.5375, -9 / 80 = -0.1125, ...) print it rounded away from zero in
// the quick item pane, the full results with the options analysis and the
// table of specifications, and the item statistics file of every edition;
// every expected text is the independent computation's.
TEST(ScenariosWritingFiles, ExactHalvesRoundAwayFromZeroInEveryOutput) {
    EXPECT_EQ(RunScenarioInScratchCopy("exact_halves", "halves.scn"), "");
    for (EditionId edition : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330})
        EXPECT_EQ(RunScenarioInScratchCopy("exact_halves", "halves_older.scn", edition), "")
            << static_cast<int>(edition);
}

TEST(ScenariosWritingFiles, RightWrongExportsKeepTheTypedLines) {
    EXPECT_EQ(RunScenarioInScratchCopy("right_wrong_exports", "exports_keep_typed_lines.scn"), "");
}

// Each output command of the main window after the editor was left without an
// analysis describes the last analysis, as it did straight after it.
TEST(ScenariosWritingFiles, OutputsDescribeTheLastAnalysis) {
    for (const char* scenario : {"editor_cancel.scn", "editor_ok.scn", "editor_ok_new_title.scn",
                                 "include_codes.scn", "alternatives_dialog.scn"}) {
        EXPECT_EQ(RunScenarioInScratchCopy("outputs_of_the_analysis", scenario), "") << scenario;
    }
}

// A correction saved with the editor and accepted with OK is what Save Full
// Results then writes as the data file under that name.
TEST(ScenariosWritingFiles, TheDataFileCopyIsTheDataLastAccepted) {
    EXPECT_EQ(RunScenarioInScratchCopy("saved_correction", "correction_saved_then_ok.scn"), "");
}

// The copy of the data file that Save Full Results writes asks before it
// replaces another data set or a state of these data saved after they were
// accepted (No saves nothing), and asks nothing on the ordinary ways: opened
// or corrected, analysed and saved under the file's own name. In every
// program, each writing the copy in its own layout.
TEST(ScenariosWritingFiles, TheDataFileCopyAsksBeforeReplacingWhatTheUserSaved) {
    for (const EditionId edition : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        for (const char* scenario :
             {"another_data_set.scn", "later_save.scn", "ordinary_paths.scn"}) {
            EXPECT_EQ(RunScenarioInScratchCopy("data_file_copy", scenario, edition), "")
                << scenario << " in " << EditionFor(edition).program_name;
        }
    }
}

// A line break pasted into a one-line box would split a line of the data file,
// which then could not be opened again.
TEST(ScenariosWritingFiles, PastedLineBreaksSaveAndOpenAsOneLine) {
    EXPECT_EQ(RunScenarioInScratchCopy("pasted_line_breaks", "line_breaks_saved_and_opened.scn"),
              "");
}

// After a failed analysis nothing shows or writes results until an analysis
// completes; before any analysis the results window offers no charts or Save.
TEST(ScenariosWritingFiles, NoOutputAfterAFailedAnalysis) {
    EXPECT_EQ(RunScenarioInScratchCopy("failed_analysis", "outputs_after_failed_analysis.scn"), "");
}

}  // namespace
}  // namespace qex
