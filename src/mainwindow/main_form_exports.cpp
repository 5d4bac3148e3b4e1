// The exports of the main window written without a dialog: item statistics,
// 0/1 data and the export for another program.
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/scoring.h"
#include "base/file_writer.h"
#include "datafiles/output_files.h"
#include "datafiles/stats_exports.h"
#include "dataset/analysed_data.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/answer_form.h"
#include "editor/data_file_of_results.h"
#include "editor/edit_form.h"
#include "editor/edit_form_right_wrong.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"

namespace qex {

namespace {

std::string ExportBaseName(const TZelForm& f) {
    return OutputBaseName(f.txt_zel_name.Text());
}

}  // namespace

void TZelForm::SaveItemFile1Click() {
    // The items of the last analysis, with the statistics it computed.
    const AnalysedDataInPlace analysed;
    CheckOutputCounts();
    RestoreEntryOrders();
    const std::string path = ItemStatisticsFileName(ExportBaseName(*this));
    WriteTextLines(path,
                   ItemStatisticsLines(CurrentEdition().outputs.item_stats_significant_digits));
    export_path = path;
}

void TZelForm::SaveRightWrongData1Click() {
    // The data the last analysis scored, whatever the editor holds since.
    const AnalysedDataInPlace analysed;
    DataSet& d = ds();
    CheckOutputCounts();
    RestoreEntryOrders();
    const std::string path = RightWrongFileName(ExportBaseName(*this));
    std::vector<std::string> lines{RightWrongHeader(d.num_items)};

    std::vector<std::string> rows;
    if (HasAnalysedData()) {
        // Scored 0/1 as the analysis scored them (data that were right/wrong
        // data already are written as they are); the raw responses come back
        // before anything else runs. The editor is not touched.
        if (d.right_wrong_data) {
            rows = RightWrongRows();
        } else {
            const RawValuesOfExport raw = ScoreRightWrongForExport(d);
            try {
                rows = RightWrongRows();
            } catch (...) {
                PutBackRawValues(d, raw);
                throw;
            }
            PutBackRawValues(d, raw);
        }
    } else {
        // Nothing analysed yet: the editor's fields are validated into the
        // data set and scored 0/1. Fields that do not validate (the
        // validation has said why) leave the data set half loaded: a file of
        // it would mix new and old data, so none is written. The data window
        // and the editor's fields stay as typed.
        RightWrongExportScores scores;
        if (scores.Result() == RightWrongConversion::Invalid) return;
        rows = RightWrongRows();
    }
    lines.insert(lines.end(), rows.begin(), rows.end());
    // The raw data are back before the file is written, so that a failed
    // write cannot leave the data set holding the 0/1 scores.
    WriteTextLines(path, lines);
    export_path = path;
}

void TZelForm::SetALTfileOK1Click() {
    ds().alt_export_enabled = true;
}

void TZelForm::SaveAltfile1Click() {
    const OutputLayout& o = CurrentEdition().outputs;
    if (!ds().alt_export_enabled && !o.alt_export_always_armed) return;
    // The data of an analysis: none before one, or after one that failed.
    if (!HasAnalysedData()) return;
    // The data of the last analysis: its counts, include codes and
    // alternative answers, and the editor's texts as they were accepted for
    // it.
    const AnalysedDataInPlace analysed;
    CheckOutputCounts();
    RestoreEntryOrders();
    const std::string base = AltBaseName(ExportBaseName(*this));

    AltEditorTexts texts;
    const std::shared_ptr<const DataFileCommon> accepted = AcceptedFieldsOfLastAnalysis();
    if (accepted) {
        texts.missing_data = accepted->missing_data;
        texts.answer_key = accepted->answer_key;
        texts.options = accepted->options;
        texts.data_lines = accepted->data_lines;
    } else {
        // Analysed without an acceptance by the editor kept: its fields.
        const TEditForm& editor = *W().EditForm;
        texts.missing_data = editor.txt_missing_data.Text();
        texts.answer_key = editor.txt_answer_key.Text();
        texts.options = editor.txt_options.Text();
        texts.data_lines = editor.MemoData.Lines();
    }
    // Both files are made before either is written, and written as one: a
    // grid cell that fails to convert, or a failed write, replaces neither.
    fileio::FileSet files;
    files.AddLines(base + kAltDataExtension, AltDataLines(texts, o.alt_every_item_included));
    if (ds().num_alternative_items > 0 && W().AnswerForm != nullptr) {
        std::vector<std::string> lines;
        // The answers the exported data are scored against, a row per item coded A.
        AppendAltAnswerLines(AlternativeRowsOfOutputs(), lines);
        files.AddLines(base + kAltAnswersExtension, lines);
    }
    try {
        files.Write();
    } catch (const fileio::FolderNotSavedError&) {
        alt_base_name = base;  // both files are in place
        throw;
    }
    alt_base_name = base;
}

}  // namespace qex
