/*
 * A modal dialog that takes the case and item counts, a seed, the options per item and a
 * difficulty, then fills the data set and the editor with generated test data. The editor shows it
 * again while the data set's generate_pending flag stays set: generate clears that flag only when
 * every check passes, cancel always clears it, and both leave editor_mode at 1. On success the
 * generated keys and responses go into the data set's 1-based tables first. WriteResults then
 * rebuilds the editor's fields and data lines from the same generated test and the checked
 * buttons.
 */
#include "editor/gen_form.h"

#include <optional>
#include <string>
#include <vector>

#include "base/text_convert.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/answer_form.h"
#include "editor/edit_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

namespace {

// Options 2 to 5 give their digit; any other count gives "mix", including the 0 that
// CheckedOptionCount returns when Mix is checked.
const char* OptionsToken(int options) {
    switch (options) {
        case 2:
            return "2, ";
        case 3:
            return "3, ";
        case 4:
            return "4, ";
        case 5:
            return "5, ";
        default:
            return "mix, ";
    }
}

// Old texts end each token with ", " and spell the level out; new texts abbreviate the two "very"
// levels and add no separator, since this token ends the description.
const char* DifficultyToken(GenDifficulty d, bool old_texts) {
    switch (d) {
        case GenDifficulty::Easiest:
            return old_texts ? "Diff=easiest, " : "Diff=easiest";
        case GenDifficulty::VeryEasy:
            return old_texts ? "Diff=very easy, " : "Diff=v. easy";
        case GenDifficulty::Easy:
            return old_texts ? "Diff=easy, " : "Diff=easy";
        case GenDifficulty::Medium:
            return old_texts ? "Diff=medium, " : "Diff=medium";
        case GenDifficulty::Hard:
            return old_texts ? "Diff=hard, " : "Diff=hard";
        case GenDifficulty::VeryHard:
            return old_texts ? "Diff=very hard, " : "Diff=v. hard";
        case GenDifficulty::Hardest:
            return old_texts ? "Diff=hardest, " : "Diff=hardest";
    }
    return "";
}

// Each value becomes one character, '0' plus the value, so keys {1, 3, 2} give "132".
std::string Digits(const std::vector<int>& values) {
    std::string s;
    s.reserve(values.size());
    for (int v : values) s.push_back(static_cast<char>('0' + v));
    return s;
}

}  // namespace

// With no close box, the generate and cancel buttons are the ways the handlers here end the
// dialog; Mix and Medium start checked.
TGenForm::TGenForm() : ui::Form("TGenForm", "Data Generation Information") {
    close_box = false;
    LayOut();
    rdo_mix.SetChecked(true);
    rdo_medium.SetChecked(true);
    lbl_largen.word_wrap = true;
    ShowLargeNote(false);
    btn_generate.is_default = true;
    btn_cancel.is_cancel = true;
    btn_generate.OnClick = [this] { btn_generateClick(); };
    btn_cancel.OnClick = [this] { btn_cancelClick(); };
}

// The radio buttons stack 26 apart from top 24. The fifth option (Mix) sits at 24 + 26*4 = 128 and
// ends at 150, inside its 160-high box. The seventh level sits at 180 and ends at 202, inside 212.
void TGenForm::LayOut() {
    // As tall as the note on large data needs (ShowLargeNote).
    client_width = 580;
    lbl_num_cases.bounds = {16, 16, 320, 20};
    edit_num_cases.bounds = {344, 12, 100, 24};
    lbl_num_items.bounds = {16, 48, 320, 20};
    edit_num_items.bounds = {344, 44, 100, 24};
    lbl_seed.bounds = {16, 80, 320, 20};
    edit_seed.bounds = {344, 76, 100, 24};
    GroupBox1.bounds = {16, 116, 160, 160};
    const std::vector<ui::RadioButton*> options = {&rdo_2, &rdo_3, &rdo_4, &rdo_5, &rdo_mix};
    for (std::size_t k = 0; k < options.size(); ++k) {
        options[k]->bounds = {12, 24 + 26 * static_cast<int>(k), 136, 22};
    }
    GroupBox2.bounds = {188, 116, 376, 212};
    const std::vector<ui::RadioButton*> levels = {&rdo_easiest, &rdo_veryeasy, &rdo_easy,
                                                  &rdo_medium,  &rdo_hard,     &rdo_veryhard,
                                                  &rdo_hardest};
    for (std::size_t k = 0; k < levels.size(); ++k) {
        levels[k]->bounds = {12, 24 + 26 * static_cast<int>(k), 352, 22};
    }
    btn_generate.bounds = {160, 340, 120, 32};
    btn_cancel.bounds = {300, 340, 120, 32};
    lbl_largen.bounds = {16, 384, 548, 44};
}

// Hidden note: the buttons end at 340 + 32, so the height is 384. Shown: the note ends at 384 +
// 44, so the height is 440.
void TGenForm::ShowLargeNote(bool shown) {
    lbl_largen.SetVisible(shown);
    // The window ends a margin below its buttons, or below the note.
    const ui::Rect& below = shown ? lbl_largen.bounds : btn_generate.bounds;
    SetClientSize(client_width, below.top + below.height + 12);
}

// Returns 0 when no fixed count is checked (Mix); that 0 goes to the generator settings and to
// OptionsToken.
int TGenForm::CheckedOptionCount() const {
    if (rdo_2.Checked()) return 2;
    if (rdo_3.Checked()) return 3;
    if (rdo_4.Checked()) return 4;
    if (rdo_5.Checked()) return 5;
    return 0;
}

// Medium is the fallback when no level is checked.
GenDifficulty TGenForm::CheckedDifficulty() const {
    if (rdo_easiest.Checked()) return GenDifficulty::Easiest;
    if (rdo_veryeasy.Checked()) return GenDifficulty::VeryEasy;
    if (rdo_easy.Checked()) return GenDifficulty::Easy;
    if (rdo_medium.Checked()) return GenDifficulty::Medium;
    if (rdo_hard.Checked()) return GenDifficulty::Hard;
    if (rdo_veryhard.Checked()) return GenDifficulty::VeryHard;
    if (rdo_hardest.Checked()) return GenDifficulty::Hardest;
    return GenDifficulty::Medium;
}

void TGenForm::btn_generateClick() {
    DataSet& d = ds();
    const Edition& ed = CurrentEdition();
    bool error = false;
    // Shows the message, puts the focus on the field at fault and marks the attempt as failed so
    // the dialog comes back.
    auto fail = [&](const std::string& message, ui::Edit& field) {
        ui::ShowMessage(message);
        SetFocus(field);
        error = true;
    };

    // Each check stops at its first failure. A count goes to the data set
    // only once it is known to be in range, so a rejected value never
    // becomes the size that other commands walk.
    [&] {
        // The checks run inside an immediately called lambda, so each return through fail skips
        // every later step.
        const std::optional<int> cases = TryStrToInt(edit_num_cases.Text());
        if (!cases) return fail("Number of Cases must be an integer", edit_num_cases);
        if (*cases < 1 || *cases > d.max_examinees) {
            return fail("Number of Cases must be between 1 and " + std::to_string(d.max_examinees),
                        edit_num_cases);
        }
        d.num_examinees = *cases;

        const std::optional<int> items = TryStrToInt(edit_num_items.Text());
        if (!items) return fail("Number of Items must be an integer", edit_num_items);
        if (*items < 1 || *items > ed.max_items) {
            return fail("Number of Items must be between 1 and " + std::to_string(ed.max_items),
                        edit_num_items);
        }
        d.num_items = *items;

        const std::optional<long double> seed = TryStrToFloat(edit_seed.Text());
        if (!seed) return fail("Seed must be a numeric value", edit_seed);
        // The field is rewritten with the folded integer actually used. A later opening that keeps
        // the dialog's values therefore regenerates the same data.
        const FoldedSeed folded = FoldSeed(*seed);
        SeedState& s = seed_state();
        s.generator_seed = folded.seed;
        s.generator_seed_int = folded.seed_int;
        edit_seed.SetText(std::to_string(folded.seed_int));

        // The note appears only when the edition asks for it and there are more than 1000 cases,
        // e.g. 1001.
        ShowLargeNote(ed.generator_help.large_generation_note && d.num_examinees > 1000);

        GenerationSettings settings;
        settings.num_cases = d.num_examinees;
        settings.num_items = d.num_items;
        settings.seed_int = folded.seed_int;
        settings.options_per_item = CheckedOptionCount();
        settings.difficulty = CheckedDifficulty();
        settings.max_options = d.max_options;
        const GeneratedTest t = GenerateTest(settings);

        // Generated data replace the editor's: no alternatives of earlier data.
        ForgetAlternativeAnswers();
        // The tables are 1-based while the generated vectors are 0-based, hence i - 1. Every
        // accepted-answer slot gets the key, so no item has an alternative answer.
        for (int i = 1; i <= d.num_items; ++i) {
            const auto key = static_cast<std::int8_t>(t.keys[static_cast<std::size_t>(i - 1)]);
            d.item_key[i] = key;
            for (int slot = 1; slot <= kMaxAccepted; ++slot) d.accepted_answers[i][slot] = key;
        }
        for (int e = 1; e <= d.num_examinees; ++e) {
            const std::string& line = t.response_lines[static_cast<std::size_t>(e - 1)];
            for (int i = 1; i <= d.num_items; ++i) {
                // Each response is the digit character of the generated line minus '0'.
                d.responses.write(e)[i] =
                    static_cast<std::int8_t>(line[static_cast<std::size_t>(i - 1)] - '0');
            }
        }
        WriteResults(t, folded.seed_int);
    }();

    // A failed check keeps the flag set, so the editor's loop shows the dialog again with the
    // typed values still in place.
    d.generate_pending = error;
    Close();
    d.editor_mode = 1;
}

void TGenForm::WriteResults(const GeneratedTest& t, std::int32_t seed_int) {
    DataSet& d = ds();
    const Edition& ed = CurrentEdition();
    TEditForm& editor = *W().EditForm;
    const int n = d.num_items;
    const int cases = d.num_examinees;

    d.answer_key = Digits(t.keys);
    d.options = Digits(t.options);
    d.include = std::string(static_cast<std::size_t>(n), 'Y');

    // The data window is emptied before the fields change and refilled only at the end with the
    // labelled lines.
    editor.MemoData.Clear();
    editor.txt_label_length.SetText(std::to_string(GeneratedLabelLength(n)));
    editor.txt_cases.SetText(std::to_string(cases));
    editor.txt_items.SetText(std::to_string(n));
    editor.txt_missing_data.SetText(ed.missing_data_symbol);

    const bool old_texts = ed.generator_help.old_generator_texts;
    const std::string description =
        "Cases=" + std::to_string(cases) + ", " + "Items=" + std::to_string(n) + ", " +
        "Seed=" + std::to_string(seed_int) + ", " + (old_texts ? "#Options=" : "Options=") +
        OptionsToken(CheckedOptionCount()) + DifficultyToken(CheckedDifficulty(), old_texts);
    editor.txt_comments.SetText(description);
    // Old texts put the description in the comments under a fixed title. New texts move it into
    // the title after "Generated: " and empty the comments.
    if (old_texts) {
        editor.txt_title.SetText("Generated Data: ");
    } else {
        editor.txt_title.SetText("Generated: " + editor.txt_comments.Text());
        editor.txt_comments.SetText("");
    }

    editor.txt_answer_key.SetText(d.answer_key);
    editor.txt_options.SetText(d.options);
    editor.txt_include.SetText(d.include);

    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(cases));
    // Each data line is the generated label for examinee e followed by that examinee's response
    // digits.
    for (int e = 1; e <= cases; ++e) {
        lines.push_back(GeneratedLabel(e, cases, n) +
                        t.response_lines[static_cast<std::size_t>(e - 1)]);
    }
    editor.MemoData.SetLines(std::move(lines));
}

void TGenForm::btn_cancelClick() {
    // Clearing the flag ends the editor's loop. Like generate, cancel leaves editor_mode at 1, so
    // the preset mode is left either way.
    ds().generate_pending = false;
    Close();
    ds().editor_mode = 1;
}

}  // namespace qex
