/*
 * Runs the Table of Specifications window, where each item gets a content area and a cognitive
 * level. It writes the counts, names, item classifications and table_pending into ds(). The
 * edition picks one of two windows: an older one with a typed count of up to four areas and an
 * area and level edit for each of 51 items, or a newer one with seven radio buttons for each
 * count, name edits and three grids with one column per item. Both control sets exist; the
 * constructor hides and disables the unused one, lays out the other and wires the handlers last.
 */
#include "editor/table_form.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "base/text_convert.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "platform/application.h"

namespace qex {

namespace {

// Wide enough for item 100's heading, three digits and the cell's margins.
constexpr int kCellWidth = 32;
// Height of each grid row; the three row labels beside a grid step down by it.
constexpr int kRowHeight = 22;

// Returns the control at index i; at() throws std::out_of_range outside 0 to N-1. Arrays that hold
// nullptr at index 0 are indexed from 1, and their callers here start at 1.
template <typename T, std::size_t N>
T& Pick(const std::array<T*, N>& controls, int i) {
    return *controls.at(static_cast<std::size_t>(i));
}

}  // namespace

namespace {

// The old window holds 51 items, three columns of 17, as LayOutOldWindow places them.
constexpr int kOldTableItems = 51;
constexpr int kOldTableAreas = 4;
// Save1Click cuts each old area name to this many characters.
constexpr std::size_t kOldAreaNameLength = 20;
constexpr const char* kOldCountMessage =
    "Number of CONTENT AREAS must be an integer between 2 and 4";

// Gives the two-digit item number used in control names: 7 gives "07", so item 7's edits are
// "i07", "i07ca" and "i07cs".
std::string TwoDigits(int k) {
    return (k < 10 ? "0" : "") + std::to_string(k);
}

}  // namespace

// Reset1 is built with Options1 only when the newer window is in use.
TTableForm::TTableForm()
    : ui::Form("TTableForm", "Table of Specifications"),
      Reset1(*this, "Reset1", "Reset",
             CurrentEdition().has_old_table_window ? nullptr : &Options1) {
    // The older window has a close box; the newer one is left through its buttons.
    close_box = CurrentEdition().has_old_table_window;
    // The last accepted text of each old item edit, indexed item - 1. ItemEditChange falls back to
    // it when an entry is refused.
    kept_areas_.resize(kOldTableItems);
    kept_levels_.resize(kOldTableItems);
    // The label edits read "Item   7" and "Item 12", padded so the numbers end in the same column.
    // The area and level edits stay disabled until an area count enables them.
    for (int k = 1; k <= kOldTableItems; ++k) {
        const std::string kk = TwoDigits(k);
        item_labels_.push_back(std::make_unique<ui::Edit>(*this, "i" + kk));
        item_areas_.push_back(std::make_unique<ui::Edit>(*this, "i" + kk + "ca"));
        item_levels_.push_back(std::make_unique<ui::Edit>(*this, "i" + kk + "cs"));
        ui::Edit& label = ItemLabelEdit(k);
        label.SetText(std::string("Item") + (k < 10 ? "   " : " ") + std::to_string(k));
        label.read_only = true;
        ItemAreaEdit(k).SetEnabled(false);
        ItemLevelEdit(k).SetEnabled(false);
    }
    // These settings come before WireHandlers, so no change or click handler runs for them.
    txt_num_content.SetText("0");
    LayOut();
    rdo_ca0.SetChecked(true);
    rdo_cs0.SetChecked(true);
    // The name edits and their labels wait for a count that enables the first n.
    for (int i = 1; i <= kMaxTableDims; ++i) {
        ContentAreaName(i).SetEnabled(false);
        CognitiveLevelName(i).SetEnabled(false);
    }
    for (ui::Label* l :
         {&lbl_content1, &lbl_content2, &lbl_content3, &lbl_content4, &lbl_content5, &lbl_content6,
          &lbl_skill1, &lbl_skill2, &lbl_skill3, &lbl_skill4, &lbl_skill5, &lbl_skill6}) {
        l->SetEnabled(false);
    }
    // Each grid has a fixed heading row of item numbers, a content-area row and a cognitive-level
    // row, with one column per item of width kCellWidth.
    for (ui::StringGrid* g : {&StringGrid1, &StringGrid2, &StringGrid3}) {
        g->keeps_outside_cells = true;
        g->fixed_rows = 1;
        g->fixed_cols = 0;
        g->SetRowCount(3);
        g->SetColCount(ItemsPerGrid());
        g->col_widths.assign(static_cast<std::size_t>(ItemsPerGrid()), kCellWidth);
    }
    N1.is_separator = true;
    N2.is_separator = true;
    BitBtn2.is_default = true;
    BitBtn1.is_cancel = true;
    // The Reset button is shown and usable only in editions that have it.
    const bool reset_button = CurrentEdition().has_table_reset_button;
    btn_reset.SetVisible(reset_button);
    btn_reset.SetEnabled(reset_button);
    // With no item count yet, one grid is shown with a single empty column.
    LayOutItemGrids(0);
    const bool old_window = CurrentEdition().has_old_table_window;
    std::vector<ui::Control*> newer = {
        &GroupBox1,    &GroupBox2, &GroupBox4,   &lbl_content5, &txt_content5, &lbl_content6,
        &txt_content6, &lbl_item1, &lbl_ca1,     &lbl_cs1,      &StringGrid1,  &lbl_item2,
        &lbl_ca2,      &lbl_cs2,   &StringGrid2, &lbl_item3,    &lbl_ca3,      &lbl_cs3,
        &StringGrid3,  &BitBtn2,   &BitBtn1,     &btn_reset,    &File1,        &Options1};
    std::vector<ui::Control*> older = {&Label26, &txt_num_content, &Label1,  &Label2, &Label3,
                                       &lbl_2i,  &lbl_2ca,         &lbl_2cs, &lbl_3i, &lbl_3ca,
                                       &lbl_3cs, &Save1,           &Cancel1};
    // All 153 old item edits belong to the older window and are hidden with it when the newer one
    // is used.
    for (int k = 1; k <= kOldTableItems; ++k) {
        older.push_back(&ItemLabelEdit(k));
        older.push_back(&ItemAreaEdit(k));
        older.push_back(&ItemLevelEdit(k));
    }
    // Controls the running program's window does not have are hidden, and
    // disabled so that no key reaches them.
    for (ui::Control* c : old_window ? newer : older) {
        c->Hide();
        c->SetEnabled(false);
    }
    // The older window's caption and bounds replace the ones LayOut gave.
    if (old_window) {
        Label21.SetCaption(
            "For each item, indicate its Content Area (1-4) and its Cognitive Level (1=Knowledge "
            "or 2=Beyond Knowledge)");
        LayOutOldWindow();
    }
    // Wired last, so every control already holds its starting value.
    WireHandlers();
}

void TTableForm::LayOutOldWindow() {
    client_width = 766;
    client_height = 600;
    Label21.bounds = {8, 8, 750, 20};
    Label26.bounds = {8, 40, 60, 20};
    txt_num_content.bounds = {70, 36, 40, 24};
    GroupBox3.bounds = {130, 32, 400, 146};
    for (int i = 1; i <= kOldTableAreas; ++i) {
        // The area name rows step by 29 pixels: y is 22 for area 1 and 109 for area 4.
        const int y = 22 + (i - 1) * 29;
        const std::array<ui::Label*, 5> labels = {nullptr, &lbl_content1, &lbl_content2,
                                                  &lbl_content3, &lbl_content4};
        Pick(labels, i).bounds = {8, y + 3, 112, 20};
        ContentAreaName(i).bounds = {122, y, 268, 24};
    }
    const std::array<std::array<ui::Label*, 3>, 3> headings = {{{&Label1, &Label2, &Label3},
                                                                {&lbl_2i, &lbl_2ca, &lbl_2cs},
                                                                {&lbl_3i, &lbl_3ca, &lbl_3cs}}};
    // Each column of items is filled in from its top item down before the next.
    tab_blocks.assign(3, {});
    for (int column = 0; column < 3; ++column) {
        const int x = 8 + column * 250;
        const auto& h = headings[static_cast<std::size_t>(column)];
        h[0]->bounds = {x, 186, 60, 20};
        h[1]->bounds = {x + 64, 186, 90, 20};
        h[2]->bounds = {x + 156, 186, 92, 20};
        for (int row = 0; row < 17; ++row) {
            // Items run down each column. Column 1, row 0 is item 18, and column 2, row 16 is item
            // 51.
            const int k = column * 17 + row + 1;
            const int y = 208 + row * 22;
            ItemLabelEdit(k).bounds = {x, y, 60, 21};
            ItemAreaEdit(k).bounds = {x + 76, y, 50, 21};
            ItemLevelEdit(k).bounds = {x + 168, y, 50, 21};
            // Each block lists every item's label, area and level edits together, top item first.
            for (ui::Edit* e : {&ItemLabelEdit(k), &ItemAreaEdit(k), &ItemLevelEdit(k)}) {
                tab_blocks[static_cast<std::size_t>(column)].push_back(e);
            }
        }
    }
}

// Items are numbered from 1; at() throws for any item outside 1 to 51.
ui::Edit& TTableForm::ItemLabelEdit(int item) {
    return *item_labels_.at(static_cast<std::size_t>(item - 1));
}

ui::Edit& TTableForm::ItemAreaEdit(int item) {
    return *item_areas_.at(static_cast<std::size_t>(item - 1));
}

ui::Edit& TTableForm::ItemLevelEdit(int item) {
    return *item_levels_.at(static_cast<std::size_t>(item - 1));
}

// Handles edits of the old window's area count. Empty text disables the names and the item edits
// but leaves the stored count as it was.
void TTableForm::txt_num_contentChange() {
    DataSet& d = ds();
    const std::array<ui::Label*, 5> labels = {nullptr, &lbl_content1, &lbl_content2, &lbl_content3,
                                              &lbl_content4};
    auto enable_names = [&](int count) {
        for (int i = 1; i <= kOldTableAreas; ++i) {
            ContentAreaName(i).SetEnabled(i <= count);
            Pick(labels, i).SetEnabled(i <= count);
        }
    };
    auto enable_items = [&](bool on) {
        for (int k = 1; k <= kOldTableItems; ++k) {
            ItemAreaEdit(k).SetEnabled(on);
            ItemLevelEdit(k).SetEnabled(on);
        }
    };
    if (txt_num_content.Text().empty()) {
        enable_names(0);
        enable_items(false);
        return;
    }
    // Kept so that a count outside 0 to 4 can be undone below.
    const int previous = d.num_content_areas;
    // Text that is not an integer shows the message and leaves the count unchanged, so the
    // branches below act on that earlier count.
    if (const auto v = TryStrToInt(txt_num_content.Text())) {
        d.num_content_areas = *v;
    } else {
        ui::ShowMessage(kOldCountMessage);
    }
    const int n = d.num_content_areas;
    // A count of 0 writes "0" back and empties every area name and item edit before disabling
    // them.
    if (n == 0) {
        txt_num_content.SetText("0");
        for (int i = 1; i <= kOldTableAreas; ++i) ContentAreaName(i).SetText("");
        enable_names(0);
        for (int k = 1; k <= kOldTableItems; ++k) {
            ItemAreaEdit(k).SetText("");
            ItemLevelEdit(k).SetText("");
        }
        enable_items(false);
    } else if (n < 0 || n > kOldTableAreas) {
        // A refused count is not kept: the window's close box would carry it
        // into the analysis, which has room for four areas.
        d.num_content_areas = previous;
        txt_num_content.SetText("");
        ui::ShowMessage(kOldCountMessage);
    } else {
        // A count of 1 to 4 enables that many names and every item's two edits.
        enable_names(n);
        enable_items(true);
    }
}

// Shared by the old window's area and level edits. The field is the item's stored value, the limit
// is the count it must not exceed, and kept holds the last accepted text.
void TTableForm::ItemEditChange(ui::Edit& edit, int& field, int limit, std::string& kept) {
    const auto within = [limit](const std::string& text) {
        const auto v = TryStrToInt(text);
        return v && *v >= 1 && *v <= limit;
    };
    // With no area count, even for a level edit, the text is remembered but neither checked nor
    // stored.
    if (ds().num_content_areas <= 0) {
        kept = edit.Text();
        return;
    }
    if (edit.Text().empty()) {
        // An emptied edit stores 0, meaning no classification.
        field = 0;
        kept.clear();
        return;
    }
    // A value from 1 to the limit is stored: with limit 3, "2" stores 2.
    if (within(edit.Text())) {
        field = *TryStrToInt(edit.Text());
        kept = edit.Text();
        return;
    }
    ui::ShowMessage("Content Area must be between 1 and " + std::to_string(limit));
    // The refused entry goes and the item keeps the value it had: a pasted
    // or mistyped key never costs it. A value the limit no longer allows
    // goes too.
    edit.SetText(within(kept) ? kept : "");
}

void TTableForm::ItemAreaChange(int item) {
    DataSet& d = ds();
    // item_classification is indexed by the item number itself, and the kept texts by item - 1.
    ItemEditChange(ItemAreaEdit(item), d.item_classification[item].content_area,
                   d.num_content_areas, kept_areas_.at(static_cast<std::size_t>(item - 1)));
}

void TTableForm::ItemLevelChange(int item) {
    DataSet& d = ds();
    // Levels are checked against the level count, with their own kept texts.
    ItemEditChange(ItemLevelEdit(item), d.item_classification[item].cognitive_level,
                   d.num_cognitive_levels, kept_levels_.at(static_cast<std::size_t>(item - 1)));
}

void TTableForm::Save1Click() {
    DataSet& d = ds();
    // An empty or non-numeric count saves 0 areas. Every name is cleared first, then at most four
    // are stored, each cut to 20 characters, even if the count text is larger.
    d.num_content_areas = TryStrToInt(txt_num_content.Text()).value_or(0);
    for (int i = 1; i <= kMaxTableDims; ++i) d.content_area_names[i].clear();
    for (int i = 1; i <= std::min(d.num_content_areas, kOldTableAreas); ++i) {
        d.content_area_names[i] = CutText(ContentAreaName(i).Text(), kOldAreaNameLength);
    }
    Close();
}

void TTableForm::Cancel1Click() {
    DataSet& d = ds();
    // Closes first, then drops the count and every area name. The item edits and the stored item
    // values are left as they are.
    Close();
    d.num_content_areas = 0;
    for (int i = 1; i <= kMaxTableDims; ++i) d.content_area_names[i].clear();
}

int TTableForm::ItemsPerGrid() const {
    return CurrentEdition().table_items_per_grid;
}

// The grids hold 3 × ItemsPerGrid items, but never more than the edition's maximum or kMaxItems.
int TTableForm::ItemCapacity() const {
    return std::min({3 * ItemsPerGrid(), CurrentEdition().max_items, kMaxItems});
}

void TTableForm::LayOut() {
    // Each grid is ItemsPerGrid cells of 32 pixels plus 4. It sits right of a 118-pixel label
    // column, and the window adds an 8-pixel margin.
    const int grid_width = ItemsPerGrid() * kCellWidth + 4;
    const int grid_left = 118;
    client_width = grid_left + grid_width + 8;
    client_height = 520;
    Label21.bounds = {8, 8, 700, 20};
    GroupBox1.bounds = {8, 34, 262, 52};
    GroupBox2.bounds = {8, 92, 262, 52};
    int x = 10;
    // Buttons 0 to 6 sit 35 pixels apart from x 10, at the same x in both group boxes. The last
    // starts at 220 and ends at 254, inside the 262-pixel box.
    for (int n = 0; n <= kMaxTableDims; ++n) {
        ContentAreaButton(n).bounds = {x, 22, 34, 22};
        CognitiveLevelButton(n).bounds = {x, 22, 34, 22};
        x += 35;
    }
    // The two name boxes share the width right of x 286, with 8 pixels between them and 16 in all
    // for the gaps.
    const int names_width = (client_width - 286 - 16) / 2;
    GroupBox3.bounds = {286, 34, names_width, 200};
    GroupBox4.bounds = {286 + names_width + 8, 34, names_width, 200};
    const std::array<ui::Label*, 7> area_labels = {nullptr,       &lbl_content1, &lbl_content2,
                                                   &lbl_content3, &lbl_content4, &lbl_content5,
                                                   &lbl_content6};
    const std::array<ui::Label*, 7> level_labels = {
        nullptr, &lbl_skill1, &lbl_skill2, &lbl_skill3, &lbl_skill4, &lbl_skill5, &lbl_skill6};
    for (int i = 1; i <= kMaxTableDims; ++i) {
        const int y = 22 + (i - 1) * 29;
        Pick(area_labels, i).bounds = {8, y + 3, 112, 20};
        ContentAreaName(i).bounds = {122, y, names_width - 130, 24};
        Pick(level_labels, i).bounds = {8, y + 3, 112, 20};
        CognitiveLevelName(i).bounds = {122, y, names_width - 130, 24};
    }
    BitBtn2.bounds = {8, 160, 76, 30};
    BitBtn1.bounds = {90, 160, 76, 30};
    btn_reset.bounds = {172, 160, 98, 30};

    const std::array<ui::Label*, 3> items = {&lbl_item1, &lbl_item2, &lbl_item3};
    const std::array<ui::Label*, 3> areas = {&lbl_ca1, &lbl_ca2, &lbl_ca3};
    const std::array<ui::Label*, 3> levels = {&lbl_cs1, &lbl_cs2, &lbl_cs3};
    const std::array<ui::StringGrid*, 3> grids = {&StringGrid1, &StringGrid2, &StringGrid3};
    for (int g = 0; g < 3; ++g) {
        // The grids start at y 250, 338 and 426. Each is three rows of 22 plus 6, and its three
        // labels line up with its rows.
        const int y = 250 + g * 88;
        Pick(items, g).bounds = {8, y + 2, 106, 20};
        Pick(areas, g).bounds = {8, y + 2 + kRowHeight, 106, 20};
        Pick(levels, g).bounds = {8, y + 2 + 2 * kRowHeight, 106, 20};
        Pick(grids, g).bounds = {grid_left, y, grid_width, 3 * kRowHeight + 6};
    }
}

void TTableForm::WireHandlers() {
    rdo_ca0.OnClick = [this] { rdo_ca0Click(); };
    rdo_ca1.OnClick = [this] { rdo_ca1Click(); };
    rdo_ca2.OnClick = [this] { rdo_ca2Click(); };
    rdo_ca3.OnClick = [this] { rdo_ca3Click(); };
    rdo_ca4.OnClick = [this] { rdo_ca4Click(); };
    rdo_ca5.OnClick = [this] { rdo_ca5Click(); };
    rdo_ca6.OnClick = [this] { rdo_ca6Click(); };
    rdo_cs0.OnClick = [this] { rdo_cs0Click(); };
    rdo_cs1.OnClick = [this] { rdo_cs1Click(); };
    rdo_cs2.OnClick = [this] { rdo_cs2Click(); };
    rdo_cs3.OnClick = [this] { rdo_cs3Click(); };
    rdo_cs4.OnClick = [this] { rdo_cs4Click(); };
    rdo_cs5.OnClick = [this] { rdo_cs5Click(); };
    rdo_cs6.OnClick = [this] { rdo_cs6Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    btn_reset.OnClick = [this] { btn_resetClick(); };
    CloseCancel1.OnClick = [this] { CloseCancel1Click(); };
    CloseSave1.OnClick = [this] { CloseSave1Click(); };
    Reset1.OnClick = [this] { Reset1Click(); };
    UseadefaultsetofSpecifications1.OnClick = [this] { UseadefaultsetofSpecifications1Click(); };
    UseKnowledgeBeyondKnowledge1.OnClick = [this] { UseKnowledgeBeyondKnowledge1Click(); };
    UseBloomsTaxonomy1.OnClick = [this] { UseBloomsTaxonomy1Click(); };
    UseUseGagnesTaxonomy1.OnClick = [this] { UseUseGagnesTaxonomy1Click(); };
    OosterhofsTaxonomy1.OnClick = [this] { OosterhofsTaxonomy1Click(); };
    txt_num_content.OnChange = [this] { txt_num_contentChange(); };
    Save1.OnClick = [this] { Save1Click(); };
    Cancel1.OnClick = [this] { Cancel1Click(); };
    for (int k = 1; k <= kOldTableItems; ++k) {
        // Each old item's handlers capture their item number k by value.
        ItemAreaEdit(k).OnChange = [this, k] { ItemAreaChange(k); };
        ItemLevelEdit(k).OnChange = [this, k] { ItemLevelChange(k); };
    }
}

// Button n stands for a count of n, from 0 to 6.
ui::RadioButton& TTableForm::ContentAreaButton(int n) {
    const std::array<ui::RadioButton*, 7> b = {&rdo_ca0, &rdo_ca1, &rdo_ca2, &rdo_ca3,
                                               &rdo_ca4, &rdo_ca5, &rdo_ca6};
    return Pick(b, n);
}

ui::RadioButton& TTableForm::CognitiveLevelButton(int n) {
    const std::array<ui::RadioButton*, 7> b = {&rdo_cs0, &rdo_cs1, &rdo_cs2, &rdo_cs3,
                                               &rdo_cs4, &rdo_cs5, &rdo_cs6};
    return Pick(b, n);
}

// The name edits are indexed 1 to 6; index 0 holds nullptr.
ui::Edit& TTableForm::ContentAreaName(int i) {
    const std::array<ui::Edit*, 7> e = {nullptr,       &txt_content1, &txt_content2, &txt_content3,
                                        &txt_content4, &txt_content5, &txt_content6};
    return Pick(e, i);
}

ui::Edit& TTableForm::CognitiveLevelName(int i) {
    const std::array<ui::Edit*, 7> e = {nullptr,     &txt_skill1, &txt_skill2, &txt_skill3,
                                        &txt_skill4, &txt_skill5, &txt_skill6};
    return Pick(e, i);
}

ui::StringGrid& TTableForm::GridOfItem(int item) {
    const std::array<ui::StringGrid*, 3> grids = {&StringGrid1, &StringGrid2, &StringGrid3};
    // Item i is in grid (i - 1) / ItemsPerGrid. With 34 per grid, say, item 35 is in StringGrid2
    // at column 0. An item past the third grid throws from at().
    return Pick(grids, (item - 1) / ItemsPerGrid());
}

int TTableForm::ColumnOfItem(int item) const {
    return (item - 1) % ItemsPerGrid();
}

// Stores the count and enables the first n names and labels. Names beyond n are emptied; those
// within n keep their text.
void TTableForm::ContentAreasChosen(int n) {
    ds().num_content_areas = n;
    const std::array<ui::Label*, 7> labels = {nullptr,       &lbl_content1, &lbl_content2,
                                              &lbl_content3, &lbl_content4, &lbl_content5,
                                              &lbl_content6};
    for (int i = 1; i <= kMaxTableDims; ++i) {
        ContentAreaName(i).SetEnabled(i <= n);
        Pick(labels, i).SetEnabled(i <= n);
        if (i > n) ContentAreaName(i).SetText("");
    }
}

void TTableForm::CognitiveLevelsChosen(int n) {
    ds().num_cognitive_levels = n;
    const std::array<ui::Label*, 7> labels = {nullptr,     &lbl_skill1, &lbl_skill2, &lbl_skill3,
                                              &lbl_skill4, &lbl_skill5, &lbl_skill6};
    for (int i = 1; i <= kMaxTableDims; ++i) {
        CognitiveLevelName(i).SetEnabled(i <= n);
        Pick(labels, i).SetEnabled(i <= n);
        if (i > n) CognitiveLevelName(i).SetText("");
    }
}

// Checks the button for the number of names, so there can be at most six. The names are filled
// from the first edit on, and those past the count are emptied.
void TTableForm::ChooseLevelNames(const std::vector<std::string>& names) {
    const int count = static_cast<int>(names.size());
    CognitiveLevelButton(count).SetChecked(true);
    for (int i = 1; i <= kMaxTableDims; ++i) {
        CognitiveLevelName(i).SetText(i <= count ? names[static_cast<std::size_t>(i - 1)] : "");
    }
}

void TTableForm::UseKnowledgeBeyondKnowledge1Click() {
    ChooseLevelNames({"Recall", "Beyond Recall"});
}

void TTableForm::UseBloomsTaxonomy1Click() {
    ChooseLevelNames(
        {"Knowledge", "Comprehension", "Application", "Analysis", "Synthesis", "Evaluation"});
}

void TTableForm::UseUseGagnesTaxonomy1Click() {
    ChooseLevelNames({"Verbal Information", "Discriminations", "Concrete Concepts",
                      "Defined Concepts", "Rules", "Higher Order Rules"});
}

// Only five names, so the sixth level name is emptied.
void TTableForm::OosterhofsTaxonomy1Click() {
    ChooseLevelNames(
        {"Declarative Knowledge", "Discriminations", "Concepts", "Rules", "Complex Skills"});
}

// Shows one grid for up to ItemsPerGrid items, two for up to twice that, and otherwise three; with
// 0 items one grid stays. With 34 per grid and 40 items, grid 1 is headed 1 to 34, and grid 2 has
// 6 columns headed 35 to 40.
void TTableForm::LayOutItemGrids(int n) {
    const int per = ItemsPerGrid();
    // A count that no validation accepted (a damaged file, a field being
    // typed) is kept within the three grids.
    n = std::clamp(n, 0, ItemCapacity());
    const int used = n <= per ? 1 : n <= 2 * per ? 2 : 3;
    const std::array<ui::StringGrid*, 3> grids = {&StringGrid1, &StringGrid2, &StringGrid3};
    const std::array<ui::Label*, 9> labels = {&lbl_item1, &lbl_ca1, &lbl_cs1,
                                              &lbl_item2, &lbl_ca2, &lbl_cs2,
                                              &lbl_item3, &lbl_ca3, &lbl_cs3};
    for (int g = 0; g < 3; ++g) {
        const bool shown = g < used;
        ui::StringGrid& grid = Pick(grids, g);
        grid.SetVisible(shown);
        for (int r = 0; r < 3; ++r) Pick(labels, g * 3 + r).SetVisible(shown);
        if (!shown) continue;
        const int columns = std::clamp(n - g * per, 0, per);
        // A shown grid with no items keeps one column, with its heading blanked.
        grid.SetColCount(std::max(columns, 1));
        for (int c = 0; c < columns; ++c) grid.SetCell(c, 0, std::to_string(g * per + c + 1));
        if (columns == 0) grid.SetCell(0, 0, "");
    }
}

// Sets two areas named Chapter 1 and Chapter 2 and two levels, Recall and Beyond Recall. It then
// writes each item's number, area and level into the grid cells.
void TTableForm::UseadefaultsetofSpecifications1Click() {
    rdo_ca2.SetChecked(true);
    txt_content1.SetText("Chapter 1");
    txt_content2.SetText("Chapter 2");
    rdo_cs2.SetChecked(true);
    txt_skill1.SetText("Recall");
    txt_skill2.SetText("Beyond Recall");
    const int per = ItemsPerGrid();
    const int n = std::clamp(ds().num_items, 0, ItemCapacity());
    // Each grid is divided into quarters by the number of items it holds.
    for (int first = 1; first <= n; first += per) {
        const int m = std::min(per, n - first + 1);
        // In each grid of m items, the first half gets area 1 and the rest area 2, and the first
        // quarter of m in each half gets level 1. For m = 10, q is 2: items 1–2 are area 1, level
        // 1; 3–5 area 1, level 2; 6–8 area 2, level 1; 9–10 area 2, level 2.
        const int q = m / 4;
        for (int j = 1; j <= m; ++j) {
            const int item = first + j - 1;
            const int area = j <= m / 2 ? 1 : 2;
            const int level = (j <= q || (j > m / 2 && j <= m - q)) ? 1 : 2;
            ui::StringGrid& grid = GridOfItem(item);
            const int col = ColumnOfItem(item);
            grid.SetCell(col, 0, std::to_string(item));
            grid.SetCell(col, 1, std::to_string(area));
            grid.SetCell(col, 2, std::to_string(level));
        }
    }
}

// Saves the newer window. It clears table_pending and every name, then stores the names of the
// chosen counts. An empty name becomes "Content Area 3" or "Cognitive Level 3" by its position;
// other names are cut to kTableNameLength.
void TTableForm::CloseSave1Click() {
    DataSet& d = ds();
    d.table_pending = false;
    for (int i = 1; i <= kMaxTableDims; ++i) {
        d.content_area_names[i].clear();
        d.cognitive_level_names[i].clear();
    }
    // The counts are clamped to 0..kMaxTableDims so that the name loops stay within the arrays.
    const int areas = std::clamp(d.num_content_areas, 0, kMaxTableDims);
    const int levels = std::clamp(d.num_cognitive_levels, 0, kMaxTableDims);
    for (int i = 1; i <= areas; ++i) {
        const std::string& t = ContentAreaName(i).Text();
        d.content_area_names[i] =
            t.empty() ? "Content Area " + std::to_string(i) : CutText(t, kTableNameLength);
    }
    for (int i = 1; i <= levels; ++i) {
        const std::string& t = CognitiveLevelName(i).Text();
        d.cognitive_level_names[i] =
            t.empty() ? "Cognitive Level " + std::to_string(i) : CutText(t, kTableNameLength);
    }
    // Grid cells are read only when some count is above zero; otherwise the stored item values
    // stay as they were.
    if (d.num_content_areas > 0 || d.num_cognitive_levels > 0) {
        // Every area cell that is no integer is reported; the other tests stop
        // at the first error.
        bool error = false;
        // Only the items the grids can hold are read, however many the data set counts.
        const int n = std::clamp(d.num_items, 0, ItemCapacity());
        for (int i = 1; i <= n; ++i) {
            ui::StringGrid& grid = GridOfItem(i);
            const int col = ColumnOfItem(i);
            ItemClassification& ic = d.item_classification[i];
            const std::string area_text = grid.Cell(col, 1);
            // An empty area cell stores 0.
            if (area_text.empty()) {
                ic.content_area = 0;
            } else if (const auto v = TryStrToInt(area_text)) {
                ic.content_area = *v;
            } else {
                // The window comes back on the first cell a message named.
                if (!error) grid.FocusCell(col, 1);
                ui::ShowMessage("One of your Content Areas is not an integer -- check item #" +
                                std::to_string(i));
                d.table_pending = true;
                error = true;
            }
            // Range checks run only while no error has been found. With 2 areas, an area of 3 on
            // item 5 names item 5, sets table_pending and stops the later checks.
            if (!error && ic.content_area > d.num_content_areas) {
                grid.FocusCell(col, 1);
                ui::ShowMessage("One of your Content Areas is out of range -- check item #" +
                                std::to_string(i));
                d.table_pending = true;
                error = true;
            }
            const std::string level_text = grid.Cell(col, 2);
            // An empty level cell still stores 0 after an error; other level text is read only
            // while no error has been found.
            if (level_text.empty()) {
                ic.cognitive_level = 0;
            } else if (!error) {
                if (const auto v = TryStrToInt(level_text)) {
                    ic.cognitive_level = *v;
                } else {
                    grid.FocusCell(col, 2);
                    ui::ShowMessage(
                        "One of your Cognitive Levels is not an integer -- check item #" +
                        std::to_string(i));
                    d.table_pending = true;
                    error = true;
                }
            }
            // A level above the level count is refused the same way as an area above the area
            // count.
            if (!error && ic.cognitive_level > d.num_cognitive_levels) {
                grid.FocusCell(col, 2);
                ui::ShowMessage("One of your Cognitive Levels is out of range -- check item #" +
                                std::to_string(i));
                d.table_pending = true;
                error = true;
            }
        }
    }
    // Closes whether or not an error was found; after one, table_pending stays true.
    Close();
}

void TTableForm::CloseCancel1Click() {
    DataSet& d = ds();
    // Closes, checks both 0 buttons, and drops both counts and every name. The grid cells and the
    // stored item values are left as they are.
    d.table_pending = false;
    Close();
    rdo_ca0.SetChecked(true);
    rdo_cs0.SetChecked(true);
    d.num_content_areas = 0;
    d.num_cognitive_levels = 0;
    for (int i = 1; i <= kMaxTableDims; ++i) {
        d.content_area_names[i].clear();
        d.cognitive_level_names[i].clear();
    }
}

void TTableForm::Reset1Click() {
    if (CurrentEdition().has_old_table_window) {
        // The count stays until Close; each emptied item edit stores 0.
        txt_num_content.SetText("");
        for (int i = 1; i <= kOldTableAreas; ++i) ContentAreaName(i).SetText("");
        for (int k = 1; k <= kOldTableItems; ++k) {
            ItemAreaEdit(k).SetText("");
            ItemLevelEdit(k).SetText("");
        }
        return;
    }
    // For the newer window, this checks the 0 buttons, empties every name, lays the grids out
    // again for the item count, and empties each item's area and level cells. This method itself
    // does not write the data set's counts or item values.
    rdo_ca0.SetChecked(true);
    rdo_cs0.SetChecked(true);
    for (int i = 1; i <= kMaxTableDims; ++i) {
        ContentAreaName(i).SetText("");
        CognitiveLevelName(i).SetText("");
    }
    const int n = std::clamp(ds().num_items, 0, ItemCapacity());
    LayOutItemGrids(n);
    for (int item = 1; item <= n; ++item) {
        GridOfItem(item).SetCell(ColumnOfItem(item), 1, "");
        GridOfItem(item).SetCell(ColumnOfItem(item), 2, "");
    }
}

}  // namespace qex
