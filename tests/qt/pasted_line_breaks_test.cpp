// Text pasted into a one-line box loses the line breaks at its end (a cell
// copied from a spreadsheet, a line copied from a terminal, ends in one the
// user cannot see) and each one inside becomes a space: that is what the box
// shows and holds, in the widget and in the window's model, so that no line
// break and no invisible blank reaches a number, a file, a file name or a
// report. Pasted by the keys, the context menu, the middle button and a drop,
// into every box of every program and into grid cells.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "dataset/edition.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_program.h"
#include "platform/qt/qt_text.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::KeyTo;
using qt_test::Program;

void PasteKeys(QWidget* w) {
    KeyTo(w, Qt::Key_V, Qt::ControlModifier);
}

struct Clip {
    const char* what;
    QString clipboard;
    QString pasted;
};
const std::vector<Clip> kClips = {
    {"LF", "AB\nCD", "AB CD"},
    {"CR LF", "AB\r\nCD", "AB CD"},
    {"CR", "AB\rCD", "AB CD"},
    {"a spreadsheet's cell", "23\r\n", "23"},
    {"a terminal's line", "23\n", "23"},
    {"a line ended by a CR", "23\r", "23"},
    {"two breaks inside, two at the end", "A\r\n\nB\r\n\n", "A  B"},
    {"a blank before the last break", "S1\r\nS2 \r\n", "S1 S2 "},
};

void MakeUsable(ui::Control& c) {
    for (ui::Control* p = &c; p != nullptr; p = p->Parent()) p->SetEnabled(true);
}

TEST(PastedLineBreaks, EveryOneLineBoxOfEveryProgramTakesThemAsItShould) {
    for (const EditionId id : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        Program program(id);
        for (ui::Form* f : ui::App().Forms()) {
            for (ui::Control* c : f->Controls()) {
                if (c->GetKind() != ui::Kind::Edit) continue;
                auto& e = *static_cast<ui::Edit*>(c);
                if (e.read_only || (e.max_length > 0 && e.max_length < 12)) continue;
                SCOPED_TRACE(f->ClassName() + "." + e.Name());
                // What the program does with the value is not the point here.
                e.OnChange = nullptr;
                MakeUsable(e);
                auto* le = qobject_cast<QLineEdit*>(WidgetFor(*f, e.Name()));
                ASSERT_NE(le, nullptr);
                for (const Clip& clip : kClips) {
                    SCOPED_TRACE(clip.what);
                    e.SetText("12");
                    le->setCursorPosition(1);
                    QGuiApplication::clipboard()->setText(clip.clipboard);
                    PasteKeys(le);
                    const QString want = "1" + clip.pasted + "2";
                    EXPECT_EQ(le->text(), want);
                    EXPECT_EQ(ToQ(e.Text()), want);
                    EXPECT_EQ(le->cursorPosition(), 1 + clip.pasted.size());
                    // The paste is one step to undo.
                    KeyTo(le, Qt::Key_Z, Qt::ControlModifier);
                    EXPECT_EQ(le->text(), "12");
                    EXPECT_EQ(e.Text(), "12");
                }
            }
        }
    }
}

// Typed text and a paste after it are two steps to undo, as with a paste of
// one line.
TEST(PastedLineBreaks, APasteAfterTypingIsAStepOfItsOwn) {
    Program program(EditionId::QEX);
    ui::Form& editor = program.Find("TEditForm");
    auto* le = qobject_cast<QLineEdit*>(WidgetFor(editor, "txt_title"));
    ASSERT_NE(le, nullptr);
    for (const QString& clip : {QString("CD"), QString("C\nD"), QString("CD\r\n")}) {
        SCOPED_TRACE(FromQ(clip));
        le->clear();
        for (const char ch : {'a', 'b'})
            KeyTo(le, Qt::Key_A + (ch - 'a'), Qt::NoModifier, QString(ch));
        QGuiApplication::clipboard()->setText(clip);
        PasteKeys(le);
        KeyTo(le, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(le->text(), "ab");
    }
}

// Every way of pasting into a box gives it the same text.
enum class Way { kCtrlV, kShiftInsert, kContextMenu, kMiddleButton, kDrop };

// Pastes `text` into the empty box `le` by `way`; false where the platform
// has no such way (a selection for the middle button).
bool PasteBy(Way way, QLineEdit* le, const QString& text) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QPoint at(4, le->height() / 2);
    switch (way) {
        case Way::kCtrlV:
            clipboard.setText(text);
            PasteKeys(le);
            return true;
        case Way::kShiftInsert:
            clipboard.setText(text);
            KeyTo(le, Qt::Key_Insert, Qt::ShiftModifier);
            return true;
        case Way::kContextMenu: {
            clipboard.setText(text);
            QContextMenuEvent menu_event(QContextMenuEvent::Mouse, at, le->mapToGlobal(at));
            QApplication::sendEvent(le, &menu_event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            EXPECT_NE(menu, nullptr);
            if (menu == nullptr) return true;
            QAction* paste = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->text().startsWith("&Paste")) paste = a;
            }
            EXPECT_NE(paste, nullptr);
            if (paste != nullptr) paste->trigger();
            menu->close();
            return true;
        }
        case Way::kMiddleButton: {
            if (!clipboard.supportsSelection()) return false;
            clipboard.setText(text, QClipboard::Selection);
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent click(
                    type, at, le->mapToGlobal(at), Qt::MiddleButton,
                    type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton,
                    Qt::NoModifier);
                QApplication::sendEvent(le, &click);
            }
            return true;
        }
        case Way::kDrop: {
            // Text dragged from another program comes in without the clipboard:
            // it enters the box, and is dropped there.
            QMimeData dragged;
            dragged.setText(text);
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(le, &enter);
            EXPECT_TRUE(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(le, &drop);
            EXPECT_TRUE(drop.isAccepted());
            return true;
        }
    }
    return false;
}

TEST(PastedLineBreaks, EveryWayOfPastingGivesTheBoxTheSameText) {
    const struct {
        const char* what;
        Way way;
        bool undone_in_one_step;
    } ways[] = {
        {"Ctrl+V", Way::kCtrlV, true},
        {"Shift+Insert", Way::kShiftInsert, true},
        {"the context menu's Paste", Way::kContextMenu, true},
        {"the middle button", Way::kMiddleButton, false},
        {"a drop", Way::kDrop, false},
    };
    Program program(EditionId::QEX);
    ui::Form& editor = program.Find("TEditForm");
    auto& title = *static_cast<ui::Edit*>(editor.Find("txt_title"));
    auto* le = qobject_cast<QLineEdit*>(WidgetFor(editor, "txt_title"));
    ASSERT_NE(le, nullptr);
    for (const auto& w : ways) {
        for (const Clip& clip : kClips) {
            SCOPED_TRACE(std::string(w.what) + ", " + clip.what);
            title.SetText("");
            if (!PasteBy(w.way, le, clip.clipboard)) {
                std::cout << w.what << ": this platform has no selection to paste\n";
                break;
            }
            EXPECT_EQ(le->text(), clip.pasted);
            EXPECT_EQ(ToQ(title.Text()), clip.pasted);
            if (w.undone_in_one_step) {
                KeyTo(le, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(title.Text(), "");
            }
        }
    }
}

// The first cell of a grid dialog's grid, the grid made usable and no check
// of its own run on an edit; `table` is null when the grid has no widget.
struct GridCell {
    ui::StringGrid* grid = nullptr;
    QTableWidget* table = nullptr;
    int col = 0;
    int row = 0;
};

GridCell FirstCellOf(ui::Form& f, const char* name) {
    GridCell c;
    c.grid = static_cast<ui::StringGrid*>(f.Find(name));
    if (c.grid == nullptr) return c;
    MakeUsable(*c.grid);
    c.grid->OnCellEdited = nullptr;
    c.grid->SetColCount(std::max(c.grid->ColCount(), c.grid->fixed_cols + 1));
    c.grid->SetRowCount(std::max(c.grid->RowCount(), c.grid->fixed_rows + 1));
    c.table = qobject_cast<QTableWidget*>(WidgetFor(f, name));
    c.col = c.grid->fixed_cols;
    c.row = c.grid->fixed_rows;
    return c;
}

// The grids of both grid dialogs: a cell opened for editing takes a paste as
// a box does.
TEST(PastedLineBreaks, AGridCellTakesThemAsABoxDoes) {
    Program program(EditionId::QEX);
    for (const auto& [form, name] :
         {std::pair<const char*, const char*>{"TAnswerForm", "StringGrid1"},
          {"TTableForm", "StringGrid1"}}) {
        ui::Form& f = program.Find(form);
        const GridCell c = FirstCellOf(f, name);
        ASSERT_NE(c.table, nullptr);
        ui::StringGrid* grid = c.grid;
        QTableWidget* t = c.table;
        const int col = c.col;
        const int row = c.row;
        for (const Clip& clip : kClips) {
            SCOPED_TRACE(std::string(form) + "." + name + ", " + clip.what);
            grid->SetCell(col, row, "");
            ViewOf(f).Flush();
            t->setCurrentCell(row, col);
            KeyTo(t, Qt::Key_F2);
            auto* cell = qobject_cast<QLineEdit*>(ViewOf(f).focusWidget());
            ASSERT_NE(cell, nullptr);
            QGuiApplication::clipboard()->setText(clip.clipboard);
            PasteKeys(cell);
            EXPECT_EQ(cell->text(), clip.pasted);
            KeyTo(cell, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(ToQ(grid->Cell(col, row)), clip.pasted);
            EXPECT_EQ(t->item(row, col)->text(), clip.pasted);
        }
    }
}

// A paste into the current cell of a grid, not opened for editing, opens it
// and puts the pasted value in place of what it held, as typing into it does.
TEST(PastedLineBreaks, ACellNotYetOpenTakesAPasteInPlaceOfItsValue) {
    Program program(EditionId::QEX);
    struct Keys {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
    };
    for (const auto& [form, name] :
         {std::pair<const char*, const char*>{"TAnswerForm", "StringGrid1"},
          {"TTableForm", "StringGrid1"}}) {
        ui::Form& f = program.Find(form);
        const GridCell c = FirstCellOf(f, name);
        ASSERT_NE(c.table, nullptr);
        ui::StringGrid* grid = c.grid;
        QTableWidget* t = c.table;
        const int col = c.col;
        const int row = c.row;
        for (const Keys& k : {Keys{"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
                              Keys{"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier}}) {
            SCOPED_TRACE(std::string(form) + "." + name + ", " + k.what);
            grid->SetCell(col, row, "7");
            ViewOf(f).Flush();
            t->setCurrentCell(row, col);
            t->setFocus();
            ASSERT_EQ(ViewOf(f).focusWidget(), t);  // the cell is not open
            QGuiApplication::clipboard()->setText("23\r\n");
            KeyTo(t, k.key, k.mods);
            auto* cell = qobject_cast<QLineEdit*>(ViewOf(f).focusWidget());
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(), "23");
            KeyTo(cell, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(grid->Cell(col, row), "23");
        }
    }
}

// The data window is the one box of many lines: it keeps them.
TEST(PastedLineBreaks, TheDataWindowKeepsItsLines) {
    Program program(EditionId::QEX);
    ui::Form& editor = program.Find("TEditForm");
    auto& data = *static_cast<ui::Memo*>(editor.Find("MemoData"));
    auto* pe = qobject_cast<QPlainTextEdit*>(WidgetFor(editor, "MemoData"));
    ASSERT_NE(pe, nullptr);
    QGuiApplication::clipboard()->setText("a123\nb321");
    PasteKeys(pe);
    EXPECT_EQ(data.Lines(), (std::vector<std::string>{"a123", "b321"}));
}

}  // namespace
}  // namespace qex
