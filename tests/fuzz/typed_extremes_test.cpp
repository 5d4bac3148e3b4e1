// Extreme texts typed into every numeric field of the editor and the dialogs:
// each is answered with the field's own message or accepted, never with a
// fault, and a value that is accepted travels on through the analysis and the
// data file without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/answer_form.h"
#include "editor/disc_form.h"
#include "editor/edit_form.h"
#include "editor/edit_form_files.h"
#include "editor/gen_form.h"
#include "editor/grade_form.h"
#include "editor/table_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/spearman_form.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {
namespace {

namespace fs = std::filesystem;

// A typed text and what it means, worked out by hand: as an integer (an
// optional sign, decimal digits within 32 bits, or hexadecimal after "$" or
// "0x" read as a 32-bit pattern) and as a decimal number (no hexadecimal;
// within a double's range).
struct Typed {
    const char* text;
    std::optional<long long> as_integer;
    std::optional<long double> as_number;
};

const std::vector<Typed>& TypedValues() {
    static const std::vector<Typed> values = {
        {"0", 0, 0.0L},
        {"-1", -1, -1.0L},
        {"2147483648", std::nullopt, 2147483648.0L},
        {"-2147483648", -2147483648LL, -2147483648.0L},
        {"2147483647", 2147483647LL, 2147483647.0L},
        {"1e308", std::nullopt, 1e308L},
        {"1e309", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, 1000.0L},
        // Beyond 32 bits and far beyond, either way.
        {"8589934612", std::nullopt, 8589934612.0L},
        {"1e300", std::nullopt, 1e300L},
        {"-1e300", std::nullopt, -1e300L},
        {" 5", 5, 5.0L},
        {"0x1F", 31, std::nullopt},
        {"$FF", 255, std::nullopt},
        // Hexadecimal is a 32-bit pattern; a sign negates it within 32 bits.
        {"$80000000", -2147483648LL, std::nullopt},
        {"$FFFFFFFF", -1, std::nullopt},
        {"-$80000000", -2147483648LL, std::nullopt},
        {"-0x80000000", -2147483648LL, std::nullopt},
        {"\xD9\xA3", std::nullopt, std::nullopt},      // ARABIC-INDIC DIGIT THREE
        {"\xEF\xBC\x95", std::nullopt, std::nullopt},  // FULLWIDTH DIGIT FIVE
        {"", std::nullopt, std::nullopt},
    };
    return values;
}

struct Field {
    std::string name;
    bool integer = true;
    // Puts a small valid data set (or whatever the field needs) in place.
    std::function<void()> setup;
    std::function<void(const std::string&)> type;
    std::function<void()> commit;
    std::string not_a_number;
    // The message a converted value out of the field's range gets, or none.
    std::function<std::optional<std::string>(long double)> out_of_range;
    // Every message `out_of_range` can give, so that none shows for a valid value.
    std::vector<std::string> range_messages;
    // After an accepted value: use it the way the program goes on with it.
    std::function<void()> afterwards;
    // A grid cell left empty holds no value, which is no error.
    bool empty_is_no_value = false;
    // The field answers while it is typed into; `commit` may do nothing.
    bool checked_while_typing = false;
    EditionId edition = EditionId::QEX;
    // A refused value stays where it was stored: go on in any case.
    bool afterwards_always = false;
};

class TypedExtremes : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("qex-typed-" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
        ui::App().SetBackend(&backend_);
    }
    void TearDown() override {
        ShutDownProgram();
        ui::App().SetBackend(nullptr);
        fs::remove_all(scratch_);
    }

    void Start(EditionId edition = EditionId::QEX) {
        if (started_) ShutDownProgram();
        StartProgram(EditionFor(edition));
        SetDecimalSeparator('.');
        ui::App().MainForm()->Show();
        started_ = true;
        backend_.messages.clear();
    }

    bool Shown(const std::string& text) const {
        for (const auto& m : backend_.messages)
            if (!m.error && m.text == text) return true;
        return false;
    }

    void Check(const Field& f) {
        for (const Typed& t : TypedValues()) {
            SCOPED_TRACE(f.name + " <- \"" + t.text + "\"");
            Start(f.edition);
            if (f.setup) ui::App().Dispatch(f.setup);
            backend_.messages.clear();
            ui::App().Dispatch([&] { f.type(t.text); });
            // Checks made while typing may speak; the field's own answer comes
            // with its command.
            if (!f.checked_while_typing) backend_.messages.clear();
            ui::App().Dispatch(f.commit);
            for (const auto& m : backend_.messages) EXPECT_FALSE(m.error) << m.text;

            const std::optional<long double> value =
                f.integer
                    ? (t.as_integer ? std::optional<long double>(*t.as_integer) : std::nullopt)
                    : t.as_number;
            if (f.empty_is_no_value && *t.text == '\0') {
                EXPECT_FALSE(Shown(f.not_a_number));
                continue;
            }
            if (!value) {
                EXPECT_TRUE(Shown(f.not_a_number)) << "expected: " << f.not_a_number;
                continue;
            }
            // Some fields give one message for both.
            if (std::find(f.range_messages.begin(), f.range_messages.end(), f.not_a_number) ==
                f.range_messages.end()) {
                EXPECT_FALSE(Shown(f.not_a_number));
            }
            const std::optional<std::string> range = f.out_of_range(*value);
            for (const std::string& m : f.range_messages) {
                if (range && m == *range) {
                    EXPECT_TRUE(Shown(m)) << "expected: " << m;
                } else {
                    EXPECT_FALSE(Shown(m)) << "not expected: " << m;
                }
            }
            if ((!range || f.afterwards_always) && f.afterwards) {
                backend_.messages.clear();
                ui::App().Dispatch(f.afterwards);
            }
        }
    }

    // Two examinees, three items, labels of two characters.
    static void SmallDataSet() {
        TEditForm& e = *W().EditForm;
        e.txt_title.SetText("T");
        e.txt_cases.SetText("2");
        e.txt_items.SetText("3");
        e.txt_label_length.SetText("2");
        e.txt_answer_key.SetText("123");
        e.txt_options.SetText("555");
        e.txt_include.SetText("YYY");
        e.MemoData.SetLines({"AA123", "BB321"});
    }

    static void SampleOne() { W().ZelForm->SampleDataSet11.Click(); }

    // The small data set, accepted by the editor.
    static void LoadedData() {
        SmallDataSet();
        W().EditForm->BitBtn1Click();
    }

    // What the editor holds, through Close && Analyze, the analysis and the data file.
    void AcceptAndAnalyse() {
        ui::App().Dispatch([] { W().EditForm->btn_doneClick(); });
        AnalyseAndSave();
    }

    // The analysis and the data file, after a value went into the data set.
    void AnalyseAndSave() {
        ui::App().Dispatch([] { W().ZelForm->Run1Click(); });
        ui::App().Dispatch([this] { WriteEditorDataFile((scratch_ / "after.qex").string()); });
    }

    static std::function<std::optional<std::string>(long double)> Between(long double lo,
                                                                          long double hi,
                                                                          std::string message) {
        return [=](long double v) -> std::optional<std::string> {
            if (v < lo || v > hi) return message;
            return std::nullopt;
        };
    }

    static void Type(ui::Edit& e, const std::string& text) { e.SetText(text); }

    ui::HeadlessBackend backend_;
    fs::path scratch_;
    bool started_ = false;
};

TEST_F(TypedExtremes, EditorCounts) {
    auto editor_ok = [] { W().EditForm->BitBtn1Click(); };
    const std::string cases_range = "Number of Examinees must be between 1 and 9999";
    Check({"examinees",
           true,
           SmallDataSet,
           [](const std::string& s) { Type(W().EditForm->txt_cases, s); },
           editor_ok,
           "Number of Examinees must be an integer",
           Between(1, 9999, cases_range),
           {cases_range},
           nullptr});
    const std::string items_range = "Number of Items must be between 1 and 100";
    Check({"items",
           true,
           SmallDataSet,
           [](const std::string& s) { Type(W().EditForm->txt_items, s); },
           editor_ok,
           "Number of Items must be an integer",
           Between(1, 100, items_range),
           {items_range},
           nullptr});
    // Three items: a label of up to 102 characters.
    const std::string negative = "Length of Examinee ID Label must be positive value";
    const std::string too_long =
        "Length of Examinee ID Label plus data must be less than 105 -- maximum label length "
        "here must be < 102";
    Check({"label length",
           true,
           SmallDataSet,
           [](const std::string& s) { Type(W().EditForm->txt_label_length, s); },
           editor_ok,
           "Length of Examinee ID Label must be an integer",
           [=](long double v) -> std::optional<std::string> {
               if (v < 0) return negative;
               if (v + 3 > 105) return too_long;
               return std::nullopt;
           },
           {negative, too_long},
           nullptr});
}

TEST_F(TypedExtremes, GradingAndGroupPercentages) {
    const std::string not_number = "Percentage must be a numeric value between 0-100";
    const std::string range = "Percentage must be between 0 and 100";
    // Twelve categories accepted once with their defaults, then one edit typed.
    auto twelve = [] {
        TGradeForm& g = *W().GradeForm;
        g.rdo_grade12.SetChecked(true);
        g.btn_grade_OKClick();
    };
    auto grade_ok = [] { W().GradeForm->btn_grade_OKClick(); };
    auto grades_in_use = [this] {
        SmallDataSet();
        W().EditForm->btn_doneClick();
        AnalyseAndSave();
    };
    Check({"grade A",
           false,
           twelve,
           [](const std::string& s) { Type(W().GradeForm->txt_gradeA, s); },
           grade_ok,
           not_number,
           Between(0, 100, range),
           {range},
           grades_in_use});
    Check({"grade D-",
           false,
           twelve,
           [](const std::string& s) { Type(W().GradeForm->txt_gradeDm, s); },
           grade_ok,
           not_number,
           Between(0, 100, range),
           {range},
           grades_in_use});
    auto group_ok = [] { W().DiscForm->BitBtn1Click(); };
    Check({"upper group",
           false,
           LoadedData,
           [](const std::string& s) { Type(W().DiscForm->txt_disc_top, s); },
           group_ok,
           not_number,
           Between(0, 100, range),
           {range},
           [this] { AnalyseAndSave(); }});
    Check({"lower group",
           false,
           LoadedData,
           [](const std::string& s) { Type(W().DiscForm->txt_disc_bottom, s); },
           group_ok,
           not_number,
           Between(0, 100, range),
           {range},
           [this] { AnalyseAndSave(); }});
}

// The analysis reads the group edits as they stand, also when the dialog was
// left with Cancel after its OK refused them. With two examinees a share above
// 125% rounds to more than both (2 x 1.25 = 2.5 rounds to 2); it says so,
// however far above. A share below none leaves the group empty.
TEST_F(TypedExtremes, GroupPercentagesLeftByCancel) {
    const std::string more_than_all = "% is more than all examinees.";
    for (ui::Edit TDiscForm::*edit : {&TDiscForm::txt_disc_top, &TDiscForm::txt_disc_bottom}) {
        for (const Typed& t : TypedValues()) {
            SCOPED_TRACE(std::string(edit == &TDiscForm::txt_disc_top ? "top" : "bottom") +
                         " <- \"" + t.text + "\"");
            Start();
            ui::App().Dispatch(LoadedData);
            ui::App().Dispatch([&] {
                TDiscForm& disc = *W().DiscForm;
                Type(disc.*edit, t.text);
                disc.BitBtn2Click();
            });
            backend_.messages.clear();
            AnalyseAndSave();
            const auto& m = backend_.messages;
            if (!t.as_number) {
                ASSERT_EQ(1u, m.size());
                EXPECT_TRUE(m[0].error);
                EXPECT_NE(m[0].text.find("not a number"), std::string::npos) << m[0].text;
            } else if (*t.as_number > 125) {
                ASSERT_EQ(1u, m.size());
                EXPECT_TRUE(m[0].error);
                EXPECT_TRUE(m[0].text.size() > more_than_all.size() &&
                            m[0].text.compare(m[0].text.size() - more_than_all.size(),
                                              std::string::npos, more_than_all) == 0)
                    << m[0].text;
            } else {
                EXPECT_TRUE(m.empty()) << m.front().text;
            }
        }
    }
}

TEST_F(TypedExtremes, Generator) {
    auto defaults = [] {
        TGenForm& g = *W().GenForm;
        g.edit_num_cases.SetText("20");
        g.edit_num_items.SetText("10");
        g.edit_seed.SetText("1804");
    };
    auto generate = [] { W().GenForm->btn_generateClick(); };
    const std::string cases_range = "Number of Cases must be between 1 and 9999";
    Check({"generator cases",
           true,
           defaults,
           [](const std::string& s) { Type(W().GenForm->edit_num_cases, s); },
           generate,
           "Number of Cases must be an integer",
           Between(1, 9999, cases_range),
           {cases_range},
           [this] { AcceptAndAnalyse(); }});
    const std::string items_range = "Number of Items must be between 1 and 100";
    Check({"generator items",
           true,
           defaults,
           [](const std::string& s) { Type(W().GenForm->edit_num_items, s); },
           generate,
           "Number of Items must be an integer",
           Between(1, 100, items_range),
           {items_range},
           [this] { AcceptAndAnalyse(); }});
    Check({"generator seed",
           false,
           defaults,
           [](const std::string& s) { Type(W().GenForm->edit_seed, s); },
           generate,
           "Seed must be a numeric value",
           [](long double) { return std::nullopt; },
           {},
           [this] { AcceptAndAnalyse(); }});
}

TEST_F(TypedExtremes, SpearmanBrown) {
    const std::string range =
        "Reliability must a numeric value between 0.0 and 0.99 -- note that if desired "
        "reliability is 1.0, the formula results in an undefined value.";
    Check({"desired reliability",
           false,
           SampleOne,
           [](const std::string& s) { Type(W().SpearmanForm->txt_sbrel, s); },
           [] { W().SpearmanForm->btn_calcClick(); },
           "Reliability must a numeric value between 0.0 and 1.0",
           Between(0, 0.99L, range),
           {range},
           nullptr});
}

// Sample data set 1 has items with alternative answers and a table of
// specifications, so both grids are filled when it has run.
TEST_F(TypedExtremes, AlternativeAnswerGrid) {
    Start();
    SampleOne();
    TAnswerForm& a = *W().AnswerForm;
    ASSERT_FALSE(a.StringGrid1.Cell(0, 0).empty()) << "sample 1 has no alternative answers";
    const std::string item = a.StringGrid1.Cell(0, 0);
    const long double options = std::stold(a.StringGrid1.Cell(1, 0));
    const std::string range =
        "One of your alternative correct answers is not a value between 1 and the number of "
        "options for that item -- check item #" +
        item;
    Check({"2nd correct answer",
           true,
           SampleOne,
           [](const std::string& s) { W().AnswerForm->StringGrid1.SetCell(3, 0, s); },
           [] { W().AnswerForm->btn_okClick(); },
           "One of your alternative correct answers is not an integer -- check item #" + item,
           [=](long double v) -> std::optional<std::string> {
               if (v < 1 || v > options) return range;
               return std::nullopt;
           },
           {range},
           [this] { AnalyseAndSave(); },
           true});
}

TEST_F(TypedExtremes, TableOfSpecificationsGrid) {
    Start();
    SampleOne();
    const int areas = ds().num_content_areas;
    const int levels = ds().num_cognitive_levels;
    ASSERT_GT(areas, 0) << "sample 1 has no table of specifications";
    auto cell = [](int row, const std::string& s) {
        TTableForm& t = *W().TableForm;
        t.GridOfItem(1).SetCell(t.ColumnOfItem(1), row, s);
    };
    auto save = [] { W().TableForm->CloseSave1Click(); };
    // No lower bound: zero and negative numbers place the item in no area.
    const std::string area_range = "One of your Content Areas is out of range -- check item #1";
    Check({"content area",
           true,
           SampleOne,
           [=](const std::string& s) { cell(1, s); },
           save,
           "One of your Content Areas is not an integer -- check item #1",
           [=](long double v) -> std::optional<std::string> {
               if (v > areas) return area_range;
               return std::nullopt;
           },
           {area_range},
           [this] { AnalyseAndSave(); },
           true});
    const std::string level_range = "One of your Cognitive Levels is out of range -- check item #1";
    Check({"cognitive level",
           true,
           SampleOne,
           [=](const std::string& s) { cell(2, s); },
           save,
           "One of your Cognitive Levels is not an integer -- check item #1",
           [=](long double v) -> std::optional<std::string> {
               if (v > levels) return level_range;
               return std::nullopt;
           },
           {level_range},
           [this] { AnalyseAndSave(); },
           true});
}

// The older table window of the 3.3.0 program takes the number of content
// areas in an edit that is checked as it is typed.
TEST_F(TypedExtremes, OlderTableWindowAreaCount) {
    const std::string message = "Number of CONTENT AREAS must be an integer between 2 and 4";
    Field f{"content areas (3.3.0)",
            true,
            SmallDataSet,
            [](const std::string& s) { Type(W().TableForm->txt_num_content, s); },
            [] {},
            message,
            Between(0, 4, message),
            {message},
            [this] {
                W().EditForm->btn_doneClick();
                AnalyseAndSave();
            }};
    f.checked_while_typing = true;
    f.empty_is_no_value = true;
    f.afterwards_always = true;
    f.edition = EditionId::QEX330;
    Check(f);
}

}  // namespace
}  // namespace qex
