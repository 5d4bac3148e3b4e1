#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The table of specifications: up to six content areas and six cognitive
// levels with their names, and one area and one level per item in three item
// grids (row 0 the item number, row 1 the area, row 2 the level). The grids are
// the working copy of the item values and keep their texts for the whole run;
// Save & Exit stores names and cells in the data set. The data-file readers and
// the sample data sets select its count buttons and fill its names and grids.
class TTableForm : public ui::Form {
public:
    TTableForm();

    ui::Label Label21{
        *this, "Label21",
        "For each item, indicate its Content Area (1-6) and its Cognitive Level (1-6)"};

    ui::GroupBox GroupBox1{*this, "GroupBox1", "Number of Content Areas"};
    ui::RadioButton rdo_ca0{*this, "rdo_ca0", "0", &GroupBox1};
    ui::RadioButton rdo_ca1{*this, "rdo_ca1", "1", &GroupBox1};
    ui::RadioButton rdo_ca2{*this, "rdo_ca2", "2", &GroupBox1};
    ui::RadioButton rdo_ca3{*this, "rdo_ca3", "3", &GroupBox1};
    ui::RadioButton rdo_ca4{*this, "rdo_ca4", "4", &GroupBox1};
    ui::RadioButton rdo_ca5{*this, "rdo_ca5", "5", &GroupBox1};
    ui::RadioButton rdo_ca6{*this, "rdo_ca6", "6", &GroupBox1};

    ui::GroupBox GroupBox2{*this, "GroupBox2", "Number of Cognitive Skill Levels"};
    ui::RadioButton rdo_cs0{*this, "rdo_cs0", "0", &GroupBox2};
    ui::RadioButton rdo_cs1{*this, "rdo_cs1", "1", &GroupBox2};
    ui::RadioButton rdo_cs2{*this, "rdo_cs2", "2", &GroupBox2};
    ui::RadioButton rdo_cs3{*this, "rdo_cs3", "3", &GroupBox2};
    ui::RadioButton rdo_cs4{*this, "rdo_cs4", "4", &GroupBox2};
    ui::RadioButton rdo_cs5{*this, "rdo_cs5", "5", &GroupBox2};
    ui::RadioButton rdo_cs6{*this, "rdo_cs6", "6", &GroupBox2};

    ui::GroupBox GroupBox3{*this, "GroupBox3", "Content Area Names"};
    ui::Label lbl_content1{*this, "lbl_content1", "Content Area 1", &GroupBox3};
    ui::Edit txt_content1{*this, "txt_content1", &GroupBox3};
    ui::Label lbl_content2{*this, "lbl_content2", "Content Area 2", &GroupBox3};
    ui::Edit txt_content2{*this, "txt_content2", &GroupBox3};
    ui::Label lbl_content3{*this, "lbl_content3", "Content Area 3", &GroupBox3};
    ui::Edit txt_content3{*this, "txt_content3", &GroupBox3};
    ui::Label lbl_content4{*this, "lbl_content4", "Content Area 4", &GroupBox3};
    ui::Edit txt_content4{*this, "txt_content4", &GroupBox3};
    ui::Label lbl_content5{*this, "lbl_content5", "Content Area 5", &GroupBox3};
    ui::Edit txt_content5{*this, "txt_content5", &GroupBox3};
    ui::Label lbl_content6{*this, "lbl_content6", "Content Area 6", &GroupBox3};
    ui::Edit txt_content6{*this, "txt_content6", &GroupBox3};

    ui::GroupBox GroupBox4{*this, "GroupBox4", "Cognitive Skill Level Names"};
    ui::Label lbl_skill1{*this, "lbl_skill1", "Cognitive Level 1", &GroupBox4};
    ui::Edit txt_skill1{*this, "txt_skill1", &GroupBox4};
    ui::Label lbl_skill2{*this, "lbl_skill2", "Cognitive Level 2", &GroupBox4};
    ui::Edit txt_skill2{*this, "txt_skill2", &GroupBox4};
    ui::Label lbl_skill3{*this, "lbl_skill3", "Cognitive Level 3", &GroupBox4};
    ui::Edit txt_skill3{*this, "txt_skill3", &GroupBox4};
    ui::Label lbl_skill4{*this, "lbl_skill4", "Cognitive Level 4", &GroupBox4};
    ui::Edit txt_skill4{*this, "txt_skill4", &GroupBox4};
    ui::Label lbl_skill5{*this, "lbl_skill5", "Cognitive Level 5", &GroupBox4};
    ui::Edit txt_skill5{*this, "txt_skill5", &GroupBox4};
    ui::Label lbl_skill6{*this, "lbl_skill6", "Cognitive Level 6", &GroupBox4};
    ui::Edit txt_skill6{*this, "txt_skill6", &GroupBox4};

    ui::Label lbl_item1{*this, "lbl_item1", "Item #"};
    ui::Label lbl_ca1{*this, "lbl_ca1", "Content Area"};
    ui::Label lbl_cs1{*this, "lbl_cs1", "Cognitive Level"};
    ui::StringGrid StringGrid1{*this, "StringGrid1"};
    ui::Label lbl_item2{*this, "lbl_item2", "Item #"};
    ui::Label lbl_ca2{*this, "lbl_ca2", "Content Area"};
    ui::Label lbl_cs2{*this, "lbl_cs2", "Cognitive Level"};
    ui::StringGrid StringGrid2{*this, "StringGrid2"};
    ui::Label lbl_item3{*this, "lbl_item3", "Item #"};
    ui::Label lbl_ca3{*this, "lbl_ca3", "Content Area"};
    ui::Label lbl_cs3{*this, "lbl_cs3", "Cognitive Level"};
    ui::StringGrid StringGrid3{*this, "StringGrid3"};

    ui::Button BitBtn2{*this, "BitBtn2", "OK"};
    ui::Button BitBtn1{*this, "BitBtn1", "Cancel"};
    ui::Button btn_reset{*this, "btn_reset", "Reset Screen"};

    // The older window of the 3.3.0 program: a typed number of areas (up to 4),
    // two fixed levels and one area and one level edit per item for up to 51
    // items, stored as they are typed. These controls exist in every program
    // and are shown only in that one, where the grids, count buttons and
    // presets above are hidden; the name edits 1 to 4 serve both windows.
    ui::Label Label26{*this, "Label26", "# Areas"};
    ui::Edit txt_num_content{*this, "txt_num_content"};
    ui::Label Label1{*this, "Label1", "Item#"};
    ui::Label Label2{*this, "Label2", "Content Area"};
    ui::Label Label3{*this, "Label3", "Cognitive Skill"};
    ui::Label lbl_2i{*this, "lbl_2i", "Item#"};
    ui::Label lbl_2ca{*this, "lbl_2ca", "Content Area"};
    ui::Label lbl_2cs{*this, "lbl_2cs", "Cognitive Skill"};
    ui::Label lbl_3i{*this, "lbl_3i", "Item#"};
    ui::Label lbl_3ca{*this, "lbl_3ca", "Content Area"};
    ui::Label lbl_3cs{*this, "lbl_3cs", "Cognitive Skill"};

    ui::MenuItem File1{*this, "File1", "File"};
    ui::MenuItem CloseCancel1{*this, "CloseCancel1", "Cancel", &File1};
    ui::MenuItem CloseSave1{*this, "CloseSave1", "Save && Exit (OK)", &File1};
    ui::MenuItem Save1{*this, "Save1", "Close"};
    ui::MenuItem Cancel1{*this, "Cancel1", "Cancel"};
    ui::MenuItem Options1{*this, "Options1", "Options"};
    ui::MenuItem Reset1;  // in the Options menu, or on the menu bar of the older window
    ui::MenuItem N1{*this, "N1", "-", &Options1};
    ui::MenuItem UseadefaultsetofSpecifications1{*this, "UseadefaultsetofSpecifications1",
                                                 "Use a Default Set of Specifications", &Options1};
    ui::MenuItem N2{*this, "N2", "-", &Options1};
    ui::MenuItem UseKnowledgeBeyondKnowledge1{*this, "UseKnowledgeBeyondKnowledge1",
                                              "Popham's Taxonomy", &Options1};
    ui::MenuItem UseBloomsTaxonomy1{*this, "UseBloomsTaxonomy1", "Bloom's Taxonomy", &Options1};
    ui::MenuItem UseUseGagnesTaxonomy1{*this, "UseUseGagnesTaxonomy1", "Gagne's Taxonomy",
                                       &Options1};
    ui::MenuItem OosterhofsTaxonomy1{*this, "OosterhofsTaxonomy1", "Oosterhof's Taxonomy",
                                     &Options1};

    // Count buttons: each sets its count and enables that many name edits.
    void rdo_ca0Click() { ContentAreasChosen(0); }
    void rdo_ca1Click() { ContentAreasChosen(1); }
    void rdo_ca2Click() { ContentAreasChosen(2); }
    void rdo_ca3Click() { ContentAreasChosen(3); }
    void rdo_ca4Click() { ContentAreasChosen(4); }
    void rdo_ca5Click() { ContentAreasChosen(5); }
    void rdo_ca6Click() { ContentAreasChosen(6); }
    void rdo_cs0Click() { CognitiveLevelsChosen(0); }
    void rdo_cs1Click() { CognitiveLevelsChosen(1); }
    void rdo_cs2Click() { CognitiveLevelsChosen(2); }
    void rdo_cs3Click() { CognitiveLevelsChosen(3); }
    void rdo_cs4Click() { CognitiveLevelsChosen(4); }
    void rdo_cs5Click() { CognitiveLevelsChosen(5); }
    void rdo_cs6Click() { CognitiveLevelsChosen(6); }

    // Taxonomy presets and the default set
    void UseKnowledgeBeyondKnowledge1Click();
    void UseBloomsTaxonomy1Click();
    void UseUseGagnesTaxonomy1Click();
    void OosterhofsTaxonomy1Click();
    void UseadefaultsetofSpecifications1Click();

    // Save & Exit, Cancel, Reset
    void CloseSave1Click();
    void BitBtn2Click() { CloseSave1Click(); }
    void CloseCancel1Click();
    void BitBtn1Click() { CloseCancel1Click(); }
    // Empties the table: no areas, no levels, no names, no item cells.
    void Reset1Click();
    void btn_resetClick() { Reset1Click(); }

    // The older window: the area count, the item edits (a family of handlers,
    // one per edit, for items 1..51), Close and Cancel.
    void txt_num_contentChange();
    void ItemAreaChange(int item);
    void ItemLevelChange(int item);
    void Save1Click();
    void Cancel1Click();
    // Item label, area and level edits of item 1..51 ("i01", "i01ca", "i01cs").
    ui::Edit& ItemLabelEdit(int item);
    ui::Edit& ItemAreaEdit(int item);
    ui::Edit& ItemLevelEdit(int item);

    // Shows the grids needed for n items, with the item numbers in row 0.
    void LayOutItemGrids(int n);

    // Controls by number: count button 0..6, name edit and label 1..6.
    ui::RadioButton& ContentAreaButton(int n);
    ui::RadioButton& CognitiveLevelButton(int n);
    ui::Edit& ContentAreaName(int i);
    ui::Edit& CognitiveLevelName(int i);
    // The grid and column of item i (1..3 grids' worth of items).
    ui::StringGrid& GridOfItem(int item);
    int ColumnOfItem(int item) const;
    int ItemsPerGrid() const;
    // The most items the grids take: three grids' worth, within the program's limit.
    int ItemCapacity() const;

private:
    void LayOut();
    void LayOutOldWindow();
    void ItemEditChange(ui::Edit& edit, int& field, int limit, std::string& kept);
    std::vector<std::unique_ptr<ui::Edit>> item_labels_, item_areas_, item_levels_;
    // What each item's area and level edit last held that was not refused:
    // a refused entry gives way to it, so the item keeps its value.
    std::vector<std::string> kept_areas_, kept_levels_;
    void WireHandlers();
    void ContentAreasChosen(int n);
    void CognitiveLevelsChosen(int n);
    void ChooseLevelNames(const std::vector<std::string>& names);
};

}  // namespace qex
