/*
 * Builds and drives the program's main window. The constructor lays out the controls and disables
 * the commands that need data. It hides several menu items and puts the menu choices into radio
 * groups. ApplyEdition then adjusts captions and visibility for the current edition, and
 * WireHandlers connects the events. Each data command passes through BeginEditorCycle and then
 * shows the editor modally until the data set's editor_pending flag is false. Only the go-to-data
 * button may start an analysis straight away.
 */
#include "mainwindow/main_form.h"

#include <filesystem>

#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

TZelForm::TZelForm()
    : ui::Form("TZelForm", "QEX: Quorvane"),
      SaveALTfile1(*this, "SaveALTfile1", "Save ALT file", &File1,
                   CurrentEdition().save_alt_shortcut) {
    // The ALT item stands after "Set ALT file OK" in the File menu; it is built
    // last because its shortcut depends on the program.
    minimize_box = true;
    // LayOut runs here with all input options visible and runs again at the end of ApplyEdition.
    // The second pass is the one that leaves out any option the edition hides.
    LayOut();
    rdo_enter_data.SetChecked(true);
    Label5.Hide();
    txt_zel_name.read_only = true;
    txt_zel_name.Hide();
    Label6.Hide();
    btn_analyze.SetEnabled(false);
    btn_view_examinee.SetEnabled(false);
    btn_saveresults.SetEnabled(false);
    txt_score_filename.read_only = true;
    txt_item_filename.read_only = true;
    // Both result panes are read-only, fixed-pitch and unwrapped, so columns of text keep their
    // alignment.
    for (ui::Memo* m : {&memo_results, &memo_items}) {
        m->read_only = true;
        m->fixed_pitch = true;
        m->word_wrap = false;
    }

    SaveQEXInputFile1.SetEnabled(false);
    ViewResults1.SetEnabled(false);
    SaveResults1.SetEnabled(false);
    ViewGradeReports1.SetEnabled(false);
    SaveGradeReports1.SetEnabled(false);
    SaveItemFile1.SetEnabled(false);
    SaveRightWrongData1.SetEnabled(false);
    SaveRightWrongData1.Hide();
    SetALTfileOK1.Hide();
    SaveALTfile1.Hide();
    Generate1.Hide();
    Run1.SetEnabled(false);
    SpearmanBrownProphecy1.SetEnabled(false);
    PrintGradesonIndividualReports1.SetChecked(true);
    // rdo_sort_none, rdo_sort_name and rdo_sort_scor form group 1, the next four form group 2, and
    // the three rdo_use_ items form group 3. The checks that follow pick the starting choice in
    // each group.
    for (ui::MenuItem* m : {&rdo_sort_none, &rdo_sort_name, &rdo_sort_scor}) m->radio_group = 1;
    for (ui::MenuItem* m : {&rdo_sort_numb, &rdo_sort_diff, &rdo_sort_disc, &rdo_sort_pbis}) {
        m->radio_group = 2;
    }
    for (ui::MenuItem* m : {&rdo_use_raw, &rdo_use_percent, &rdo_use_letters}) m->radio_group = 3;
    rdo_sort_none.SetChecked(true);
    rdo_sort_numb.SetChecked(true);
    rdo_use_raw.SetChecked(true);

    // ApplyEdition comes after the hiding above, so it can only show again the items its edition
    // allows. It comes before WireHandlers connects the events.
    ApplyEdition();
    WireHandlers();
    SetFocus(btn_gotodata);
}

void TZelForm::LayOut() {
    // Wide enough for a whole line of the quick examinee pane (an ID label of
    // 20 characters and the three bands) in its fixed-pitch font, and small
    // enough, with its title and menu bars, for a 1366 x 768 screen.
    client_width = 1000;
    client_height = 600;
    // The INPUT frame holds the ways into the editor this program has, with
    // no empty slot where one is missing.
    int y = 20;
    // Hidden options are skipped, so with all five visible y ends at 20 + 5 × 25 = 145 and
    // GroupBox1 is 150 high. With one hidden, y is 120 and everything below moves up 25.
    for (ui::RadioButton* r :
         {&rdo_enter_data, &rdo_read_file, &rdo_spss_file, &rdo_generate, &rdo_edit_data}) {
        if (!r->Visible()) continue;
        r->bounds = {12, y, 240, 22};
        y += 25;
    }
    GroupBox1.bounds = {8, 8, 262, y + 5};
    // With y = 145 this gives top = 8 + 145 + 5 + 6 = 164, a gap of 6 under the frame.
    const int top = 8 + y + 5 + 6;
    btn_gotodata.bounds = {8, top, 262, 30};
    Label5.bounds = {8, top + 38, 210, 20};
    txt_zel_name.bounds = {8, top + 60, 210, 24};
    Label6.bounds = {222, top + 62, 48, 20};
    btn_analyze.bounds = {8, top + 92, 262, 30};
    btn_view_examinee.bounds = {8, top + 128, 262, 30};
    btn_saveresults.bounds = {8, top + 164, 262, 30};
    GroupBox2.bounds = {8, top + 202, 262, 186};
    Label7.bounds = {10, 22, 240, 18};
    txt_results_name.bounds = {10, 42, 200, 24};
    Label8.bounds = {214, 44, 40, 20};
    chk_save_score_file.bounds = {10, 74, 244, 22};
    txt_score_filename.bounds = {28, 98, 182, 24};
    Label9.bounds = {214, 100, 40, 20};
    chk_save_item_file.bounds = {10, 128, 244, 22};
    txt_item_filename.bounds = {28, 152, 182, 24};
    Label10.bounds = {214, 154, 40, 20};
    // The panes take the rest of the width, 1000 − 280 − 8 = 712, and each is (600 − 24) / 2 = 288
    // high. The second starts at 16 + 288 = 304 and ends at 592, leaving 8 between the panes and 8
    // below.
    const int pane_left = 280;
    const int pane_width = client_width - pane_left - 8;
    const int pane_height = (client_height - 24) / 2;
    GroupBox3.bounds = {pane_left, 8, pane_width, pane_height};
    // Each memo is inset inside its frame, 712 − 16 = 696 wide and 288 − 28 = 260 high.
    memo_results.bounds = {8, 20, pane_width - 16, pane_height - 28};
    GroupBox4.bounds = {pane_left, 16 + pane_height, pane_width, pane_height};
    memo_items.bounds = {8, 20, pane_width - 16, pane_height - 28};
    // The column of commands on the left is gone through before the panes.
    tab_blocks = {{&GroupBox1, &btn_gotodata, &txt_zel_name, &btn_analyze, &btn_view_examinee,
                   &btn_saveresults, &GroupBox2}};
}

void TZelForm::ApplyEdition() {
    const Edition& e = CurrentEdition();
    rdo_read_file.SetCaption(e.read_file_caption);
    rdo_spss_file.SetVisible(e.has_text_insert_mode);
    Label7.SetCaption(e.results_label_caption);
    btn_view_examinee.SetCaption(e.view_results_caption);
    CreateNewDataFile1.SetVisible(e.has_data_file_commands);
    OpenQEXinputFile1.SetVisible(e.has_data_file_commands);
    SaveQEXInputFile1.SetVisible(e.has_data_file_commands);
    ViewResults1.SetVisible(e.has_view_results_item);
    ViewGradeReports1.SetCaption(e.view_grade_reports_caption);
    ViewGradeReports1.SetVisible(e.has_grade_report_viewer);
    SaveGradeReports1.SetCaption(e.save_grade_reports_caption);
    SaveRightWrongData1.SetVisible(e.rw_export_visible);
    PrintGradesonIndividualReports1.SetVisible(e.has_print_grades_item);
    HowtoSpeciallsaveSPSSfiles1.SetVisible(e.has_text_insert_help);
    WhatsNew1.SetVisible(e.has_whats_new);
    // Items an older program does not have at all must not answer their
    // shortcuts either: they are disabled as well as hidden.
    if (!e.has_data_file_commands) {
        CreateNewDataFile1.SetEnabled(false);
        OpenQEXinputFile1.SetEnabled(false);
    }
    // SetALTfileOK1 is always hidden by the constructor; an edition without it also gets it
    // disabled.
    if (!e.has_set_alt_ok) SetALTfileOK1.SetEnabled(false);
    // rdo_spss_file may have just been hidden, which moves every control below the INPUT frame, so
    // the layout is done again.
    LayOut();
}

void TZelForm::WireHandlers() {
    btn_gotodata.OnClick = [this] { btn_gotodataClick(); };
    btn_analyze.OnClick = [this] { btn_analyzeClick(); };
    btn_view_examinee.OnClick = [this] { btn_view_examineeClick(); };
    btn_saveresults.OnClick = [this] { btn_saveresultsClick(); };
    for (ui::RadioButton* r :
         {&rdo_enter_data, &rdo_read_file, &rdo_spss_file, &rdo_generate, &rdo_edit_data}) {
        // Choosing an input option only moves the focus; which option is checked is read when
        // btn_gotodata is pressed.
        r->OnClick = [this] { FocusGoToData(); };
    }
    txt_results_name.OnChange = [this] { txt_results_nameChange(); };
    // Unticking a quick-file box also forgets the name of its last file.
    chk_save_score_file.OnClick = [this] {
        // On each click the box's state is copied into the data set flag.
        ds().save_examinee_file = chk_save_score_file.Checked();
        if (!chk_save_score_file.Checked()) txt_score_filename.SetText("");
    };
    chk_save_item_file.OnClick = [this] {
        ds().save_item_file = chk_save_item_file.Checked();
        if (!chk_save_item_file.Checked()) txt_item_filename.SetText("");
    };

    CreateNewDataFile1.OnClick = [this] { CreateNewDataFile1Click(); };
    OpenQEXinputFile1.OnClick = [this] { OpenQEXinputFile1Click(); };
    SaveQEXInputFile1.OnClick = [this] { SaveQEXInputFile1Click(); };
    ViewResults1.OnClick = [this] { ViewResults1Click(); };
    // The menu item and the button share one handler.
    SaveResults1.OnClick = [this] { btn_saveresultsClick(); };
    ViewGradeReports1.OnClick = [this] { ViewGradeReports1Click(); };
    SaveGradeReports1.OnClick = [this] { SaveGradeReports1Click(); };
    SaveItemFile1.OnClick = [this] { SaveItemFile1Click(); };
    SaveRightWrongData1.OnClick = [this] { SaveRightWrongData1Click(); };
    SetALTfileOK1.OnClick = [this] { SetALTfileOK1Click(); };
    SaveALTfile1.OnClick = [this] { SaveAltfile1Click(); };
    Generate1.OnClick = [this] { Generate1Click(); };
    Exit1.OnClick = [this] { Exit1Click(); };
    // Analyze1 goes through Run1Click, which only calls btn_analyzeClick, so the menu item and the
    // button do the same work.
    Analyze1.OnClick = [this] { Run1Click(); };
    SpearmanBrownProphecy1.OnClick = [this] { SpearmanBrownProphecy1Click(); };

    SetPercentagesforGrades1.OnClick = [this] { SetPercentagesforGrades1Click(); };
    PrintGradesonIndividualReports1.OnClick = [this] { PrintGradesonIndividualReports1Click(); };
    SetPercentagesforItemDiscrimination1.OnClick = [this] {
        SetPercentagesforItemDiscrimination1Click();
    };
    rdo_sort_none.OnClick = [this] { rdo_sort_noneClick(); };
    rdo_sort_name.OnClick = [this] { rdo_sort_nameClick(); };
    rdo_sort_scor.OnClick = [this] { rdo_sort_scorClick(); };
    rdo_sort_numb.OnClick = [this] { rdo_sort_numbClick(); };
    rdo_sort_diff.OnClick = [this] { rdo_sort_diffClick(); };
    rdo_sort_disc.OnClick = [this] { rdo_sort_discClick(); };
    rdo_sort_pbis.OnClick = [this] { rdo_sort_pbisClick(); };
    rdo_use_raw.OnClick = [this] { rdo_use_rawClick(); };
    rdo_use_percent.OnClick = [this] { rdo_use_percentClick(); };
    rdo_use_letters.OnClick = [this] { rdo_use_lettersClick(); };
    ChangeSeedValueeverytimeGeneratorisCalled1.OnClick = [this] {
        ChangeSeedValueeverytimeGeneratorisCalled1Click();
    };

    SampleDataSet11.OnClick = [this] { SampleDataSet11Click(); };
    SampleDataSet21.OnClick = [this] { SampleDataSet21Click(); };
    SampleDataSet31.OnClick = [this] { SampleDataSet31Click(); };
    HowtoSpeciallsaveSPSSfiles1.OnClick = [this] { HowtoSpeciallsaveSPSSfiles1Click(); };
    Acknowledgements1.OnClick = [this] { Acknowledgements1Click(); };
    License1.OnClick = [this] { License1Click(); };
    WhatsNew1.OnClick = [this] { WhatsNew1Click(); };
    About1.OnClick = [this] { About1Click(); };
}

void TZelForm::FocusGoToData() {
    SetFocus(btn_gotodata);
}

// The editor is shown modally again after every return for as long as editor_pending is still set.
// The loop ends only once the editor cycle has cleared the flag.
void TZelForm::ShowEditorWhilePending() {
    while (ds().editor_pending) W().EditForm->ShowModal();
}

void TZelForm::BeginEditorCycle() {
    // The one way into the data editor, where every command that changes the
    // data set's data lives: the outputs go on describing the data of the
    // last analysis, from a copy set apart here.
    KeepAnalysedDataApart();
    // Analysis stays off from here on. The code after the editor loop checks
    // btn_analyze.Enabled(), so an analysis follows only if something enabled it again during the
    // cycle.
    btn_analyze.SetEnabled(false);
    btn_view_examinee.SetEnabled(false);
    Run1.SetEnabled(false);
}

void TZelForm::btn_gotodataClick() {
    BeginEditorCycle();
    DataSet& d = ds();

    // The checked option chooses the mode: rdo_edit_data 1, rdo_enter_data 2, rdo_spss_file 6,
    // rdo_read_file 3, rdo_generate 4. If none is checked, editor_mode keeps its previous value.
    if (rdo_edit_data.Checked())
        d.editor_mode = 1;
    else if (rdo_enter_data.Checked())
        d.editor_mode = 2;
    else if (rdo_spss_file.Checked())
        d.editor_mode = 6;
    else if (rdo_read_file.Checked())
        d.editor_mode = 3;
    else if (rdo_generate.Checked())
        d.editor_mode = 4;
    // Any mode above 1 clears the right/wrong state, the opened and saved flags and the data file
    // name. Mode 1 keeps them.
    if (d.editor_mode > 1) {
        d.right_wrong_data = false;
        d.file_opened = false;
        d.file_saved = false;
        d.data_file_name.clear();
    }
    // data_ready is cleared before the editor opens, so the automatic analysis below runs only if
    // the editor cycle sets it again.
    d.data_ready = false;
    d.editor_pending = true;
    ShowEditorWhilePending();
    if (btn_analyze.Enabled() && d.data_ready) btn_analyzeClick();
}

// Always uses mode 5 and always clears the file state. Unlike btn_gotodataClick it leaves
// data_ready alone and starts no analysis; it only moves the focus to btn_analyze when that is
// enabled.
void TZelForm::Generate1Click() {
    BeginEditorCycle();
    DataSet& d = ds();
    d.right_wrong_data = false;
    d.editor_mode = 5;
    Label6.Hide();
    txt_zel_name.SetText("UNSAVED");
    d.file_opened = false;
    d.file_saved = false;
    d.data_file_name.clear();
    d.editor_pending = true;
    // The data set's seed flag and the check on its menu item are both turned off, so they stay in
    // step.
    d.new_seed_each_time = false;
    ChangeSeedValueeverytimeGeneratorisCalled1.SetChecked(false);
    ShowEditorWhilePending();
    if (btn_analyze.Enabled()) SetFocus(btn_analyze);
}

// This handler and the next check an input option and then take exactly the path of the go-to-data
// button.
void TZelForm::OpenQEXinputFile1Click() {
    rdo_read_file.SetChecked(true);
    btn_gotodataClick();
}

void TZelForm::CreateNewDataFile1Click() {
    rdo_enter_data.SetChecked(true);
    btn_gotodataClick();
}

// Saving the input file is done by the editor form's own save command.
void TZelForm::SaveQEXInputFile1Click() {
    W().EditForm->Save1Click();
}

void TZelForm::Run1Click() {
    btn_analyzeClick();
}

void TZelForm::Exit1Click() {
    Close();
}

// On each change, txt_zel_name, which cannot be edited, is given the results name typed in
// GroupBox2.
void TZelForm::txt_results_nameChange() {
    txt_zel_name.SetText(txt_results_name.Text());
}

}  // namespace qex
