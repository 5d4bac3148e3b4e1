#include "editor/data_file_of_results.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/qex330_file.h"
#include "datafiles/right_wrong.h"
#include "dataset/data_set.h"
#include "editor/edit_form_files.h"
#include "mainwindow/program_windows.h"

namespace qex {

namespace {

// The data file of one data set: the editor's data fields as accepted and the
// settings that go with them, in the layout the program writes. The fields
// never change once kept, so every holder shares them rather than holding a
// copy of the data lines (a large test's lines are megabytes).
struct KeptFile {
    std::shared_ptr<const DataFileCommon> accepted;  // its grading block unused
    DataFileLayout layout = DataFileLayout::Qex;
    QexFile qex;     // its settings only; the data come from `accepted`
    Qex330File old;  // the same for the 3.3.0 layout
    bool converted = false;
};

// The data as the editor last accepted them (OK or Close && Analyze), with
// the settings in force then, and whether an analysis has scored them since.
struct AcceptedFields {
    KeptFile file;
    bool analysed = false;
};

// The data file of the last analysis: the accepted fields it scored and the
// settings it used.
using AnalysedFile = KeptFile;

AcceptedFields& Accepted() {
    static AcceptedFields kept;
    return kept;
}

AnalysedFile& Analysed() {
    static AnalysedFile kept;
    return kept;
}

// The grading block of the scale the analysis graded with (none when the
// data set had no scale set at all, as the analysis then grades nobody).
GradingBlock GradingOf(const GradingScale& scale) {
    GradingBlock b;
    if (scale.pass_fail) {
        b.count = 2;
    } else if (scale.five) {
        b.count = 5;
    } else if (scale.twelve) {
        b.count = 12;
    }
    for (int slot : GradeSlots(b.count)) b.values.push_back(scale.cutoff_texts[slot]);
    return b;
}

// The accepted data fields over a file that holds the settings: its settings
// stay, its data are replaced.
void PutAcceptedFields(const DataFileCommon& a, DataFileCommon& f) {
    f.title = a.title;
    f.comments = a.comments;
    f.examinees = a.examinees;
    f.items = a.items;
    f.missing_data = a.missing_data;
    f.label_length = a.label_length;
    f.answer_key = a.answer_key;
    f.options = a.options;
    f.include = a.include;
    f.data_lines = a.data_lines;
    f.num_examinees = a.num_examinees;
    f.num_items = a.num_items;
}

// The table of the 3.3.0 layout from the data set: the content areas (the
// most that layout takes) and one classification per accepted item.
std::vector<Qex330TableRound> OlderTableOfDataSet(int num_items) {
    const DataSet& d = ds();
    if (d.num_content_areas <= 0) return {};
    Qex330TableRound t;
    const int areas = std::min(d.num_content_areas, kOldTableMaxAreas);
    for (int i = 1; i <= areas; ++i) t.content_area_names.push_back(d.content_area_names[i]);
    for (int j = 1; j <= std::clamp(num_items, 0, kMaxItems); ++j) {
        t.classifications.push_back(d.item_classification[j]);
    }
    return {t};
}

bool WindowsOfDataFile() {
    return W().EditForm != nullptr && W().DiscForm != nullptr && W().GradeForm != nullptr;
}

// The settings of a data file as the windows hold them now, with `grading`,
// over the accepted fields.
KeptFile FileWithSettingsNow(std::shared_ptr<const DataFileCommon> fields, bool converted,
                             const GradingBlock& grading) {
    KeptFile kept;
    kept.layout = ProgramDataFileLayout();
    kept.converted = converted;
    if (kept.layout == DataFileLayout::Qex330) {
        Qex330File f;
        f.grading = grading;
        f.rounds = OlderTableOfDataSet(fields->num_items);
        kept.old = std::move(f);
    } else {
        // The group percentages, alternative answers and table as the data
        // file writes them from the windows.
        QexFile f = QexSettingsFromWindows();
        f.grading = grading;
        kept.qex = std::move(f);
    }
    kept.accepted = std::move(fields);
    return kept;
}

DataFileOfResults BytesOf(const KeptFile& kept) {
    DataFileOfResults out;
    out.converted = kept.converted;
    if (kept.layout == DataFileLayout::Qex330) {
        Qex330File f = kept.old;
        PutAcceptedFields(*kept.accepted, f);
        out.file.grade_count = f.grading.count;
        out.file.bytes = FormatQex330File(f);
    } else {
        QexFile f = kept.qex;
        PutAcceptedFields(*kept.accepted, f);
        out.file.grade_count = f.grading.count;
        out.file.bytes = FormatQexFile(f);
    }
    return out;
}

}  // namespace

void KeepAcceptedDataFile() {
    const DataSet& d = ds();
    AcceptedFields& a = Accepted();
    a = AcceptedFields{};
    if (!WindowsOfDataFile()) return;
    QexFile f = QexFileFromWindows(d.label_length);
    auto fields = std::make_shared<DataFileCommon>(std::move(static_cast<DataFileCommon&>(f)));
    // The counts as validated, so that the file reads back as many lines.
    fields->examinees = std::to_string(d.num_examinees);
    fields->items = std::to_string(d.num_items);
    fields->num_examinees = d.num_examinees;
    fields->num_items = d.num_items;
    const bool converted =
        d.right_wrong_data && d.saved_copies_kept && d.saved_by_conversion && CopiesBelongToData(d);
    const GradingBlock grading = fields->grading;
    a.file = FileWithSettingsNow(std::move(fields), converted, grading);
}

void KeepDataFileOfAnalysis(const GradingScale& grading) {
    AnalysedFile& kept = Analysed();
    kept = AnalysedFile{};
    AcceptedFields& accepted = Accepted();
    if (!accepted.file.accepted || !WindowsOfDataFile()) return;
    // The settings the analysis read now, and the scale it graded with.
    kept = FileWithSettingsNow(accepted.file.accepted, accepted.file.converted, GradingOf(grading));
    accepted.analysed = true;
}

std::optional<DataFileOfResults> DataFileOfAcceptedData() {
    const AcceptedFields& accepted = Accepted();
    // Accepted and analysed: with the settings the analysis used, as the
    // results beside it show them.
    if (accepted.analysed && Analysed().accepted) return BytesOf(Analysed());
    if (accepted.file.accepted) return BytesOf(accepted.file);
    return std::nullopt;
}

std::shared_ptr<const DataFileCommon> AcceptedFieldsOfLastAnalysis() {
    return Analysed().accepted;
}

void ForgetKeptDataFiles() {
    Accepted() = AcceptedFields{};
    Analysed() = AnalysedFile{};
}

}  // namespace qex
