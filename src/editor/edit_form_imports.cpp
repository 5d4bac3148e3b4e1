#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text_convert.h"
#include "base/utf8_text.h"
#include "datafiles/text_import.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "platform/application.h"

namespace qex {

namespace {

// The open dialog of both text imports; the chosen folder becomes the current
// directory.
std::optional<std::string> ChooseTextFile(const ui::MenuItem& command) {
    ui::FileDialogOptions o;
    o.title = ui::WithoutMnemonics(command.Caption());
    o.filter = "Text files (*.txt,*.out,*.dat,*.csv)|*.txt;*.out;*.dat;*.csv|All Files (*.*)|*.*";
    return ui::App().OpenDialog(o);
}

}  // namespace

// The data window takes the lines of a text file; nothing else changes. The
// whole file is read first, so a file that cannot be read leaves the window
// as it was.
void TEditForm::Insert1Click() {
    const auto path = ChooseTextFile(Insert1);
    if (!path) return;
    std::vector<std::string> lines = ReadImportLines(*path);
    ds().open_path = *path;
    MemoData.SetLines(std::move(lines));
}

// The first line of the file gives the answer key (from its first digit on),
// the other lines go to the data window.
void TEditForm::InsertDataKey1Click() {
    const auto path = ChooseTextFile(InsertDataKey1);
    if (!path) return;
    std::vector<std::string> lines = ReadImportLines(*path);
    ds().open_path = *path;
    const std::string key = KeyOfFirstLine(lines.front());
    lines.erase(lines.begin());
    // After the key line one more line is always read, empty at the end of the file.
    if (lines.empty()) lines.emplace_back();
    MemoData.Clear();
    txt_answer_key.SetText(key);
    MemoData.SetLines(std::move(lines));
}

// Turns the scanner records in the data window into the editor's layout: the
// first pair of records is the answer key, every further pair an examinee.
// The item count must have been typed first.
void TEditForm::InsertKORVEXdata1Click() {
    const Edition& e = CurrentEdition();
    const auto items = TryStrToInt(txt_items.Text());
    if (!items) {
        ui::ShowMessage("Number of Items must be an integer");
        SetFocus(txt_items);
        return;
    }
    if (*items < 1 || *items > e.max_items) {
        ui::ShowMessage("Number of Items must be between 1 and " + std::to_string(e.max_items));
        SetFocus(txt_items);
        return;
    }
    const std::size_t records = ScannerRecordCount(MemoData.Lines());
    if (records > static_cast<std::size_t>(kMaxScannerRecords)) {
        ui::ShowMessage(TooManyScannerRecordsMessage(records));
        return;
    }
    // Every line must stay within what the analysis takes: with many items
    // the label gives up its blank end, and a label that is not blank there
    // stops the conversion before anything changes.
    if (const std::vector<int> too_long = ScannerLabelsTooLong(MemoData.Lines(), *items);
        !too_long.empty()) {
        ui::ShowMessage(ScannerLabelsTooLongMessage(too_long, *items));
        return;
    }
    const char missing = e.missing_data_symbol.empty() ? '9' : e.missing_data_symbol.front();
    ScannerConversion c = ConvertScannerRecords(MemoData.Lines(), *items, missing);

    MemoData.Clear();
    if (c.has_key) txt_answer_key.SetText(c.key);
    MemoData.SetLines(std::move(c.data_lines));
    txt_label_length.SetText(std::to_string(c.label_length));
    txt_items.SetText(std::to_string(utf8::Length(txt_answer_key.Text())));
    txt_cases.SetText(std::to_string(MemoData.Lines().size()));
    const auto n = static_cast<std::size_t>(std::max(ds().num_items, 0));
    txt_options.SetText(std::string(n, '5'));
    txt_include.SetText(std::string(n, 'Y'));
    if (!c.problems.empty()) ui::ShowMessage(ScannerProblemsMessage(c.problems));
}

}  // namespace qex
