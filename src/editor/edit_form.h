/*
 * Declares the data editor form, with each control and menu item as a member that registers with
 * the form. Menu items take their parent by pointer, so each parent item must be declared above
 * its children. The public handlers are grouped by task. The private LayOut, ApplyEdition and
 * WireHandlers run once from the constructor, and AcceptData serves both accept buttons.
 */
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The data editor: the one place where a test data set is typed, pasted,
// loaded, generated or converted. Its fields are the working copy of the data;
// validation copies them into the data set.
class TEditForm : public ui::Form {
public:
    // Lays out the controls, applies the current edition and wires every handler, in that order.
    TEditForm();

    ui::Label lbl_title{*this, "lbl_title", "Title:"};
    ui::Edit txt_title{*this, "txt_title"};
    ui::Label lbl_title_note{*this, "lbl_title_note", "(70 character maximum)"};
    ui::Label lbl_comments{*this, "lbl_comments", "Comments:"};
    ui::Edit txt_comments{*this, "txt_comments"};
    ui::Label lbl_comments_note{*this, "lbl_comments_note", "(70 character maximum)"};
    ui::Label lbl_cases{*this, "lbl_cases", "# Examinees:"};
    ui::Edit txt_cases{*this, "txt_cases"};
    ui::Label lbl_items{*this, "lbl_items", "# Items:"};
    ui::Edit txt_items{*this, "txt_items"};
    ui::Label lbl_missing_data{*this, "lbl_missing_data", "Missing data symbol:"};
    // Shows the edition's missing-data symbol; the constructor makes it disabled, read-only and
    // one character long.
    ui::Edit txt_missing_data{*this, "txt_missing_data"};
    ui::Label lbl_label_length{*this, "lbl_label_length", "ID Label Length:"};
    // Each change runs txt_label_lengthChange; txt_items likewise runs txt_itemsChange.
    ui::Edit txt_label_length{*this, "txt_label_length"};
    // Rulers over the key; the constructor ties both to txt_answer_key's columns, in a fixed-pitch
    // font.
    ui::Label lbl_key_scale1{*this, "lbl_key_scale1", ""};
    ui::Label lbl_key_scale2{*this, "lbl_key_scale2", ""};
    ui::Label lbl_answer_key{*this, "lbl_answer_key", "Key:"};
    ui::Edit txt_answer_key{*this, "txt_answer_key"};
    ui::Label lbl_options{*this, "lbl_options", "Options:"};
    ui::Edit txt_options{*this, "txt_options"};
    ui::Label Label1{*this, "Label1", "Include:"};
    // One include code per item position; AcceptData counts the A or a codes as alternative-answer
    // items.
    ui::Edit txt_include{*this, "txt_include"};
    ui::Label lbl_scale1{*this, "lbl_scale1", ""};
    ui::Label lbl_scale2{*this, "lbl_scale2", ""};
    ui::Label lbl_data{*this, "lbl_data", "DATA"};
    // One line per examinee, not word-wrapped, so the columns stay under lbl_scale1 and
    // lbl_scale2.
    ui::Memo MemoData{*this, "MemoData"};

    // The doubled ampersand shows as a single & in the caption.
    ui::Button btn_done{*this, "btn_done", "Close && Analyze"};
    ui::Button BitBtn1{*this, "BitBtn1", "OK"};
    ui::Button Cancel{*this, "Cancel", "Cancel"};
    ui::Button btn_save_zel{*this, "btn_save_zel", "Save File"};
    // Hidden by the constructor; form activation runs the same handler.
    ui::Button Startup1{*this, "Startup1", "Startup"};

    ui::MenuItem File1{*this, "File1", "&File"};
    ui::MenuItem New1{*this, "New1", "&New (reset)", &File1, "Ctrl+N"};
    ui::MenuItem Open1{*this, "Open1", "&Open QEX File", &File1, "Ctrl+O"};
    ui::MenuItem Save1{*this, "Save1", "&Save QEX File", &File1, "Ctrl+S"};
    ui::MenuItem SaveCommaDelimited01Data1{*this, "SaveCommaDelimited01Data1",
                                           "Save Comma-Delimited 01 Data", &File1};
    ui::MenuItem SaveCommaDelimitedRawData1{*this, "SaveCommaDelimitedRawData1",
                                            "Save Comma-Delimited Raw Data", &File1};
    ui::MenuItem CloseOK1{*this, "CloseOK1", "Close and Analyze", &File1};
    // Built in the constructor with the edition's close shortcut; runs Close1Click, which leaves
    // without validating.
    ui::MenuItem Close1;

    ui::MenuItem Data1{*this, "Data1", "&Data"};
    ui::MenuItem Insert1{*this, "Insert1", "&Insert Text File into Data Window", &Data1};
    ui::MenuItem InsertDataKey1{*this, "InsertDataKey1", "Insert Data && Answer Key from Text File",
                                &Data1};
    // Hidden by the constructor, along with SecretSetupVQH11.
    ui::MenuItem InsertKORVEXdata1{*this, "InsertKORVEXdata1", "ZQ KORVEX data", &Data1, "Ctrl+F9"};
    ui::MenuItem SaveData1{*this, "SaveData1", "&Save Data Only to Text File", &Data1};
    ui::MenuItem DataareRightWrongData1{*this, "DataareRightWrongData1",
                                        "Data are Right-Wrong (0/1) Data", &Data1};
    ui::MenuItem ConvertDatatoRightWrongData1{*this, "ConvertDatatoRightWrongData1",
                                              "Convert Data to Right-Wrong Data", &Data1};
    ui::MenuItem ConvertBacktoOriginalData1{*this, "ConvertBacktoOriginalData1",
                                            "Convert Back to Original Data", &Data1};
    ui::MenuItem GenerateData1{*this, "GenerateData1", "&Generate Data", &Data1};

    ui::MenuItem Options1{*this, "Options1", "Options"};
    ui::MenuItem SetTableofSpecifications1{*this, "SetTableofSpecifications1",
                                           "Set Table of Specifications...", &Options1};
    ui::MenuItem SetAlternativeCorrectAnswers1{*this, "SetAlternativeCorrectAnswers1",
                                               "Set Alternative Correct Answers...", &Options1};
    // The older program keeps the two maximum-option items in the Data menu.
    ui::MenuItem ChangeMaxOptionsto51;
    // Built in the constructor like ChangeMaxOptionsto51; its caption shows the edition's high
    // maximum, and its click runs ChangeMaxoptionsto81Click.
    ui::MenuItem ChangeMaxoptionsto71;

    ui::MenuItem Help1{*this, "Help1", "&Help"};
    ui::MenuItem Codes1{*this, "Codes1", "&Answer Key and Include Item Codes", &Help1};
    ui::MenuItem OpenQEXv330File1{*this, "OpenQEXv330File1",
                                  "Open QEX v3.3.0 File (older data-file layout)", &Help1};
    ui::MenuItem SecretSetupVQH11{*this, "SecretSetupVQH11", "Secret Setup VQH1", &Help1,
                                  "Ctrl+Alt+G"};

    // Cycle
    void Startup1Click();
    void New1Click();
    void btn_doneClick();
    // The File menu's Close and Analyze takes the same path as the Close && Analyze button.
    void CloseOK1Click() { btn_doneClick(); }
    void BitBtn1Click();
    void CancelClick();
    void Close1Click();
    // The Save File button saves exactly as File > Save does.
    void btn_save_zelClick() { Save1Click(); }
    void ChangeMaxOptionsto51Click();
    // Sets the data set's maximum to the edition's high_max_options.
    void ChangeMaxoptionsto81Click();

    // Live checks of the label-length and item-count fields
    void txt_itemsChange();
    void txt_label_lengthChange();

    // Data files, imports and exports
    void Open1Click();
    void Save1Click();
    void OpenQEXv330File1Click();
    void SaveCommaDelimited01Data1Click();
    void SaveCommaDelimitedRawData1Click();
    void Insert1Click();
    void InsertDataKey1Click();
    void InsertKORVEXdata1Click();
    void SaveData1Click();

    // Right/wrong data
    void DataareRightWrongData1Click();
    void ConvertDatatoRightWrongData1Click();
    void ConvertBacktoOriginalData1Click();
    void SecretSetupVQH11Click();

    // Generator
    void GenerateData1Click();

    // Settings that travel with the data
    void SetTableofSpecifications1Click();
    // Shown and enabled only when the edition has alternative answers.
    void SetAlternativeCorrectAnswers1Click();

    // Help
    void Codes1Click();

private:
    void LayOut();
    // Sets captions, shortcuts and shown commands from CurrentEdition(); the constructor runs it
    // after the defaults, so its settings win.
    void ApplyEdition();
    // Also makes each activation run Startup1Click.
    void WireHandlers();
    // The common part of Close && Analyze and OK: validation and, on success,
    // what the main window shows. Returns the validation's error flag.
    bool AcceptData(bool analyze);
};

}  // namespace qex
