// Accented ID labels, title and table names go through every output exactly
// as plain letters do: each letter takes one column. The same class is
// analysed and written out twice, once with "José", "Zoë", "Müller" and once
// with "Jose", "Zoe", "Muller"; with each accented letter replaced by its plain
// twin, every pane, report and file of the first run must equal the second
// run's byte for byte. Any width, cut or position counted in bytes shifts a
// column and shows up as a difference. A third run writes some of the letters
// as letters that composed text keeps as a letter and its marks (two or three
// code points): they too are one column each, so a width, cut or position
// counted in code points shows up the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dataset/data_set.h"
#include "import_export_support.h"
#include "mainwindow/report_form.h"
#include "mainwindow/results_form.h"

namespace qex {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Accented letters (as UTF-8 bytes) and their plain twins.
const std::pair<std::string, std::string> kTwins[] = {
    {"\xC3\xA9", "e"},  // é
    {"\xC3\xAB", "e"},  // ë
    {"\xC3\xBC", "u"},  // ü
    {"\xC3\xB6", "o"},  // ö
    {"\xC3\xA4", "a"},  // ä
    {"\xC3\x9F", "s"},  // ß
    {"\xC3\x84", "A"},  // Ä
    {"\xC3\x85", "A"},  // Å
};

// Letters with marks of their own in composed text, and the plain twins of
// the accented letters they stand for.
const std::pair<std::string, std::string> kMarkedTwins[] = {
    {"\xE0\xA4\x95\xE0\xA4\xBC", "e"},              // U+0958 composed: U+0915 U+093C
    {"\xD7\xA9\xD7\x81", "e"},                      // U+FB2A composed: U+05E9 U+05C1
    {"\xE0\xBD\x80\xE0\xBD\xB1\xE0\xBD\xB2", "u"},  // U+0F40 U+0F73 composed
    {"q\xCC\xA3\xCC\x83", "o"},                     // q with a dot below and a tilde
};
// The accented letter each marked letter stands in for.
const std::pair<std::string, std::string> kMarkedFor[] = {
    {"\xC3\xA9", kMarkedTwins[0].first},
    {"\xC3\xAB", kMarkedTwins[1].first},
    {"\xC3\xBC", kMarkedTwins[2].first},
    {"\xC3\xB6", kMarkedTwins[3].first},
};

std::string Replaced(std::string s, std::span<const std::pair<std::string, std::string>> table) {
    for (const auto& [from, to] : table) {
        for (std::size_t at = s.find(from); at != std::string::npos;
             at = s.find(from, at + to.size())) {
            s.replace(at, from.size(), to);
        }
    }
    return s;
}

std::string Plain(std::string s) {
    return Replaced(Replaced(std::move(s), kMarkedTwins), kTwins);
}

std::string Marked(std::string s) {
    return Replaced(std::move(s), kMarkedFor);
}

enum class Letters { Accented, Plain, Marked };

// "" when the texts are equal, else the first line in which they differ.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    const auto rest = [start](const std::string& s) {
        return s.substr(start, s.find('\n', start) - start);
    };
    return "line " + std::to_string(line) + ": \"" + rest(a) + "\" against \"" + rest(b) + "\"";
}

std::string Joined(const Lines& lines) {
    std::string s;
    for (const std::string& line : lines) s += line + "\n";
    return s;
}

class AccentedText : public testing_support::ProgramInScratchFolder {
protected:
    // Every pane, report and file of one analysis of the class, by name, with
    // the letters of every text written as `letters` says.
    std::map<std::string, std::string> Outputs(Letters letters) {
        const auto text = [letters](const std::string& s) {
            return letters == Letters::Plain    ? Plain(s)
                   : letters == Letters::Marked ? Marked(s)
                                                : s;
        };
        const fs::path folder = Path(letters == Letters::Plain    ? "plain"
                                     : letters == Letters::Marked ? "marked"
                                                                  : "accented");
        fs::create_directories(folder);
        fs::current_path(folder);
        const auto here = [&folder](const std::string& name) { return (folder / name).string(); };

        // A 70-letter title; a content-area name cut at 20 letters in the
        // reports; a level name cut with it at 40 letters in the combined rows.
        Editor().txt_title.SetText(
            text("Pr\xC3\xBC"
                 "fung f\xC3\xBCr Sch\xC3\xBClerinnen und Sch\xC3\xBCler, Klasse 7b: "
                 "Br\xC3\xBC"
                 "che & Gr\xC3\xB6\xC3\x9F"
                 "en (\xC3\x84-\xC3\x85)"));
        Editor().txt_comments.SetText(text("Zo\xC3\xAB und M\xC3\xBCller"));
        Fill("6", "8", "6", "12341234", "44444444", "YYYYYYYN",
             {text("Jos\xC3\xA9  12341234"), text("Zo\xC3\xAB   21432143"),
              text("M\xC3\xBCller44444444"), text("\xC3\x84ngel 12344321"),
              text("Bj\xC3\xB6rn 11111111"), text("\xC3\x85sa   43214321")});
        DataSet& d = ds();
        d.num_content_areas = 2;
        d.content_area_names[1] = text(
            "Br\xC3\xBC"
            "che und Gr\xC3\xB6\xC3\x9F"
            "enverh\xC3\xA4ltnisse");
        d.content_area_names[2] = text("Geometrie im Raum");
        d.num_cognitive_levels = 2;
        d.cognitive_level_names[1] = text(
            "Wissen \xC3\xBC"
            "ber Begriffe und Gr\xC3\xB6\xC3\x9F"
            "en");
        d.cognitive_level_names[2] = text("Anwendung");
        for (int j = 1; j <= 8; ++j) d.item_classification[j] = {1 + j % 2, 1 + (j / 3) % 2};
        EXPECT_TRUE(Validate());
        Run([&] { Main().btn_analyzeClick(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());

        std::map<std::string, std::string> out;
        out["quick examinee pane"] = Joined(Main().memo_results.Lines());
        out["quick item pane"] = Joined(Main().memo_items.Lines());
        out["full results"] = Joined(W().ResultsForm->results_box.Lines());

        Main().chk_save_score_file.SetChecked(true);
        Main().chk_save_item_file.SetChecked(true);
        backend.AnswerSave(here("R.txt"));
        Run([&] { Main().btn_saveresultsClick(); });
        for (const char* name : {"R.txt", "R.exm", "R.itm", "R.qex"})
            out[name] = ReadFile(here(name));

        backend.AnswerSave(here("G.rpt"));
        Run([&] { Main().SaveGradeReports1Click(); });
        out["G.rpt"] = ReadFile(here("G.rpt"));
        backend.modal_driver = [](ui::Form&) { W().ReportForm->BitBtn1.Click(); };
        Run([&] { Main().ViewGradeReports1Click(); });
        out["grade reports window"] = Joined(W().ReportForm->report_box.Lines());

        Run([&] { Main().SaveRightWrongData1Click(); });
        Run([&] { Main().SetALTfileOK1Click(); });
        Run([&] { Main().SaveAltfile1Click(); });
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("R_", 0) == 0) out[name] = ReadFile(entry.path().string());
        }
        for (auto [command, name] :
             {std::pair{&TEditForm::SaveData1Click, "data.txt"},
              std::pair{&TEditForm::SaveCommaDelimitedRawData1Click, "raw.csv"},
              std::pair{&TEditForm::SaveCommaDelimited01Data1Click, "01.csv"}}) {
            backend.AnswerSave(here(name));
            Run([&, command = command] { (Editor().*command)(); });
            out[name] = ReadFile(here(name));
        }

        // The data file read back gives the same analysis.
        backend.AnswerSave(here("D.qex"));
        Run([&] { Editor().Save1Click(); });
        out["D.qex"] = ReadFile(here("D.qex"));
        Editor().New1Click();
        backend.AnswerOpen(here("D.qex"));
        Run([&] { Editor().Open1Click(); });
        EXPECT_TRUE(Validate());
        Run([&] { Main().btn_analyzeClick(); });
        EXPECT_EQ(Lines{}, backend.TakeMessages());
        EXPECT_EQ(out["full results"], Joined(W().ResultsForm->results_box.Lines()));
        EXPECT_EQ(out["quick examinee pane"], Joined(Main().memo_results.Lines()));

        fs::current_path(Path(""));
        return out;
    }
};

TEST_F(AccentedText, EveryOutputLinesUpAsWithPlainLetters) {
    const auto accented = Outputs(Letters::Accented);
    ShutDownProgram();
    StartProgram(EditionFor(EditionId::QEX));
    SetDecimalSeparator('.');
    const auto plain = Outputs(Letters::Plain);

    ASSERT_EQ(accented.size(), plain.size());
    EXPECT_GE(plain.size(), 15u);
    for (const auto& [name, text] : plain) {
        ASSERT_TRUE(accented.count(name)) << name;
        EXPECT_EQ("", FirstDifference(text, Plain(accented.at(name)))) << name;
        if (name != "quick item pane") {
            EXPECT_NE(text, accented.at(name)) << name << " does not show the accented letters";
        }
    }
    // The labels themselves, kept whole.
    EXPECT_NE(std::string::npos,
              accented.at("quick examinee pane").find("M\xC3\xBCller    1   14.29%"));
}

TEST_F(AccentedText, LettersWithMarksLineUpAsPlainLettersDo) {
    const auto marked = Outputs(Letters::Marked);
    ShutDownProgram();
    StartProgram(EditionFor(EditionId::QEX));
    SetDecimalSeparator('.');
    const auto plain = Outputs(Letters::Plain);

    ASSERT_EQ(marked.size(), plain.size());
    for (const auto& [name, text] : plain) {
        ASSERT_TRUE(marked.count(name)) << name;
        EXPECT_EQ("", FirstDifference(text, Plain(marked.at(name)))) << name;
        if (name != "quick item pane") {
            EXPECT_NE(text, marked.at(name)) << name << " does not show the marked letters";
        }
    }
    EXPECT_NE(std::string::npos,
              marked.at("quick examinee pane")
                  .find("M\xE0\xBD\x80\xE0\xBD\xB1\xE0\xBD\xB2ller    1   14.29%"));
}

}  // namespace
}  // namespace qex
