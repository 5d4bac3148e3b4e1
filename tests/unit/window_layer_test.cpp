// The behaviours every window relies on, built once in the window layer.
#include <gtest/gtest.h>

#include <stdexcept>

#include "dataset/array1.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex::ui {
namespace {

// Installs a headless backend for each test and removes it afterwards. Messages are recorded, and
// dialogs and modal loops follow scripted answers instead of waiting for a user.
class WindowLayer : public ::testing::Test {
protected:
    void SetUp() override { App().SetBackend(&backend); }
    void TearDown() override { App().SetBackend(nullptr); }
    HeadlessBackend backend;
};

// Four SetText calls, one of which repeats the current text, so the handler runs 3 times.
TEST_F(WindowLayer, EditChangeHandlerRunsOnEveryChangeOfItsText) {
    Form f("TTest", "t");
    Edit e(f, "e");
    int runs = 0;
    e.OnChange = [&] { ++runs; };
    e.SetText("a");
    e.SetText("ab");
    e.SetText("ab");  // no change, no run
    e.SetText("");
    EXPECT_EQ(runs, 3);
}

TEST_F(WindowLayer, SelectingARadioButtonRunsItsHandlerOnlyWhenItWasNotSelected) {
    Form f("TTest", "t");
    GroupBox g1(f, "g1", "one"), g2(f, "g2", "two");
    // a and b share g1 and c sits in g2. Selecting a member clears only the other members of its
    // own group.
    RadioButton a(f, "a", "A", &g1), b(f, "b", "B", &g1), c(f, "c", "C", &g2);
    int a_runs = 0, b_runs = 0;
    a.OnClick = [&] { ++a_runs; };
    b.OnClick = [&] { ++b_runs; };
    a.SetChecked(true);
    // Selecting a again does not run its handler, because it is already selected.
    a.SetChecked(true);
    c.SetChecked(true);  // another frame: a stays selected
    EXPECT_EQ(a_runs, 1);
    EXPECT_TRUE(a.Checked());
    b.Click();
    EXPECT_EQ(b_runs, 1);
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(c.Checked());
}

TEST_F(WindowLayer, MenuShortcutActsWhileItsItemAndMenusAboveAreEnabledHiddenOrNot) {
    Form f("TTest", "t");
    MenuItem top(f, "top", "&Top");
    // Written as "Shift+Ctrl+F11" but pressed as "Ctrl+Shift+F11". Both spellings normalize to one
    // form, so they match.
    MenuItem item(f, "item", "Item", &top, "Shift+Ctrl+F11");
    int runs = 0;
    item.OnClick = [&] { ++runs; };
    f.Show();
    // A hidden item still answers its shortcut. Only disabling the item or a menu above it stops
    // it.
    item.Hide();
    EXPECT_TRUE(App().PressKey("Ctrl+Shift+F11"));
    top.SetEnabled(false);
    EXPECT_FALSE(App().PressKey("Ctrl+Shift+F11"));
    top.SetEnabled(true);
    item.SetEnabled(false);
    EXPECT_FALSE(App().PressKey("Ctrl+Shift+F11"));
    EXPECT_EQ(runs, 1);
    f.Close();
}

TEST_F(WindowLayer, ModalShowingActivatesOnceAndEndsOnAClosingCommand) {
    Form f("TDialog", "d");
    Button ok(f, "ok", "OK"), cancel(f, "cancel", "Cancel");
    ok.is_default = true;
    ok.closes_form = true;
    cancel.is_cancel = true;
    cancel.closes_form = true;
    int activations = 0, oks = 0, cancels = 0;
    f.OnActivate = [&] { ++activations; };
    ok.OnClick = [&] { ++oks; };
    cancel.OnClick = [&] { ++cancels; };
    int step = 0;
    // The driver stands in for the user during each modal showing. The first showing gets Enter,
    // which clicks the default OK button; the second gets Esc, which clicks Cancel. Both buttons
    // close the form, so each ShowModal returns, and the form activates once per showing.
    backend.modal_driver = [&](Form& shown) {
        EXPECT_EQ(&shown, &f);
        EXPECT_EQ(App().ActiveForm(), &f);
        App().PressKey(step++ == 0 ? "Enter" : "Esc");
    };
    f.ShowModal();
    f.ShowModal();
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(f.Shown());
}

TEST_F(WindowLayer, AnExceptionEndsTheCommandInTheErrorBoxAndTheProgramGoesOn) {
    bool after = false;
    // Dispatch catches the exception, shows its text in an error box and returns, so the next
    // dispatched command still runs.
    App().Dispatch([] { throw std::runtime_error("'x' is not a valid integer value"); });
    App().Dispatch([&] { after = true; });
    ASSERT_EQ(backend.messages.size(), 1u);
    EXPECT_TRUE(backend.messages[0].error);
    EXPECT_EQ(backend.messages[0].text, "'x' is not a valid integer value");
    EXPECT_TRUE(after);
}

TEST_F(WindowLayer, FocusCannotMoveToADisabledOrHiddenControl) {
    Form f("TTest", "t");
    Button a(f, "a", "A"), b(f, "b", "B");
    // Focus stays on a while b is disabled and again while b is hidden.
    f.SetFocus(a);
    b.SetEnabled(false);
    f.SetFocus(b);
    EXPECT_EQ(f.FocusedControl(), &a);
    b.SetEnabled(true);
    b.Hide();
    f.SetFocus(b);
    EXPECT_EQ(f.FocusedControl(), &a);
}

TEST_F(WindowLayer, PastedTextSplitsIntoLinesOnEveryKindOfLineBreak) {
    Form f("TTest", "t");
    Memo m(f, "m");
    // CR LF, LF and a lone CR each end a line. The final CR LF starts an empty last line, hence
    // the trailing "". Tabs stay inside a line.
    m.SetText("a\tb\r\nc\nd\re\r\n");
    const std::vector<std::string> want{"a\tb", "c", "d", "e", ""};
    EXPECT_EQ(m.Lines(), want);
    m.SetText("");
    EXPECT_TRUE(m.Lines().empty());
}

// A one-line box shows a pasted line break as a space and must hold it as
// one too, or the break reaches the data file and splits its line.
TEST_F(WindowLayer, OneLineBoxesAndGridCellsHoldALineBreakAsASpace) {
    Form f("TTest", "t");
    Edit e(f, "e");
    std::string seen;
    e.OnChange = [&] { seen = e.Text(); };
    e.SetText("AB\r\nCD");
    EXPECT_EQ(e.Text(), "AB CD");
    EXPECT_EQ(seen, "AB CD");
    // SetCaption turns breaks into spaces just as SetText does. Trailing breaks are kept as
    // spaces, so "r1\nr2\r" becomes "r1 r2 ".
    e.SetCaption("r1\nr2\r");
    EXPECT_EQ(e.Text(), "r1 r2 ");

    StringGrid g(f, "g");
    g.SetCell(1, 1, "Foun\rdations\n");
    EXPECT_EQ(g.Cell(1, 1), "Foun dations ");

    // The memo is the one box that keeps its lines.
    Memo m(f, "m");
    m.SetText("AB\nCD");
    EXPECT_EQ(m.Lines(), (std::vector<std::string>{"AB", "CD"}));
}

TEST_F(WindowLayer, SaveDialogAddsItsDefaultExtension) {
    // The scripted answer to the next Save dialog is a path with no extension. The dialog appends
    // its default extension "qex" after a dot.
    backend.answers.push_back(
        {HeadlessBackend::AnswerKind::Save, std::string("/tmp/scores"), true});
    const auto path = App().SaveDialog({"Save", "QEX files (*.qex)|*.qex", "qex", ""});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, "/tmp/scores.qex");
}

TEST_F(WindowLayer, LooksChangeTellTheFrontEndAndReadAsOneText) {
    // Counts each change notice a control sends to its observer.
    struct Counter : ControlObserver {
        int changes = 0;
        void ControlChanged(Control&) override { ++changes; }
    } counter;
    Form f("TTest", "t");
    Label l(f, "l", "more");
    l.SetObserver(&counter);
    EXPECT_EQ(StyleText(l.GetStyle()), "-");
    l.SetTextColor(colors::kRed);
    l.SetBold(true);
    l.SetBold(true);  // no change, no notice
    // Color and bold are 2 notices; the repeated bold sends none. Underline, background and the
    // reset bring the total to 5. StyleText writes "-" for the default style; otherwise it writes
    // color, background, bold and underline in that order, with colors as R,G,B.
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(StyleText(l.GetStyle()), "color=255,0,0 bold");
    l.SetUnderline(true);
    l.SetBackground(colors::kSkyBlue);
    EXPECT_EQ(StyleText(l.GetStyle()), "color=255,0,0 background=166,202,240 bold underline");
    l.SetStyle(Style{});
    EXPECT_EQ(StyleText(l.GetStyle()), "-");
    EXPECT_EQ(counter.changes, 5);
}

TEST(Shortcuts, OneSpellingForEveryOrderOfModifiers) {
    // Modifiers come out ordered Ctrl, Shift and Alt after one another, with each part
    // capitalized.
    EXPECT_EQ(NormalizeShortcut("Shift+Ctrl+F11"), "Ctrl+Shift+F11");
    EXPECT_EQ(NormalizeShortcut("ctrl+alt+g"), "Ctrl+Alt+G");
    EXPECT_EQ(NormalizeShortcut("esc"), "Esc");
}

TEST(Array1, IndexesBeyondTheCapacityThrow) {
    Array1<int, 3> a;
    // Index 3, the capacity itself, is accepted, while 4 and -1 throw out_of_range.
    a[3] = 7;
    EXPECT_EQ(a[3], 7);
    EXPECT_THROW(a[4], std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
}

}  // namespace
}  // namespace qex::ui
