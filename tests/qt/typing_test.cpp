// Typing as a person does in the real windows: in the middle of a box's text,
// over a selection, pasting and undoing, the text goes where the caret is,
// whatever the program does with each change; a box that the keyboard or the
// program brings the focus to has its text selected, so that typing replaces
// it; and Esc out of a menu gives the keys back to the box that had them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dataset/edition.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"
#include "platform/tab_order.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::KeyTo;
using qt_test::Program;
using qt_test::Soon;

const std::vector<std::pair<EditionId, const char*>> kEditions = {
    {EditionId::QEX, "QEX"}, {EditionId::QEX425, "QEX425"}, {EditionId::QEX330, "QEX330"}};

// A key to whatever has the keyboard in `window`: an open menu, else the
// focused widget.
void Key(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
         const QString& text = {}) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = window->focusWidget();
    if (target == nullptr) target = window;
    KeyTo(target, key, mods, text);
}

void TypeTo(QWidget* target, const QString& text) {
    for (const QChar ch : text) KeyTo(target, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
}

// "\n" is the Enter key.
void Type(QWidget* window, const QString& text) {
    for (const QChar ch : text) {
        if (ch == '\n') {
            Key(window, Qt::Key_Return, Qt::NoModifier, "\r");
        } else {
            Key(window, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        }
    }
}

// One step of an edit: keys, then the text and caret it leaves.
struct Step {
    const char* what;
    std::function<void(QWidget*)> keys;
    QString text;
    int caret;
};

std::function<void(QWidget*)> Keys(std::vector<int> keys,
                                   Qt::KeyboardModifiers mods = Qt::NoModifier) {
    return [keys, mods](QWidget* w) {
        for (const int k : keys) KeyTo(w, k, mods);
    };
}

// From "1234", with "pq" on the clipboard, as a user corrects a value.
const std::vector<Step>& EditSteps() {
    static const std::vector<Step> steps = {
        {"type after the first character",
         [](QWidget* w) {
             Keys({Qt::Key_Home, Qt::Key_Right})(w);
             TypeTo(w, "56");
         },
         "156234", 3},
        {"Delete there", Keys({Qt::Key_Delete}), "15634", 3},
        {"Backspace there", Keys({Qt::Key_Backspace}), "1534", 2},
        {"replace a selection",
         [](QWidget* w) {
             Keys({Qt::Key_Right, Qt::Key_Right}, Qt::ShiftModifier)(w);
             TypeTo(w, "7");
         },
         "157", 3},
        {"paste in the middle",
         [](QWidget* w) {
             Keys({Qt::Key_Left, Qt::Key_Left})(w);
             KeyTo(w, Qt::Key_V, Qt::ControlModifier);
         },
         "1pq57", 3},
        {"undo the paste", [](QWidget* w) { KeyTo(w, Qt::Key_Z, Qt::ControlModifier); }, "157", 1},
    };
    return steps;
}

// Makes `c` and the frames around it usable, as the program does when the
// user gets to it.
void MakeUsable(ui::Control& c) {
    for (ui::Control* p = &c; p != nullptr; p = p->Parent()) p->SetEnabled(true);
}

TEST(Typing, EveryOneLineBoxOfEveryProgramEditsWhereTheCaretIs) {
    QGuiApplication::clipboard()->setText("pq");
    for (const auto& [id, edition] : kEditions) {
        Program program(id);
        for (ui::Form* f : ui::App().Forms()) {
            for (ui::Control* c : f->Controls()) {
                if (c->GetKind() != ui::Kind::Edit) continue;
                auto& e = *static_cast<ui::Edit*>(c);
                if (e.read_only || (e.max_length > 0 && e.max_length < 8)) continue;
                SCOPED_TRACE(std::string(edition) + " " + f->ClassName() + "." + e.Name());
                // What the program does with each value is not the point here
                // (some would answer these digits with messages): the box is.
                e.OnChange = nullptr;
                MakeUsable(e);
                auto* le = qobject_cast<QLineEdit*>(WidgetFor(*f, e.Name()));
                ASSERT_NE(le, nullptr);
                e.SetText("1234");
                ASSERT_EQ(le->text(), "1234");
                for (const Step& s : EditSteps()) {
                    s.keys(le);
                    EXPECT_EQ(le->text(), s.text) << s.what;
                    EXPECT_EQ(le->cursorPosition(), s.caret) << s.what;
                    EXPECT_EQ(ToQ(e.Text()), s.text) << s.what;
                }
            }
        }
    }
}

// A window with one box that holds four characters as typed.
struct LimitForm : ui::Form {
    LimitForm() : ui::Form("TLimitForm", "Limit") {
        box.bounds = {8, 8, 120, 24};
        box.max_length = 4;
    }
    ~LimitForm() override { DiscardView(*this); }
    ui::Edit box{*this, "box"};
};

TEST(Typing, ALimitHoldsForTypingWhileTextSetByTheProgramShowsWhole) {
    LimitForm f;
    auto* le = qobject_cast<QLineEdit*>(ViewOf(f).WidgetOf(f.box));
    ASSERT_NE(le, nullptr);
    TypeTo(le, "abcde");
    EXPECT_EQ(f.box.Text(), "abcd");
    KeyTo(le, Qt::Key_Home);
    TypeTo(le, "x");
    EXPECT_EQ(f.box.Text(), "abcd");
    f.box.SetText("123456");
    EXPECT_EQ(le->text(), "123456");
    // Shortened by the user, it is still over the limit: typing adds nothing,
    // and the caret stays where the user put it.
    KeyTo(le, Qt::Key_Home);
    KeyTo(le, Qt::Key_Right);
    KeyTo(le, Qt::Key_Delete);
    EXPECT_EQ(f.box.Text(), "13456");
    EXPECT_EQ(le->cursorPosition(), 1);
    TypeTo(le, "x");
    EXPECT_EQ(f.box.Text(), "13456");
    KeyTo(le, Qt::Key_Delete);
    KeyTo(le, Qt::Key_Delete);
    EXPECT_EQ(f.box.Text(), "156");
    EXPECT_EQ(le->cursorPosition(), 1);
    TypeTo(le, "xy");
    EXPECT_EQ(f.box.Text(), "1x56");
    EXPECT_EQ(le->cursorPosition(), 2);
}

// Qt applies a new limit by setting the box's text again, which drops the
// selection; the box gets it back, the caret at the same end. (Keys alone
// leave no selection behind an edit that shortens a text over the limit, so
// the box's text is shortened here while it tells no one.)
TEST(Typing, ALimitAppliedAgainKeepsTheSelection) {
    LimitForm f;
    auto* le = qobject_cast<QLineEdit*>(ViewOf(f).WidgetOf(f.box));
    ASSERT_NE(le, nullptr);
    for (const bool caret_at_start : {false, true}) {
        SCOPED_TRACE(caret_at_start);
        f.box.SetText("1234567");
        {
            const QSignalBlocker quiet(le);
            le->setText("123456");
        }
        le->setSelection(caret_at_start ? 3 : 1, caret_at_start ? -2 : 2);
        f.box.SetText("123456");
        EXPECT_EQ(le->maxLength(), 6);
        EXPECT_EQ(le->selectedText(), "23");
        EXPECT_EQ(le->cursorPosition(), caret_at_start ? 1 : 3);
    }
}

// Answers every message box with OK, keeping its text.
struct MessageAnswerer {
    explicit MessageAnswerer(QObject& scope) {
        auto* timer = new QTimer(&scope);
        QObject::connect(timer, &QTimer::timeout, timer, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(FromQ(box->text()));
                box->accept();
            }
        });
        timer->start(5);
    }
    std::vector<std::string> texts;
};

void ClickButton(ui::Form& f, const std::string& name) {
    auto* b = qobject_cast<QPushButton*>(WidgetFor(f, name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// The window is up and has the keyboard.
FormView& Up(ui::Form& f) {
    FormView& v = ViewOf(f);
    v.activateWindow();
    QApplication::processEvents();
    return v;
}

std::string TextOf(ui::Form& f, const std::string& name) {
    return static_cast<ui::Edit*>(f.Find(name))->Text();
}

TEST(Typing, TheDataEditorsBoxesWindowAndGridKeepTheCaret) {
    for (const auto& [id, edition] : kEditions) {
        SCOPED_TRACE(edition);
        Program program(id);
        program.main.Show();
        ui::Form& editor = program.Find("TEditForm");
        QObject scope;
        MessageAnswerer messages(scope);
        struct Box {
            std::string name;
            std::string result;
            int caret;
        };
        std::vector<Box> boxes;
        QString data;
        int data_caret = -1;
        Soon(scope, [&] {
            FormView& v = Up(editor);
            auto edit = [&](const std::string& name, const QString& first,
                            const std::function<void()>& keys) {
                editor.SetFocus(*editor.Find(name));
                Type(&v, first);
                keys();
                auto* le = qobject_cast<QLineEdit*>(WidgetFor(editor, name));
                boxes.push_back({name, TextOf(editor, name), le ? le->cursorPosition() : -1});
            };
            edit("txt_title", "abc", [&] {
                Key(&v, Qt::Key_Home);
                Type(&v, "XY");
            });
            edit("txt_answer_key", "1234", [&] {
                Key(&v, Qt::Key_Home);
                Key(&v, Qt::Key_Right);
                Type(&v, "56");
            });
            // The count of items redraws the rulers (and in some editions
            // fills Include) as it changes.
            edit("txt_items", "15", [&] {
                Key(&v, Qt::Key_Left);
                Key(&v, Qt::Key_Backspace);
                Type(&v, "4");
            });
            edit("txt_comments", "a b", [&] {
                Key(&v, Qt::Key_Left);
                Key(&v, Qt::Key_Backspace);
                Key(&v, Qt::Key_Z, Qt::ControlModifier);
            });
            editor.SetFocus(*editor.Find("MemoData"));
            Type(&v, "1234");
            Key(&v, Qt::Key_Home);
            Key(&v, Qt::Key_Right);
            Type(&v, "56");
            auto* memo = qobject_cast<QPlainTextEdit*>(WidgetFor(editor, "MemoData"));
            data = memo->toPlainText();
            data_caret = memo->textCursor().position();
            ClickButton(editor, "Cancel");
        });
        QTimer::singleShot(5000, &scope, [&] { editor.Close(); });
        ClickButton(program.main, "btn_gotodata");
        ASSERT_EQ(boxes.size(), 4u);
        EXPECT_EQ(boxes[0].result, "XYabc");
        EXPECT_EQ(boxes[0].caret, 2);
        EXPECT_EQ(boxes[1].result, "156234");
        EXPECT_EQ(boxes[1].caret, 3);
        EXPECT_EQ(boxes[2].result, "45");
        EXPECT_EQ(boxes[2].caret, 1);
        EXPECT_EQ(boxes[3].result, "a b");  // the Backspace undone
        EXPECT_EQ(boxes[3].caret, 2);
        EXPECT_EQ(data, "156234");
        EXPECT_EQ(data_caret, 3);
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        program.main.Close();
    }
}

// A keyboard or a clipboard that gives an accent as a mark of its own after
// the letter: the data window shows and keeps the letter and its accent as
// one character, and the caret stays after what was typed and pasted.
TEST(Typing, AnAccentTypedOrPastedAsAMarkJoinsItsLetter) {
    Program program(EditionId::QEX);
    program.main.Show();
    ui::Form& editor = program.Find("TEditForm");
    QObject scope;
    MessageAnswerer messages(scope);
    QString shown;
    int caret = -1;
    std::string held;
    Soon(scope, [&] {
        FormView& v = Up(editor);
        editor.SetFocus(*editor.Find("MemoData"));
        Type(&v, "Jose1");
        Key(&v, Qt::Key_Left);
        Key(&v, 0, Qt::NoModifier, QString(QChar(0x0301)));
        Type(&v, "-");
        Key(&v, Qt::Key_End);
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Zoe\xCC\x88"));
        Key(&v, Qt::Key_V, Qt::ControlModifier);
        Type(&v, "2");
        auto* memo = qobject_cast<QPlainTextEdit*>(WidgetFor(editor, "MemoData"));
        shown = memo->toPlainText();
        caret = memo->textCursor().position();
        held = static_cast<ui::Memo*>(editor.Find("MemoData"))->Text();
        ClickButton(editor, "Cancel");
    });
    QTimer::singleShot(5000, &scope, [&] { editor.Close(); });
    ClickButton(program.main, "btn_gotodata");
    EXPECT_EQ(held,
              "Jos\xC3\xA9-1Zo\xC3\xAB"
              "2");
    EXPECT_EQ(shown, QString::fromUtf8("Jos\xC3\xA9-1Zo\xC3\xAB"
                                       "2"));
    EXPECT_EQ(caret, 10);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    program.main.Close();
}

TEST(Typing, AGridCellEditsWhereTheCaretIs) {
    Program program(EditionId::QEX);
    ui::Form& answers = program.Find("TAnswerForm");
    auto* grid = static_cast<ui::StringGrid*>(answers.Find("StringGrid1"));
    ASSERT_NE(grid, nullptr);
    auto* t = qobject_cast<QTableWidget*>(WidgetFor(answers, "StringGrid1"));
    ASSERT_NE(t, nullptr);
    grid->SetColCount(std::max(grid->ColCount(), grid->fixed_cols + 1));
    grid->SetRowCount(std::max(grid->RowCount(), grid->fixed_rows + 1));
    const int col = grid->fixed_cols;
    const int row = grid->fixed_rows;
    grid->SetCell(col, row, "1234");
    ViewOf(answers).Flush();
    t->setCurrentCell(row, col);
    KeyTo(t, Qt::Key_F2);
    QWidget* cell = ViewOf(answers).focusWidget();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell, t);
    for (const int k : {Qt::Key_Home, Qt::Key_Right}) KeyTo(cell, k);
    TypeTo(cell, "56");
    KeyTo(cell, Qt::Key_Return);
    QApplication::processEvents();  // the cell takes the edit once the editor closes
    EXPECT_EQ(grid->Cell(col, row), "156234");
}

// F3, "30", Tab, "30", Enter: both percentages are 30, not 27.030. After a
// message about a value the dialog comes back with that box selected.
TEST(SelectOnFocus, TheGroupDialogsBoxesAreReplacedByWhatIsTyped) {
    Program program(EditionId::QEX);
    program.main.Show();
    ui::Form& groups = program.Find("TDiscForm");
    QObject scope;
    MessageAnswerer messages(scope);
    int showings = 0;
    std::vector<QString> selected_on_open;
    std::function<void()> step = [&] {
        FormView& v = Up(groups);
        ++showings;
        auto* le = qobject_cast<QLineEdit*>(v.focusWidget());
        selected_on_open.push_back(le != nullptr ? le->selectedText() : QString("(no box)"));
        if (showings == 1) {
            Type(&v, "30");
            Key(&v, Qt::Key_Tab);
            Type(&v, "x7\n");
        } else {
            Type(&v, "30\n");
        }
        // The next step runs in the next showing, if the dialog comes back.
        if (showings < 3) Soon(scope, step);
    };
    Soon(scope, step);
    QTimer::singleShot(5000, &scope, [&] { ClickButton(groups, "BitBtn2"); });
    program.Click(program.main, "SetPercentagesforItemDiscrimination1");
    EXPECT_EQ(showings, 2);
    ASSERT_EQ(selected_on_open.size(), 2u);
    EXPECT_EQ(selected_on_open[0], "27.0");
    EXPECT_EQ(selected_on_open[1], "x7");
    EXPECT_EQ(TextOf(groups, "txt_disc_top"), "30");
    EXPECT_EQ(TextOf(groups, "txt_disc_bottom"), "30");
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Percentage must be a numeric value between 0-100");
    program.main.Close();
}

// The generator opens on its count of examinees selected, in every program:
// "50" typed over "20" generates 50 examinees, not 2050.
TEST(SelectOnFocus, TheGeneratorsFirstBoxIsReplacedByWhatIsTyped) {
    for (const auto& [id, edition] : kEditions) {
        SCOPED_TRACE(edition);
        Program program(id);
        program.main.Show();
        ui::Form& generator = program.Find("TGenForm");
        ui::Form& editor = program.Find("TEditForm");
        QObject scope;
        MessageAnswerer messages(scope);
        QString selected;
        std::string examinees;
        // Each window as it comes up: the generator, then the editor it fills.
        auto* poll = new QTimer(&scope);
        QObject::connect(poll, &QTimer::timeout, poll, [&] {
            if (ui::App().ActiveForm() == &generator && !generator.Closing()) {
                FormView& v = Up(generator);
                auto* le = qobject_cast<QLineEdit*>(v.focusWidget());
                selected = le != nullptr ? le->selectedText() : QString("(no box)");
                Type(&v, "50\n");
            } else if (ui::App().ActiveForm() == &editor && !editor.Closing()) {
                examinees = TextOf(editor, "txt_cases");
                ClickButton(editor, "Cancel");
            }
        });
        poll->start(10);
        QTimer::singleShot(5000, &scope, [&] {
            if (generator.Shown()) ClickButton(generator, "btn_cancel");
            if (editor.Shown()) editor.Close();
        });
        static_cast<ui::RadioButton*>(program.main.Find("rdo_generate"))->Click();
        ClickButton(program.main, "btn_gotodata");
        EXPECT_EQ(selected, "20");
        EXPECT_EQ(TextOf(generator, "edit_num_cases"), "50");
        EXPECT_EQ(examinees, "50");
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        program.main.Close();
    }
}

// Shows `f` (modally, unless it is the main window), runs `step` in it and
// closes it.
void WhileShown(ui::Form& f, bool main, const std::function<void(FormView&)>& step) {
    QObject scope;
    MessageAnswerer messages(scope);
    auto run = [&] {
        step(Up(f));
        if (f.Shown()) f.Close();
    };
    if (main) {
        f.Show();
        run();
        return;
    }
    Soon(scope, run);
    QTimer::singleShot(5000, &scope, [&f] { f.Close(); });
    f.ShowModal();
}

// The text of the box that has the keyboard is selected whole; false when
// no box with text has it.
bool WholeTextSelected(FormView& v, std::string& which) {
    auto* le = qobject_cast<QLineEdit*>(v.focusWidget());
    if (le == nullptr || le->isReadOnly() || le->text().isEmpty()) return false;
    ui::Control* c = v.ControlOf(le);
    which = c != nullptr ? c->Name() : "?";
    EXPECT_EQ(le->selectedText(), le->text()) << which;
    return true;
}

// Every box of every window has its whole text selected when the window
// opens on it, when Tab or Shift+Tab reaches it and when the program moves
// the focus to it; a click places the caret instead.
TEST(SelectOnFocus, EveryBoxTheKeyboardReachesHasItsTextSelected) {
    for (const auto& [id, edition] : kEditions) {
        Program program(id);
        for (ui::Form* f : ui::App().Forms()) {
            std::vector<ui::Edit*> boxes;
            for (ui::Control* c : ui::TabStops(*f)) {
                if (c->GetKind() == ui::Kind::Edit) boxes.push_back(static_cast<ui::Edit*>(c));
            }
            if (boxes.empty()) continue;
            SCOPED_TRACE(std::string(edition) + " " + f->ClassName());
            // Every box holds a text (what the program makes of it is not the point).
            for (ui::Edit* e : boxes) {
                e->OnChange = nullptr;
                if (e->Text().empty()) e->SetText("12");
            }
            const bool main = f == &program.main;
            WhileShown(*f, main, [&](FormView& v) {
                std::string which;
                std::vector<std::string> tabbed;
                if (WholeTextSelected(v, which)) tabbed.push_back("open " + which);
                const std::size_t stops = ui::TabStops(*f).size();
                for (std::size_t i = 0; i < stops; ++i) {
                    Key(&v, Qt::Key_Tab);
                    if (WholeTextSelected(v, which)) tabbed.push_back(which);
                }
                for (std::size_t i = 0; i < stops; ++i) {
                    Key(&v, Qt::Key_Backtab, Qt::ShiftModifier);
                    WholeTextSelected(v, which);
                }
                EXPECT_GE(tabbed.size(), std::min<std::size_t>(boxes.size(), stops));
                for (ui::Edit* e : boxes) {
                    f->SetFocus(*e);
                    EXPECT_TRUE(WholeTextSelected(v, which)) << e->Name();
                }
                // A click into the last box reached puts the caret where it is.
                auto* le = qobject_cast<QLineEdit*>(v.WidgetOf(*boxes.front()));
                if (boxes.size() > 1 && le != nullptr) {
                    const QPoint at(le->width() - 4, le->height() / 2);
                    QMouseEvent press(QEvent::MouseButtonPress, at, le->mapToGlobal(at),
                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(le, &press);
                    QMouseEvent release(QEvent::MouseButtonRelease, at, le->mapToGlobal(at),
                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(le, &release);
                    EXPECT_FALSE(le->hasSelectedText());
                    EXPECT_EQ(le->cursorPosition(), le->text().size());
                }
            });
        }
    }
}

// The letter that Alt takes to open `menu`, from its caption.
int MnemonicKey(const ui::MenuItem& menu) {
    const std::string& c = menu.Caption();
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        if (c[i] != '&') continue;
        if (c[i + 1] == '&') {
            ++i;
            continue;
        }
        return QChar(c[i + 1]).toUpper().unicode();
    }
    return 0;
}

// The title of the bar's active menu is drawn in the highlight colour.
bool DrawnLit(QMenuBar& bar) {
    const QRect title = bar.actionGeometry(bar.activeAction());
    const QImage drawn = bar.grab(title).toImage();
    const QColor lit = bar.palette().color(QPalette::Highlight);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixelColor(x, y) == lit) return true;
        }
    }
    return false;
}

// The box a user would type into first: an edit, else a text pane.
ui::Control* FirstTypingBox(ui::Form& f) {
    for (const ui::Kind kind : {ui::Kind::Edit, ui::Kind::Memo}) {
        for (ui::Control* c : f.Controls()) {
            if (c->GetKind() != kind || !c->Usable()) continue;
            const bool read_only = kind == ui::Kind::Edit ? static_cast<ui::Edit*>(c)->read_only
                                                          : static_cast<ui::Memo*>(c)->read_only;
            if (!read_only) return c;
        }
    }
    return nullptr;
}

std::string BoxText(ui::Control& c) {
    if (c.GetKind() == ui::Kind::Edit) return static_cast<ui::Edit&>(c).Text();
    return static_cast<ui::Memo&>(c).Text();
}

// Alt+letter, Esc: the menu closes and the keys go on landing in the box,
// and the window stays. Alt alone lights the menu bar, Esc leaves it.
TEST(Menus, EscOutOfAMenuGivesTheKeysBackToTheBoxInEveryWindowWithMenus) {
    for (const auto& [id, edition] : kEditions) {
        Program program(id);
        std::vector<ui::Form*> forms;
        for (ui::Form* f : ui::App().Forms()) {
            if (!f->TopMenus().empty() && FirstTypingBox(*f) != nullptr) forms.push_back(f);
        }
        EXPECT_NE(std::find(forms.begin(), forms.end(), &program.main), forms.end());
        for (ui::Form* f : forms) {
            SCOPED_TRACE(std::string(edition) + " " + f->ClassName());
            ui::Control* box = FirstTypingBox(*f);
            // What the window makes of the letters is not the point here.
            if (box->GetKind() == ui::Kind::Edit) static_cast<ui::Edit*>(box)->OnChange = nullptr;
            // A window whose menus have no letters is reached by Alt alone.
            int letter = 0;
            for (ui::MenuItem* m : f->TopMenus()) {
                if (letter == 0) letter = MnemonicKey(*m);
            }
            QObject scope;
            MessageAnswerer messages(scope);
            std::string typed;
            bool stayed = false;
            bool lit = false;
            bool menu_opened = false;
            auto step = [&] {
                FormView& v = Up(*f);
                f->SetFocus(*box);
                Type(&v, "a");
                if (letter != 0) {
                    Key(&v, letter, Qt::AltModifier, QString(QChar(letter).toLower()));
                    menu_opened = QApplication::activePopupWidget() != nullptr;
                    Key(&v, Qt::Key_Escape);
                }
                Type(&v, "b");
                Key(&v, Qt::Key_Alt, Qt::AltModifier);
                lit = v.MenuBar() != nullptr && v.MenuBar()->activeAction() != nullptr &&
                      DrawnLit(*v.MenuBar());
                Key(&v, Qt::Key_Escape);
                Type(&v, "c");
                typed = BoxText(*box);
                stayed = f->Shown() && !f->Closing();
                f->Close();
            };
            if (f == &program.main) {
                f->Show();
                step();
            } else {
                Soon(scope, step);
                QTimer::singleShot(5000, &scope, [f] { f->Close(); });
                f->ShowModal();
            }
            EXPECT_EQ(menu_opened, letter != 0);
            EXPECT_TRUE(lit);
            EXPECT_EQ(typed.substr(typed.size() >= 3 ? typed.size() - 3 : 0), "abc");
            EXPECT_TRUE(stayed);
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        }
    }
}

// What was selected in a box before Alt or a menu took the keyboard is
// still selected after Esc: typing replaces it, as it would without the menu.
TEST(Menus, ASelectionInABoxOutlastsAVisitToTheMenus) {
    for (const auto& [id, edition] : kEditions) {
        Program program(id);
        for (ui::Form* f : ui::App().Forms()) {
            ui::Control* box = FirstTypingBox(*f);
            if (f->TopMenus().empty() || box == nullptr || box->GetKind() != ui::Kind::Edit) {
                continue;
            }
            SCOPED_TRACE(std::string(edition) + " " + f->ClassName());
            static_cast<ui::Edit*>(box)->OnChange = nullptr;
            int letter = 0;
            for (ui::MenuItem* m : f->TopMenus()) {
                if (letter == 0) letter = MnemonicKey(*m);
            }
            std::string after_menu;
            std::string after_alt;
            WhileShown(*f, f == &program.main, [&](FormView& v) {
                f->SetFocus(*box);
                auto* le = qobject_cast<QLineEdit*>(v.focusWidget());
                ASSERT_NE(le, nullptr);
                Type(&v, "xyz");
                le->setSelection(1, 2);  // "yz"
                if (letter != 0) {
                    Key(&v, letter, Qt::AltModifier, QString(QChar(letter).toLower()));
                    Key(&v, Qt::Key_Escape);
                }
                Type(&v, "q");
                after_menu = BoxText(*box);
                le->selectAll();
                Key(&v, Qt::Key_Alt, Qt::AltModifier);
                Key(&v, Qt::Key_Escape);
                Type(&v, "r");
                after_alt = BoxText(*box);
            });
            EXPECT_EQ(after_menu, "xq");
            EXPECT_EQ(after_alt, "r");
        }
    }
}

}  // namespace
}  // namespace qex
