// Two lines on the clipboard pasted into a one-line box: the box shows them
// with a space between, and that space is what it holds, in the widget and in
// the window's model, so that no line break reaches a file, a file name or a
// report. Pasted through the real clipboard, by the keys, the context menu
// and a drop, into every box of every program and into grid cells.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <algorithm>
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

// Every kind of line break, each one space.
struct Clip {
    const char* what;
    QString clipboard;
    QString pasted;
};
const std::vector<Clip> kClips = {
    {"LF", "AB\nCD", "AB CD"},
    {"CR LF", "AB\r\nCD", "AB CD"},
    {"CR", "AB\rCD", "AB CD"},
    {"two breaks and a last one", "A\r\n\nB\r", "A  B "},
};

void MakeUsable(ui::Control& c) {
    for (ui::Control* p = &c; p != nullptr; p = p->Parent()) p->SetEnabled(true);
}

TEST(PastedLineBreaks, EveryOneLineBoxOfEveryProgramHoldsThemAsSpaces) {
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
    for (const QString& clip : {QString("CD"), QString("C\nD")}) {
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

TEST(PastedLineBreaks, TheContextMenusPasteAndADropHoldThemAsSpaces) {
    Program program(EditionId::QEX);
    ui::Form& editor = program.Find("TEditForm");
    auto& title = *static_cast<ui::Edit*>(editor.Find("txt_title"));
    auto* le = qobject_cast<QLineEdit*>(WidgetFor(editor, "txt_title"));
    ASSERT_NE(le, nullptr);

    QGuiApplication::clipboard()->setText("AB\r\nCD");
    QContextMenuEvent menu_event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                 le->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(le, &menu_event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text().startsWith("&Paste")) paste = a;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(le->text(), "AB CD");
    EXPECT_EQ(title.Text(), "AB CD");
    KeyTo(le, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(title.Text(), "");

    // Dropped text (and the selection the middle button pastes) comes in
    // without the clipboard.
    title.SetText("");
    QMimeData dragged;
    dragged.setText("r1\nr2");
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    // Handed to the box itself: Qt sends a drop only during a drag of its own.
    static_cast<QObject*>(le)->event(&drop);
    EXPECT_EQ(le->text(), "r1 r2");
    EXPECT_EQ(title.Text(), "r1 r2");
}

// The grids of both grid dialogs: a cell opened for editing takes a paste
// of two lines as one.
TEST(PastedLineBreaks, AGridCellHoldsThemAsSpaces) {
    Program program(EditionId::QEX);
    for (const auto& [form, name] :
         {std::pair<const char*, const char*>{"TAnswerForm", "StringGrid1"},
          {"TTableForm", "StringGrid1"}}) {
        SCOPED_TRACE(std::string(form) + "." + name);
        ui::Form& f = program.Find(form);
        auto* grid = static_cast<ui::StringGrid*>(f.Find(name));
        ASSERT_NE(grid, nullptr);
        MakeUsable(*grid);
        grid->OnCellEdited = nullptr;
        grid->SetColCount(std::max(grid->ColCount(), grid->fixed_cols + 1));
        grid->SetRowCount(std::max(grid->RowCount(), grid->fixed_rows + 1));
        auto* t = qobject_cast<QTableWidget*>(WidgetFor(f, name));
        ASSERT_NE(t, nullptr);
        const int col = grid->fixed_cols;
        const int row = grid->fixed_rows;
        grid->SetCell(col, row, "");
        ViewOf(f).Flush();
        t->setCurrentCell(row, col);
        KeyTo(t, Qt::Key_F2);
        auto* cell = qobject_cast<QLineEdit*>(ViewOf(f).focusWidget());
        ASSERT_NE(cell, nullptr);
        QGuiApplication::clipboard()->setText("1\r\n2\n");
        PasteKeys(cell);
        EXPECT_EQ(cell->text(), "1 2 ");
        KeyTo(cell, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(grid->Cell(col, row), "1 2 ");
        EXPECT_EQ(t->item(row, col)->text(), "1 2 ");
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
