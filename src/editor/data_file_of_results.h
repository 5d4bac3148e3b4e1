#pragma once

// The data file of the data the results came from: what Save Full Results
// writes beside them. The editor's fields may hold other data since (typed and
// left with Cancel, or accepted with OK without an analysis), so the file is
// made from what was accepted and analysed, never from the fields as they
// stand at the save.
//
// Every acceptance of the editor's data (a successful validation, a
// conversion to right/wrong data and back) keeps the editor's data fields as
// accepted; each analysis then keeps those with the settings it used: its
// grading scale, the group percentages, alternative answers and table of
// specifications.

#include <memory>
#include <optional>

#include "analysis/analysis_results.h"
#include "editor/edit_form_files.h"

namespace qex {

// Keeps the editor's data fields as the data set has just accepted them: the
// title, comments, missing-data symbol, key, options and include codes and the
// data lines as typed, with the validated counts and label length.
void KeepAcceptedDataFile();

// Keeps the data last accepted, with the settings in the windows now and the
// given grading scale, as the data file of the analysis that is being made.
void KeepDataFileOfAnalysis(const GradingScale& grading);

// The data file of the last analysis in the running program's layout; nothing
// when no analysis kept one since start-up.
struct DataFileOfResults {
    EditorDataFile file;
    // The data were made by Convert Data to Right-Wrong Data: they replace
    // no other file, which may hold the raw data they were made from.
    bool converted = false;
};
std::optional<DataFileOfResults> DataFileOfLastAnalysis();

// The editor's data fields as accepted for the last analysis (its texts of
// the missing-data symbol, key, options and include codes, and its data
// lines); nothing when no analysis kept them.
std::shared_ptr<const DataFileCommon> AcceptedFieldsOfLastAnalysis();

// Start-up: nothing accepted or analysed yet.
void ForgetKeptDataFiles();

}  // namespace qex
