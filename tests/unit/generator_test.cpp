// The random data generator: its random-number stream, the seed folding, the
// labels of generated data lines and whole generated data sets, run through
// the program's dialog and compared with files made by an independent
// computation (tests/fixtures/generator/check_generator.py).
#include "editor/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "editor/edit_form.h"
#include "editor/gen_form.h"
#include "editor/table_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"
#include "program_test.h"

namespace qex {
namespace {

// Reads a fixture file line by line; a missing file records a failure but still returns an empty
// list, which the caller's size check then stops.
std::vector<std::string> Expected(const std::string& name) {
    std::ifstream in(std::string(QEX_FIXTURES) + "/generator/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Builds the generator settings and runs GenerateTest directly, without the dialog; options 0
// gives mixed option counts (up to max_options) per item, as the model test below relies on.
GeneratedTest Generate(int cases, int items, std::int32_t seed, int options = 0,
                       GenDifficulty d = GenDifficulty::Medium, int max_options = 5) {
    GenerationSettings s;
    s.num_cases = cases;
    s.num_items = items;
    s.seed_int = seed;
    s.options_per_item = options;
    s.difficulty = d;
    s.max_options = max_options;
    return GenerateTest(s);
}

TEST(GeneratorStream, EverySeedRestartsTheSameStream) {
    const GeneratedTest a = Generate(15, 25, 1804);
    // Draws in between do not matter: the seed starts the stream afresh.
    for (int k = 0; k < 7; ++k) UniformRandomGlobal();
    EXPECT_EQ(a.response_lines, Generate(15, 25, 1804).response_lines);
    // A negative seed gives the same keys and responses as its positive, so the sign of a typed
    // seed does not change the data set.
    EXPECT_EQ(a.keys, Generate(15, 25, -1804).keys);
    EXPECT_EQ(a.response_lines, Generate(15, 25, -1804).response_lines);
    // The neighbouring seed must give different responses, so the equal results above are not
    // trivially true.
    EXPECT_NE(a.response_lines, Generate(15, 25, 1805).response_lines);
    // 0, 1 and -1 all start the generator from state 1.
    const GeneratedTest one = Generate(10, 12, 1);
    EXPECT_EQ(one.response_lines, Generate(10, 12, 0).response_lines);
    EXPECT_EQ(one.response_lines, Generate(10, 12, -1).response_lines);
}

TEST(GeneratorStream, UniformDrawsStayInsideTheOpenInterval) {
    // UniformRandom advances this state through its reference, so each call gives the next draw of
    // the stream started from -42.
    std::int32_t state = -42;
    double low = 1.0, high = 0.0;
    for (int k = 0; k < 200000; ++k) {
        const double u = UniformRandom(state);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    EXPECT_GT(low, 0.0);
    EXPECT_LE(high, 0.99999988);
    // These two checks make the draws reach close to both ends over 200000 draws, so the bound
    // checks above cannot pass with a narrow stream.
    EXPECT_LT(low, 1e-4);
    EXPECT_GT(high, 0.9999);
}

// Values outside the 32-bit range are divided by ten until they fit and then truncated toward
// zero; for example -3.7 gives -3, not -4, and 99999999999 becomes 9999999999.9 and then
// 999999999.99, which fits and truncates to 999999999.
TEST(GeneratorSeed, LargeSeedsAreDividedByTenUntilTheyFitThenTruncated) {
    struct Case {
        long double typed;
        std::int32_t expected;
    };
    const Case cases[] = {
        {1804.0L, 1804},
        {3.7L, 3},
        {-3.7L, -3},
        {2147483647.0L, 2147483647},
        {2147483648.0L, 214748364},    // 214748364.8
        {21474836470.0L, 2147483647},  // once
        {21474836479.0L, 214748364},   // twice: 2147483647.9 is still above
        {99999999999.0L, 999999999},   // twice: 999999999.99
        {-99999999999.0L, -999999999},
        {0.0L, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, FoldSeed(c.typed).seed_int) << c.typed;
    // Beyond a double's range the seed still folds into an integer.
    const std::int32_t huge = FoldSeed(1e400L).seed_int;
    EXPECT_GE(huge, 999999990);
    EXPECT_LE(huge, 1000000000);
}

// The table shows the label filling 105 minus the item count, capped at 15 characters: 91 items
// give 14 and 100 items give 5. The number has three digits up to 999 cases and four from 1000.
// The prefix shrinks from Person_ to Person, P_, P and nothing as space runs out, and each label
// shown ends with at least one space.
TEST(GeneratorLabels, LabelFillsWhatTheItemsLeaveOfTheLine) {
    struct Case {
        int e, cases, items;
        const char* label;
    };
    const Case cases[] = {
        {1, 20, 30, "Person_001     "}, {20, 20, 90, "Person_020     "},
        {7, 999, 91, "Person_007    "}, {7, 1000, 91, "Person_0007   "},
        {12, 50, 93, "Person_012  "},   {1000, 1000, 93, "Person_1000 "},
        {3, 50, 94, "Person003  "},     {3, 5000, 94, "Person0003 "},
        {3, 50, 95, "P_003     "},      {9999, 9999, 98, "P_9999 "},
        {3, 50, 98, "P_003  "},         {1, 50, 99, "P001  "},
        {1, 1000, 99, "P0001 "},        {1, 999, 100, "P001 "},
        {1, 1000, 100, "0001 "},        {9999, 9999, 100, "9999 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label, GeneratedLabel(c.e, c.cases, c.items)) << c.items << " " << c.cases;
        // The length depends only on the item count, so it must match the label's size for every
        // case count in the table.
        EXPECT_EQ(static_cast<int>(std::string(c.label).size()), GeneratedLabelLength(c.items));
    }
}

// Option counts, keys and wrong answers keep within the options of each item.
TEST(GeneratorModel, ResponsesKeepWithinTheOptionsOfTheirItem) {
    // Each maximum is run on a large Hardest exam, so that every option count and many wrong
    // answers are likely to occur.
    for (int max_options : {5, 7, 8}) {
        const GeneratedTest t = Generate(400, 100, 99, 0, GenDifficulty::Hardest, max_options);
        std::set<int> counts;
        for (std::size_t i = 0; i < t.options.size(); ++i) {
            const int k = t.options[i];
            counts.insert(k);
            ASSERT_GE(k, 2);
            ASSERT_LE(k, max_options);
            ASSERT_GE(t.keys[i], 1);
            ASSERT_LE(t.keys[i], k);
        }
        // Counts are bounded to 2..max_options, so max_options-1 distinct values means each count
        // in that range occurred at least once.
        EXPECT_EQ(max_options - 1, static_cast<int>(counts.size())) << max_options;
        int wrong = 0;
        for (const std::string& line : t.response_lines) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                // Response lines carry no label here, so column i is item i's answer digit.
                const int r = line[i] - '0';
                ASSERT_GE(r, 1);
                ASSERT_LE(r, t.options[i]);
                if (r != t.keys[i]) ++wrong;
            }
        }
        // Without this, responses that only ever match the key would also pass the range checks.
        EXPECT_GT(wrong, 0);
    }
}

// The difficulty radios move the mean score the way their captions say.
TEST(GeneratorModel, EasierExamsGiveHigherScores) {
    const GenDifficulty levels[] = {GenDifficulty::Easiest, GenDifficulty::VeryEasy,
                                    GenDifficulty::Easy,    GenDifficulty::Medium,
                                    GenDifficulty::Hard,    GenDifficulty::VeryHard,
                                    GenDifficulty::Hardest};
    // Starting above 100 lets the first level pass with any percentage; each later level must then
    // score strictly lower than the one before.
    double previous = 101.0;
    for (GenDifficulty d : levels) {
        const GeneratedTest t = Generate(2000, 50, 7, 4, d);
        long correct = 0;
        for (const std::string& line : t.response_lines) {
            for (std::size_t i = 0; i < line.size(); ++i) correct += line[i] - '0' == t.keys[i];
        }
        // 2000 cases times 50 items gives 100000 responses per level.
        const double percent = 100.0 * static_cast<double>(correct) / (2000.0 * 50.0);
        EXPECT_LT(percent, previous);
        previous = percent;
    }
}

// The whole program, headless: the dialog's Generate command writes the data
// set and the editor's fields.
class GeneratorDialog : public ProgramTest {
protected:
    TGenForm& Gen() { return *W().GenForm; }
    TEditForm& Editor() { return *W().EditForm; }
    // Sets the dialog's fields as text, as a user would type them; the Generate command parses
    // them.
    void Fill(const std::string& cases, const std::string& items, const std::string& seed) {
        Gen().edit_num_cases.SetText(cases);
        Gen().edit_num_items.SetText(items);
        Gen().edit_seed.SetText(seed);
    }
    void ExpectEditorHolds(const std::string& fixture) {
        const std::vector<std::string> expected = Expected(fixture);
        ASSERT_GE(expected.size(), 3u);
        EXPECT_EQ(expected[0], Editor().txt_title.Text());
        EXPECT_EQ("", Editor().txt_comments.Text());
        EXPECT_EQ(expected[1], Editor().txt_answer_key.Text());
        EXPECT_EQ(expected[2], Editor().txt_options.Text());
        const std::vector<std::string> data(expected.begin() + 3, expected.end());
        EXPECT_EQ(data, Editor().MemoData.Lines());
        // The data set holds the same keys and responses.
        const DataSet& d = ds();
        EXPECT_EQ(static_cast<int>(data.size()), d.num_examinees);
        EXPECT_EQ(expected[1], d.answer_key);
        EXPECT_EQ(expected[2], d.options);
        // The include string holds one Y per item.
        EXPECT_EQ(std::string(static_cast<std::size_t>(d.num_items), 'Y'), d.include);
        // The label width follows from the item count; for 30 items it is 15, so item i's digit
        // sits at column 15+i-1 of each data line.
        const std::size_t label = static_cast<std::size_t>(GeneratedLabelLength(d.num_items));
        // The data set's arrays are indexed from 1 for both items and examinees.
        for (int i = 1; i <= d.num_items; ++i) {
            const int key = expected[1][static_cast<std::size_t>(i - 1)] - '0';
            EXPECT_EQ(key, d.item_key[i]);
            // Every accepted-answer slot holds the key, so only the key earns credit.
            for (int slot = 1; slot <= kMaxAccepted; ++slot) {
                EXPECT_EQ(key, d.accepted_answers[i][slot]);
            }
            for (int e = 1; e <= d.num_examinees; ++e) {
                EXPECT_EQ(
                    data[static_cast<std::size_t>(e - 1)][label + static_cast<std::size_t>(i - 1)] -
                        '0',
                    d.responses[e][i]);
            }
        }
        // A successful generation clears the pending flag and sets editor mode 1; a rejected one
        // leaves the flag set, as the rejection test shows.
        EXPECT_FALSE(d.generate_pending);
        EXPECT_EQ(1, d.editor_mode);
    }
};

TEST_F(GeneratorDialog, PresetDataSet) {
    Fill("20", "30", "1804");
    Gen().rdo_mix.SetChecked(true);
    Gen().rdo_medium.SetChecked(true);
    Gen().btn_generateClick();
    ExpectEditorHolds("preset.txt");
    // 30 items leave the full 15-character label, and 9 is the missing-data code written to the
    // editor.
    EXPECT_EQ("15", Editor().txt_label_length.Text());
    EXPECT_EQ("20", Editor().txt_cases.Text());
    EXPECT_EQ("30", Editor().txt_items.Text());
    EXPECT_EQ("9", Editor().txt_missing_data.Text());
    EXPECT_TRUE(backend.messages.empty());
}

TEST_F(GeneratorDialog, EightOptionsMixedOnAnEasiestExamWithANegativeSeed) {
    // The option maximum is taken from the data set, not from the dialog, so it is set before
    // generating.
    ds().max_options = 8;
    Fill("12", "40", "-77");
    Gen().rdo_mix.SetChecked(true);
    Gen().rdo_easiest.SetChecked(true);
    Gen().btn_generateClick();
    ExpectEditorHolds("mix8_easiest.txt");
}

TEST_F(GeneratorDialog, ElevenDigitSeedFoldsAndNinetySixItemsShortenTheLabel) {
    // 21474836470 folds once to 2147483647, the dialog writes the folded seed back, and 96 items
    // leave a label of 105-96 = 9.
    Fill("25", "96", "21474836470");
    Gen().rdo_3.SetChecked(true);
    Gen().rdo_veryhard.SetChecked(true);
    Gen().btn_generateClick();
    EXPECT_EQ("2147483647", Gen().edit_seed.Text());
    EXPECT_EQ("9", Editor().txt_label_length.Text());
    ExpectEditorHolds("three_options_96_items.txt");
}

TEST_F(GeneratorDialog, FractionalSeedIsTruncated) {
    Fill("7", "9", "3.7");
    Gen().rdo_5.SetChecked(true);
    Gen().rdo_easy.SetChecked(true);
    Gen().btn_generateClick();
    EXPECT_EQ("3", Gen().edit_seed.Text());
    ExpectEditorHolds("five_options_easy.txt");
}

// A title longer than 70 characters stays whole in the editor; the data set
// keeps its first 70 characters once the editor's data are accepted.
TEST_F(GeneratorDialog, LongTitleIsCutOnlyByTheValidation) {
    // These are the largest case count and 100 items, so labels are four digits with no prefix and
    // one space.
    Fill("9999", "100", "-2147483647");
    Gen().rdo_veryeasy.SetChecked(true);
    Gen().btn_generateClick();
    const std::string title =
        "Generated: Cases=9999, Items=100, Seed=-2147483647, Options=mix, Diff=v. easy";
    EXPECT_EQ(title, Editor().txt_title.Text());
    EXPECT_EQ("9999 ", Editor().MemoData.Lines().back().substr(0, 5));
    EXPECT_EQ("0001 ", Editor().MemoData.Lines().front().substr(0, 5));
    // Accepting the editor runs the validation that cuts the title to 70 characters.
    Editor().BitBtn1Click();
    EXPECT_TRUE(backend.messages.empty());
    EXPECT_EQ(title.substr(0, 70), ds().title);
}

TEST_F(GeneratorDialog, RejectedCountsLeaveTheDataSetAlone) {
    // Preset counts show whether the rejected generation changed the data set.
    ds().num_examinees = 12;
    ds().num_items = 7;
    Fill("10000", "30", "1");
    Gen().btn_generateClick();
    ASSERT_EQ(1u, backend.messages.size());
    EXPECT_EQ("Number of Cases must be between 1 and 9999", backend.messages[0].text);
    EXPECT_EQ(12, ds().num_examinees);
    EXPECT_EQ(7, ds().num_items);
    EXPECT_TRUE(ds().generate_pending);
    // Focus goes back to the field that failed, so the user can correct it.
    EXPECT_EQ(&Gen().edit_num_cases, Gen().FocusedControl());
    EXPECT_TRUE(Editor().MemoData.Lines().empty());
}

// The seed drawn for the dialog: at the first use of a run, and at every later
// use while the main window's seed switch is on.
TEST_F(GeneratorDialog, SeedSwitchDrawsANewSeedAtEveryLaterUse) {
    std::vector<std::string> proposed;
    // Runs whenever a modal form is shown; it records the proposed seed and cancels, so no data
    // are generated.
    backend.modal_driver = [&](ui::Form& f) {
        if (&f != &Gen()) return;
        proposed.push_back(Gen().edit_seed.Text());
        Gen().btn_cancel.Click();
    };
    Editor().GenerateData1Click();
    Gen().edit_seed.SetText("-5");
    Editor().GenerateData1Click();
    EXPECT_EQ("-5", proposed.back());  // the dialog keeps its values
    W().ZelForm->ChangeSeedValueeverytimeGeneratorisCalled1.Click();
    ASSERT_TRUE(ds().new_seed_each_time);
    // Entries 0 and 1 of proposed are the first use and the kept -5; the switch makes each of
    // these 20 uses draw afresh.
    for (int k = 0; k < 20; ++k) Editor().GenerateData1Click();
    bool above_five_digits = false;
    for (std::size_t k = 2; k < proposed.size(); ++k) {
        const int seed = std::stoi(proposed[k]);
        // The text must be the plain decimal form, without leading zeros or a sign.
        EXPECT_EQ(std::to_string(seed), proposed[k]);
        EXPECT_GE(seed, 0);
        EXPECT_LE(seed, 999999);
        above_five_digits = above_five_digits || seed > 99999;
    }
    // At least one draw above 99999 shows the range reaches six digits, unlike the older program
    // below.
    EXPECT_TRUE(above_five_digits);
    const int first = std::stoi(proposed.front());
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 999999);
}

TEST(GeneratorOlderProgram, RedrawnSeedsStayBelowOneHundredThousand) {
    ui::HeadlessBackend backend;
    ui::App().SetBackend(&backend);
    // The older edition is started on its own backend, without the shared fixture.
    StartProgram(EditionFor(EditionId::QEX330));
    TGenForm& gen = *W().GenForm;
    std::vector<int> proposed;
    std::vector<std::string> area_counts;
    backend.modal_driver = [&](ui::Form& f) {
        if (&f != &gen) return;
        proposed.push_back(std::stoi(gen.edit_seed.Text()));
        area_counts.push_back(W().TableForm->txt_num_content.Text());
        gen.btn_cancel.Click();
    };
    // The older table window's area count is 0 before the dialog opens.
    W().TableForm->txt_num_content.SetText("3");
    W().EditForm->GenerateData1Click();
    EXPECT_EQ("0", area_counts.front());
    ds().new_seed_each_time = true;
    for (int k = 0; k < 30; ++k) W().EditForm->GenerateData1Click();
    // Entry 0 is the first-use seed; the bound is checked only on the redrawn ones.
    for (std::size_t k = 1; k < proposed.size(); ++k) {
        EXPECT_GE(proposed[k], 0);
        EXPECT_LT(proposed[k], 100000);
    }
    // Shutting down and detaching the backend lets later tests start their own program.
    ShutDownProgram();
    ui::App().SetBackend(nullptr);
}

}  // namespace
}  // namespace qex
