/*
 * Backs the grading scale dialog. The scale in force lives in the data set as four flags, which
 * each radio handler sets before ShowSlotsOfScale shows, fills and colours the slot edits that
 * scale uses and hides and empties the rest. OK parses and range-checks every shown edit into the
 * data set's cut-offs, then checks that the letter scales descend, leaving the outcome in
 * dialog_error. The save and read buttons map the radios and edits to and from the grade defaults
 * file through DefaultsFileEdits.
 */
#include "editor/grade_form.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/text_convert.h"
#include "datafiles/grade_defaults_file.h"
#include "dataset/data_set.h"
#include "platform/application.h"

namespace qex {

namespace {

enum class Scale { None, PassFail, Five, Twelve };

// Pass/fail is tested first, so if several flags were set the earliest wins; none set means no
// grades.
Scale ScaleInForce() {
    const DataSet& d = ds();
    if (d.grades_pass_fail) return Scale::PassFail;
    if (d.grades_five) return Scale::Five;
    if (d.grades_twelve) return Scale::Twelve;
    return Scale::None;
}

// Sets exactly one of the four flags, which keeps ScaleInForce unambiguous.
void SetScaleFlags(Scale s) {
    DataSet& d = ds();
    d.grades_none = s == Scale::None;
    d.grades_pass_fail = s == Scale::PassFail;
    d.grades_five = s == Scale::Five;
    d.grades_twelve = s == Scale::Twelve;
}

// The slots a scale uses, in slot order.
std::vector<int> SlotsOf(Scale s) {
    switch (s) {
        case Scale::PassFail:
            return {1};
        case Scale::Five:
            // Slots 1, 4, 7 and 10 are the A, B, C and D edits; pass/fail uses only the first
            // edit, whose label reads Pass.
            return {1, 4, 7, 10};
        case Scale::Twelve:
            return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        case Scale::None:
            break;
    }
    return {};
}

const std::array<const char*, kGradeSlots + 1> kTwelveDefaults = {
    "", "94", "91", "88", "84", "81", "78", "74", "71", "68", "64", "61"};
const std::array<const char*, kGradeSlots + 1> kGradeNames = {"",   "A", "A-", "B+", "B", "B-",
                                                              "C+", "C", "C-", "D+", "D", "D-"};

std::string DefaultText(Scale s, int slot) {
    switch (s) {
        case Scale::PassFail:
            return "70";
        case Scale::Five:
            switch (slot) {
                case 1:
                    return "90";
                case 4:
                    return "80";
                case 7:
                    return "70";
                default:
                    return "60";
            }
        case Scale::Twelve:
            return kTwelveDefaults[static_cast<std::size_t>(slot)];
        case Scale::None:
            break;
    }
    return {};
}

// The shortest general decimal form with at most 15 significant digits:
// fixed notation unless the value is below 0.00001 or has more than 15 digits
// before the separator, then "1.5E20" style.
std::string FormatGeneral(double v) {
    if (v == 0.0) return "0";
    char buf[64];
    // %.14e rounds to 15 significant digits; the digits are then gathered without the point and
    // trailing zeros trimmed, so 1234.5 gives digits 12345 and exponent 3.
    std::snprintf(buf, sizeof buf, "%.14e", v);
    // buf: [-]d.ddddddddddddddde[+-]xx
    std::string s(buf);
    const auto epos = s.find('e');
    const int exponent = std::atoi(s.c_str() + epos + 1);
    const bool negative = s[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < epos; ++i) {
        if (s[i] != '.') digits += s[i];
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const std::string sep(1, DecimalSeparator());
    std::string out = negative ? "-" : "";
    // Traces: 1234.5 splits after int_len 4 into 1234 and 5; 70 pads digit 7 to 70; 0.05 has
    // exponent -2 and gets one zero after the separator; 1.5e20 falls to the exponent form.
    if (std::fabs(v) >= 0.00001 && exponent < 15) {
        if (exponent < 0) {
            out += "0" + sep + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const auto int_len = static_cast<std::size_t>(exponent + 1);
            if (digits.size() <= int_len) {
                out += digits + std::string(int_len - digits.size(), '0');
            } else {
                out += digits.substr(0, int_len) + sep + digits.substr(int_len);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += sep + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return out;
}

}  // namespace

TGradeForm::TGradeForm() : ui::Form("TGradeForm", "Grade Percentages") {
    close_box = false;
    LayOut();
    // Handlers are wired only at the end, so this initial check runs none of this dialog's click
    // handlers.
    rdo_grade0.SetChecked(true);
    for (int slot = 1; slot <= kGradeSlots; ++slot) {
        SlotLabel(slot).Hide();
        SlotEdit(slot).Hide();
        SlotLabel(slot).SetBackground(ui::colors::kSkyBlue);
        SlotEdit(slot).SetBackground(ui::colors::kSkyBlue);
    }
    btn_grade_OK.is_default = true;
    btn_grade_OK.closes_form = true;
    btn_cancel.is_cancel = true;
    btn_cancel.closes_form = true;
    WireHandlers();
}

void TGradeForm::LayOut() {
    client_width = 500;
    client_height = 420;
    Label10.bounds = {16, 12, 460, 20};
    rdo_grade2.bounds = {28, 36, 440, 22};
    rdo_grade5.bounds = {28, 60, 440, 22};
    rdo_grade12.bounds = {28, 84, 440, 22};
    rdo_grade0.bounds = {28, 108, 440, 22};
    Label1.bounds = {16, 142, 460, 20};
    // Two columns of cut-offs: A to C+ on the left, C to D- on the right.
    for (int slot = 1; slot <= kGradeSlots; ++slot) {
        // Slots 1..6 fill rows 0..5 of the left column and 7..11 rows 0..4 of the right: slot 8
        // lands at x 240, y 200.
        const int column = slot <= 6 ? 0 : 1;
        const int row = slot <= 6 ? slot - 1 : slot - 7;
        const int x = 40 + column * 200;
        const int y = 170 + row * 30;
        SlotLabel(slot).bounds = {x, y + 3, 60, 20};
        SlotEdit(slot).bounds = {x + 64, y, 80, 24};
    }
    // Each column is filled in from its top grade down before the next.
    tab_blocks.assign(2, {});
    for (int slot = 1; slot <= kGradeSlots; ++slot) {
        tab_blocks[slot <= 6 ? 0 : 1].push_back(&SlotEdit(slot));
    }
    btn_read_ini.bounds = {16, 354, 150, 28};
    btn_save_ini.bounds = {176, 354, 150, 28};
    btn_defaults.bounds = {336, 354, 150, 28};
    btn_grade_OK.bounds = {256, 386, 110, 28};
    btn_cancel.bounds = {376, 386, 110, 28};
}

void TGradeForm::WireHandlers() {
    rdo_grade0.OnClick = [this] { rdo_grade0Click(); };
    rdo_grade2.OnClick = [this] { rdo_grade2Click(); };
    rdo_grade5.OnClick = [this] { rdo_grade5Click(); };
    rdo_grade12.OnClick = [this] { rdo_grade12Click(); };
    btn_defaults.OnClick = [this] { btn_defaultsClick(); };
    btn_grade_OK.OnClick = [this] { btn_grade_OKClick(); };
    btn_cancel.OnClick = [this] { btn_cancelClick(); };
    btn_save_ini.OnClick = [this] { btn_save_iniClick(); };
    btn_read_ini.OnClick = [this] { btn_read_iniClick(); };
}

ui::Edit& TGradeForm::SlotEdit(int slot) {
    std::array<ui::Edit*, kGradeSlots + 1> edits = {
        nullptr,      &txt_gradeA, &txt_gradeAm, &txt_gradeBp, &txt_gradeB, &txt_gradeBm,
        &txt_gradeCp, &txt_gradeC, &txt_gradeCm, &txt_gradeDp, &txt_gradeD, &txt_gradeDm};
    // slot must be 1..11: at() throws std::out_of_range beyond 11, and entry 0 holds no edit.
    return *edits.at(static_cast<std::size_t>(slot));
}

ui::Label& TGradeForm::SlotLabel(int slot) {
    std::array<ui::Label*, kGradeSlots + 1> labels = {
        nullptr,      &lbl_gradeA, &lbl_gradeAm, &lbl_gradeBp, &lbl_gradeB, &lbl_gradeBm,
        &lbl_gradeCp, &lbl_gradeC, &lbl_gradeCm, &lbl_gradeDp, &lbl_gradeD, &lbl_gradeDm};
    return *labels.at(static_cast<std::size_t>(slot));
}

std::vector<ui::Edit*> TGradeForm::DefaultsFileEdits(int categories) {
    switch (categories) {
        case 2:
            // Two categories store the A edit, shown as Pass, and the A- edit, which the pass/fail
            // scale keeps hidden.
            return {&txt_gradeA, &txt_gradeAm};
        case 5:
            return {&txt_gradeA, &txt_gradeB, &txt_gradeC, &txt_gradeD};
        case 12: {
            std::vector<ui::Edit*> all;
            for (int slot = 1; slot <= kGradeSlots; ++slot) all.push_back(&SlotEdit(slot));
            return all;
        }
        default:
            return {};
    }
}

void TGradeForm::ShowSlotsOfScale() {
    const Scale s = ScaleInForce();
    const std::vector<int> used = SlotsOf(s);
    const DataSet& d = ds();
    for (int slot = 1; slot <= kGradeSlots; ++slot) {
        ui::Label& label = SlotLabel(slot);
        ui::Edit& edit = SlotEdit(slot);
        bool in_use = false;
        for (int u : used) in_use = in_use || u == slot;
        if (in_use) {
            label.SetBackground(ui::colors::kCream);
            edit.SetBackground(std::nullopt);  // the system's window colour
            label.Show();
            edit.Show();
            // A cut-off of -1 marks one never stored, so the scale's default text is shown
            // instead.
            const double cut = d.grade_cutoffs[slot];
            edit.SetText(cut != -1.0 ? FormatGeneral(cut) : DefaultText(s, slot));
        } else {
            label.Hide();
            edit.Hide();
            label.SetBackground(ui::colors::kSkyBlue);
            edit.SetBackground(ui::colors::kSkyBlue);
            edit.SetText("");
        }
    }
}

void TGradeForm::rdo_grade12Click() {
    SetScaleFlags(Scale::Twelve);
    ShowSlotsOfScale();
    // Every scale but pass/fail restores the A caption, undoing a Pass caption set by an earlier
    // pass/fail click.
    lbl_gradeA.SetCaption(" A  =");
    lbl_gradeAm.SetCaption(" A- =");
}

void TGradeForm::rdo_grade5Click() {
    SetScaleFlags(Scale::Five);
    ShowSlotsOfScale();
    lbl_gradeA.SetCaption(" A  =");
    lbl_gradeAm.SetCaption(" A- =");
}

void TGradeForm::rdo_grade2Click() {
    SetScaleFlags(Scale::PassFail);
    ShowSlotsOfScale();
    lbl_gradeA.SetCaption(" Pass =");
    lbl_gradeAm.SetCaption(" A- =");
}

void TGradeForm::rdo_grade0Click() {
    // Choosing no categories also turns off the data set's letter-grade display.
    ds().show_letter_grades = false;
    SetScaleFlags(Scale::None);
    ShowSlotsOfScale();
    lbl_gradeA.SetCaption(" A  =");
    lbl_gradeAm.SetCaption(" A- =");
}

void TGradeForm::btn_defaultsClick() {
    const Scale s = ScaleInForce();
    // Only the slots of the scale in force are reset; hidden edits keep their empty text.
    for (int slot : SlotsOf(s)) SlotEdit(slot).SetText(DefaultText(s, slot));
}

void TGradeForm::btn_grade_OKClick() {
    DataSet& d = ds();
    const Scale s = ScaleInForce();
    bool error = false;
    // Every shown edit is tested, so one OK can show several messages.
    for (int slot : SlotsOf(s)) {
        ui::Edit& edit = SlotEdit(slot);
        // On a parse failure the stored cut-off keeps its earlier value, and the range test below
        // then judges that old value, so one bad edit can give two messages.
        if (const auto v = TryStrToFloat(edit.Text())) {
            d.grade_cutoffs[slot] = static_cast<double>(*v);
        } else {
            ui::ShowMessage("Percentage must be a numeric value between 0-100");
            SetFocus(edit);
            error = true;
        }
        if (d.grade_cutoffs[slot] < 0.0 || d.grade_cutoffs[slot] > 100.0) {
            ui::ShowMessage("Percentage must be between 0 and 100");
            SetFocus(edit);
            error = true;
        }
    }
    // Pass/fail has one slot and needs no order; the letter scales must strictly descend over
    // consecutive used slots. B 80 above C 85 stops at that first pair, names B or C and focuses
    // B.
    if (s == Scale::Five || s == Scale::Twelve) {
        const std::vector<int> slots = SlotsOf(s);
        for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
            const int upper = slots[i], lower = slots[i + 1];
            if (!(d.grade_cutoffs[upper] > d.grade_cutoffs[lower])) {
                ui::ShowMessage(std::string("Grades are not in numerical order (check the "
                                            "Percentage for ") +
                                kGradeNames[static_cast<std::size_t>(upper)] + " or " +
                                kGradeNames[static_cast<std::size_t>(lower)] + ")");
                SetFocus(SlotEdit(upper));
                error = true;
                break;
            }
        }
    }
    // Cut-offs that parsed are already stored even when error is set.
    d.dialog_error = error;
}

void TGradeForm::btn_cancelClick() {
    // Cancel only clears the error flag; scale flags already set by the radio handlers stay
    // changed.
    ds().dialog_error = false;
}

void TGradeForm::btn_save_iniClick() {
    // Saving always uses the fixed defaults file name, not a path chosen by an earlier read.
    ini_path = kGradeDefaultsFileName;
    int categories = 0;
    // The count comes from the checked radio rather than the data set's flags, and stays 0 when
    // none is checked.
    if (rdo_grade0.Checked())
        categories = 0;
    else if (rdo_grade2.Checked())
        categories = 2;
    else if (rdo_grade5.Checked())
        categories = 5;
    else if (rdo_grade12.Checked())
        categories = 12;
    std::vector<std::string> values;
    for (ui::Edit* e : DefaultsFileEdits(categories)) values.push_back(e->Text());
    WriteGradeDefaults(ini_path, categories, values);
}

void TGradeForm::btn_read_iniClick() {
    ui::FileDialogOptions o;
    o.title = ui::WithoutMnemonics(btn_read_ini.Caption());
    o.default_ext = "ini";
    o.filter = "INI files (*.ini)|*.ini";
    o.file_name = "QEX";
    const auto chosen = ui::App().OpenDialog(o);
    // A cancelled open dialog changes nothing, ini_path included.
    if (!chosen) return;
    ini_path = *chosen;
    // The whole file is read, and its count converted, before anything changes.
    const GradeDefaults g = ReadGradeDefaults(ini_path);
    // Only count 0 runs a handler here; the other counts just check their radio. An unknown count
    // checks No Categories and, since DefaultsFileEdits returns none for it, fills no edit.
    switch (g.categories) {
        case 0:
            rdo_grade0.SetChecked(true);
            rdo_grade0Click();
            break;
        case 2:
            rdo_grade2.SetChecked(true);
            break;
        case 5:
            rdo_grade5.SetChecked(true);
            break;
        case 12:
            rdo_grade12.SetChecked(true);
            break;
        default:
            rdo_grade0.SetChecked(true);
            break;
    }
    const std::vector<ui::Edit*> edits = DefaultsFileEdits(g.categories);
    // The i-th value of the file goes to the i-th edit that DefaultsFileEdits returns for its
    // count.
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(g.Value(i));
}

}  // namespace qex
