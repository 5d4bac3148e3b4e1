// What the table-of-specifications window and the alternative-answer dialog
// store in the data set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "editor/answer_form.h"
#include "editor/edit_form.h"
#include "editor/table_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"
#include "program_test.h"

namespace qex {
namespace {

// Fixture for the table-of-specifications window, the alternative-answer dialog and the data
// editor, each reached through W() of the running program. The helpers read results back from ds()
// so that tests can compare plain values.
class SettingsGrids : public ProgramTest {
protected:
    TTableForm& Table() { return *W().TableForm; }
    TAnswerForm& Answers() { return *W().AnswerForm; }
    TEditForm& Editor() { return *W().EditForm; }
    // Drains the headless backend's messages, putting "error: " before error texts. Because the
    // list is cleared, a second call returns only the messages raised since the first.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& m : backend.messages) out.push_back((m.error ? "error: " : "") + m.text);
        backend.messages.clear();
        return out;
    }
    // Item numbers start at 1, as in the tests: item 1 is the first, and item 41 lies past a
    // 40-item set and keeps (0, 0).
    static std::pair<int, int> Cell(int item) {
        const ItemClassification& c = ds().item_classification[item];
        return {c.content_area, c.cognitive_level};
    }
    // Eight items, two examinees; items 3 (4 options, key 3) and 7 (5 options,
    // key 3) coded A.
    void FillEditor(const std::string& include = "YYAYYYaY") {
        Editor().txt_cases.SetText("2");
        Editor().txt_items.SetText("8");
        Editor().txt_label_length.SetText("0");
        Editor().txt_answer_key.SetText("12341234");
        Editor().txt_options.SetText("55455555");
        Editor().txt_include.SetText(include);
        Editor().MemoData.SetLines({"12341234", "11111111"});
    }
    // Slot 0 is skipped. Unused slots hold the item's key, so an item without alternatives reads
    // as its key repeated, e.g. item 1 gives all 1s.
    static std::vector<int> Accepted(int item) {
        std::vector<int> v;
        for (int s = 1; s <= kMaxAccepted; ++s) v.push_back(ds().accepted_answers[item][s]);
        return v;
    }
};

// With two areas and two levels, items 1-8 go to (1,1), 9-17 to (1,2), 18-26 to (2,1) and 27-34 to
// (2,2). Items 35-40 then run (1,1), (1,2), (1,2), (2,1), (2,1), (2,2).
TEST_F(SettingsGrids, DefaultSetOfFortyItemsIsStoredBySaveAndExit) {
    ds().num_items = 40;
    Table().LayOutItemGrids(40);
    Table().UseadefaultsetofSpecifications1Click();
    Table().CloseSave1Click();
    EXPECT_FALSE(ds().table_pending);
    EXPECT_EQ(ds().num_content_areas, 2);
    EXPECT_EQ(ds().num_cognitive_levels, 2);
    EXPECT_EQ(ds().content_area_names[2], "Chapter 2");
    EXPECT_EQ(ds().cognitive_level_names[2], "Beyond Recall");
    EXPECT_EQ(ds().content_area_names[3], "");
    // Only the first and last item of each block are checked, plus each of the last six.
    const std::vector<std::pair<int, std::pair<int, int>>> expected = {
        {1, {1, 1}},  {8, {1, 1}},  {9, {1, 2}},  {17, {1, 2}}, {18, {2, 1}},
        {26, {2, 1}}, {27, {2, 2}}, {34, {2, 2}}, {35, {1, 1}}, {36, {1, 2}},
        {37, {1, 2}}, {38, {2, 1}}, {39, {2, 1}}, {40, {2, 2}}};
    for (const auto& [item, cell] : expected) EXPECT_EQ(Cell(item), cell) << "item " << item;
    EXPECT_EQ(Cell(41), std::make_pair(0, 0));
    EXPECT_TRUE(Messages().empty());
}

// rdo_ca2 and rdo_cs1 pick the counts. Content name 1 is left empty and gets its default, while
// the 60-character name 2 is cut to its first 50.
TEST_F(SettingsGrids, NamesDefaultWhenEmptyAndAreCutToFifty) {
    ds().num_items = 2;
    Table().LayOutItemGrids(2);
    Table().rdo_ca2.SetChecked(true);
    Table().rdo_cs1.SetChecked(true);
    Table().txt_content2.SetText(std::string(60, 'n'));
    Table().CloseSave1Click();
    EXPECT_EQ(ds().content_area_names[1], "Content Area 1");
    EXPECT_EQ(ds().content_area_names[2], std::string(50, 'n'));
    EXPECT_EQ(ds().cognitive_level_names[1], "Cognitive Level 1");
    EXPECT_EQ(Cell(1), std::make_pair(0, 0));  // empty cells store 0
}

// Every item starts at (7, 7), so a cell that was not stored still shows 7 afterwards.
TEST_F(SettingsGrids, AfterTheFirstErrorOnlyAreaCellsAndEmptyCellsAreStored) {
    ds().num_items = 8;
    for (int i = 1; i <= 8; ++i) ds().item_classification[i] = {7, 7};
    Table().LayOutItemGrids(8);
    Table().rdo_ca3.SetChecked(true);
    Table().rdo_cs2.SetChecked(true);
    // Items 1-4 store both cells. Item 5's area 4 exceeds the three areas and raises the single
    // message. From then on, level cells are skipped unless empty: item 5 keeps level 7, and item
    // 7's empty level stores 0. Area cells still store, so item 8's empty area gives 0.
    const char* areas[] = {"1", "2", "-1", "3", "4", "1", "2", ""};
    const char* levels[] = {"2", "1", "1", "2", "1", "x", "", "2"};
    for (int i = 1; i <= 8; ++i) {
        Table().StringGrid1.SetCell(i - 1, 1, areas[i - 1]);
        Table().StringGrid1.SetCell(i - 1, 2, levels[i - 1]);
    }
    Table().CloseSave1Click();
    // An error leaves the table pending, so the window is still to be completed.
    EXPECT_TRUE(ds().table_pending);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "One of your Content Areas is out of range -- check item #5"});
    EXPECT_EQ(Cell(3), std::make_pair(-1, 1));  // no lower bound
    EXPECT_EQ(Cell(4), std::make_pair(3, 2));
    EXPECT_EQ(Cell(5), std::make_pair(4, 7));  // the value out of range stays stored
    EXPECT_EQ(Cell(6), std::make_pair(1, 7));  // level cell not converted
    EXPECT_EQ(Cell(7), std::make_pair(2, 0));  // empty level cell still stores 0
    EXPECT_EQ(Cell(8), std::make_pair(0, 7));
}

// The default set for three items puts item 2 in (2,1). Cancel clears the counts and names, but
// that item value survives.
TEST_F(SettingsGrids, CancelRemovesTheTableButNotTheItemValues) {
    ds().num_items = 3;
    Table().LayOutItemGrids(3);
    Table().UseadefaultsetofSpecifications1Click();
    Table().CloseSave1Click();
    ds().table_pending = true;
    Table().CloseCancel1Click();
    EXPECT_FALSE(ds().table_pending);
    EXPECT_EQ(ds().num_content_areas, 0);
    EXPECT_EQ(ds().num_cognitive_levels, 0);
    EXPECT_EQ(ds().content_area_names[1], "");
    EXPECT_EQ(ds().cognitive_level_names[2], "");
    EXPECT_EQ(Cell(2), std::make_pair(2, 1));
    // With both counts 0 Save & Exit leaves the items alone.
    Table().StringGrid1.SetCell(1, 1, "1");
    Table().CloseSave1Click();
    EXPECT_EQ(Cell(2), std::make_pair(2, 1));
}

TEST_F(SettingsGrids, CountsNoValidationAcceptedStayWithinTheGrids) {
    // A damaged file header or a field being typed can leave any item count.
    backend.modal_driver = [&](ui::Form&) { Table().BitBtn2.Click(); };
    for (int n : {-5, 0, 150, 1000000}) {
        ds().num_items = n;
        Table().Reset1Click();
        Table().UseadefaultsetofSpecifications1Click();
        Editor().SetTableofSpecifications1Click();
        EXPECT_FALSE(ds().table_pending) << n;
    }
    // After the largest count, StringGrid3 still has only 32 columns, and its last one is headed
    // "100".
    EXPECT_EQ(Table().StringGrid3.ColCount(), 32);
    EXPECT_EQ(Table().StringGrid3.Cell(31, 0), "100");
}

// The grid has one row per item coded A (items 3 and 7). Column c of a row fills accepted slot
// c-1: for item 7, column 3 gives slot 2 = 1, column 5 gives slot 4 = 5 and column 9 gives slot 8
// = 2.
TEST_F(SettingsGrids, AlternativeAnswersAreStoredByOkAndDroppedByTheNextOpening) {
    FillEditor();
    int showings = 0;
    backend.modal_driver = [&](ui::Form&) {
        ++showings;
        EXPECT_EQ(Answers().StringGrid1.RowCount(), 2);
        EXPECT_EQ(Answers().StringGrid1.ColCount(), 7);  // item, options, key, 2nd..5th
        Answers().StringGrid1.SetCell(3, 0, "4");
        Answers().StringGrid1.SetCell(3, 1, "1");
        Answers().StringGrid1.SetCell(5, 1, "5");
        // A cell beyond the shown width is still read.
        Answers().StringGrid1.SetCell(9, 1, "2");
        Answers().btn_ok.Click();
    };
    Editor().SetAlternativeCorrectAnswers1Click();
    EXPECT_EQ(showings, 1);
    EXPECT_FALSE(ds().alt_dialog_pending);
    EXPECT_EQ(ds().num_alternative_items, 2);
    EXPECT_EQ(Accepted(3), (std::vector<int>{3, 4, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(Accepted(7), (std::vector<int>{3, 1, 3, 5, 3, 3, 3, 2, 3}));
    EXPECT_EQ(Accepted(1), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1}));

    // Opened again and cancelled: every item is scored by its key alone,
    // although the grid still shows the alternatives.
    backend.modal_driver = [&](ui::Form&) { Answers().btn_cancel.Click(); };
    Editor().SetAlternativeCorrectAnswers1Click();
    EXPECT_EQ(Accepted(3), (std::vector<int>(9, 3)));
    EXPECT_EQ(Accepted(7), (std::vector<int>(9, 3)));
    EXPECT_EQ(Answers().StringGrid1.Cell(3, 0), "4");
    EXPECT_TRUE(Messages().empty());
}

// With show_alt_dialog false the dialog is not shown, and the pending flag waits for btn_okClick
// to be called directly.
TEST_F(SettingsGrids, AnswersBeforeTheFirstErrorStayStored) {
    FillEditor();
    ds().show_alt_dialog = false;
    Editor().SetAlternativeCorrectAnswers1Click();
    EXPECT_TRUE(ds().alt_dialog_pending);  // left for the caller's OK
    ds().show_alt_dialog = true;
    Answers().StringGrid1.SetCell(3, 0, "2");
    // Reading stops at this cell. Item 3 keeps slot 2 = 2 from column 3, but column 5 and item 7's
    // row are never stored, and one message is raised.
    Answers().StringGrid1.SetCell(4, 0, "5");  // item 3 has 4 options
    Answers().StringGrid1.SetCell(5, 0, "1");
    Answers().StringGrid1.SetCell(3, 1, "4");
    Answers().btn_okClick();
    EXPECT_TRUE(ds().alt_dialog_pending);
    EXPECT_EQ(Accepted(3), (std::vector<int>{3, 2, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(Accepted(7), (std::vector<int>(9, 3)));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(SettingsGrids, ReadersMayFillRowsBeforeTheGridIsBuilt) {
    // As the data-file reader does: cells first, then the command rebuilds the
    // item, options and key columns of the rows it needs.
    Answers().StringGrid1.SetCell(0, 1, "7");
    Answers().StringGrid1.SetCell(3, 1, "4");
    // Column 10 maps to slot 9, the last one, giving item 7 the trailing 1. The "7" typed into row
    // 1's item column is replaced when the command rebuilds that column.
    Answers().StringGrid1.SetCell(10, 1, "1");
    FillEditor();
    ds().show_alt_dialog = false;
    Editor().SetAlternativeCorrectAnswers1Click();
    ds().show_alt_dialog = true;
    Answers().btn_okClick();
    EXPECT_FALSE(ds().alt_dialog_pending);
    EXPECT_EQ(Accepted(7), (std::vector<int>{3, 4, 3, 3, 3, 3, 3, 3, 1}));
}

}  // namespace
}  // namespace qex

namespace qex {
namespace {

// Runs the program in the QEX330 edition on its own headless backend instead of ProgramTest.
// TearDown shuts the program down before detaching the backend, the reverse of SetUp.
class OldTableWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ui::App().SetBackend(&backend);
        StartProgram(EditionFor(EditionId::QEX330));
    }
    void TearDown() override {
        ShutDownProgram();
        ui::App().SetBackend(nullptr);
    }
    TTableForm& Table() { return *W().TableForm; }
    ui::HeadlessBackend backend;
};

// In this window the area-count edit and each item's edits write to ds() as they change, without
// waiting for a close.
TEST_F(OldTableWindow, ItemEditsStoreAsTheyAreTypedAndCloseStoresCountAndNames) {
    EXPECT_EQ(ds().num_cognitive_levels, 2);
    Table().txt_num_content.SetText("3");
    EXPECT_EQ(ds().num_content_areas, 3);
    Table().ItemAreaEdit(7).SetText("2");
    Table().ItemLevelEdit(7).SetText("1");
    EXPECT_EQ(ds().item_classification[7].content_area, 2);
    EXPECT_EQ(ds().item_classification[7].cognitive_level, 1);
    Table().ItemAreaEdit(8).SetText("5");  // refused: emptied, so 0
    EXPECT_EQ(ds().item_classification[8].content_area, 0);
    // The 25-character name is cut to 20 when saved.
    Table().txt_content1.SetText(std::string(25, 'a'));
    Table().Save1Click();
    EXPECT_EQ(ds().content_area_names[1], std::string(20, 'a'));
    EXPECT_EQ(ds().content_area_names[2], "");
    EXPECT_EQ(ds().content_area_names[4], "");

    // Reset with the count at 3: items go to 0, the count stays until Close.
    Table().Reset1Click();
    EXPECT_EQ(ds().item_classification[7].content_area, 0);
    EXPECT_EQ(ds().item_classification[7].cognitive_level, 0);
    EXPECT_EQ(ds().num_content_areas, 3);
    Table().Save1Click();
    EXPECT_EQ(ds().num_content_areas, 0);
    EXPECT_EQ(ds().content_area_names[1], "");

    Table().txt_num_content.SetText("2");
    Table().txt_content2.SetText("b");
    Table().Cancel1Click();
    EXPECT_EQ(ds().num_content_areas, 0);
    EXPECT_EQ(Table().txt_content2.Text(), "b");
    // The message list is never cleared in this test, so this count covers every step above.
    EXPECT_EQ(backend.messages.size(), 1u);
}

// A refused entry in an item's edit (typed after its value, typed over it,
// pasted with a line break inside) gives way to the value the item had, in
// the edit and in the data set; an item that had none is left with none.
TEST_F(OldTableWindow, ARefusedEntryLeavesTheItemTheValueItHad) {
    // Each case gives an earlier entry, a refused entry, and the text and stored value expected
    // afterwards. The bound in the message follows the count of the edit's kind: three areas, two
    // levels.
    const struct {
        bool level;
        const char* earlier;
        const char* entry;
        const char* shown;
        int value;
        const char* message;
    } cases[] = {
        {false, "", "5", "", 0, "Content Area must be between 1 and 3"},
        {false, "", "x", "", 0, "Content Area must be between 1 and 3"},
        {false, "2", "25", "2", 2, "Content Area must be between 1 and 3"},
        {false, "2", "5", "2", 2, "Content Area must be between 1 and 3"},
        {false, "2", "0", "2", 2, "Content Area must be between 1 and 3"},
        {false, "2", "2x", "2", 2, "Content Area must be between 1 and 3"},
        {false, "3", "1 2", "3", 3, "Content Area must be between 1 and 3"},
        {false, "3", "3 ", "3", 3, "Content Area must be between 1 and 3"},
        {true, "1", "3", "1", 1, "Content Area must be between 1 and 2"},
        {true, "2", "21", "2", 2, "Content Area must be between 1 and 2"},
        {true, "", "k", "", 0, "Content Area must be between 1 and 2"},
    };
    const auto texts = [this] {
        std::vector<std::string> out;
        for (const auto& m : backend.messages) out.push_back(m.text);
        return out;
    };
    Table().txt_num_content.SetText("3");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level ? "level " : "area ") + c.earlier + " then " + c.entry);
        ui::Edit& edit = c.level ? Table().ItemLevelEdit(7) : Table().ItemAreaEdit(7);
        // A reference into ds(), so each check reads the value stored after the latest SetText.
        const int& value = c.level ? ds().item_classification[7].cognitive_level
                                   : ds().item_classification[7].content_area;
        edit.SetText(c.earlier);
        // Clearing after the earlier entry leaves only the refusal's message to compare.
        backend.messages.clear();
        edit.SetText(c.entry);
        EXPECT_EQ(texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(edit.Text(), c.shown);
        EXPECT_EQ(value, c.value);
    }

    // A value the count no longer allows is not given back.
    Table().ItemAreaEdit(9).SetText("3");
    Table().txt_num_content.SetText("2");
    backend.messages.clear();
    Table().ItemAreaEdit(9).SetText("3x");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Content Area must be between 1 and 2"}));
    EXPECT_EQ(Table().ItemAreaEdit(9).Text(), "");
    EXPECT_EQ(ds().item_classification[9].content_area, 0);
}

}  // namespace
}  // namespace qex
