/*
 * Builds the data editor and runs the ways of leaving it. The constructor marks the rulers and the
 * fields they scale as fixed-pitch, then applies the current edition's captions, shortcuts and
 * commands, then wires the handlers. Startup1Click runs on each activation and picks an opening
 * action from the data set's editor_mode. AcceptData serves both accept buttons: it validates, and
 * on success it updates the main window, counts alternative-answer items and keeps the accepted
 * data file. Whatever the outcome, it sets editor_mode to 1, records the error in editor_pending
 * and closes. Cancel and Close leave without validating.
 */
#include "editor/edit_form.h"

#include <filesystem>
#include <string_view>

#include "base/utf8_text.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/answer_form.h"
#include "editor/data_file_of_results.h"
#include "editor/known_data_files.h"
#include "editor/rulers.h"
#include "editor/table_form.h"
#include "editor/validation.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

namespace {

// The last path component: "/tests/math.qex" gives "math.qex".
std::string FileNamePart(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Drops only the last extension: "math.v2.qex" gives "math.v2".
std::string WithoutExtension(const std::string& name) {
    return std::filesystem::path(name).stem().string();
}

}  // namespace

// These three items take their parent or shortcut from the edition, so they are built here. They
// rely on File1, Data1 and Options1 being declared above them in the class, because members are
// built in declaration order.
TEditForm::TEditForm()
    : ui::Form("TEditForm", "Data Editor"),
      Close1(*this, "Close1", "&Close (Cancel)", &File1, CurrentEdition().close_cancel_shortcut),
      ChangeMaxOptionsto51(
          *this, "ChangeMaxOptionsto51", "Change Max # Options to 5",
          CurrentEdition().editor_menus.max_options_in_data_menu ? &Data1 : &Options1),
      ChangeMaxoptionsto71(
          *this, "ChangeMaxoptionsto71",
          "Change Max # Options to " + std::to_string(CurrentEdition().high_max_options),
          CurrentEdition().editor_menus.max_options_in_data_menu ? &Data1 : &Options1) {
    LayOut();
    // The missing-data field shows the edition's symbol and cannot be edited; at most one
    // character.
    txt_missing_data.SetText(CurrentEdition().missing_data_symbol);
    txt_missing_data.SetEnabled(false);
    txt_missing_data.read_only = true;
    txt_missing_data.max_length = 1;
    // The rulers count the columns of the key, options, include and data lines.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MemoData, &txt_answer_key, &txt_options, &txt_include, &lbl_key_scale1,
             &lbl_key_scale2, &lbl_scale1, &lbl_scale2}) {
        c->fixed_pitch = true;
    }
    // Each ruler pair counts the columns of the field it sits above.
    lbl_key_scale1.columns_of = &txt_answer_key;
    lbl_key_scale2.columns_of = &txt_answer_key;
    lbl_scale1.columns_of = &MemoData;
    lbl_scale2.columns_of = &MemoData;
    MemoData.word_wrap = false;
    BitBtn1.is_default = true;
    Cancel.is_cancel = true;
    // Each of these three buttons closes the form after its own handler runs.
    for (ui::Button* b : {&btn_done, &BitBtn1, &Cancel}) b->closes_form = true;
    // Hidden here; activation still runs Startup1Click through OnActivate.
    Startup1.Hide();
    InsertKORVEXdata1.Hide();
    SecretSetupVQH11.Hide();
    SetTableofSpecifications1.SetEnabled(false);
    ShowDesignRulers(*this);
    // Runs after the defaults above, so an edition's settings, such as a read-only include field,
    // override them.
    ApplyEdition();
    WireHandlers();
}

void TEditForm::LayOut() {
    client_width = 980;
    client_height = 640;
    lbl_title.bounds = {8, 12, 100, 20};
    txt_title.bounds = {110, 8, 600, 24};
    lbl_title_note.bounds = {718, 12, 200, 20};
    lbl_comments.bounds = {8, 42, 100, 20};
    txt_comments.bounds = {110, 38, 600, 24};
    lbl_comments_note.bounds = {718, 42, 200, 20};
    lbl_cases.bounds = {8, 72, 100, 20};
    txt_cases.bounds = {110, 68, 70, 24};
    lbl_items.bounds = {196, 72, 70, 20};
    txt_items.bounds = {268, 68, 60, 24};
    lbl_missing_data.bounds = {344, 72, 150, 20};
    txt_missing_data.bounds = {496, 68, 30, 24};
    lbl_label_length.bounds = {544, 72, 130, 20};
    txt_label_length.bounds = {676, 68, 50, 24};
    lbl_key_scale1.bounds = {114, 98, 856, 16};
    lbl_key_scale2.bounds = {114, 114, 856, 16};
    lbl_answer_key.bounds = {8, 134, 100, 20};
    txt_answer_key.bounds = {110, 130, 860, 24};
    lbl_options.bounds = {8, 164, 100, 20};
    txt_options.bounds = {110, 160, 860, 24};
    Label1.bounds = {8, 194, 100, 20};
    txt_include.bounds = {110, 190, 860, 24};
    lbl_data.bounds = {8, 220, 100, 20};
    lbl_scale1.bounds = {13, 240, 956, 16};
    lbl_scale2.bounds = {13, 256, 956, 16};
    MemoData.bounds = {8, 274, 964, 316};
    btn_done.bounds = {8, 600, 180, 32};
    BitBtn1.bounds = {200, 600, 120, 32};
    Cancel.bounds = {332, 600, 120, 32};
    btn_save_zel.bounds = {464, 600, 120, 32};
    Startup1.bounds = {600, 600, 100, 32};
}

void TEditForm::ApplyEdition() {
    const Edition& e = CurrentEdition();
    lbl_answer_key.SetCaption(e.key_caption);
    lbl_options.SetCaption(e.options_caption);
    Label1.SetCaption(e.include_caption);
    lbl_title_note.SetVisible(e.has_length_notes);
    lbl_comments_note.SetVisible(e.has_length_notes);
    // Only ever makes the include field read-only; an edition without include_read_only leaves it
    // editable.
    if (e.include_read_only) {
        txt_include.read_only = true;
        txt_include.SetEnabled(false);
    }
    SetAlternativeCorrectAnswers1.SetVisible(e.has_alternative_answers);
    SetAlternativeCorrectAnswers1.SetEnabled(e.has_alternative_answers);
    const EditorMenuLayout& m = e.editor_menus;
    Insert1.SetCaption(m.insert_caption);
    Insert1.SetShortcut(m.insert_shortcut);
    InsertDataKey1.SetVisible(m.has_insert_data_key);
    InsertDataKey1.SetEnabled(m.has_insert_data_key);
    SaveData1.SetCaption(m.save_data_caption);
    SaveData1.SetShortcut(m.save_data_shortcut);
    InsertKORVEXdata1.SetCaption(m.scanner_caption);
    InsertKORVEXdata1.SetShortcut(m.scanner_shortcut);
    DataareRightWrongData1.SetShortcut(m.right_wrong_shortcut);
    ConvertDatatoRightWrongData1.SetShortcut(m.convert_shortcut);
    ConvertBacktoOriginalData1.SetShortcut(m.convert_back_shortcut);
    GenerateData1.SetShortcut(m.generate_shortcut);
    Codes1.SetCaption(m.codes_caption);
    Codes1.SetShortcut(m.codes_shortcut);
    SaveCommaDelimitedRawData1.SetVisible(e.has_editor_raw_export);
    SaveCommaDelimitedRawData1.SetEnabled(e.has_editor_raw_export);
    SaveCommaDelimited01Data1.SetVisible(e.has_editor_01_export);
    SaveCommaDelimited01Data1.SetEnabled(e.has_editor_01_export);
    OpenQEXv330File1.SetVisible(e.has_open_v330_command);
    OpenQEXv330File1.SetEnabled(e.has_open_v330_command);
}

void TEditForm::WireHandlers() {
    // Each activation reruns the startup choice. Because every accept or leave sets editor_mode to
    // 1, later activations keep the fields unless the mode was changed in between.
    OnActivate = [this] { Startup1Click(); };
    Startup1.OnClick = [this] { Startup1Click(); };
    btn_done.OnClick = [this] { btn_doneClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Cancel.OnClick = [this] { CancelClick(); };
    btn_save_zel.OnClick = [this] { btn_save_zelClick(); };
    txt_items.OnChange = [this] { txt_itemsChange(); };
    txt_label_length.OnChange = [this] { txt_label_lengthChange(); };

    New1.OnClick = [this] { New1Click(); };
    Open1.OnClick = [this] { Open1Click(); };
    Save1.OnClick = [this] { Save1Click(); };
    SaveCommaDelimited01Data1.OnClick = [this] { SaveCommaDelimited01Data1Click(); };
    SaveCommaDelimitedRawData1.OnClick = [this] { SaveCommaDelimitedRawData1Click(); };
    CloseOK1.OnClick = [this] { CloseOK1Click(); };
    Close1.OnClick = [this] { Close1Click(); };
    Insert1.OnClick = [this] { Insert1Click(); };
    InsertDataKey1.OnClick = [this] { InsertDataKey1Click(); };
    InsertKORVEXdata1.OnClick = [this] { InsertKORVEXdata1Click(); };
    SaveData1.OnClick = [this] { SaveData1Click(); };
    DataareRightWrongData1.OnClick = [this] { DataareRightWrongData1Click(); };
    ConvertDatatoRightWrongData1.OnClick = [this] { ConvertDatatoRightWrongData1Click(); };
    ConvertBacktoOriginalData1.OnClick = [this] { ConvertBacktoOriginalData1Click(); };
    GenerateData1.OnClick = [this] { GenerateData1Click(); };
    SetTableofSpecifications1.OnClick = [this] { SetTableofSpecifications1Click(); };
    SetAlternativeCorrectAnswers1.OnClick = [this] { SetAlternativeCorrectAnswers1Click(); };
    ChangeMaxOptionsto51.OnClick = [this] { ChangeMaxOptionsto51Click(); };
    // Raises the maximum to the edition's high_max_options, the same number the item's caption
    // shows.
    ChangeMaxoptionsto71.OnClick = [this] { ChangeMaxoptionsto81Click(); };
    Codes1.OnClick = [this] { Codes1Click(); };
    OpenQEXv330File1.OnClick = [this] { OpenQEXv330File1Click(); };
    SecretSetupVQH11.OnClick = [this] { SecretSetupVQH11Click(); };
}

void TEditForm::Startup1Click() {
    DataSet& d = ds();
    d.editor_pending = false;
    DataareRightWrongData1.SetChecked(d.right_wrong_data);
    // 2 clears the fields; 3 clears then opens a file; 6 clears then inserts data and key; 4 and 5
    // clear then generate. Any other mode, 1 included, keeps the fields.
    switch (d.editor_mode) {
        case 2:
            New1Click();
            break;
        case 3:
            New1Click();
            Open1Click();
            break;
        case 6:
            New1Click();
            InsertDataKey1Click();
            break;
        case 4:
        case 5:
            New1Click();
            GenerateData1Click();
            break;
        default:
            break;
    }
}

void TEditForm::New1Click() {
    txt_title.SetText("");
    txt_comments.SetText("");
    txt_answer_key.SetText("");
    txt_cases.SetText("");
    txt_items.SetText("");
    txt_missing_data.SetText(CurrentEdition().missing_data_symbol);
    txt_label_length.SetText("");
    txt_options.SetText("");
    txt_include.SetText("");
    MemoData.Clear();
    SetFocus(txt_title);
    // Clears the content areas and the table form, so the next data set starts with no table from
    // the last one.
    ds().num_content_areas = 0;
    // The table form may not exist yet.
    if (W().TableForm != nullptr) W().TableForm->Reset1Click();
    // New data have no alternative answers until they are set for them.
    ForgetAlternativeAnswers();
    BeginAnotherDataSet();
}

bool TEditForm::AcceptData(bool analyze) {
    DataSet& d = ds();
    bool error = false;
    // Everything below reads the data-set values that validation has just set, such as num_items
    // and include.
    ValidateEditorData(error);
    if (!error) {
        TZelForm& z = *W().ZelForm;
        // An opened file's name wins over a saved one's; with neither, data_file_name keeps its
        // previous value.
        if (d.file_opened)
            d.data_file_name = FileNamePart(d.open_path);
        else if (d.file_saved)
            d.data_file_name = FileNamePart(d.save_path);
        z.txt_zel_name.Show();
        z.Label5.SetCaption("QEX File Name:");
        z.Label5.Show();
        z.Label6.Show();
        const std::string base = WithoutExtension(d.data_file_name);
        // With no name, the name field shows UNSAVED and the results name is empty; "math.qex"
        // puts "math" in both.
        z.txt_zel_name.SetText(d.data_file_name.empty() ? "UNSAVED" : base);
        z.txt_results_name.SetText(base);
        z.Run1.SetEnabled(true);
        z.btn_analyze.SetEnabled(true);
        if (analyze) {
            // The examinee view is disabled on Close && Analyze unless a comma-delimited export
            // has exporting_csv set.
            if (!d.exporting_csv) z.btn_view_examinee.SetEnabled(false);
        } else {
            // The results of the last analysis, if any; none of a failed one.
            z.btn_view_examinee.SetEnabled(!z.analysis_failed);
        }
        z.rdo_edit_data.SetChecked(true);
        // True only on Close && Analyze.
        d.data_ready = analyze;
        int alternatives = 0;
        // Counts item positions 1 through num_items whose include code is A or a.
        for (int i = 1; i <= d.num_items; ++i) {
            const std::string_view c = utf8::At(d.include, static_cast<std::size_t>(i));
            if (c == "A" || c == "a") ++alternatives;
        }
        d.num_alternative_items = alternatives;
        z.SaveQEXInputFile1.SetEnabled(true);
        // What the data-file copy beside the results holds: the data as this
        // OK accepted them.
        KeepAcceptedDataFile();
        // Runs after the data file is kept, so it follows a complete acceptance.
        NoteDataAccepted();
    }
    // Set on failure too: editor_pending holds the validation error, and mode 1 keeps the next
    // activation from clearing the fields.
    d.editor_pending = error;
    d.editor_mode = 1;
    // The editor closes even when validation failed.
    Close();
    return error;
}

void TEditForm::btn_doneClick() {
    // The returned flag is dropped; the error stays in editor_pending.
    AcceptData(true);
}

void TEditForm::BitBtn1Click() {
    AcceptData(false);
}

void TEditForm::CancelClick() {
    // The kept data file is not renewed here, so the main window asks for OK and disables saving
    // the input file.
    TZelForm& z = *W().ZelForm;
    z.txt_zel_name.Hide();
    z.Label6.Hide();
    z.Label5.SetCaption("Must click OK when leaving editor");
    z.Label5.Show();
    ds().editor_mode = 1;
    z.rdo_edit_data.SetChecked(true);
    ds().editor_pending = false;
    Close();
    z.SaveQEXInputFile1.SetEnabled(false);
}

void TEditForm::Close1Click() {
    // Unlike Cancel, leaves the main window's name, captions and commands untouched.
    ds().editor_pending = false;
    Close();
}

void TEditForm::ChangeMaxOptionsto51Click() {
    // Only the data set's maximum changes; the fields stay as typed.
    ds().max_options = 5;
}

void TEditForm::ChangeMaxoptionsto81Click() {
    ds().max_options = CurrentEdition().high_max_options;
}

}  // namespace qex
