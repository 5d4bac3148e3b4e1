#include <string>

#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "editor/gen_form.h"
#include "editor/generator.h"
#include "editor/table_form.h"
#include "mainwindow/program_windows.h"

namespace qex {

// Prepares the generator dialog and shows it until it is no longer pending.
// The preset mode always proposes the same data set; the first use of a run
// proposes a seed drawn at random; later uses keep the dialog's last values,
// so that generating again gives the same data, unless a new seed is wanted
// every time.
void TEditForm::GenerateData1Click() {
    DataSet& d = ds();
    const Edition& ed = CurrentEdition();
    TGenForm& g = *W().GenForm;
    SeedState& seeds = seed_state();

    d.num_content_areas = 0;
    if (ed.has_old_table_window && W().TableForm != nullptr) {
        W().TableForm->txt_num_content.SetText("0");
    }
    if (d.editor_mode == 5) {
        g.rdo_medium.SetChecked(true);
        g.edit_num_cases.SetText("20");
        g.edit_num_items.SetText("30");
        g.edit_seed.SetText("1804");
        g.rdo_mix.SetChecked(true);
    } else if (d.first_generation) {
        g.rdo_medium.SetChecked(true);
        g.rdo_mix.SetChecked(true);
        g.edit_num_cases.SetText("20");
        g.edit_num_items.SetText("30");
        seeds.generator_seed_draw = DrawSeed(999999, true);
        g.edit_seed.SetText(std::to_string(seeds.generator_seed_draw));
    }
    if (d.new_seed_each_time && !d.first_generation) {
        seeds.generator_seed_draw = DrawSeed(ed.generator_help.redrawn_seed_limit, false);
        g.edit_seed.SetText(std::to_string(seeds.generator_seed_draw));
    }
    d.first_generation = false;

    d.generate_pending = true;
    g.ShowLargeNote(false);
    while (d.generate_pending) g.ShowModal();

    if (W().TableForm != nullptr) W().TableForm->Reset1Click();
    d.editor_mode = 1;
    if (g.Shown()) g.Close();
}

}  // namespace qex
