#include <array>
#include <string>
#include <vector>

#include "base/utf8_text.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/answer_form.h"
#include "editor/edit_form.h"
#include "editor/table_form.h"
#include "editor/validation.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

void TEditForm::SetTableofSpecifications1Click() {
    TTableForm& t = *W().TableForm;
    if (CurrentEdition().has_old_table_window) {
        // The older window is shown once, with no pending flag.
        if (ds().num_items < 52) {
            t.ShowModal();
        } else {
            ui::ShowMessage("Sorry, this procedure is only available for up to 51 items");
        }
        return;
    }
    t.LayOutItemGrids(ds().num_items);
    ds().table_pending = true;
    while (ds().table_pending) t.ShowModal();
}

namespace {

// Column headings of the answer grid, three lines each.
const std::array<std::array<const char*, 3>, 11> kAnswerHeadings = {{
    {"", "Item", "Number"},
    {"Number", "of", "Options"},
    {"Correct", "Answer", "in Key"},
    {"2nd", "Correct", "Answer"},
    {"3rd", "Correct", "Answer"},
    {"4th", "Correct", "Answer"},
    {"5th", "Correct", "Answer"},
    {"6th", "Correct", "Answer"},
    {"7th", "Correct", "Answer"},
    {"8th", "Correct", "Answer"},
    {"9th", "Correct", "Answer"},
}};

// The character at position pos (counted in characters from 1), or "".
std::string CharText(const std::string& s, int pos) {
    if (pos < 1) return {};
    return std::string(utf8::At(s, static_cast<std::size_t>(pos)));
}

}  // namespace

void TEditForm::SetAlternativeCorrectAnswers1Click() {
    if (W().AnswerForm == nullptr) return;
    TAnswerForm& a = *W().AnswerForm;
    DataSet& d = ds();
    bool error = false;
    ValidateEditorData(error);
    if (error) return;

    // Every alternative set earlier is dropped from scoring until the next OK;
    // the items coded A are scored by their key alone meanwhile (also after
    // Cancel), the others have no alternatives.
    for (int i = 1; i <= d.num_items; ++i) {
        for (int slot = 1; slot <= kMaxAccepted; ++slot)
            d.accepted_answers[i][slot] = d.item_key[i];
        d.alternatives_set[i] = false;
    }
    std::vector<TAnswerForm::ItemOfRow> rows;
    for (int i = 1; i <= d.num_items; ++i) {
        const std::string code = CharText(d.include, i);
        if (code != "A" && code != "a") continue;
        rows.push_back({i, CharText(d.options, i), CharText(d.answer_key, i)});
        d.alternatives_set[i] = true;
    }
    if (rows.empty()) {
        ui::ShowMessage("No items were flagged with an A in the INCLUDE ITEM? line");
        return;
    }
    // Each item's further answers come along into its row, wherever the
    // include codes put it now.
    a.LayOutRows(rows);
    const int r = static_cast<int>(rows.size());
    d.num_alternative_items = r;
    a.SetShownColumns(d.max_item_options + 2);
    if (d.max_item_options >= 2) {
        for (int c = 0; c <= 10; ++c) {
            if (c >= 4 && d.max_item_options <= c - 2) continue;
            for (int line = 0; line < 3; ++line) {
                a.titlegrid.SetCell(
                    c, line,
                    kAnswerHeadings[static_cast<std::size_t>(c)][static_cast<std::size_t>(line)]);
            }
        }
    }
    d.alt_dialog_pending = true;
    if (!d.show_alt_dialog) return;
    while (ds().alt_dialog_pending) a.ShowModal();
}

}  // namespace qex
