// Where the next key lands after a message, in the real windows of the three
// programs: the message is answered with Enter and a key is typed, as a person
// would. A window that comes back after a message is where the user left it,
// or on the field or cell the message named; never on a box whose selected
// text the key would replace.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_text.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::Activate;
using qt_test::Press;
using qt_test::Program;

const std::vector<std::pair<EditionId, const char*>> kEditions = {
    {EditionId::QEX, "QEX"}, {EditionId::QEX425, "QEX425"}, {EditionId::QEX330, "QEX330"}};

// Runs `step` once `ready` holds, looking again every few milliseconds (a new
// timer each time, so that it also fires inside the loops a step opens).
void When(QObject& scope, std::function<bool()> ready, std::function<void()> step) {
    QTimer::singleShot(5, &scope, [&scope, ready = std::move(ready), step = std::move(step)] {
        if (ready()) {
            step();
        } else {
            When(scope, ready, step);
        }
    });
}

// What a failing test leaves open is closed after a while, and again and again
// (a window with an error comes back): `cleanup` clears the pending flags and
// closes the windows.
void GiveUpLater(QObject& scope, std::function<void()> cleanup) {
    auto* timer = new QTimer(&scope);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, timer, [cleanup = std::move(cleanup)] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (qobject_cast<QMessageBox*>(w) != nullptr) w->close();
        }
        cleanup();
    });
    QTimer::singleShot(20000, timer, [timer] { timer->start(); });
}

void WaitUntilActive(QWidget& w) {
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != &w && waited.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(QApplication::activeWindow(), &w);
}

// Counts the showings of a window: its activation handler runs once each.
struct Showings {
    explicit Showings(ui::Form& f) : form(f), before(f.OnActivate) {
        f.OnActivate = [this] {
            ++count;
            if (before) before();
        };
    }
    ~Showings() { form.OnActivate = before; }
    Showings(const Showings&) = delete;
    Showings& operator=(const Showings&) = delete;
    ui::Form& form;
    ui::Handler before;
    int count = 0;
};

// The window is up, in front of the others, in its `n`th showing.
std::function<bool()> Up(Showings& s, int n) {
    return [&s, n] {
        return s.count == n && s.form.Shown() &&
               QApplication::activeModalWidget() == static_cast<QWidget*>(&ViewOf(s.form));
    };
}

QMessageBox* Message() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Answers the message box in front with Enter, keeping its text.
void AnswerWithEnter(std::string& text) {
    QMessageBox* box = Message();
    ASSERT_NE(box, nullptr);
    text = FromQ(box->text());
    Press(box, Qt::Key_Return, Qt::NoModifier, "\r");
}

void Type(QWidget* window, const std::string& text) {
    for (const char ch : text) {
        Press(window, QChar(ch).toUpper().unicode(), Qt::NoModifier, QString(QChar(ch)));
    }
}

// Enter, and whatever it leads to: a cell being edited keeps its text only
// once the key is done.
void Enter(QWidget* window) {
    Press(window, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::processEvents();
}

// A click with the mouse, which also gives the widget the keyboard (as the
// window system's press does; one sent by a test does not).
void ClickAt(QWidget* w, QPoint at) {
    QWidget* taker = w;
    while (taker != nullptr && !(taker->focusPolicy() & Qt::ClickFocus)) {
        taker = taker->parentWidget();
    }
    if (taker != nullptr) taker->setFocus(Qt::MouseFocusReason);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void Click(QWidget* w) {
    ClickAt(w, w->rect().center());
}

void ClickCell(QTableWidget* t, int col, int row) {
    const QRect cell = t->visualRect(t->model()->index(row, col));
    ClickAt(t->viewport(), cell.center());
}

std::string Focused(FormView& v) {
    ui::Control* c = v.ControlOf(v.focusWidget());
    return c == nullptr ? "(none)" : c->Name();
}

QWidget* WidgetOf(ui::Form& f, const std::string& name) {
    return ViewOf(f).WidgetOf(*f.Find(name));
}

std::string EditText(ui::Form& f, const std::string& name) {
    return static_cast<ui::Edit*>(f.Find(name))->Text();
}

// Some box of the window shows a selected text that a key would replace.
bool AnyBoxSelected(ui::Form& f) {
    for (ui::Control* c : f.Controls()) {
        auto* le = qobject_cast<QLineEdit*>(ViewOf(f).WidgetOf(*c));
        if (le != nullptr && le->hasFocus() && le->hasSelectedText()) return true;
    }
    return false;
}

// Runs a command of the program as a click or menu choice would: the windows
// it shows modally come and go inside it.
void RunCommand(ui::Control& c) {
    ui::App().Dispatch([&c] {
        if (c.GetKind() == ui::Kind::MenuItem) {
            static_cast<ui::MenuItem&>(c).Click();
        } else {
            static_cast<ui::Button&>(c).Click();
        }
    });
}

// Sample Data Set #1 in the editor; a digit of the first data line becomes
// "x", the editor is closed with Close & Analyze (its button, or its menu from
// the data window or from the title with the caret at its end), the message
// answered with Enter and Q typed. Q never replaces the title: it goes where
// the user left the keyboard, a box keeping its caret.
TEST(FocusAfterMessage, ADataLineErrorGivesTheKeysBackWhereTheUserLeftThem) {
    enum class Route { Button, MenuFromData, MenuFromTitle };
    for (const auto& [id, edition] : kEditions) {
        for (const Route route : {Route::Button, Route::MenuFromData, Route::MenuFromTitle}) {
            SCOPED_TRACE(std::string(edition) + " route " +
                         std::to_string(static_cast<int>(route)));
            Program program(id);
            program.Click(program.main, "SampleDataSet11");
            ui::Form& editor = program.Find("TEditForm");
            const std::string title = EditText(editor, "txt_title");
            Showings showings(editor);
            QObject scope;
            std::string message, focused, line;
            bool selected = true;
            int caret = -1;
            When(scope, Up(showings, 1), [&] {
                FormView& v = ViewOf(editor);
                Activate(v);
                auto* memo = qobject_cast<QPlainTextEdit*>(WidgetOf(editor, "MemoData"));
                memo->setFocus(Qt::MouseFocusReason);
                // The first response digit of line 1, after the 20 characters
                // of its label, typed over.
                QTextCursor cur = memo->textCursor();
                cur.setPosition(20);
                cur.setPosition(21, QTextCursor::KeepAnchor);
                memo->setTextCursor(cur);
                Type(&v, "x");
                When(
                    scope, [] { return Message() != nullptr; }, [&] { AnswerWithEnter(message); });
                When(scope, Up(showings, 2), [&, memo] {
                    FormView& again = ViewOf(editor);
                    Activate(again);
                    focused = Focused(again);
                    selected = AnyBoxSelected(editor);
                    Type(&again, "Q");
                    QTextCursor at = memo->textCursor();
                    caret = at.position();
                    line = FromQ(memo->document()->firstBlock().text());
                    ds().editor_pending = false;
                    editor.Close();
                });
                switch (route) {
                    case Route::Button:
                        Click(WidgetOf(editor, "btn_done"));
                        break;
                    case Route::MenuFromTitle: {
                        auto* box = qobject_cast<QLineEdit*>(WidgetOf(editor, "txt_title"));
                        ClickAt(box, QPoint(box->width() - 4, box->height() / 2));
                        ViewOf(editor).ActionOf(*editor.Find("CloseOK1"))->trigger();
                        break;
                    }
                    case Route::MenuFromData:
                        ViewOf(editor).ActionOf(*editor.Find("CloseOK1"))->trigger();
                        break;
                }
            });
            GiveUpLater(scope, [&] {
                ds().editor_pending = false;
                editor.Close();
            });
            RunCommand(*program.main.Find("btn_gotodata"));
            EXPECT_EQ(message,
                      "All Data values should be single digit integers. Check Case #1 "
                      "(and maybe others)");
            EXPECT_EQ(showings.count, 2);
            EXPECT_FALSE(selected);
            switch (route) {
                case Route::Button:
                    EXPECT_EQ(focused, "btn_done");
                    EXPECT_EQ(EditText(editor, "txt_title"), title);
                    EXPECT_EQ(line.substr(20, 2), "x4");
                    break;
                case Route::MenuFromData:
                    // Still in the data window, the Q typed after the x.
                    EXPECT_EQ(focused, "MemoData");
                    EXPECT_EQ(EditText(editor, "txt_title"), title);
                    EXPECT_EQ(line.substr(20, 3), "xQ4");
                    EXPECT_EQ(caret, 22);
                    break;
                case Route::MenuFromTitle:
                    EXPECT_EQ(focused, "txt_title");
                    EXPECT_EQ(EditText(editor, "txt_title"), title + "Q");
                    EXPECT_EQ(line.substr(20, 2), "x4");
                    break;
            }
        }
    }
}

// Alternative Answers after Sample #1: the user goes to an item's second
// answer, types 5 (more than its two options), Enter, and Enter for OK; the
// message names the item; Enter; the dialog comes back with that cell current,
// the only one marked, and in sight, so that the answer typed next lands there
// and item 1's stays.
TEST(FocusAfterMessage, TheAnswerGridComesBackOnTheCellItsMessageNamed) {
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
    };
    const struct {
        const char* what;
        // Every item coded A: 49 rows, more than the grid shows.
        bool all_coded_a;
        std::vector<Key> to_cell;
        // The user goes back to the top before OK, out of the named cell's sight.
        bool back_to_top;
        int row;
        const char* item;
        const char* answer;
    } cases[] = {
        {"items 1 and 16 coded A, item 16's row",
         false,
         {{Qt::Key_Down, Qt::NoModifier}},
         false,
         1,
         "16",
         "2"},
        {"every item coded A, item 48's row",
         true,
         {{Qt::Key_End, Qt::ControlModifier},
          {Qt::Key_Up, Qt::NoModifier},
          {Qt::Key_Home, Qt::NoModifier}},
         true,
         47,
         "48",
         "1"},
    };
    for (const auto& [id, edition] : kEditions) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(edition) + ", " + c.what);
            Program program(id);
            ui::Form* answers = ui::App().FindForm("TAnswerForm");
            if (answers == nullptr) break;  // a program without alternative answers
            program.Click(program.main, "SampleDataSet11");
            ui::Form& editor = program.Find("TEditForm");
            auto& grid = static_cast<ui::StringGrid&>(*answers->Find("StringGrid1"));
            std::string item_1_answer = "?", item = "?";
            Showings editor_showings(editor);
            Showings showings(*answers);
            QObject scope;
            std::string message, focused;
            bool hidden_before = false, shown_after = false;
            int current_col = -1, current_row = -1, selected_cells = -1;
            When(scope, Up(editor_showings, 1), [&] {
                if (c.all_coded_a) {
                    static_cast<ui::Edit*>(editor.Find("txt_include"))
                        ->SetText(std::string(49, 'A'));
                }
                When(scope, Up(showings, 1), [&] {
                    FormView& v = ViewOf(*answers);
                    Activate(v);
                    auto* t = qobject_cast<QTableWidget*>(WidgetOf(*answers, "StringGrid1"));
                    item = grid.Cell(0, c.row);
                    item_1_answer = grid.Cell(3, 0);
                    for (const Key& k : c.to_cell) Press(&v, k.key, k.mods);
                    Type(&v, "5");
                    Enter(&v);  // keeps the 5
                    if (c.back_to_top) Press(&v, Qt::Key_Home, Qt::ControlModifier);
                    const QModelIndex named = t->model()->index(c.row, 3);
                    hidden_before = !t->viewport()->rect().intersects(t->visualRect(named));
                    When(
                        scope, [] { return Message() != nullptr; },
                        [&] { AnswerWithEnter(message); });
                    When(scope, Up(showings, 2), [&, t] {
                        FormView& again = ViewOf(*answers);
                        Activate(again);
                        focused = Focused(again);
                        current_col = t->currentColumn();
                        current_row = t->currentRow();
                        shown_after =
                            t->viewport()->rect().contains(t->visualRect(t->currentIndex()));
                        // The current cell, and no other cell of the window's grids.
                        selected_cells = 0;
                        for (auto* shown : again.findChildren<QTableWidget*>()) {
                            selected_cells += static_cast<int>(shown->selectedItems().size());
                        }
                        Type(&again, c.answer);
                        Enter(&again);
                        ds().alt_dialog_pending = false;
                        answers->Close();
                    });
                    Enter(&v);  // OK
                });
                RunCommand(*editor.Find("SetAlternativeCorrectAnswers1"));
                ds().editor_pending = false;
                editor.Close();
            });
            GiveUpLater(scope, [&] {
                ds().alt_dialog_pending = false;
                ds().editor_pending = false;
                answers->Close();
                editor.Close();
            });
            RunCommand(*program.main.Find("btn_gotodata"));
            EXPECT_EQ(item, c.item);
            EXPECT_EQ(message,
                      "One of your alternative correct answers is not a value between 1 and the "
                      "number of options for that item -- check item #" +
                          std::string(c.item));
            EXPECT_EQ(showings.count, 2);
            EXPECT_EQ(focused, "StringGrid1");
            EXPECT_EQ(current_col, 3);
            EXPECT_EQ(current_row, c.row);
            EXPECT_EQ(selected_cells, 1);
            if (c.back_to_top) {
                EXPECT_TRUE(hidden_before);
            }
            EXPECT_TRUE(shown_after);
            EXPECT_EQ(grid.Cell(3, c.row), c.answer);
            EXPECT_EQ(grid.Cell(3, 0), item_1_answer);
        }
    }
}

// Table of Specifications after Sample #1 (49 items in two grids, three
// areas): the user looks at item 38 in the second grid, then gives item 5
// area 7; Enter for OK; the message names item #5; Enter; the first grid is on
// item 5's area, the second where it was left, no name box selected, and 2
// becomes item 5's area instead of replacing "Foundations".
TEST(FocusAfterMessage, TheTableComesBackOnTheCellItsMessageNamed) {
    for (const auto& [id, edition] : kEditions) {
        SCOPED_TRACE(edition);
        Program program(id);
        ui::Form& table = program.Find("TTableForm");
        if (CurrentEdition().has_old_table_window) continue;  // no grids, no pending flag
        program.Click(program.main, "SampleDataSet11");
        ui::Form& editor = program.Find("TEditForm");
        auto& first = static_cast<ui::StringGrid&>(*table.Find("StringGrid1"));
        Showings editor_showings(editor);
        Showings showings(table);
        QObject scope;
        std::string message, focused;
        bool selected = true;
        int current_col = -1, current_row = -1, second_col = -1, second_row = -1;
        When(scope, Up(editor_showings, 1), [&] {
            When(scope, Up(showings, 1), [&] {
                FormView& v = ViewOf(table);
                Activate(v);
                auto* t1 = qobject_cast<QTableWidget*>(WidgetOf(table, "StringGrid1"));
                auto* t2 = qobject_cast<QTableWidget*>(WidgetOf(table, "StringGrid2"));
                ClickCell(t2, 3, 2);
                ClickCell(t1, 4, 1);
                Type(&v, "7");
                Enter(&v);  // keeps the 7
                When(
                    scope, [] { return Message() != nullptr; }, [&] { AnswerWithEnter(message); });
                When(scope, Up(showings, 2), [&, t1, t2] {
                    FormView& again = ViewOf(table);
                    Activate(again);
                    focused = Focused(again);
                    selected = AnyBoxSelected(table);
                    current_col = t1->currentColumn();
                    current_row = t1->currentRow();
                    second_col = t2->currentColumn();
                    second_row = t2->currentRow();
                    Type(&again, "2");
                    Enter(&again);  // keeps the 2
                    Enter(&again);  // OK, accepted now
                });
                Enter(&v);  // OK
            });
            RunCommand(*editor.Find("SetTableofSpecifications1"));
            ds().editor_pending = false;
            editor.Close();
        });
        GiveUpLater(scope, [&] {
            ds().table_pending = false;
            ds().editor_pending = false;
            table.Close();
            editor.Close();
        });
        RunCommand(*program.main.Find("btn_gotodata"));
        EXPECT_EQ(message, "One of your Content Areas is out of range -- check item #5");
        EXPECT_EQ(showings.count, 2);
        EXPECT_EQ(focused, "StringGrid1");
        EXPECT_FALSE(selected);
        EXPECT_EQ(current_col, 4);
        EXPECT_EQ(current_row, 1);
        EXPECT_EQ(second_col, 3);
        EXPECT_EQ(second_row, 2);
        EXPECT_EQ(first.Cell(4, 1), "2");
        EXPECT_EQ(EditText(table, "txt_content1"), "Foundations");
        EXPECT_FALSE(table.Shown());
    }
}

// Sample #1 (49 items) with one item of its answer key or option counts
// spoiled, Close & Analyze; the message names that item; Enter; 3 typed. The
// caret stood at that item's character with nothing selected, so the 3 goes
// in there and no other item of the code is lost.
TEST(FocusAfterMessage, AMessageNamingAnItemOfACodeLeavesTheCaretAtThatItem) {
    const struct {
        const char* box;
        int item;
        char spoiled;
        const char* message;
    } cases[] = {
        {"txt_answer_key", 5, 'x', "Check Item #5. All ANSWER KEY values should be single digit"},
        {"txt_options", 30, '0', "Check Item #30. All # OPTIONS values should be single digit"},
    };
    for (const auto& [id, edition] : kEditions) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(edition) + " " + c.box);
            Program program(id);
            program.Click(program.main, "SampleDataSet11");
            ui::Form& editor = program.Find("TEditForm");
            auto& box = *static_cast<ui::Edit*>(editor.Find(c.box));
            Showings showings(editor);
            QObject scope;
            std::string message, focused, spoiled, typed;
            bool selected = true;
            int caret = -1;
            When(scope, Up(showings, 1), [&] {
                FormView& v = ViewOf(editor);
                Activate(v);
                spoiled = box.Text();
                ASSERT_GE(spoiled.size(), 49u);
                spoiled[static_cast<std::size_t>(c.item - 1)] = c.spoiled;
                box.SetText(spoiled);
                When(
                    scope, [] { return Message() != nullptr; }, [&] { AnswerWithEnter(message); });
                When(scope, Up(showings, 2), [&] {
                    FormView& again = ViewOf(editor);
                    Activate(again);
                    focused = Focused(again);
                    selected = AnyBoxSelected(editor);
                    caret = qobject_cast<QLineEdit*>(WidgetOf(editor, c.box))->cursorPosition();
                    Type(&again, "3");
                    typed = box.Text();
                    ds().editor_pending = false;
                    editor.Close();
                });
                Click(WidgetOf(editor, "btn_done"));
            });
            GiveUpLater(scope, [&] {
                ds().editor_pending = false;
                editor.Close();
            });
            RunCommand(*program.main.Find("btn_gotodata"));
            EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << message;
            EXPECT_EQ(showings.count, 2);
            EXPECT_EQ(focused, c.box);
            EXPECT_FALSE(selected);
            EXPECT_EQ(caret, c.item - 1);
            std::string want = spoiled;
            want.insert(static_cast<std::size_t>(c.item - 1), "3");
            EXPECT_EQ(typed, want);
        }
    }
}

// A message that names a number box selects the number, so that the number
// typed next replaces it, also in a window that stays open with the box
// holding the keyboard: 1.5 for the desired reliability, Calculate, the range
// message, Enter, 0.9; and 200 typed into the label length, whose live check
// names it, Enter, 5.
TEST(FocusAfterMessage, AMessageNamingANumberBoxSelectsTheNumber) {
    for (const auto& [id, edition] : kEditions) {
        SCOPED_TRACE(edition);
        Program program(id);
        program.main.Show();
        program.Click(program.main, "SampleDataSet11");
        ui::Form& spearman = program.Find("TSpearmanForm");
        auto& sbrel = *static_cast<ui::Edit*>(spearman.Find("txt_sbrel"));
        Showings showings(spearman);
        QObject scope;
        std::string message, desired;
        When(scope, Up(showings, 1), [&] {
            FormView& v = ViewOf(spearman);
            WaitUntilActive(v);
            When(
                scope, [] { return Message() != nullptr; }, [&] { AnswerWithEnter(message); });
            Type(&v, "1.5");
            Enter(&v);  // Calculate
            Type(&v, "0.9");
            desired = sbrel.Text();
            spearman.Close();
        });
        GiveUpLater(scope, [&] { spearman.Close(); });
        RunCommand(*program.main.Find("SpearmanBrownProphecy1"));
        EXPECT_EQ(message,
                  "Reliability must a numeric value between 0.0 and 0.99 -- note that if desired "
                  "reliability is 1.0, the formula results in an undefined value.");
        EXPECT_EQ(desired, "0.9");

        ui::Form& editor = program.Find("TEditForm");
        auto& length = *static_cast<ui::Edit*>(editor.Find("txt_label_length"));
        Showings editor_showings(editor);
        std::string length_message, typed;
        When(scope, Up(editor_showings, 1), [&] {
            FormView& v = ViewOf(editor);
            Activate(v);
            auto* box = qobject_cast<QLineEdit*>(WidgetOf(editor, "txt_label_length"));
            Click(box);
            box->selectAll();
            When(
                scope, [] { return Message() != nullptr; },
                [&] { AnswerWithEnter(length_message); });
            Type(&v, "200");
            Type(&v, "5");
            typed = length.Text();
            ds().editor_pending = false;
            editor.Close();
        });
        GiveUpLater(scope, [&] {
            ds().editor_pending = false;
            editor.Close();
        });
        RunCommand(*program.main.Find("btn_gotodata"));
        EXPECT_EQ(length_message,
                  "Length of Examinee ID Label plus data must be less than 105 (even smaller if "
                  "you want any data)");
        EXPECT_EQ(typed, "5");
    }
}

// F3: Top "abc", Esc; F9 stops with the error box naming abc; Enter; the
// keyboard is on Analyze, so that x changes nothing, least of all the
// results file's name.
TEST(FocusAfterMessage, AFailedAnalysisLeavesTheKeysOnAnalyze) {
    for (const auto& [id, edition] : kEditions) {
        SCOPED_TRACE(edition);
        Program program(id);
        program.main.Show();
        program.Click(program.main, "SampleDataSet11");
        ui::Form& disc = program.Find("TDiscForm");
        FormView& main = ViewOf(program.main);
        const std::string results = EditText(program.main, "txt_results_name");
        Showings showings(disc);
        QObject scope;
        When(scope, Up(showings, 1), [&] {
            FormView& v = ViewOf(disc);
            // Opened anew, the window comes to the front by itself; a window
            // put in between would take the selection away (see Activate).
            WaitUntilActive(v);
            Type(&v, "abc");
            Press(&v, Qt::Key_Escape);
        });
        GiveUpLater(scope, [&] {
            ds().dialog_error = false;
            disc.Close();
        });
        Activate(main);
        Press(&main, Qt::Key_F3);
        EXPECT_EQ(EditText(disc, "txt_disc_top"), "abc");
        EXPECT_FALSE(disc.Shown());
        std::string message;
        When(
            scope, [] { return Message() != nullptr; }, [&] { AnswerWithEnter(message); });
        Activate(main);
        Press(&main, Qt::Key_F9);
        EXPECT_NE(message.find("\"abc\""), std::string::npos) << message;
        Activate(main);
        EXPECT_EQ(Focused(main), "btn_analyze");
        // The button shows that it has the keyboard: it is drawn otherwise
        // than without it.
        QWidget* analyze = WidgetOf(program.main, "btn_analyze");
        const QImage with_keys = analyze->grab().toImage();
        analyze->clearFocus();
        const QImage without = analyze->grab().toImage();
        analyze->setFocus(Qt::OtherFocusReason);
        EXPECT_NE(with_keys, without);
        Type(&main, "x");
        EXPECT_EQ(EditText(program.main, "txt_results_name"), results);
    }
}

// A window with a box and a button whose command disables the button.
struct OnceForm : ui::Form {
    OnceForm() : ui::Form("TOnceForm", "Once") {
        box.bounds = {8, 8, 120, 24};
        go.bounds = {8, 40, 80, 28};
        box.SetText("name");
        go.OnClick = [this] { go.SetEnabled(false); };
    }
    ~OnceForm() override { DiscardView(*this); }
    ui::Edit box{*this, "box"};
    ui::Button go{*this, "go", "Go"};
};

// A command that disables the button it was given by: Qt would pass the keys
// on to the box as Tab does, its text selected for the next key to replace.
// They wait on the window instead, and go back to the button once it can
// take them again.
TEST(FocusAfterMessage, AControlDisabledWithTheKeysPassesThemToNoBox) {
    OnceForm f;
    f.Show();
    FormView& v = ViewOf(f);
    WaitUntilActive(v);
    Click(v.WidgetOf(f.go));
    EXPECT_FALSE(f.go.Enabled());
    auto* box = qobject_cast<QLineEdit*>(v.WidgetOf(f.box));
    EXPECT_FALSE(box->hasFocus());
    EXPECT_FALSE(box->hasSelectedText());
    Type(&v, "x");
    EXPECT_EQ(f.box.Text(), "name");
    f.go.SetEnabled(true);
    EXPECT_EQ(Focused(v), "go");
    f.Close();
}

// A window of four controls whose second disables itself when pressed.
struct BetweenForm : ui::Form {
    BetweenForm() : ui::Form("TBetweenForm", "Between") {
        before.bounds = {8, 8, 120, 24};
        go.bounds = {8, 40, 80, 28};
        after.bounds = {8, 76, 120, 24};
        last.bounds = {8, 108, 80, 28};
        go.OnClick = [this] { go.SetEnabled(false); };
    }
    ~BetweenForm() override { DiscardView(*this); }
    ui::Edit before{*this, "before"};
    ui::Button go{*this, "go", "Go"};
    ui::Edit after{*this, "after"};
    ui::Button last{*this, "last", "Last"};
};

// Tab and Shift+Tab go on from where the disabled control stands, to the
// control after it and before it, not to the window's first and last.
TEST(FocusAfterMessage, TabGoesOnFromAControlDisabledWithTheKeys) {
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        BetweenForm f;
        f.Show();
        FormView& v = ViewOf(f);
        WaitUntilActive(v);
        Click(v.WidgetOf(f.go));
        ASSERT_FALSE(f.go.Enabled());
        Press(&v, forward ? Qt::Key_Tab : Qt::Key_Backtab,
              forward ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(Focused(v), forward ? "after" : "before");
        f.Close();
    }
}

}  // namespace
}  // namespace qex
