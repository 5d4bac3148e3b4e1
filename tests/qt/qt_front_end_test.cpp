// The Qt front end: windows drawn from the models, kept in step both ways, keys
// through the window layer, modal showing, boxes, printing; and every window
// of the three programs drawn to a PNG in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::LinesUpInColumns;
using qt_test::OutFile;
using qt_test::Press;

// The one backend of the run, made in SetUp and deleted in TearDown; tests reach its printer and
// clipboard through it, so it is null outside that span.
QtBackend* g_backend = nullptr;

// A gtest global environment: SetUp runs once before the first test and TearDown once after the
// last, so every test shares one QApplication and one backend.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Without a display the offscreen platform is chosen; a platform the caller has already
        // set is kept as it is.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // here; locals would dangle once SetUp returns.
        static int argc = 1;
        static char name[] = "qex_qt_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        // Tests close and reopen windows all the time; without this, closing the last visible one
        // would make the application quit.
        QApplication::setQuitOnLastWindowClosed(false);
        g_backend = new QtBackend;
        // From here on, every model call that needs a window goes to Qt through this backend.
        ui::App().SetBackend(g_backend);
    }
    void TearDown() override {
        // The order matters: views are discarded while the backend and QApplication still exist,
        // the model lets go of the backend before it is deleted, and the QApplication that every
        // widget needs goes last.
        DiscardAllViews();
        ui::App().SetBackend(nullptr);
        delete g_backend;
        g_backend = nullptr;
        delete app_;
    }

private:
    QApplication* app_ = nullptr;
};

// Registered during static initialisation, before main runs the tests; gtest takes ownership of
// the environment, and the pointer itself is never read.
[[maybe_unused]] const auto* const g_env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Types `text` into the focused widget of `window`, a key per character; "\n"
// is the Enter key.
void Type(QWidget* window, const QString& text) {
    // Each character becomes one key press with the character as its text, e.g. "ab\n" is A with
    // "a", B with "b", then Return with "\r".
    for (const QChar ch : text) {
        if (ch == '\n') {
            Press(window, Qt::Key_Return, Qt::NoModifier, "\r");
        } else {
            // For letters and digits Qt's key code is the upper-case character's code, so 'a'
            // gives Qt::Key_A (0x41) and '3' gives Qt::Key_3 (0x33); the text keeps the case that
            // was typed.
            Press(window, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        }
    }
}

// Runs `step` once the next nested loop is running.
// Steps belong to the test's `scope`: one left over when the test ends never
// runs in a later test.
void Soon(QObject& scope, std::function<void()> step) {
    // A zero-delay timer fires on the first turn of any event loop, here the nested loop that
    // ShowModal or a message box starts; because `scope` is its context object, a step still
    // pending when `scope` is destroyed is dropped.
    QTimer::singleShot(0, &scope, std::move(step));
}

// "&&" stands for a literal ampersand, and a single "&" only marks the next letter: "a&&&b" reads
// "a&" then a marked "b", giving "a&b"; a lone "&" at the end is dropped.
TEST(QtText, CaptionsReadWithoutTheirMnemonicMarks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"&File", "File"},
        {"View Full Results && Graphs", "View Full Results & Graphs"},
        {"Sort Items by Di&fficulty", "Sort Items by Difficulty"},
        {"a&&&b", "a&b"},
        {"plain", "plain"},
        {"", ""},
        {"end&", "end"},
    };
    for (const auto& [caption, shown] : cases) EXPECT_EQ(StripMnemonics(caption), shown) << caption;
}

// Each description|pattern pair becomes "description (patterns)", pairs are joined by ";;", the
// patterns inside the parentheses are separated by spaces, and "*.*" becomes "*"; "Data|*.dat"
// gains its pattern in parentheses.
TEST(QtText, FileFiltersBecomeQtFilters) {
    const std::vector<std::pair<std::string, QString>> cases = {
        {"Text files (*.txt)|*.txt|All files (*.*)|*.*", "Text files (*.txt);;All files (*)"},
        {"Text files (*.txt,*.out,*.dat,*.csv)|*.txt;*.out;*.dat;*.csv|All Files (*.*)|*.*",
         "Text files (*.txt *.out *.dat *.csv);;All Files (*)"},
        {"QEX files (*.qex)|*.qex", "QEX files (*.qex)"},
        {"SPS files (*.sps)|*.sps", "SPS files (*.sps)"},
        {"Data|*.dat", "Data (*.dat)"},
        {"", ""},
    };
    for (const auto& [filter, qt] : cases) EXPECT_EQ(QtFileFilter(filter), qt) << filter;
}

TEST(QtText, KeyPressesBecomeTheLayersShortcutText) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Qt::Key_F9, Qt::NoModifier, "F9"},
        {Qt::Key_F4, Qt::ShiftModifier, "Shift+F4"},
        {Qt::Key_F11, Qt::ShiftModifier | Qt::ControlModifier, "Ctrl+Shift+F11"},
        {Qt::Key_G, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+G"},
        {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
        {Qt::Key_I, Qt::AltModifier | Qt::ControlModifier, "Ctrl+Alt+I"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Escape, Qt::NoModifier, "Esc"},
        // Typing and modifier keys alone are not shortcuts.
        {Qt::Key_A, Qt::NoModifier, ""},
        {Qt::Key_A, Qt::ShiftModifier, ""},
        {Qt::Key_Control, Qt::ControlModifier, ""},
        {Qt::Key_Shift, Qt::ShiftModifier, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortcutFromKey(c.key, c.mods), c.text) << c.text;
    }
}

// A window with one control of every kind.
struct DemoForm : ui::Form {
    // Member controls are built in declaration order before this body runs, so the body only sets
    // bounds, flags and handlers on controls that already exist; 420 by 300 is the client area,
    // below the menu bar.
    DemoForm() : ui::Form("TDemoForm", "Demo & Test") {
        client_width = 420;
        client_height = 300;
        // Marks "-" as a line in the File menu; it still counts as one of that menu's three
        // actions.
        separator.is_separator = true;
        // Hidden, but its Ctrl+Alt+G still runs it, as KeysGoThroughTheWindowLayer checks.
        secret.Hide();
        // Group 1 makes the two Options items one Qt action group, so ticking one unticks the
        // other.
        for (ui::MenuItem* m : {&sort_a, &sort_b}) m->radio_group = 1;
        sort_a.SetChecked(true);
        group.bounds = {8, 8, 180, 80};
        one.bounds = {10, 20, 150, 22};
        two.bounds = {10, 46, 150, 22};
        one.SetChecked(true);
        label.bounds = {200, 10, 200, 20};
        name.bounds = {200, 34, 200, 24};
        save.bounds = {200, 64, 200, 22};
        memo.bounds = {8, 96, 300, 100};
        memo.fixed_pitch = true;
        grid.bounds = {8, 204, 300, 88};
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.SetCell(0, 0, "Item");
        panel.bounds = {316, 96, 96, 40};
        ok.bounds = {316, 220, 96, 30};
        ok.is_default = true;
        cancel.bounds = {316, 256, 96, 30};
        cancel.is_cancel = true;
        // Each handler only counts its calls, so a test can tell that one user action reached the
        // model once and once only.
        open.OnClick = [this] { ++opened; };
        secret.OnClick = [this] { ++secrets; };
        // The command ticks its own item; UserActionsRunThroughTheModel relies on the tick coming
        // from here and not from Qt.
        sort_b.OnClick = [this] { sort_b.SetChecked(true); };
        ok.OnClick = [this] { ++oks; };
        cancel.OnClick = [this] { ++cancels; };
        name.OnChange = [this] { ++name_changes; };
        grid.OnCellEdited = [this] { ++cell_edits; };
    }
    // The forms live on the test's stack; discarding the view here keeps no widget alive after its
    // model is gone.
    ~DemoForm() override { DiscardView(*this); }

    // The fourth argument is the parent menu, the fifth the shortcut text; a parent is declared
    // before its items, so it exists when they are made.
    ui::MenuItem file{*this, "File1", "&File"};
    ui::MenuItem open{*this, "Open1", "&Open", &file, "Ctrl+O"};
    ui::MenuItem separator{*this, "N1", "-", &file};
    ui::MenuItem secret{*this, "Secret1", "Secret", &file, "Ctrl+Alt+G"};
    ui::MenuItem options{*this, "Options1", "&Options"};
    ui::MenuItem sort_a{*this, "SortA", "Sort by &A", &options, "Ctrl+F1"};
    ui::MenuItem sort_b{*this, "SortB", "Sort by &B", &options, "Ctrl+F2"};
    ui::GroupBox group{*this, "GroupBox1", "INPUT"};
    ui::RadioButton one{*this, "rdo_one", "&One", &group};
    ui::RadioButton two{*this, "rdo_two", "&Two", &group};
    ui::Label label{*this, "Label1", "Results && Graphs"};
    ui::Edit name{*this, "txt_name"};
    ui::CheckBox save{*this, "chk_save", "&Save to a file"};
    ui::Memo memo{*this, "memo_text"};
    ui::StringGrid grid{*this, "grid"};
    ui::Panel panel{*this, "Panel1", "Ready"};
    ui::Button ok{*this, "btn_ok", "OK"};
    ui::Button cancel{*this, "btn_cancel", "&Cancel"};
    // Counters that the handlers above increase; all start at zero for each new form.
    int opened = 0, secrets = 0, oks = 0, cancels = 0, name_changes = 0, cell_edits = 0;
};

TEST(FormView, DrawsEveryControlAtItsBoundsWithItsCaption) {
    DemoForm f;
    QWidget* window = &ViewOf(f);
    EXPECT_EQ(window->windowTitle(), "Demo & Test");
    // The window's height is the menu bar's height plus the 300 of client_height, its width the
    // 420 of client_width.
    EXPECT_EQ(window->findChild<QMenuBar*>()->geometry().height() + 300, window->height());
    EXPECT_EQ(window->width(), 420);

    auto* group = qobject_cast<QGroupBox*>(WidgetFor(f, "GroupBox1"));
    ASSERT_NE(group, nullptr);
    auto* one = qobject_cast<QRadioButton*>(WidgetFor(f, "rdo_one"));
    ASSERT_NE(one, nullptr);
    // A control inside a frame gets the frame as its parent widget, so its bounds (10, 20) count
    // from the frame's corner.
    EXPECT_EQ(one->parentWidget(), group);  // bounds relative to the frame
    EXPECT_EQ(one->pos(), QPoint(10, 20));
    EXPECT_TRUE(one->isChecked());
    EXPECT_EQ(WidgetFor(f, "memo_text")->geometry(), QRect(8, 96, 300, 100));
    EXPECT_EQ(WidgetFor(f, "btn_ok")->geometry(), QRect(316, 220, 96, 30));
    EXPECT_TRUE(LinesUpInColumns(WidgetFor(f, "memo_text")->font()));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(WidgetFor(f, "memo_text"))->lineWrapMode(),
              QPlainTextEdit::NoWrap);
    auto* grid = qobject_cast<QTableWidget*>(WidgetFor(f, "grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), "Item");
    // Row 0 counts as fixed here, so its cells take no editing while row 1's do.
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);  // fixed row
    EXPECT_TRUE(grid->item(1, 1)->flags() & Qt::ItemIsEditable);

    EXPECT_EQ(DisplayedCaption(f, "Label1"), "Results & Graphs");
    EXPECT_EQ(DisplayedCaption(f, "btn_cancel"), "Cancel");
    EXPECT_EQ(qobject_cast<QPushButton*>(WidgetFor(f, "btn_cancel"))->text(), "&Cancel");
    EXPECT_EQ(DisplayedCaption(f, "Panel1"), "Ready");
    EXPECT_EQ(DisplayedCaption(f, "Open1"), "Open");
    // The shortcut appears after a tab in the action's text but is not bound as a Qt shortcut; the
    // window layer handles the keys instead.
    EXPECT_EQ(ActionFor(f, "Open1")->text(), "&Open\tCtrl+O");  // shortcut shown, not bound
    EXPECT_TRUE(ActionFor(f, "Open1")->shortcut().isEmpty());
    EXPECT_TRUE(ActionFor(f, "N1")->isSeparator());
    EXPECT_FALSE(ActionFor(f, "Secret1")->isVisible());
    EXPECT_TRUE(ActionFor(f, "SortA")->isChecked());
    ASSERT_NE(ActionFor(f, "SortA")->actionGroup(), nullptr);
    // Open, the separator and the hidden Secret item make three, since hidden actions still count.
    EXPECT_EQ(ActionFor(f, "File1")->menu()->actions().size(), 3);
    EXPECT_EQ(WidgetFor(f, "nothing"), nullptr);

    f.memo.SetLines(
        {"Item  Diff.  Disc.", "----  -----  -----", "   1  0.667  1.000", "  12  0.333  0.500"});
    EXPECT_TRUE(RenderFormToPng(f, OutFile("TDemoForm.png")));
}

TEST(FormView, FollowsEveryChangeOfTheModel) {
    DemoForm f;
    ViewOf(f);
    f.label.SetCaption("Must click OK when leaving editor");
    EXPECT_EQ(DisplayedCaption(f, "Label1"), "Must click OK when leaving editor");
    EXPECT_GE(WidgetFor(f, "Label1")->width(),
              WidgetFor(f, "Label1")
                  ->fontMetrics()
                  .horizontalAdvance("Must click OK when leaving editor"));
    // With max_length 3, the seven characters of "UNSAVED" set by the program are all shown.
    f.name.max_length = 3;
    f.name.SetText("UNSAVED");  // the limit is for typing only
    EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetFor(f, "txt_name"))->text(), "UNSAVED");
    f.ok.bounds = {300, 200, 110, 30};
    f.ok.SetEnabled(false);
    EXPECT_FALSE(WidgetFor(f, "btn_ok")->isEnabled());
    EXPECT_EQ(WidgetFor(f, "btn_ok")->geometry(), QRect(300, 200, 110, 30));
    f.group.SetEnabled(false);
    EXPECT_FALSE(WidgetFor(f, "rdo_two")->isEnabled());  // disabled with its frame
    f.save.Hide();
    EXPECT_TRUE(WidgetFor(f, "chk_save")->isHidden());
    f.two.SetChecked(true);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(WidgetFor(f, "rdo_two"))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(WidgetFor(f, "rdo_one"))->isChecked());
    // A report comes a line at a time; the pane shows it once the command is over.
    for (int i = 1; i <= 500; ++i) f.memo.AddLine("line " + std::to_string(i));
    QCoreApplication::processEvents();
    auto* memo = qobject_cast<QPlainTextEdit*>(ViewOf(f).WidgetOf(f.memo));
    EXPECT_EQ(memo->blockCount(), 500);
    EXPECT_EQ(memo->toPlainText().left(13), "line 1\nline 2");
    f.grid.SetCell(2, 2, "B");
    EXPECT_EQ(qobject_cast<QTableWidget*>(WidgetFor(f, "grid"))->item(2, 2)->text(), "B");
    f.grid.SetRowCount(5);
    EXPECT_EQ(qobject_cast<QTableWidget*>(WidgetFor(f, "grid"))->rowCount(), 5);
    f.sort_b.SetChecked(true);
    EXPECT_TRUE(ActionFor(f, "SortB")->isChecked());
    EXPECT_FALSE(ActionFor(f, "SortA")->isChecked());
    f.options.SetEnabled(false);
    EXPECT_FALSE(ActionFor(f, "Options1")->isEnabled());
    f.SetCaption("Other");
    EXPECT_EQ(ViewOf(f).windowTitle(), "Other");
}

TEST(FormView, UserActionsRunThroughTheModel) {
    DemoForm f;
    FormView& view = ViewOf(f);

    auto* name = qobject_cast<QLineEdit*>(WidgetFor(f, "txt_name"));
    name->setFocus();
    // One key sent straight to the line edit changes the model's text and fires OnChange once.
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(name, &x);
    EXPECT_EQ(f.name.Text(), "x");
    EXPECT_EQ(f.name_changes, 1);

    qobject_cast<QPlainTextEdit*>(WidgetFor(f, "memo_text"))->setPlainText("a\nb");
    ASSERT_EQ(f.memo.Lines().size(), 2u);
    EXPECT_EQ(f.memo.Lines()[1], "b");

    auto* one = qobject_cast<QRadioButton*>(WidgetFor(f, "rdo_one"));
    one->click();  // already selected: stays selected
    EXPECT_TRUE(f.one.Checked());
    EXPECT_TRUE(one->isChecked());
    qobject_cast<QRadioButton*>(WidgetFor(f, "rdo_two"))->click();
    EXPECT_TRUE(f.two.Checked());
    EXPECT_FALSE(one->isChecked());

    qobject_cast<QCheckBox*>(WidgetFor(f, "chk_save"))->click();
    EXPECT_TRUE(f.save.Checked());
    qobject_cast<QPushButton*>(WidgetFor(f, "btn_ok"))->click();
    EXPECT_EQ(f.oks, 1);

    // Qt indexes an item as (row, column) while the model's Cell takes (column, row): item(1, 2)
    // is model cell (2, 1).
    qobject_cast<QTableWidget*>(WidgetFor(f, "grid"))->item(1, 2)->setText("C");
    EXPECT_EQ(f.grid.Cell(2, 1), "C");
    EXPECT_EQ(f.cell_edits, 1);

    ActionFor(f, "Open1")->trigger();
    EXPECT_EQ(f.opened, 1);
    // The command ticks the item itself; the other item of the group loses its tick.
    ActionFor(f, "SortB")->trigger();
    EXPECT_TRUE(f.sort_b.Checked());
    EXPECT_FALSE(ActionFor(f, "SortA")->isChecked());
    // Choosing the ticked item again keeps the model's tick.
    ActionFor(f, "SortB")->trigger();
    EXPECT_TRUE(ActionFor(f, "SortB")->isChecked());
    (void)view;
}

TEST(FormView, KeysGoThroughTheWindowLayer) {
    DemoForm f;
    // Showing the form makes it the model's active form, which the key routing below needs.
    f.Show();
    FormView& view = ViewOf(f);
    ASSERT_EQ(ui::App().ActiveForm(), &f);
    f.SetFocus(f.name);
    EXPECT_EQ(view.focusWidget(), WidgetFor(f, "txt_name"));

    // Ctrl+O reaches Open through the window layer even though the action has no Qt shortcut.
    Press(&view, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(f.opened, 1);
    Press(&view, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);  // hidden item
    EXPECT_EQ(f.secrets, 1);
    f.file.SetEnabled(false);  // the menu above is disabled: the shortcut is dead
    Press(&view, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(f.opened, 1);
    // A plain letter with text goes to the focused box, not to any menu item.
    Press(&view, Qt::Key_A, Qt::NoModifier, "a");  // typing stays typing
    EXPECT_EQ(f.name.Text(), "a");

    // Return with no text, outside the memo, presses the default button (ok); Escape presses the
    // cancel button.
    Press(&view, Qt::Key_Return);
    EXPECT_EQ(f.oks, 1);
    Press(&view, Qt::Key_Escape);
    EXPECT_EQ(f.cancels, 1);

    f.SetFocus(f.memo);
    Press(&view, Qt::Key_Return, Qt::NoModifier, "\r");  // a new line, not OK
    EXPECT_EQ(f.oks, 1);
    // The memo was empty, so one new line leaves two empty lines.
    EXPECT_EQ(f.memo.Lines().size(), 2u);

    // Enter on a focused button presses that button.
    f.SetFocus(f.cancel);
    Press(&view, Qt::Key_Return);
    EXPECT_EQ(f.cancels, 2);
    EXPECT_EQ(f.oks, 1);
    // Closing the model hides its view.
    f.Close();
    EXPECT_FALSE(view.isVisible());
}

TEST(QtBackend, ModalShowingEndsWhenTheModelClosesTheWindow) {
    QObject scope;
    DemoForm f;
    // Pressing Cancel now closes the form as well, which ends ShowModal's loop.
    f.cancel.closes_form = true;
    int activations = 0;
    f.OnActivate = [&] { ++activations; };
    bool was_visible = false;
    Soon(scope, [&] {
        was_visible = ViewOf(f).isVisible() && ViewOf(f).isModal();
        Press(&ViewOf(f), Qt::Key_Escape);
    });
    // After 5 s the form is closed anyway, so a failed step cannot leave the nested loop running;
    // tied to `scope`, it never fires in a later test.
    QTimer::singleShot(5000, &scope, [&] { f.Close(); });  // never hang the tests
    f.ShowModal();
    EXPECT_TRUE(was_visible);
    EXPECT_EQ(f.cancels, 1);
    EXPECT_FALSE(f.Shown());
    EXPECT_FALSE(ViewOf(f).isVisible());

    // The close box asks the model, which ends the showing without a command.
    Soon(scope, [&] { ViewOf(f).close(); });
    f.ShowModal();
    EXPECT_EQ(f.cancels, 1);
    // OnActivate runs once for each of the two ShowModal calls.
    EXPECT_EQ(activations, 2);
    EXPECT_FALSE(f.Shown());
}

TEST(QtBackend, MessageBoxesHaveOneButtonAndTheProgramsTitle) {
    QObject scope;
    QString title, text;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Runs inside the message box's own modal loop, reads what the box shows, then presses its Ok
    // button so ShowMessage can return.
    auto answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    };
    Soon(scope, answer);
    ui::ShowMessage("Data saved in <file>\r\nDone");
    EXPECT_EQ(title, "QEX");
    EXPECT_EQ(text, "Data saved in <file>\nDone");
    EXPECT_EQ(buttons, 1);

    Soon(scope, answer);
    // An exception thrown by a dispatched command is caught and shown as a critical box holding
    // the exception's message.
    ui::App().Dispatch([] { throw std::runtime_error("'x' is not a valid integer value"); });
    EXPECT_EQ(text, "'x' is not a valid integer value");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// A question has Yes and No under the program's title; Enter and Esc answer
// No, only Yes answers Yes.
TEST(QtBackend, QuestionBoxesAnswerYesOnlyOnPurpose) {
    QObject scope;
    QString text;
    QList<QAbstractButton*> buttons;
    // Returns a step that copies `how` in, since the argument is gone by the time the step runs in
    // AskYesNo's loop; `text` and `buttons` are read by reference.
    auto press = [&](std::function<void(QMessageBox&)> how) {
        return [&, how] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            text = box->text();
            buttons = box->buttons();
            EXPECT_EQ(box->windowTitle(), "QEX");
            how(*box);
        };
    };
    // Each case pairs a way of answering with the expected result; Return and Escape both give
    // false, so No is the box's default and escape answer.
    const std::vector<std::pair<std::function<void(QMessageBox&)>, bool>> cases = {
        {[](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, true},
        {[](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, false},
        {[](QMessageBox& b) { qt_test::Press(&b, Qt::Key_Return); }, false},
        {[](QMessageBox& b) { qt_test::Press(&b, Qt::Key_Escape); }, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        text.clear();
        Soon(scope, press(cases[i].first));
        EXPECT_EQ(ui::AskYesNo("Replace \"a.qex\"?\r\nNo saves nothing."), cases[i].second);
        EXPECT_EQ(text, "Replace \"a.qex\"?\nNo saves nothing.");
        EXPECT_EQ(buttons.size(), 2);
    }
}

TEST(QtBackend, PrintsTextPagesToTheChosenPrinter) {
    const QString pdf = ToQ(OutFile("print.pdf"));
    QFile::remove(pdf);
    // Printing goes to a PDF file in the build folder, so the pages can be counted with no printer
    // attached.
    g_backend->Printer().setOutputFormat(QPrinter::PdfFormat);
    g_backend->Printer().setOutputFileName(pdf);
    std::vector<std::string> lines;
    for (int i = 1; i <= 150; ++i)
        lines.push_back("write formats EXAMINEE (a9) line " + std::to_string(i));
    // 150 lines plus one 400-character line: more than fits on one page, and wider than the page.
    lines.push_back(std::string(400, 'x'));
    ui::App().Print("SPSS Syntax", lines);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" followed by a line break leaves out "/Type /Pages", whose next
    // character is 's', so only pages are counted; two or more show that the text went on to a
    // second page.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
}

TEST(QtBackend, ClipboardHoldsTheText) {
    // The clipboard gives back LF where CR LF was set.
    g_backend->SetClipboard("a\r\nb");
    EXPECT_EQ(g_backend->Clipboard(), "a\nb");
}

// Every control of every window has its widget, at its place, showing the
// model's caption; the pictures go to the build folder for a look.
void CheckProgramWindows(EditionId id, const std::string& edition) {
    // StartProgram builds every window of the edition and returns the main one, which becomes the
    // main form until the end of this function.
    ui::Form& main = StartProgram(EditionFor(id));
    SetMainForm(&main);
    EXPECT_EQ(main.ClassName(), "TZelForm");
    ASSERT_NE(ui::App().FindForm("TEditForm"), nullptr);
    for (ui::Form* f : ui::App().Forms()) {
        SCOPED_TRACE(edition + " " + f->ClassName());
        EXPECT_TRUE(RenderFormToPng(*f, OutFile(edition + "_" + f->ClassName() + ".png")));
        for (ui::Control* c : f->Controls()) {
            SCOPED_TRACE(c->Name());
            // Menu items have actions, not widgets; separators are only checked to exist.
            if (c->GetKind() == ui::Kind::MenuItem) {
                auto* m = static_cast<ui::MenuItem*>(c);
                QAction* a = ActionFor(*f, c->Name());
                ASSERT_NE(a, nullptr);
                if (m->is_separator) continue;
                EXPECT_EQ(DisplayedCaption(*f, c->Name()), StripMnemonics(c->Caption()));
                EXPECT_EQ(a->isVisible(), c->Visible());
                // Qt greys out hidden actions; their keys go through the layer anyway.
                if (c->Visible()) {
                    EXPECT_EQ(a->isEnabled(), c->Enabled());
                }
                continue;
            }
            QWidget* w = WidgetFor(*f, c->Name());
            ASSERT_NE(w, nullptr);
            // A label with columns_of set is a ruler, and only its top is checked, since its left
            // moves with the text it counts.
            const bool ruler = c->GetKind() == ui::Kind::Label &&
                               static_cast<ui::Label*>(c)->columns_of != nullptr;
            // A ruler moves sideways to stand above the text it counts.
            if (ruler) {
                EXPECT_EQ(w->y(), c->bounds.top);
            } else {
                EXPECT_EQ(w->pos(), QPoint(c->bounds.left, c->bounds.top));
            }
            EXPECT_EQ(w->isHidden(), !c->Visible());
            // isEnabledTo the parent looks only at the control's own flag, not at one inherited
            // from a disabled frame or window, matching the model's Enabled.
            EXPECT_EQ(w->isEnabledTo(w->parentWidget()), c->Enabled());
            switch (c->GetKind()) {
                case ui::Kind::Edit:
                    EXPECT_EQ(DisplayedCaption(*f, c->Name()), c->Caption());
                    break;
                case ui::Kind::Memo:
                    EXPECT_EQ(DisplayedCaption(*f, c->Name()),
                              FromQ(ToQ(static_cast<ui::Memo*>(c)->Text()).replace("\r\n", "\n")));
                    break;
                case ui::Kind::StringGrid: {
                    auto* g = static_cast<ui::StringGrid*>(c);
                    auto* t = qobject_cast<QTableWidget*>(w);
                    ASSERT_NE(t, nullptr);
                    EXPECT_EQ(t->rowCount(), g->RowCount());
                    EXPECT_EQ(t->columnCount(), g->ColCount());
                    break;
                }
                default:
                    EXPECT_EQ(DisplayedCaption(*f, c->Name()), StripMnemonics(c->Caption()));
                    break;
            }
        }
    }
    // Views go before the main form is cleared and the program shut down, so no widget is left for
    // a form that no longer exists.
    DiscardAllViews();
    SetMainForm(nullptr);
    ShutDownProgram();
}

TEST(ProgramWindows, EveryControlIsDrawnWithItsCaption) {
    CheckProgramWindows(EditionId::QEX, "QEX");
    CheckProgramWindows(EditionId::QEX425, "QEX425");
    CheckProgramWindows(EditionId::QEX330, "QEX330");
}

TEST(ProgramWindows, MainWindowShowsTheCaptionsAsAPersonReadsThem) {
    ui::Form& main = StartProgram(EditionFor(EditionId::QEX));
    EXPECT_EQ(ViewOf(main).windowTitle(), "QEX: Quorvane");
    EXPECT_EQ(DisplayedCaption(main, "btn_view_examinee"), "View Full Results & Graphs");
    EXPECT_EQ(DisplayedCaption(main, "rdo_enter_data"), "Enter New Data");
    EXPECT_EQ(ActionFor(main, "Analyze1")->text(), "&Run Analysis\tF9");
    EXPECT_EQ(ActionFor(main, "SaveALTfile1")->text(), "Save ALT file\tCtrl+Shift+F11");
    EXPECT_FALSE(ActionFor(main, "SaveALTfile1")->isVisible());
    // Of the sort radio group, the "none" item starts ticked.
    EXPECT_TRUE(ActionFor(main, "rdo_sort_none")->isChecked());
    EXPECT_FALSE(ActionFor(main, "Run1")->isEnabled());
    EXPECT_TRUE(LinesUpInColumns(WidgetFor(main, "memo_results")->font()));
    // The data pane of the editor holds 105 characters a line without wrapping.
    ui::Form* editor = ui::App().FindForm("TEditForm");
    ASSERT_NE(editor, nullptr);
    auto* data = qobject_cast<QPlainTextEdit*>(WidgetFor(*editor, "MemoData"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(RenderFormToPng(*editor, OutFile("QEX_TEditForm.png")));  // laid out as shown
    // Once laid out by the render above, the viewport is at least as wide as 105 '0' characters in
    // the pane's font.
    EXPECT_GE(data->viewport()->width(),
              QFontMetrics(data->font()).horizontalAdvance(QString(105, '0')));
    // The opened menus, for a look at ticks, radio groups and shortcut texts.
    for (const char* menu : {"File1", "Options1", "Help1"}) {
        QMenu* m = ActionFor(main, menu)->menu();
        ASSERT_NE(m, nullptr);
        // adjustSize gives a menu that was never opened its proper size before it is grabbed.
        m->adjustSize();
        EXPECT_TRUE(m->grab().save(ToQ(OutFile(std::string("QEX_TZelForm_") + menu + ".png"))));
    }
    DiscardAllViews();
    ShutDownProgram();
}

TEST(ProgramWindows, DataEditorRunsModallyOverTheMainWindow) {
    QObject scope;
    ui::Form& main = StartProgram(EditionFor(EditionId::QEX));
    SetMainForm(&main);
    main.Show();
    ui::Form* editor = ui::App().FindForm("TEditForm");
    ASSERT_NE(editor, nullptr);
    bool modal = false;
    QRect placed;
    // Runs inside the editor's modal loop, which the click on btn_gotodata below starts; the click
    // returns only when the editor is closed.
    Soon(scope, [&] {
        FormView& v = ViewOf(*editor);
        modal = v.isVisible() && v.isModal() && ui::App().ActiveForm() == editor;
        placed = v.geometry();
        editor->SetFocus(*editor->Find("txt_title"));
        for (const char ch : std::string("abc")) {
            Press(&v, Qt::Key_A + (ch - 'a'), Qt::NoModifier, QString(QChar(ch)));
        }
        // Escape cancels the editor, yet the "abc" already typed stays in the model's txt_title,
        // as checked below.
        Press(&v, Qt::Key_Escape);  // Cancel
    });
    // A fallback close after 5 s, so a failed step cannot hang the click below.
    QTimer::singleShot(5000, &scope, [&] { editor->Close(); });
    qobject_cast<QPushButton*>(WidgetFor(main, "btn_gotodata"))->click();
    EXPECT_TRUE(modal);
    // Centred on the main window, but never pushed off the screen.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(placed.topLeft()));
    EXPECT_FALSE(editor->Shown());
    EXPECT_FALSE(ViewOf(*editor).isVisible());
    EXPECT_EQ(static_cast<ui::Edit*>(editor->Find("txt_title"))->Text(), "abc");
    EXPECT_FALSE(WidgetFor(main, "Label5")->isHidden());
    // After the editor closes, the main window shows Label5 with this reminder and selects
    // rdo_edit_data.
    EXPECT_EQ(DisplayedCaption(main, "Label5"), "Must click OK when leaving editor");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(WidgetFor(main, "rdo_edit_data"))->isChecked());
    main.Close();
    DiscardAllViews();
    SetMainForm(nullptr);
    ShutDownProgram();
}

TEST(ProgramWindows, DataTypedIntoTheEditorIsAnalysedIntoTheQuickPanes) {
    QObject scope;
    ui::Form& main = StartProgram(EditionFor(EditionId::QEX));
    SetMainForm(&main);
    main.Show();
    ui::Form* editor = ui::App().FindForm("TEditForm");
    ASSERT_NE(editor, nullptr);
    // Each field is focused through the model and typed a key at a time; the "\n"s in MemoData's
    // text are Return presses, which make new lines.
    Soon(scope, [&] {
        FormView& v = ViewOf(*editor);
        const std::vector<std::pair<std::string, QString>> fields = {
            {"txt_cases", "3"},        {"txt_items", "5"},
            {"txt_label_length", "3"}, {"txt_answer_key", "12345"},
            {"txt_include", "YYNYY"},  {"MemoData", "ann12345\nbob12311\ncat21111"},
        };
        for (const auto& [name, text] : fields) {
            editor->SetFocus(*editor->Find(name));
            Type(&v, text);
        }
        // Pressing Done closes the editor and hands its data to the main window, which analyses
        // it.
        qobject_cast<QPushButton*>(WidgetFor(*editor, "btn_done"))->click();
    });
    QTimer::singleShot(5000, &scope, [&] { editor->Close(); });
    qobject_cast<QPushButton*>(WidgetFor(main, "btn_gotodata"))->click();
    EXPECT_FALSE(editor->Shown());
    auto* data = static_cast<ui::Memo*>(editor->Find("MemoData"));
    ASSERT_EQ(data->Lines().size(), 3u);  // Enter in the memo made new lines
    EXPECT_EQ(data->Lines()[2], "cat21111");
    // Data that was never saved shows the name "UNSAVED" in the main window.
    EXPECT_EQ(DisplayedCaption(main, "txt_zel_name"), "UNSAVED");
    EXPECT_TRUE(WidgetFor(main, "btn_view_examinee")->isEnabled());

    // The panes catch up with the model once the command is over.
    QCoreApplication::processEvents();
    for (const char* pane : {"memo_results", "memo_items"}) {
        auto* memo = static_cast<ui::Memo*>(main.Find(pane));
        auto* widget = qobject_cast<QPlainTextEdit*>(ViewOf(main).WidgetOf(*memo));
        ASSERT_NE(widget, nullptr);
        // An empty QPlainTextEdit still has one block, so a pane with no lines must show exactly
        // one.
        EXPECT_EQ(widget->blockCount(),
                  static_cast<int>(std::max<std::size_t>(memo->Lines().size(), 1)));
        EXPECT_EQ(FromQ(widget->toPlainText()), FromQ(ToQ(memo->Text()).replace("\r\n", "\n")));
    }
    // The analysed main window is drawn to the build folder for a look.
    EXPECT_TRUE(RenderFormToPng(main, OutFile("QEX_TZelForm_analysed.png")));
    main.Close();
    DiscardAllViews();
    SetMainForm(nullptr);
    ShutDownProgram();
}

}  // namespace
}  // namespace qex
