// Where the keyboard goes in a window, worked out from the controls' places:
// the order of the layout, the stops of the Tab key and the control a showing
// starts on. The real windows apply it (tests/qt/keyboard_focus_test.cpp).
#include "platform/tab_order.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex::ui {
namespace {

std::vector<std::string> Names(const std::vector<Control*>& controls) {
    std::vector<std::string> out;
    for (const Control* c : controls) out.push_back(c->Name());
    return out;
}

using List = std::vector<std::string>;

// Rows top to bottom, left to right within a row, whatever the order the
// controls were made in; labels, frames and pictures take no keyboard.
TEST(TabOrder, RowsTopToBottomAndLeftToRightWithinARow) {
    Form f("TTest", "t");
    Button ok(f, "ok", "OK");
    Edit second(f, "second"), first(f, "first"), beside(f, "beside");
    Label label(f, "label", "Name");
    Memo memo(f, "memo");
    first.bounds = {100, 10, 80, 24};
    beside.bounds = {200, 12, 80, 24};  // a little lower, still the same row
    label.bounds = {10, 14, 80, 20};
    second.bounds = {100, 40, 80, 24};
    memo.bounds = {10, 70, 300, 100};
    ok.bounds = {10, 180, 80, 30};
    EXPECT_EQ(Names(LayoutOrder(f)), (List{"first", "beside", "second", "memo", "ok"}));
}

// A frame is taken whole where it stands, and so is a block the window
// declares; parts laid out side by side over several rows are each read to
// their end before the next.
TEST(TabOrder, FramesAndDeclaredBlocksAreReadWhole) {
    Form f("TTest", "t");
    GroupBox left(f, "left", "Left");
    Edit l1(f, "l1", &left), l2(f, "l2", &left);
    GroupBox right(f, "right", "Right");
    Edit r1(f, "r1", &right), r2(f, "r2", &right);
    Edit a1(f, "a1"), b1(f, "b1"), a2(f, "a2"), b2(f, "b2");
    Button ok(f, "ok", "OK");
    left.bounds = {10, 10, 200, 100};
    l1.bounds = {10, 20, 100, 24};  // inside the frame
    l2.bounds = {10, 60, 100, 24};
    right.bounds = {220, 10, 200, 100};
    r1.bounds = {10, 20, 100, 24};
    r2.bounds = {10, 60, 100, 24};
    // Two columns of boxes; without a declaration they are read as rows.
    a1.bounds = {10, 120, 80, 24};
    b1.bounds = {200, 120, 80, 24};
    a2.bounds = {10, 150, 80, 24};
    b2.bounds = {200, 150, 80, 24};
    ok.bounds = {10, 190, 80, 30};
    EXPECT_EQ(Names(LayoutOrder(f)), (List{"l1", "l2", "r1", "r2", "a1", "b1", "a2", "b2", "ok"}));
    f.tab_blocks = {{&a1, &a2}, {&b1, &b2}};
    EXPECT_EQ(Names(LayoutOrder(f)), (List{"l1", "l2", "r1", "r2", "a1", "a2", "b1", "b2", "ok"}));
    // A hidden control, or one in a hidden frame, has no place.
    right.Hide();
    a2.Hide();
    EXPECT_EQ(Names(LayoutOrder(f)), (List{"l1", "l2", "a1", "b1", "b2", "ok"}));
}

// Tab passes over read-only and unusable boxes and fixed-only grids, and
// enters a radio group once, at its checked button (its first when none is).
TEST(TabOrder, StopsSkipReadOnlyBoxesAndTakeOneButtonOfARadioGroup) {
    Form f("TTest", "t");
    Edit shown_only(f, "shown_only"), typed(f, "typed"), off(f, "off");
    GroupBox g(f, "g", "Group");
    RadioButton r1(f, "r1", "1", &g), r2(f, "r2", "2", &g), r3(f, "r3", "3", &g);
    StringGrid headings(f, "headings"), cells(f, "cells");
    Button ok(f, "ok", "OK");
    shown_only.read_only = true;
    off.SetEnabled(false);
    shown_only.bounds = {10, 10, 80, 24};
    typed.bounds = {100, 10, 80, 24};
    off.bounds = {200, 10, 80, 24};
    g.bounds = {10, 40, 300, 40};
    r1.bounds = {10, 15, 40, 20};
    r2.bounds = {60, 15, 40, 20};
    r3.bounds = {110, 15, 40, 20};
    headings.bounds = {10, 90, 300, 40};
    headings.SetRowCount(1);
    headings.fixed_rows = 1;
    cells.bounds = {10, 140, 300, 80};
    ok.bounds = {10, 230, 80, 30};
    EXPECT_EQ(Names(TabStops(f)), (List{"typed", "r1", "cells", "ok"}));
    r3.SetChecked(true);
    EXPECT_EQ(Names(TabStops(f)), (List{"typed", "r3", "cells", "ok"}));
    EXPECT_EQ(GroupEntry(r1), &r3);
    r3.SetEnabled(false);  // a checked button that cannot take the keyboard
    EXPECT_EQ(GroupEntry(r1), &r1);
}

// A showing starts on the control the window declares, else on its first box
// a user types into, else on a choice, else on the button Enter presses anyway
// (never on another command, such as a print), else on a text to read.
TEST(TabOrder, AShowingStartsOnTheFirstBoxAUserTypesInto) {
    Form f("TTest", "t");
    Memo reading(f, "reading");
    Edit result(f, "result");
    RadioButton choice(f, "choice", "A");
    Edit typed(f, "typed");
    Button print(f, "print", "Print"), close(f, "close", "Close");
    reading.read_only = true;
    result.read_only = true;
    reading.bounds = {10, 10, 300, 100};
    result.bounds = {10, 120, 80, 24};
    choice.bounds = {10, 150, 80, 20};
    typed.bounds = {10, 180, 80, 24};
    print.bounds = {10, 220, 80, 30};
    close.bounds = {100, 220, 80, 30};
    EXPECT_EQ(StartControl(f), &typed);
    typed.Hide();
    EXPECT_EQ(StartControl(f), &choice);
    choice.Hide();
    EXPECT_EQ(StartControl(f), &reading);  // not the print
    close.is_default = true;
    EXPECT_EQ(StartControl(f), &close);
    f.first_control = &print;
    EXPECT_EQ(StartControl(f), &print);
    print.SetEnabled(false);
    close.SetEnabled(false);
    EXPECT_EQ(StartControl(f), &reading);
    reading.Hide();
    EXPECT_EQ(StartControl(f), nullptr);
}

TEST(TabOrder, AGridsEditableCellsLieOutsideItsFixedRowsAndColumns) {
    Form f("TTest", "t");
    StringGrid g(f, "g");
    g.SetColCount(11);
    g.SetRowCount(2);
    g.fixed_cols = 3;
    g.fixed_rows = 0;
    EXPECT_EQ(FirstEditableCell(g), (Cell{3, 0}));
    EXPECT_EQ(LastEditableCell(g), (Cell{10, 1}));
    g.fixed_cols = 11;
    EXPECT_EQ(FirstEditableCell(g), (Cell{}));
    EXPECT_FALSE(TypedInto(g));
}

// The program's request of the focus is kept for the next showing until a
// front end notes a move of the user's.
TEST(TabOrder, TheProgramsFocusRequestLastsUntilTheUserMoves) {
    Form f("TTest", "t");
    Edit a(f, "a"), b(f, "b");
    EXPECT_FALSE(f.FocusRequested());
    f.SetFocus(b);
    EXPECT_TRUE(f.FocusRequested());
    f.NoteFocus(a);
    EXPECT_FALSE(f.FocusRequested());
    EXPECT_EQ(f.FocusedControl(), &a);
    f.SetFocus(a);  // asked again for the control that has it: still a request
    EXPECT_TRUE(f.FocusRequested());
    f.TakeFocusRequest();
    EXPECT_FALSE(f.FocusRequested());
}

// Where a showing starts: a window opened anew on its first box and its grid
// on the first editable cell; a window that the same command shows again
// (after a message, as a dialog with an error comes back) where the user left
// it, a grid on the cell left; either where the program moved the focus, a
// grid on the cell a message named.
TEST(TabOrder, AShowingStartsAnewOrWhereTheUserLeftIt) {
    Form f("TTest", "t");
    Edit first(f, "first");
    StringGrid grid(f, "grid");
    Button ok(f, "ok", "OK");
    first.bounds = {10, 10, 80, 24};
    grid.bounds = {10, 40, 300, 100};
    ok.bounds = {10, 150, 80, 30};
    grid.SetColCount(4);
    grid.SetRowCount(4);
    struct Showing {
        std::string focus;
        Cell cell;
        bool returns;
    };
    std::vector<Showing> seen;
    // Each showing notes where it started, then runs the user's step.
    std::vector<std::function<void()>> steps;
    HeadlessBackend backend;
    backend.modal_driver = [&](Form& shown) {
        seen.push_back({shown.FocusedControl()->Name(), grid.CurrentCell(), shown.ReturnsToUser()});
        if (seen.size() <= steps.size()) steps[seen.size() - 1]();
        shown.Close();
    };
    App().SetBackend(&backend);
    auto user_left = [&](Control& c, Cell cell) {
        return [&f, &c, &grid, cell] {
            f.NoteFocus(c);
            grid.NoteCurrentCell(cell);
        };
    };
    steps = {user_left(ok, {2, 3}), user_left(ok, {2, 2}),         [&] { grid.FocusCell(0, 3); },
             user_left(ok, {3, 3}), [&] { ok.SetEnabled(false); }, [] {}};
    App().Dispatch([&] {
        f.ShowModal();  // opened anew
        f.ShowModal();  // back: on OK, the cell left
        f.ShowModal();  // back again; a message names a fixed cell of row 3
    });
    App().Dispatch([&] {
        f.ShowModal();  // a new command: opened anew
        f.ShowModal();  // back on OK, which the user's step then disables
        f.ShowModal();  // back, but OK cannot take the keyboard: the start
    });
    App().SetBackend(nullptr);
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].focus, "first");
    EXPECT_EQ(seen[0].cell, (Cell{1, 1}));
    EXPECT_FALSE(seen[0].returns);
    EXPECT_EQ(seen[1].focus, "ok");
    EXPECT_EQ(seen[1].cell, (Cell{2, 3}));
    EXPECT_TRUE(seen[1].returns);
    EXPECT_EQ(seen[2].focus, "ok");
    EXPECT_EQ(seen[2].cell, (Cell{2, 2}));
    EXPECT_EQ(seen[3].focus, "grid");  // the program's request holds anew too
    EXPECT_EQ(seen[3].cell, (Cell{1, 3}));
    EXPECT_FALSE(seen[3].returns);
    EXPECT_EQ(seen[4].focus, "ok");
    EXPECT_EQ(seen[4].cell, (Cell{3, 3}));
    EXPECT_EQ(seen[5].focus, "first");
    EXPECT_EQ(seen[5].cell, (Cell{3, 3}));
    EXPECT_FALSE(seen[5].returns);
}

}  // namespace
}  // namespace qex::ui
