#pragma once

// The data file that Save Full Results writes beside the results: the data
// set saved under that name, as the editor last accepted it. The editor's
// fields may hold other text since (typed and left with Cancel), so the file
// is made from what was accepted, never from the fields as they stand at the
// save; and data accepted with OK after the analysis are what the user saves,
// never the older data the results describe.
//
// Every acceptance of the editor's data (OK or Close && Analyze) keeps the
// editor's data fields as accepted, with the settings in force then; an
// analysis of them then keeps those with the settings it used: its grading
// scale, the group percentages, alternative answers and table of
// specifications.

#include <memory>
#include <optional>

#include "analysis/analysis_results.h"
#include "editor/edit_form_files.h"

namespace qex {

// Keeps the editor's data fields as the editor has just accepted them: the
// title, comments, missing-data symbol, key, options and include codes and the
// data lines as typed, with the validated counts and label length, and the
// settings in the windows now.
void KeepAcceptedDataFile();

// Keeps the data last accepted, with the settings in the windows now and the
// given grading scale, as the data file of the analysis that is being made.
void KeepDataFileOfAnalysis(const GradingScale& grading);

// The data file of the data set last accepted, in the running program's
// layout: with the settings of its analysis when one scored it, else with
// those in force when it was accepted; nothing when nothing was accepted
// since start-up.
struct DataFileOfResults {
    EditorDataFile file;
    // The data were made by Convert Data to Right-Wrong Data: they replace
    // no other file, which may hold the raw data they were made from.
    bool converted = false;
};
std::optional<DataFileOfResults> DataFileOfAcceptedData();

// The editor's data fields as accepted for the last analysis (its texts of
// the missing-data symbol, key, options and include codes, and its data
// lines); nothing when no analysis kept them.
std::shared_ptr<const DataFileCommon> AcceptedFieldsOfLastAnalysis();

// Start-up: nothing accepted or analysed yet.
void ForgetKeptDataFiles();

}  // namespace qex
