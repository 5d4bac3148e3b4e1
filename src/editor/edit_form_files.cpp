// The data editor's Open, Save and "Open QEX v3.3.0 File": the data file made
// from the editor's fields and the settings windows, and a file put back into
// them as if the user had typed it, the settings dialogs' OK commands included.
#include "editor/edit_form_files.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "analysis/scoring.h"
#include "base/file_writer.h"
#include "base/text_convert.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/answer_form.h"
#include "editor/disc_form.h"
#include "editor/edit_form.h"
#include "editor/grade_form.h"
#include "editor/known_data_files.h"
#include "editor/table_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

namespace {

constexpr const char* kQexFilter = "QEX files (*.qex)|*.qex";
constexpr const char* kQexExtension = "qex";
constexpr int kOldTableItems = 51;
constexpr const char* kKnowledge = "Knowledge";
constexpr const char* kBeyondKnowledge = "Beyond Knowledge";

// The lines of the data window as the window library lists them: the empty
// line after a final line break is no line of its own.
std::vector<std::string> DataWindowLines(const ui::Memo& memo) {
    std::vector<std::string> lines = memo.Lines();
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

GradingBlock GradingFromWindow() {
    TGradeForm& g = *W().GradeForm;
    GradingBlock b;
    if (g.rdo_grade0.Checked()) {
        b.count = 0;
    } else if (g.rdo_grade2.Checked()) {
        b.count = 2;
    } else if (g.rdo_grade5.Checked()) {
        b.count = 5;
    } else if (g.rdo_grade12.Checked()) {
        b.count = 12;
    } else {
        b.count = ds().grade_count;
    }
    for (int slot : GradeSlots(b.count)) b.values.push_back(g.SlotEdit(slot).Text());
    return b;
}

// The alternative answers as the data are scored, one row per item coded A in
// the include line, in item order, each naming its item: a reader that takes
// the rows in order, as earlier versions do, and one that takes each row's
// item number both give every item its own answers. Answers go as the lists
// of the analysis show them; only one-digit answers keep their place in the
// file's answers line, anything else never passed the dialog's OK and goes
// as an empty cell. An item whose answers were never set for these data has
// "*" in all nine places, its key too, and reads back as not set; when no item
// has them, no row is written.
std::vector<AlternativeRow> AlternativesFromGrid() {
    std::vector<AlternativeRow> rows;
    if (W().AnswerForm == nullptr) return rows;
    const DataSet& d = ds();
    const std::vector<int> items = ItemsCodedA(W().EditForm->txt_include.Text(), kMaxItems);
    const std::vector<AlternativeAnswerRow> scored =
        RowsOfItemsAsScored(items, W().AnswerForm->Rows());
    bool any_set = false;
    for (std::size_t r = 0; r < items.size(); ++r) {
        const int item = items[r];
        AlternativeRow row;
        row.item = std::to_string(item);
        if (!d.alternatives_of_earlier_data && d.alternatives_set[item]) {
            any_set = true;
            for (int k = 0; k < kMaxAccepted; ++k) {
                const auto v = TryStrToInt(scored[r][static_cast<std::size_t>(2 + k)]);
                if (v && *v >= 0 && *v <= 9)
                    row.answers[static_cast<std::size_t>(k)] = std::to_string(*v);
            }
        }
        rows.push_back(row);
    }
    if (!any_set) rows.clear();
    return rows;
}

int ItemsOfTable() {
    return std::clamp(ds().num_items, 0, kMaxItems);
}

SettingsRound SettingsFromWindows() {
    const DataSet& d = ds();
    SettingsRound s;
    s.alternatives = AlternativesFromGrid();
    const int areas = std::clamp(d.num_content_areas, 0, kMaxTableDims);
    const int levels = std::clamp(d.num_cognitive_levels, 0, kMaxTableDims);
    for (int i = 1; i <= areas; ++i) s.content_area_names.push_back(d.content_area_names[i]);
    for (int i = 1; i <= levels; ++i) s.cognitive_level_names.push_back(d.cognitive_level_names[i]);
    if (areas > 0 || levels > 0) {
        for (int j = 1; j <= ItemsOfTable(); ++j)
            s.classifications.push_back(d.item_classification[j]);
    }
    return s;
}

std::string CellText(int value) {
    return value == 0 ? std::string() : std::to_string(value);
}

// Empties the fields in the order the readers do, so that the live checks of
// the item count and label length see the same texts as when typed.
void EmptyNameAndCounts(TEditForm& e) {
    e.txt_title.SetText("");
    e.txt_comments.SetText("");
    e.txt_cases.SetText("");
    e.txt_items.SetText("");
}

void PutNameAndCounts(TEditForm& e, const std::string& title, const std::string& comments,
                      const std::string& examinees, int num_examinees, const std::string& items,
                      int num_items) {
    DataSet& d = ds();
    e.txt_title.SetText(title);
    e.txt_comments.SetText(comments);
    e.txt_cases.SetText(examinees);
    // A value that is no count (in a file that records its line counts) is
    // kept as typed text, and the count stays as it was, as after typing it.
    if (num_examinees >= 0) d.num_examinees = num_examinees;
    e.txt_items.SetText(items);
    if (num_items >= 0) d.num_items = num_items;
}

// The grading block: the scale of the file is checked, its values put into
// the edits and the cut-offs, and the dialog's OK run. Any count but 0, 2, 5
// and 12 changes nothing.
void PutGrading(const GradingBlock& b) {
    DataSet& d = ds();
    TGradeForm& g = *W().GradeForm;
    d.file_grade_count = b.count;
    auto scale = [&d](bool none, bool pass_fail, bool five, bool twelve) {
        d.grades_none = none;
        d.grades_pass_fail = pass_fail;
        d.grades_five = five;
        d.grades_twelve = twelve;
    };
    switch (b.count) {
        case 0:
            d.show_letter_grades = false;
            scale(true, false, false, false);
            g.rdo_grade0.SetChecked(true);
            break;
        case 2:
            scale(false, true, false, false);
            g.rdo_grade2.SetChecked(true);
            break;
        case 5:
            scale(false, false, true, false);
            g.rdo_grade5.SetChecked(true);
            break;
        case 12:
            scale(false, false, false, true);
            g.rdo_grade12.SetChecked(true);
            break;
        default:
            return;
    }
    const std::vector<int> slots = GradeSlots(b.count);
    for (std::size_t i = 0; i < slots.size() && i < b.values.size(); ++i) {
        g.SlotEdit(slots[i]).SetText(b.values[i]);
        // A text that is no number keeps the slot's value, as the dialog's OK
        // does, which then reports the text as if it had been typed.
        if (const auto v = TryStrToFloat(b.values[i])) {
            d.grade_cutoffs[slots[i]] = static_cast<double>(*v);
        }
    }
    g.btn_grade_OKClick();
}

// An error raised by the alternative-answer commands that the load runs (a
// grid left as the file put it when the editor's fields do not validate) is
// shown, and the load goes on with the table, as it does after the dialogs'
// own messages.
template <typename F>
void RunShowingErrors(F command) {
    try {
        command();
    } catch (const std::exception& ex) {
        ui::App().ShowError("The alternative correct answers of the file were not taken over: " +
                            std::string(ex.what()));
    }
}

// The alternative-answer block: the file's rows into the grid, then the grid
// rebuilt for the editor's fields without showing the dialog, which puts each
// row's answers into the row of the item it names, then the dialog's OK, which
// stores the answers. An item coded A that no row names, or whose row has no
// key ("*"), has no answers set; a row whose key differs from the item's
// present key keeps the key its answers were set for, so that the analysis asks for them
// to be confirmed, as it did before the file was saved.
void PutAlternatives(const SettingsRound& s) {
    DataSet& d = ds();
    d.num_alternative_items = static_cast<int>(s.alternatives.size());
    TAnswerForm* a = W().AnswerForm;
    if (a == nullptr) return;
    if (!s.alternatives.empty()) {
        a->ForgetRows();
        a->StringGrid1.SetRowCount(static_cast<int>(s.alternatives.size()));
    }
    for (std::size_t r = 0; r < s.alternatives.size(); ++r) {
        const int row = static_cast<int>(r);
        a->StringGrid1.SetCell(0, row, s.alternatives[r].item);
        for (std::size_t k = 0; k < kMaxAccepted; ++k) {
            a->StringGrid1.SetCell(2 + static_cast<int>(k), row, s.alternatives[r].answers[k]);
        }
    }
    d.show_alt_dialog = false;
    if (!s.alternatives.empty()) {
        RunShowingErrors([] { W().EditForm->SetAlternativeCorrectAnswers1Click(); });
    }
    d.show_alt_dialog = true;
    RunShowingErrors([a] { a->btn_okClick(); });
    if (s.alternatives.empty()) return;

    std::map<int, std::string> key_of_item;
    for (const AlternativeRow& row : s.alternatives) {
        const auto item = TryStrToInt(row.item);
        if (item && *item >= 1 && *item <= kMaxItems) key_of_item[*item] = row.answers[0];
    }
    for (int i = 1; i <= kMaxItems; ++i) {
        if (!d.alternatives_set[i]) continue;
        const auto named = key_of_item.find(i);
        const auto key = named != key_of_item.end() ? TryStrToInt(named->second) : std::nullopt;
        if (!key) {
            d.alternatives_set[i] = false;
        } else if (*key != d.accepted_answers[i][1]) {
            d.accepted_answers[i][1] = *key;
        }
    }
}

void PutTable(const SettingsRound& s, int num_items) {
    DataSet& d = ds();
    d.num_content_areas = static_cast<int>(s.content_area_names.size());
    for (std::size_t i = 0; i < s.content_area_names.size(); ++i) {
        d.content_area_names[static_cast<std::ptrdiff_t>(i + 1)] =
            CutText(s.content_area_names[i], kTableNameLength);
    }
    d.num_cognitive_levels = static_cast<int>(s.cognitive_level_names.size());
    for (std::size_t i = 0; i < s.cognitive_level_names.size(); ++i) {
        d.cognitive_level_names[static_cast<std::ptrdiff_t>(i + 1)] =
            CutText(s.cognitive_level_names[i], kTableNameLength);
    }
    for (std::size_t j = 0; j < s.classifications.size() && j < static_cast<std::size_t>(num_items);
         ++j) {
        d.item_classification[static_cast<std::ptrdiff_t>(j + 1)] = s.classifications[j];
    }
}

// The table window shows the data set's table: the count buttons, the names
// and, when there is a table, the area and level of every item in the grids.
void ShowTableInWindow() {
    const DataSet& d = ds();
    TTableForm& t = *W().TableForm;
    const int areas = d.num_content_areas;
    const int levels = d.num_cognitive_levels;
    if (areas >= 0 && areas <= kMaxTableDims) t.ContentAreaButton(areas).SetChecked(true);
    for (int i = 1; i <= std::min(areas, kMaxTableDims); ++i) {
        t.ContentAreaName(i).SetText(d.content_area_names[i]);
    }
    if (levels >= 0 && levels <= kMaxTableDims) t.CognitiveLevelButton(levels).SetChecked(true);
    for (int i = 1; i <= std::min(levels, kMaxTableDims); ++i) {
        t.CognitiveLevelName(i).SetText(d.cognitive_level_names[i]);
    }
    if (areas <= 0 && levels <= 0) return;
    const int n = std::clamp(d.num_items, 0, t.ItemCapacity());
    for (int item = 1; item <= n; ++item) {
        const ItemClassification& c = d.item_classification[item];
        ui::StringGrid& grid = t.GridOfItem(item);
        grid.SetCell(t.ColumnOfItem(item), 1, CellText(c.content_area));
        grid.SetCell(t.ColumnOfItem(item), 2, CellText(c.cognitive_level));
    }
}

// The older table window of the 3.3.0 program: the number of areas typed into
// its edit, the names, and each item's area and level in its own pair of
// edits, whose change handlers store and check them as when typed.
void ShowTableInOlderWindow() {
    DataSet& d = ds();
    TTableForm& t = *W().TableForm;
    t.txt_num_content.SetText(std::to_string(d.num_content_areas));
    for (int i = 1; i <= std::min(d.num_content_areas, kOldTableMaxAreas); ++i) {
        t.ContentAreaName(i).SetText(d.content_area_names[i]);
    }
    d.num_cognitive_levels = 2;
    d.cognitive_level_names[1] = kKnowledge;
    d.cognitive_level_names[2] = kBeyondKnowledge;
    if (d.num_content_areas <= 0) return;
    const int n = std::clamp(d.num_items, 0, kOldTableItems);
    for (int item = 1; item <= n; ++item) {
        const ItemClassification c = d.item_classification[item];
        t.ItemAreaEdit(item).SetText(CellText(c.content_area));
        t.ItemLevelEdit(item).SetText(CellText(c.cognitive_level));
    }
}

void PutQexFile(QexFile f, const std::string& path) {
    DataSet& d = ds();
    TEditForm& e = *W().EditForm;
    TDiscForm& disc = *W().DiscForm;
    // The file's data have only the alternative answers the file gives.
    ForgetAlternativeAnswers();
    EmptyNameAndCounts(e);
    d.file_opened = true;
    d.open_path = path;
    PutNameAndCounts(e, f.title, f.comments, f.examinees, f.num_examinees, f.items, f.num_items);
    for (ui::Edit* edit :
         {&e.txt_missing_data, &e.txt_answer_key, &e.txt_options, &e.txt_label_length,
          &e.txt_include, &disc.txt_disc_top, &disc.txt_disc_bottom}) {
        edit->SetText("");
    }
    e.txt_missing_data.SetText(f.missing_data);
    e.txt_label_length.SetText(f.label_length);
    e.txt_answer_key.SetText(f.answer_key);
    e.txt_options.SetText(f.options);
    e.txt_include.SetText(f.include);
    disc.txt_disc_top.SetText(f.high_group);
    disc.txt_disc_bottom.SetText(f.low_group);
    // The load goes on whatever the group dialog reports.
    disc.BitBtn1Click();
    e.MemoData.SetLines(std::move(f.data_lines));  // ten thousand lines: moved, not copied
    PutGrading(f.grading);
    for (const SettingsRound& s : f.rounds) {
        PutAlternatives(s);
        PutTable(s, f.num_items >= 0 ? f.num_items : static_cast<int>(s.classifications.size()));
    }
    W().ZelForm->Label6.Show();
    ShowTableInWindow();
}

void PutQex330File(Qex330File f, const std::string& path) {
    DataSet& d = ds();
    TEditForm& e = *W().EditForm;
    const bool older_window = CurrentEdition().has_old_table_window;
    // This layout holds no alternative answers: the file's data have none.
    ForgetAlternativeAnswers();
    EmptyNameAndCounts(e);
    d.file_opened = true;
    d.open_path = path;
    PutNameAndCounts(e, f.title, f.comments, f.examinees, f.num_examinees, f.items, f.num_items);
    for (ui::Edit* edit : {&e.txt_missing_data, &e.txt_answer_key, &e.txt_options,
                           &e.txt_label_length, &e.txt_include}) {
        edit->SetText("");
    }
    e.txt_missing_data.SetText(f.missing_data);
    e.txt_label_length.SetText(f.label_length);
    e.txt_answer_key.SetText(f.answer_key);
    e.txt_options.SetText(f.options);
    e.txt_include.SetText(f.include);
    e.MemoData.SetLines(std::move(f.data_lines));  // ten thousand lines: moved, not copied
    PutGrading(f.grading);
    const std::size_t name_length = older_window ? kOldTableNameLength : kTableNameLength;
    for (const Qex330TableRound& t : f.rounds) {
        d.num_content_areas = static_cast<int>(t.content_area_names.size());
        for (std::size_t i = 0; i < t.content_area_names.size(); ++i) {
            d.content_area_names[static_cast<std::ptrdiff_t>(i + 1)] =
                CutText(t.content_area_names[i], name_length);
        }
        for (std::size_t j = 0; j < t.classifications.size(); ++j) {
            d.item_classification[static_cast<std::ptrdiff_t>(j + 1)] = t.classifications[j];
        }
    }
    W().ZelForm->Label6.Show();
    if (older_window) {
        ShowTableInOlderWindow();
        return;
    }
    // Two fixed cognitive levels, whether or not the file had a table.
    TTableForm& t = *W().TableForm;
    d.num_cognitive_levels = 2;
    const int areas = d.num_content_areas;
    if (areas >= 0 && areas <= kMaxTableDims) t.ContentAreaButton(areas).SetChecked(true);
    for (int i = 1; i <= std::min(areas, kMaxTableDims); ++i) {
        t.ContentAreaName(i).SetText(d.content_area_names[i]);
    }
    t.rdo_cs2.SetChecked(true);
    t.txt_skill1.SetText(kKnowledge);
    t.txt_skill2.SetText(kBeyondKnowledge);
    d.cognitive_level_names[1] = kKnowledge;
    d.cognitive_level_names[2] = kBeyondKnowledge;
    const int n = std::clamp(d.num_items, 0, t.ItemCapacity());
    for (int item = 1; item <= n; ++item) {
        const ItemClassification& c = d.item_classification[item];
        t.GridOfItem(item).SetCell(t.ColumnOfItem(item), 1, CellText(c.content_area));
        t.GridOfItem(item).SetCell(t.ColumnOfItem(item), 2, CellText(c.cognitive_level));
    }
}

// What a save in the 3.3.0 layout wrote in place of the windows' texts, for
// the user; empty when the file holds them as they stand.
std::string Qex330SaveNote(const Qex330Adjustments& a) {
    std::string note;
    auto add = [&note](const std::string& sentence) {
        note += (note.empty() ? "" : " ") + sentence;
    };
    if (a.empty_lines_left_out == 1) add("The empty line of the data window was left out.");
    if (a.empty_lines_left_out > 1) {
        add("The " + std::to_string(a.empty_lines_left_out) +
            " empty lines of the data window were left out.");
    }
    if (a.examinees_replaced) {
        add("Saved with " + std::to_string(a.data_lines) + " data lines while # Examinees says \"" +
            *a.examinees_replaced + "\": the file gives " + std::to_string(a.data_lines) +
            " examinees, so that it opens again with every line.");
    }
    if (a.items_replaced) {
        add("# Items says \"" + *a.items_replaced +
            "\", which is no number of items the file can hold: the file gives " +
            std::to_string(a.items) + " items.");
    }
    return note;
}

std::optional<std::string> AskForDataFile(const std::string& title) {
    ui::FileDialogOptions o;
    o.title = title;
    o.filter = kQexFilter;
    o.default_ext = kQexExtension;
    return ui::App().OpenDialog(o);
}

}  // namespace

// What both layouts take from the editor and the grading dialog alike.
static void CommonFromWindows(DataFileCommon& f, std::optional<int> label_length) {
    const TEditForm& e = *W().EditForm;
    f.title = e.txt_title.Text();
    f.comments = e.txt_comments.Text();
    f.examinees = e.txt_cases.Text();
    f.items = e.txt_items.Text();
    f.missing_data = e.txt_missing_data.Text();
    f.label_length = label_length ? std::to_string(*label_length) : e.txt_label_length.Text();
    f.answer_key = e.txt_answer_key.Text();
    f.options = e.txt_options.Text();
    f.include = e.txt_include.Text();
    f.data_lines = DataWindowLines(e.MemoData);
    f.grading = GradingFromWindow();
}

DataFileLayout ProgramDataFileLayout() {
    return CurrentEdition().has_old_table_window ? DataFileLayout::Qex330 : DataFileLayout::Qex;
}

static void SettingsFromWindows(QexFile& f) {
    const TDiscForm& disc = *W().DiscForm;
    f.high_group = disc.txt_disc_top.Text();
    f.low_group = disc.txt_disc_bottom.Text();
    f.rounds.push_back(SettingsFromWindows());
}

QexFile QexSettingsFromWindows() {
    QexFile f;
    SettingsFromWindows(f);
    return f;
}

QexFile QexFileFromWindows(std::optional<int> label_length) {
    QexFile f;
    CommonFromWindows(f, label_length);
    SettingsFromWindows(f);
    return f;
}

Qex330File Qex330FileFromWindows(std::optional<int> label_length, Qex330Adjustments* adjustments) {
    const DataSet& d = ds();
    Qex330File f;
    CommonFromWindows(f, label_length);
    // The table goes only with at least one content area; a count the older
    // window refused but kept is written as the most areas it takes. Its item
    // lines follow the "# Items" written, which need not be the count in force.
    if (d.num_content_areas > 0) {
        Qex330TableRound t;
        const int areas = std::min(d.num_content_areas, kOldTableMaxAreas);
        for (int i = 1; i <= areas; ++i) t.content_area_names.push_back(d.content_area_names[i]);
        for (int j = 1; j <= std::min(kQex330MaxItems, kMaxItems); ++j)
            t.classifications.push_back(d.item_classification[j]);
        f.rounds.push_back(t);
    }
    const Qex330Adjustments a = FitQex330FileForReading(f, d.num_items);
    if (a.data_lines > kMaxExaminees) {
        throw std::runtime_error("The data window holds " + std::to_string(a.data_lines) +
                                 " data lines, more than a data file holds (" +
                                 std::to_string(kMaxExaminees) + "): nothing was saved.");
    }
    if (adjustments != nullptr) *adjustments = a;
    return f;
}

void WriteEditorDataFile(const std::string& path, std::optional<int> label_length) {
    WriteEditorDataFile(path, ProgramDataFileLayout(), label_length);
}

EditorDataFile EditorDataFileFromWindows(DataFileLayout layout, std::optional<int> label_length) {
    EditorDataFile out;
    if (layout == DataFileLayout::Qex330) {
        Qex330Adjustments a;
        const Qex330File f = Qex330FileFromWindows(label_length, &a);
        out.grade_count = f.grading.count;
        out.bytes = FormatQex330File(f);
        out.note = Qex330SaveNote(a);
    } else {
        const QexFile f = QexFileFromWindows(label_length);
        out.grade_count = f.grading.count;
        out.bytes = FormatQexFile(f);
    }
    return out;
}

void WriteEditorDataFile(const std::string& path, DataFileLayout layout,
                         std::optional<int> label_length) {
    const EditorDataFile f = EditorDataFileFromWindows(layout, label_length);
    WriteDataFileBytes(path, f.bytes);
    ds().grade_count = f.grade_count;
}

namespace {

// Whether the bytes of a file that the program's own layout refused read
// whole in the older 3.3.0 layout, which a separate command opens.
bool ReadsAsOlderLayout(const std::string& bytes, const DataFileLimits& limits) {
    try {
        (void)ParseQex330File(bytes, limits);
        return true;
    } catch (const DataFileError&) {
        return false;
    }
}

}  // namespace

void OpenDataFile(const std::string& path, DataFileLayout layout) {
    const std::string bytes = ReadDataFileBytes(path);
    DataFileLimits limits;
    if (layout == DataFileLayout::Qex330 && CurrentEdition().has_old_table_window) {
        limits.max_content_areas = kOldTableMaxAreas;
    }
    try {
        if (layout == DataFileLayout::Qex330) {
            PutQex330File(ParseQex330File(bytes, limits), path);
        } else {
            PutQexFile(ParseQexFile(bytes, limits), path);
        }
    } catch (const DataFileError& ex) {
        std::string hint;
        if (layout == DataFileLayout::Qex && CurrentEdition().has_open_v330_command &&
            ReadsAsOlderLayout(bytes, limits)) {
            hint =
                " It looks like a data file of QEX 3.3.0, which opens with Help > \"Open QEX "
                "v3.3.0 File\" in the Data Editor.";
        }
        throw std::runtime_error("The data file \"" + path + "\" cannot be read: " + ex.what() +
                                 "." + hint + " Nothing was loaded.");
    }
    BeginAnotherDataSet();
    NoteDataFileRead(path, bytes);
}

void TEditForm::Open1Click() {
    const auto chosen = AskForDataFile("Open QEX File");
    if (!chosen) return;
    OpenDataFile(*chosen, ProgramDataFileLayout());
}

void TEditForm::OpenQEXv330File1Click() {
    const auto chosen = AskForDataFile("Open QEX v3.3.0 File");
    if (!chosen) return;
    OpenDataFile(*chosen, DataFileLayout::Qex330);
}

void TEditForm::Save1Click() {
    DataSet& d = ds();
    TZelForm& z = *W().ZelForm;
    // Made before the dialog: a data window no file can hold is refused
    // before a name is asked for.
    const EditorDataFile file = EditorDataFileFromWindows(ProgramDataFileLayout());
    ui::FileDialogOptions o;
    o.title = "Save QEX File";
    o.filter = kQexFilter;
    o.default_ext = kQexExtension;
    const std::string& shown = z.txt_zel_name.Text();
    if (!shown.empty() && shown != "UNSAVED") o.file_name = shown;
    if (d.file_opened)
        o.file_name = std::filesystem::path(d.open_path).replace_extension().string();
    const auto chosen = ui::App().SaveDialog(o);
    if (!chosen) return;
    // The file is saved before it counts as saved: a file that cannot be
    // written leaves the name of the last saved one. A file in place whose
    // folder the disk failed to keep is saved; that is said last.
    std::optional<fileio::FolderNotSavedError> folder_not_saved;
    try {
        WriteDataFileBytes(*chosen, file.bytes);
    } catch (const fileio::FolderNotSavedError& e) {
        folder_not_saved = e;
    }
    NoteDataFileWritten(*chosen, file.bytes);
    d.grade_count = file.grade_count;
    d.file_saved = true;
    d.save_path = *chosen;
    z.Label6.Show();
    // Work in progress is saved whole; say that the count does not match yet.
    if (ProgramDataFileLayout() == DataFileLayout::Qex) {
        const int lines = static_cast<int>(DataWindowLines(MemoData).size());
        const auto examinees = TryStrToInt(txt_cases.Text());
        if (!examinees || *examinees != lines) {
            ui::ShowMessage("Saved with " + std::to_string(lines) +
                            " data lines while # Examinees says \"" + txt_cases.Text() +
                            "\": the file keeps every line.");
        }
    }
    if (!file.note.empty()) ui::ShowMessage(file.note);
    if (folder_not_saved) throw *folder_not_saved;
}

// The cut-off slots of a grading scale by its number of categories, in the
// order of the file's value lines: Pass; A, B, C, D; A to D-.
std::vector<int> GradeSlots(int count) {
    switch (count) {
        case 2:
            return {1};
        case 5:
            return {1, 4, 7, 10};
        case 12:
            return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        default:
            return {};
    }
}

}  // namespace qex
