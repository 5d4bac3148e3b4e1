// Where the keyboard is in the real windows: the control each window starts
// on (and starts on again when it is shown again), the way Tab goes through
// each window, the grids' cells under Tab and the arrow keys, and radio groups
// as one Tab stop each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "editor/table_form.h"
#include "platform/application.h"
#include "platform/qt/form_view.h"
#include "platform/tab_order.h"
#include "qt_test_support.h"

namespace qex {
namespace {

using qt_test::Activate;
using qt_test::Press;
using qt_test::Program;
using qt_test::Soon;

std::string Focused(FormView& v) {
    ui::Control* c = v.ControlOf(v.focusWidget());
    return c == nullptr ? "(none)" : c->Name();
}

// Shows `f` modally, runs `step` in it and closes it (if the step did not).
void WhileShown(ui::Form& f, const std::function<void(FormView&)>& step) {
    QObject scope;
    Soon(scope, [&] {
        Activate(ViewOf(f));
        step(ViewOf(f));
        if (f.Shown()) f.Close();
    });
    QTimer::singleShot(10000, &scope, [&] { f.Close(); });  // never hang the tests
    f.ShowModal();
}

// The controls Tab goes through from where the window starts until it is
// back there, each named once however many cells of it Tab visits.
std::vector<std::string> TabRound(FormView& v, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const std::string start = Focused(v);
    std::vector<std::string> seen = {start};
    for (int presses = 0; presses < 600; ++presses) {
        Press(&v, mods == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, mods);
        const std::string now = Focused(v);
        if (now == seen.back()) continue;
        if (now == start) return seen;
        seen.push_back(now);
    }
    // A window with one stop keeps the focus there.
    if (seen.size() > 1) ADD_FAILURE() << "Tab never came back to " << start;
    return seen;
}

using List = std::vector<std::string>;

std::vector<std::string> Names(const std::vector<ui::Control*>& controls) {
    std::vector<std::string> out;
    for (const ui::Control* c : controls) out.push_back(c->Name());
    return out;
}

QTableWidget* Grid(ui::Form& f, const std::string& name) {
    return qobject_cast<QTableWidget*>(ViewOf(f).WidgetOf(*f.Find(name)));
}

// {col, row} of the grid's current cell, and whether it is open for editing.
struct At {
    int col, row;
    bool editing;
    bool operator==(const At&) const = default;
};
std::ostream& operator<<(std::ostream& o, const At& a) {
    return o << "(" << a.col << "," << a.row << (a.editing ? ", editing)" : ")");
}
At CellOf(QTableWidget* t) {
    return {t->currentColumn(), t->currentRow(), t->indexWidget(t->currentIndex()) != nullptr};
}

void Type(FormView& v, const std::string& text) {
    for (const char ch : text) Press(&v, ch, Qt::NoModifier, QString(QChar(ch)));
}

// Every window of the three programs starts on the control it should and is
// gone through by Tab in the order of its layout, forwards and backwards.
TEST(KeyboardFocus, EveryWindowStartsOnItsFirstBoxAndTabsInLayoutOrder) {
    struct Case {
        EditionId edition;
        std::string window;
        std::vector<std::string> stops;  // from the control the window starts on
    };
    const std::vector<Case> cases = {
        // The first box a user types into, not the read-only reliability box.
        {EditionId::QEX, "TSpearmanForm", {"txt_sbrel", "btn_calc", "BitBtn1"}},
        // No grade edits are shown with "no grades": the scale's group, entered once.
        {EditionId::QEX,
         "TGradeForm",
         {"rdo_grade0", "btn_read_ini", "btn_save_ini", "btn_defaults", "btn_grade_OK",
          "btn_cancel"}},
        {EditionId::QEX,
         "TGenForm",
         {"edit_num_cases", "edit_num_items", "edit_seed", "rdo_mix", "rdo_medium", "btn_generate",
          "btn_cancel"}},
        // The count groups, the buttons below them, then the item grid.
        {EditionId::QEX,
         "TTableForm",
         {"StringGrid1", "rdo_ca0", "rdo_cs0", "BitBtn2", "BitBtn1", "btn_reset"}},
        {EditionId::QEX, "TAnswerForm", {"StringGrid1", "btn_ok", "btn_cancel"}},
        // The two percentages, the button beside them, then the buttons below.
        {EditionId::QEX,
         "TDiscForm",
         {"txt_disc_top", "txt_disc_bottom", "Button1", "BitBtn1", "BitBtn2"}},
        // Row by row; the missing-data box is read-only.
        {EditionId::QEX,
         "TEditForm",
         {"txt_title", "txt_comments", "txt_cases", "txt_items", "txt_label_length",
          "txt_answer_key", "txt_options", "txt_include", "MemoData", "btn_done", "BitBtn1",
          "Cancel", "btn_save_zel"}},
        // Enter closes the codes help at once.
        {EditionId::QEX, "TCodeForm", {"BitBtn1", "Memo1", "Memo2"}},
        {EditionId::QEX, "TUserForm", {"BitBtn1", "Memo1"}},
        {EditionId::QEX, "TAboutForm", {"BitBtn1"}},
        {EditionId::QEX, "TAckForm", {"BitBtn1", "Memo1"}},
        {EditionId::QEX,
         "TResultsForm",
         {"results_box", "btn_grades", "btn_bar", "btn_hist", "BitBtn1"}},
        {EditionId::QEX, "TReportForm", {"report_box", "BitBtn1"}},
        // Not on its print button, which Enter would press. The sample's two
        // panes stand side by side.
        {EditionId::QEX,
         "TSPSSform",
         {"Memo1", "Memo3", "Memo2", "rich_syntax", "Button1", "Button2", "BitBtn1"}},
        {EditionId::QEX330, "TResultsForm", {"results_box", "BitBtn1"}},
        {EditionId::QEX425,
         "TGradeForm",
         {"rdo_grade0", "btn_read_ini", "btn_save_ini", "btn_defaults", "btn_grade_OK",
          "btn_cancel"}},
        {EditionId::QEX425,
         "TTableForm",
         {"StringGrid1", "rdo_ca0", "rdo_cs0", "BitBtn2", "BitBtn1"}},
        {EditionId::QEX425, "TCodeForm", {"BitBtn1", "Memo1", "Memo2"}},
        {EditionId::QEX425, "TSpearmanForm", {"txt_sbrel", "btn_calc", "BitBtn1"}},
        // The count box and, beside it, the names come before the items.
        {EditionId::QEX330, "TTableForm", {"txt_num_content"}},
        {EditionId::QEX330, "TCodeForm", {"BitBtn1", "Memo1"}},
        {EditionId::QEX330,
         "TGenForm",
         {"edit_num_cases", "edit_num_items", "edit_seed", "rdo_mix", "rdo_medium", "btn_generate",
          "btn_cancel"}},
        // The include line is read-only in this program.
        {EditionId::QEX330,
         "TEditForm",
         {"txt_title", "txt_comments", "txt_cases", "txt_items", "txt_label_length",
          "txt_answer_key", "txt_options", "MemoData", "btn_done", "BitBtn1", "Cancel",
          "btn_save_zel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.edition)) + " " + c.window);
        Program program(c.edition);
        ui::Form& f = program.Find(c.window);
        std::vector<std::string> backwards(c.stops.begin() + 1, c.stops.end());
        std::reverse(backwards.begin(), backwards.end());
        backwards.insert(backwards.begin(), c.stops.front());
        WhileShown(f, [&](FormView& v) {
            EXPECT_EQ(Focused(v), c.stops.front());
            EXPECT_EQ(TabRound(v), c.stops);
            EXPECT_EQ(TabRound(v, Qt::ShiftModifier), backwards);
        });
    }
}

// The main window: the column of commands on the left, then the two panes,
// in every program (the older ones have a shorter INPUT frame).
TEST(KeyboardFocus, MainWindowGoesDownItsCommandColumnBeforeThePanes) {
    const List stops = {"btn_gotodata",       "txt_results_name", "chk_save_score_file",
                        "chk_save_item_file", "memo_results",     "memo_items",
                        "rdo_enter_data"};
    for (EditionId id : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        SCOPED_TRACE(static_cast<int>(id));
        Program program(id);
        program.main.Show();
        FormView& v = ViewOf(program.main);
        Activate(v);
        EXPECT_EQ(Focused(v), "btn_gotodata");
        EXPECT_EQ(TabRound(v), stops);
        program.main.Close();
    }
}

// The windows whose counts show more boxes: Tab goes down each column of
// boxes before the next, and passes over read-only boxes.
TEST(KeyboardFocus, TabGoesThroughShownBoxesInLayoutOrder) {
    {
        Program program(EditionId::QEX330);
        ui::Form& f = program.Find("TTableForm");
        static_cast<ui::Edit*>(f.Find("txt_num_content"))->SetText("2");
        std::vector<std::string> stops = {"txt_num_content", "txt_content1", "txt_content2"};
        for (int column = 0; column < 3; ++column) {
            for (int row = 1; row <= 17; ++row) {
                const int item = column * 17 + row;
                const std::string kk = (item < 10 ? "i0" : "i") + std::to_string(item);
                stops.push_back(kk + "ca");
                stops.push_back(kk + "cs");
            }
        }
        EXPECT_EQ(Names(ui::TabStops(f)), stops);
        WhileShown(f, [&](FormView& v) {
            EXPECT_EQ(Focused(v), "txt_num_content");
            EXPECT_EQ(TabRound(v), stops);
        });
    }
    {
        Program program(EditionId::QEX);
        ui::Form& f = program.Find("TGradeForm");
        static_cast<ui::RadioButton*>(f.Find("rdo_grade12"))->SetChecked(true);
        // The scale's group, the column of grade boxes, the buttons below.
        const std::vector<std::string> stops = {
            "rdo_grade12",  "txt_gradeA",  "txt_gradeAm",  "txt_gradeBp",  "txt_gradeB",
            "txt_gradeBm",  "txt_gradeCp", "txt_gradeC",   "txt_gradeCm",  "txt_gradeDp",
            "txt_gradeD",   "txt_gradeDm", "btn_read_ini", "btn_save_ini", "btn_defaults",
            "btn_grade_OK", "btn_cancel"};
        EXPECT_EQ(Names(ui::TabStops(f)), stops);
        WhileShown(f, [&](FormView& v) {
            // It starts on the first grade box.
            EXPECT_EQ(Focused(v), "txt_gradeA");
            std::vector<std::string> round = stops;
            std::rotate(round.begin(), round.begin() + 1, round.end());
            EXPECT_EQ(TabRound(v), round);
        });
    }
}

// Enter in a pane that is there to be read presses the window's default
// button, as from any control but a box that takes new lines.
TEST(KeyboardFocus, EnterInAReadOnlyPanePressesTheDefaultButton) {
    for (const char* window : {"TAckForm", "TUserForm"}) {
        SCOPED_TRACE(window);
        Program program(EditionId::QEX);
        ui::Form& f = program.Find(window);
        bool closed = false;
        WhileShown(f, [&](FormView& v) {
            f.SetFocus(*f.Find("Memo1"));
            ASSERT_EQ(Focused(v), "Memo1");
            Press(&v, Qt::Key_Return);
            closed = f.Closing() || !f.Shown();
        });
        EXPECT_TRUE(closed);
    }
}

// A dialog shown again starts where it starts, not on the button that closed
// it, unless the program moved the focus meanwhile (a message naming a field).
TEST(KeyboardFocus, ADialogShownAgainStartsOverUnlessTheProgramMovedTheFocus) {
    Program program(EditionId::QEX);
    ui::Form& f = program.Find("TDiscForm");
    WhileShown(f, [&](FormView& v) {
        EXPECT_EQ(Focused(v), "txt_disc_top");
        Press(&v, Qt::Key_Tab);
        Press(&v, Qt::Key_Tab);
        Press(&v, Qt::Key_Tab);
        EXPECT_EQ(Focused(v), "BitBtn1");
    });
    WhileShown(f, [&](FormView& v) { EXPECT_EQ(Focused(v), "txt_disc_top"); });
    f.SetFocus(*f.Find("txt_disc_bottom"));
    WhileShown(f, [&](FormView& v) { EXPECT_EQ(Focused(v), "txt_disc_bottom"); });
    WhileShown(f, [&](FormView& v) { EXPECT_EQ(Focused(v), "txt_disc_top"); });
}

// The group dialog refuses percentages that total more than 100 and names
// the lower one: it comes back with the focus there, not on its first box.
TEST(KeyboardFocus, ADialogWithAnErrorComesBackOnTheFieldItsMessageNamed) {
    Program program(EditionId::QEX);
    ui::Form& f = program.Find("TDiscForm");
    QObject scope;
    std::vector<std::string> focused;
    QString message;
    Soon(scope, [&] {
        FormView& v = ViewOf(f);
        Activate(v);
        focused.push_back(Focused(v));
        static_cast<ui::Edit*>(f.Find("txt_disc_top"))->SetText("30");
        static_cast<ui::Edit*>(f.Find("txt_disc_bottom"))->SetText("71");
        // The message box runs its own loop: answer it there, then look at
        // the dialog shown again.
        Soon(scope, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->button(QMessageBox::Ok)->click();
            }
            Soon(scope, [&] {
                FormView& again = ViewOf(f);
                Activate(again);
                focused.push_back(Focused(again));
                static_cast<ui::Edit*>(f.Find("txt_disc_bottom"))->SetText("27");
                qobject_cast<QPushButton*>(again.WidgetOf(*f.Find("BitBtn1")))->click();
            });
        });
        qobject_cast<QPushButton*>(v.WidgetOf(*f.Find("BitBtn1")))->click();
    });
    QTimer::singleShot(10000, &scope, [&] {
        ds().dialog_error = false;
        f.Close();
    });
    program.Click(program.main, "SetPercentagesforItemDiscrimination1");
    EXPECT_EQ(message, "Percentages cannot total more than 100");
    EXPECT_EQ(focused, (List{"txt_disc_top", "txt_disc_bottom"}));
    EXPECT_FALSE(f.Shown());
}

// Alternative Answers: the first answer cell is current at every showing, Tab
// goes from cell to cell without opening them, the arrows move between cells
// unless one is being edited, and after the last cell Tab reaches OK.
TEST(KeyboardFocus, AnswerGridMovesBetweenEditableCells) {
    Program program(EditionId::QEX);
    ui::Form& f = program.Find("TAnswerForm");
    auto& g = static_cast<ui::StringGrid&>(*f.Find("StringGrid1"));
    g.SetRowCount(2);
    g.SetColCount(6);  // item, options, key, 2nd to 4th answer
    for (int row = 0; row < 2; ++row) {
        g.SetCell(0, row, std::to_string(row + 3));
        g.SetCell(1, row, "4");
        g.SetCell(2, row, "1");
    }
    QTableWidget* t = Grid(f, "StringGrid1");
    WhileShown(f, [&](FormView& v) {
        EXPECT_EQ(Focused(v), "StringGrid1");
        EXPECT_EQ(CellOf(t), (At{3, 0, false}));
        Press(&v, Qt::Key_Tab);
        EXPECT_EQ(CellOf(t), (At{4, 0, false}));
        Press(&v, Qt::Key_Right);
        EXPECT_EQ(CellOf(t), (At{5, 0, false}));
        Press(&v, Qt::Key_Right);  // the last column: stays
        EXPECT_EQ(CellOf(t), (At{5, 0, false}));
        Type(v, "2");
        EXPECT_EQ(CellOf(t), (At{5, 0, true}));
        Press(&v, Qt::Key_Left);  // the caret moves inside the cell being edited
        EXPECT_EQ(CellOf(t), (At{5, 0, true}));
        Press(&v, Qt::Key_Tab);  // the cell is kept, the next one not opened
        EXPECT_EQ(g.Cell(5, 0), "2");
        EXPECT_EQ(CellOf(t), (At{3, 1, false}));
        Press(&v, Qt::Key_Left);  // the fixed key column never becomes current
        EXPECT_EQ(CellOf(t), (At{3, 1, false}));
        Press(&v, Qt::Key_Up);
        EXPECT_EQ(CellOf(t), (At{3, 0, false}));
        Press(&v, Qt::Key_Down);
        Press(&v, Qt::Key_End);
        EXPECT_EQ(CellOf(t), (At{5, 1, false}));
        Type(v, "3");
        Press(&v, Qt::Key_Tab);  // from the last cell being edited: kept, and on to OK
        EXPECT_EQ(g.Cell(5, 1), "3");
        EXPECT_EQ(Focused(v), "btn_ok");
        Press(&v, Qt::Key_Backtab);  // back into the grid at its last cell
        EXPECT_EQ(Focused(v), "StringGrid1");
        EXPECT_EQ(CellOf(t), (At{5, 1, false}));
        Press(&v, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(CellOf(t), (At{4, 1, false}));
        Press(&v, Qt::Key_Tab);
        Press(&v, Qt::Key_Tab);
        EXPECT_EQ(Focused(v), "btn_ok");
    });
    // Shown again after OK: on the first answer cell, so that "2", Enter keeps the 2.
    WhileShown(f, [&](FormView& v) {
        EXPECT_EQ(Focused(v), "StringGrid1");
        EXPECT_EQ(CellOf(t), (At{3, 0, false}));
        Type(v, "2");
        Press(&v, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::processEvents();  // the cell is kept once the key is done
        EXPECT_EQ(g.Cell(3, 0), "2");
        EXPECT_TRUE(f.Shown());
        EXPECT_EQ(CellOf(t), (At{3, 0, false}));
    });
}

// The 4.5.3 table: the item-number row is never current; Tab walks the area
// row, then the level row, goes on from one grid to the next, and after the
// last grid comes round to the count groups and OK, Cancel and Reset.
TEST(KeyboardFocus, TableGridsSkipTheItemNumberRow) {
    Program program(EditionId::QEX);
    auto& f = static_cast<TTableForm&>(program.Find("TTableForm"));
    f.LayOutItemGrids(36);  // items 1 to 34 in the first grid, 35 and 36 in the second
    QTableWidget* first = Grid(f, "StringGrid1");
    QTableWidget* second = Grid(f, "StringGrid2");
    WhileShown(f, [&](FormView& v) {
        EXPECT_EQ(Focused(v), "StringGrid1");
        EXPECT_EQ(CellOf(first), (At{0, 1, false}));
        Press(&v, Qt::Key_Up);
        EXPECT_EQ(CellOf(first), (At{0, 1, false}));
        Type(v, "1");
        Press(&v, Qt::Key_Tab);
        EXPECT_EQ(f.StringGrid1.Cell(0, 1), "1");
        EXPECT_EQ(CellOf(first), (At{1, 1, false}));
        Press(&v, Qt::Key_Right);  // to item 3's area, not inside item 2's cell
        EXPECT_EQ(CellOf(first), (At{2, 1, false}));
        Press(&v, Qt::Key_End);
        Press(&v, Qt::Key_Tab);
        EXPECT_EQ(CellOf(first), (At{0, 2, false}));
        Press(&v, Qt::Key_End);
        Press(&v, Qt::Key_Tab);
        EXPECT_EQ(Focused(v), "StringGrid2");
        EXPECT_EQ(CellOf(second), (At{0, 1, false}));
        for (int i = 0; i < 3; ++i) Press(&v, Qt::Key_Tab);
        EXPECT_EQ(CellOf(second), (At{1, 2, false}));
        std::vector<std::string> next;
        for (int i = 0; i < 6; ++i) {
            Press(&v, Qt::Key_Tab);
            next.push_back(Focused(v));
        }
        EXPECT_EQ(next, (std::vector<std::string>{"rdo_ca0", "rdo_cs0", "BitBtn2", "BitBtn1",
                                                  "btn_reset", "StringGrid1"}));
        EXPECT_EQ(CellOf(first), (At{0, 1, false}));
    });
}

// The cells of every grid of a window that one of its controls shows as the
// one the keys go to.
int MarkedCells(FormView& v) {
    int marked = 0;
    for (auto* grid : v.findChildren<QTableWidget*>()) {
        marked += static_cast<int>(grid->selectedItems().size());
    }
    return marked;
}

// Ctrl+Tab and Ctrl+Shift+Tab leave a grid in one step, from a cell open for
// editing too, what was typed kept; only the grid that has the keyboard marks
// its current cell, and none does while a box or a button has it.
TEST(KeyboardFocus, CtrlTabLeavesAGridAndOnlyTheGridWithTheKeysMarksItsCell) {
    Program program(EditionId::QEX);
    auto& f = static_cast<TTableForm&>(program.Find("TTableForm"));
    f.LayOutItemGrids(49);
    QTableWidget* first = Grid(f, "StringGrid1");
    WhileShown(f, [&](FormView& v) {
        EXPECT_EQ(Focused(v), "StringGrid1");
        EXPECT_EQ(MarkedCells(v), 1);
        EXPECT_EQ(first->selectedItems().size(), 1);
        Press(&v, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Focused(v), "StringGrid2");
        EXPECT_EQ(MarkedCells(v), 1);
        Press(&v, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Focused(v), "rdo_ca0");
        EXPECT_EQ(MarkedCells(v), 0);
        Press(&v, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(v), "StringGrid2");
        Press(&v, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Focused(v), "StringGrid1");
        EXPECT_EQ(MarkedCells(v), 1);
        // Entered backwards, on its last cell (item 34's level).
        EXPECT_EQ(CellOf(first), (At{33, 2, false}));
        // Typed into the cell, which opens it.
        Type(v, "2");
        EXPECT_EQ(CellOf(first), (At{33, 2, true}));
        Press(&v, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Focused(v), "StringGrid2");
        EXPECT_EQ(f.StringGrid1.Cell(33, 2), "2");
        EXPECT_EQ(CellOf(first), (At{33, 2, false}));
        EXPECT_EQ(MarkedCells(v), 1);
    });
}

// A radio group is one Tab stop, entered at its checked button; the arrow
// keys choose the next button of the group, round its end.
TEST(KeyboardFocus, ARadioGroupIsOneStopWithArrowsWithinIt) {
    Program program(EditionId::QEX);
    ui::Form& f = program.Find("TGenForm");
    auto checked = [&](const char* name) {
        return static_cast<ui::RadioButton*>(f.Find(name))->Checked();
    };
    WhileShown(f, [&](FormView& v) {
        for (int i = 0; i < 3; ++i) Press(&v, Qt::Key_Tab);
        EXPECT_EQ(Focused(v), "rdo_mix");
        Press(&v, Qt::Key_Down);
        EXPECT_EQ(Focused(v), "rdo_2");
        EXPECT_TRUE(checked("rdo_2"));
        EXPECT_FALSE(checked("rdo_mix"));
        Press(&v, Qt::Key_Up);
        Press(&v, Qt::Key_Up);
        EXPECT_EQ(Focused(v), "rdo_5");
        EXPECT_TRUE(checked("rdo_5"));
        Press(&v, Qt::Key_Tab);
        EXPECT_EQ(Focused(v), "rdo_medium");
        Press(&v, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(v), "rdo_5");  // entered again at the button now checked
        Press(&v, Qt::Key_Tab);
        Press(&v, Qt::Key_Right);
        EXPECT_TRUE(checked("rdo_hard"));
        Press(&v, Qt::Key_Tab);
        EXPECT_EQ(Focused(v), "btn_generate");
    });

    // In the main window a choice under INPUT moves the focus on to "Go To
    // Data Editor", as its command does.
    ui::Form& main = program.main;
    main.Show();
    FormView& v = ViewOf(main);
    Activate(v);
    EXPECT_EQ(Focused(v), "btn_gotodata");
    Press(&v, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(v), "rdo_enter_data");
    Press(&v, Qt::Key_Down);
    EXPECT_TRUE(static_cast<ui::RadioButton*>(main.Find("rdo_read_file"))->Checked());
    EXPECT_EQ(Focused(v), "btn_gotodata");
    main.Close();
}

}  // namespace
}  // namespace qex
