/*
 * Declares the main window class: its controls and menu items are data members, and each is built
 * from the form, a name, a caption and, for grouped controls and submenu entries, a parent member.
 * The click handlers are plain member functions, and the analysis handler drives the rest. It
 * locks the four top-level menus while it runs and fills the two memos and the results window. On
 * success it enables the output buttons and menu items, whose handlers then work from the data of
 * that analysis. analysis_failed records whether the latest run ended in an exception.
 */
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The main window: chooses how the data editor starts, runs the editor cycle,
// starts the analysis, shows the quick results and carries every output, option
// and information command.
class TZelForm : public ui::Form {
public:
    TZelForm();

    // INPUT
    ui::GroupBox GroupBox1{*this, "GroupBox1", "INPUT"};
    // Passing &GroupBox1 makes these buttons children of the group box. Members are built in
    // declaration order, so a parent must be declared above every control that names it, as
    // GroupBox1 and GroupBox2 are.
    ui::RadioButton rdo_enter_data{*this, "rdo_enter_data", "Enter &New Data", &GroupBox1};
    ui::RadioButton rdo_read_file{*this, "rdo_read_file", "Open &QEX file", &GroupBox1};
    ui::RadioButton rdo_spss_file{*this, "rdo_spss_file", "Insert a TEXT file (see Help)", &GroupBox1};
    ui::RadioButton rdo_generate{*this, "rdo_generate", "&Generate Sample Data", &GroupBox1};
    ui::RadioButton rdo_edit_data{*this, "rdo_edit_data", "&Edit Data in Data Editor", &GroupBox1};
    ui::Button btn_gotodata{*this, "btn_gotodata", "Go To Data Editor"};
    ui::Label Label5{*this, "Label5", "QEX File Name:"};
    // Its text is the base name of the exports, with the .QEX extension shown beside it. The
    // grade-report save dialog offers it as the file name, unless it is empty or reads UNSAVED, in
    // which case Grade_Report is offered.
    ui::Edit txt_zel_name{*this, "txt_zel_name"};
    ui::Label Label6{*this, "Label6", ".QEX"};
    // The analysis sets this caption back to Analyze (F9) whether it succeeds or fails. While the
    // button is enabled, the options handlers may change it to Analyze with new Options (F9).
    ui::Button btn_analyze{*this, "btn_analyze", "Analyze (F9)"};
    // Disabled when an analysis starts and enabled again only when one finishes without an
    // exception, as btn_saveresults is.
    ui::Button btn_view_examinee{*this, "btn_view_examinee", "View Full Results && Graphs"};
    ui::Button btn_saveresults{*this, "btn_saveresults", "Save Full Results (F5)"};

    // OUTPUT
    ui::GroupBox GroupBox2{*this, "GroupBox2", "OUTPUT"};
    ui::Label Label7{*this, "Label7", "Results File:", &GroupBox2};
    ui::Edit txt_results_name{*this, "txt_results_name", &GroupBox2};
    ui::Label Label8{*this, "Label8", ".TXT", &GroupBox2};
    ui::CheckBox chk_save_score_file{*this, "chk_save_score_file",
                                     "Save Quick Examinee Results to File", &GroupBox2};
    ui::Edit txt_score_filename{*this, "txt_score_filename", &GroupBox2};
    ui::Label Label9{*this, "Label9", ".EXM", &GroupBox2};
    ui::CheckBox chk_save_item_file{*this, "chk_save_item_file", "Save Quick Item Analysis to a File",
                                    &GroupBox2};
    ui::Edit txt_item_filename{*this, "txt_item_filename", &GroupBox2};
    ui::Label Label10{*this, "Label10", ".ITM", &GroupBox2};

    // Quick results
    ui::GroupBox GroupBox3{*this, "GroupBox3", "QUICK EXAMINEE RESULTS"};
    // Both memos are cleared before the dialogs' numbers are read and checked, so an analysis that
    // fails before its report is written leaves them empty rather than showing the previous
    // results.
    ui::Memo memo_results{*this, "memo_results", &GroupBox3};
    ui::GroupBox GroupBox4{*this, "GroupBox4", "QUICK ITEM ANALYSIS"};
    ui::Memo memo_items{*this, "memo_items", &GroupBox4};

    // Menus
    ui::MenuItem File1{*this, "File1", "&File"};
    ui::MenuItem CreateNewDataFile1{*this, "CreateNewDataFile1", "Create New Data File", &File1, "Ctrl+N"};
    ui::MenuItem OpenQEXinputFile1{*this, "OpenQEXinputFile1", "Open QEX Input File", &File1, "Ctrl+O"};
    ui::MenuItem SaveQEXInputFile1{*this, "SaveQEXInputFile1", "Save QEX Input File", &File1};
    ui::MenuItem ViewResults1{*this, "ViewResults1", "View Results", &File1};
    ui::MenuItem SaveResults1{*this, "SaveResults1", "&Save Results", &File1, "F5"};
    // The analysis enables this item for at most 200 examinees and Save Grade Reports for at most
    // 500, and a failed analysis disables both. Their handlers check the count again against the
    // analysed data.
    ui::MenuItem ViewGradeReports1{*this, "ViewGradeReports1", "View Grade Reports (if N<200)", &File1};
    ui::MenuItem SaveGradeReports1{*this, "SaveGradeReports1", "Save &Grade Reports (if N<500)", &File1, "F6"};
    ui::MenuItem SaveItemFile1{*this, "SaveItemFile1", "Save Item Statistics file", &File1, "F7"};
    ui::MenuItem SaveRightWrongData1{*this, "SaveRightWrongData1", "Save Comma-Delimited 01 Data", &File1, "F8"};
    // Arms the export for another program by setting alt_export_enabled. Every analysis disarms it
    // again, so it must be chosen after the analysis whose data are exported, unless the edition
    // keeps that export always armed.
    ui::MenuItem SetALTfileOK1{*this, "SetALTfileOK1", "Set ALT file OK", &File1, "Ctrl+Alt+I"};
    ui::MenuItem SaveALTfile1;
    ui::MenuItem Generate1{*this, "Generate1", "Generate", &File1, "Shift+F4"};
    ui::MenuItem Exit1{*this, "Exit1", "E&xit", &File1};

    // The four top-level menus are disabled for the whole analysis and enabled again on success
    // and on failure alike, so none of their commands can run while it is in progress.
    ui::MenuItem Run1{*this, "Run1", "&Analysis"};
    ui::MenuItem Analyze1{*this, "Analyze1", "&Run Analysis", &Run1, "F9"};
    // Enabled, with the other result outputs, only after an analysis finishes without an
    // exception, and disabled when one fails.
    ui::MenuItem SpearmanBrownProphecy1{*this, "SpearmanBrownProphecy1", "&Spearman-Brown Prophecy", &Run1, "F10"};

    ui::MenuItem Options1{*this, "Options1", "&Options"};
    ui::MenuItem SETOPTIONSPRIORTOANALYSIS1{*this, "SETOPTIONSPRIORTOANALYSIS1",
                                           "(SET OPTIONS PRIOR TO ANALYSIS)", &Options1};
    ui::MenuItem SetPercentagesforGrades1{*this, "SetPercentagesforGrades1",
                                         "Set Percentages for &Grades...", &Options1, "F2"};
    ui::MenuItem PrintGradesonIndividualReports1{*this, "PrintGradesonIndividualReports1",
                                                "Print Grades on Individual Reports", &Options1};
    ui::MenuItem SetPercentagesforItemDiscrimination1{*this, "SetPercentagesforItemDiscrimination1",
                                                     "Set &Percentages for Item Discrimination...",
                                                     &Options1, "F3"};
    // The examinee-order items form one group and the item-order items another. Each handler sets
    // its own flag true, sets the other flags of its group false and checks its own item.
    ui::MenuItem rdo_sort_none{*this, "rdo_sort_none", "Do &NOT Sort Examinees", &Options1, "Ctrl+F1"};
    ui::MenuItem rdo_sort_name{*this, "rdo_sort_name", "Sort Examinees by &Label", &Options1, "Ctrl+F2"};
    ui::MenuItem rdo_sort_scor{*this, "rdo_sort_scor", "Sort Examinees by &Score", &Options1, "Ctrl+F3"};
    ui::MenuItem rdo_sort_numb{*this, "rdo_sort_numb", "Sort Items by &Item Number", &Options1, "Ctrl+F5"};
    ui::MenuItem rdo_sort_diff{*this, "rdo_sort_diff", "Sort Items by Di&fficulty", &Options1, "Ctrl+F6"};
    ui::MenuItem rdo_sort_disc{*this, "rdo_sort_disc", "Sort Items by &Discrimination", &Options1, "Ctrl+F7"};
    ui::MenuItem rdo_sort_pbis{*this, "rdo_sort_pbis", "Sort Items by Point &Biserial", &Options1, "Ctrl+F8"};
    // Choosing raw or percent bands also clears the letter-grade flag. Choosing letters also makes
    // sure a grading scale has been accepted first.
    ui::MenuItem rdo_use_raw{*this, "rdo_use_raw", "Use Raw Scores in Confidence Bands", &Options1, "Ctrl+F9"};
    ui::MenuItem rdo_use_percent{*this, "rdo_use_percent", "Use Percentages in Confidence Bands",
                                 &Options1, "Ctrl+F10"};
    ui::MenuItem rdo_use_letters{*this, "rdo_use_letters", "Use Grade Letters in Confidence Bands",
                                 &Options1, "Ctrl+F11"};
    // Toggles new_seed_each_time and shows it in the check mark. Unlike the other option items, it
    // leaves the analyze caption alone.
    ui::MenuItem ChangeSeedValueeverytimeGeneratorisCalled1{
        *this, "ChangeSeedValueeverytimeGeneratorisCalled1",
        "Change Seed Value every time Data Generator is called", &Options1};

    ui::MenuItem Help1{*this, "Help1", "&Help"};
    ui::MenuItem SampleDataSet11{*this, "SampleDataSet11", "Sample Data Set #1", &Help1};
    ui::MenuItem SampleDataSet21{*this, "SampleDataSet21", "Sample Data Set #2", &Help1};
    ui::MenuItem SampleDataSet31{*this, "SampleDataSet31", "Sample Data Set #3", &Help1};
    ui::MenuItem HowtoSpeciallsaveSPSSfiles1{
        *this, "HowtoSpeciallsaveSPSSfiles1",
        "How to Insert a TEXT File (e.g., a specially-saved SPSS file)", &Help1};
    ui::MenuItem Acknowledgements1{*this, "Acknowledgements1", "Acknowledgements", &Help1};
    ui::MenuItem License1{*this, "License1", "&User Agreement", &Help1};
    ui::MenuItem WhatsNew1{*this, "WhatsNew1", "What's New", &Help1};
    ui::MenuItem About1{*this, "About1", "&About", &Help1};

    // Editor cycle
    void btn_gotodataClick();
    void Generate1Click();
    void OpenQEXinputFile1Click();
    void CreateNewDataFile1Click();
    void SaveQEXInputFile1Click();
    void Run1Click();
    void btn_view_examineeClick();
    // The menu command and the button run the same handler.
    void ViewResults1Click() { btn_view_examineeClick(); }
    void Exit1Click();
    void txt_results_nameChange();
    void FocusGoToData();

    // Analysis (the analysis command)
    void btn_analyzeClick();
    // The last analysis ended in an error: its results are nobody's, and
    // nothing shows or writes results until an analysis completes.
    bool analysis_failed = false;

    // Options
    void SetAnalyzeCaptionForNewOptions();
    void SetPercentagesforGrades1Click();
    void SetPercentagesforItemDiscrimination1Click();
    void rdo_sort_noneClick();
    void rdo_sort_nameClick();
    void rdo_sort_scorClick();
    void rdo_sort_numbClick();
    void rdo_sort_diffClick();
    void rdo_sort_discClick();
    void rdo_sort_pbisClick();
    void rdo_use_rawClick();
    void rdo_use_percentClick();
    void rdo_use_lettersClick();
    void PrintGradesonIndividualReports1Click();
    void ChangeSeedValueeverytimeGeneratorisCalled1Click();

    // Outputs
    void btn_saveresultsClick();
    void ViewGradeReports1Click();
    void SaveGradeReports1Click();
    void SaveItemFile1Click();
    void SaveRightWrongData1Click();
    void SetALTfileOK1Click();
    void SaveAltfile1Click();
    void SpearmanBrownProphecy1Click();

    // Samples and information windows
    void SampleDataSet11Click();
    void SampleDataSet21Click();
    void SampleDataSet31Click();
    void RestoreTwelveGradeDefaults();
    void FillTableWindow();
    void FillOlderTableWindow();
    void SetSampleOneAlternatives();
    void HowtoSpeciallsaveSPSSfiles1Click();
    void Acknowledgements1Click();
    void License1Click();
    void WhatsNew1Click();
    void About1Click();

private:
    void LayOut();
    void ApplyEdition();
    void WireHandlers();
    void BeginEditorCycle();
    void ShowEditorWhilePending();
};

}  // namespace qex
