#pragma once

// The data the last analysis scored, kept beside its results.
//
// The data set moves on after an analysis: the editor's OK accepts other data
// without analysing them, and commands that validate the editor's fields on
// their way (the alternative-answer dialog, the editor's conversions) load
// whatever the editor holds. The output commands of the main window describe
// the last analysis, so they read the data as it scored them.
//
// Until something is about to change them, the data set itself holds those
// data and nothing is copied (most analyses are followed by outputs only).
// Every command that changes them runs in the data editor (or loads a sample,
// whose own analysis follows at once), and the one way into the editor keeps a
// copy apart first (KeepAnalysedDataApart in the main window's editor cycle);
// from then on the output commands put that copy in the data set's place
// while they read it (AnalysedDataInPlace) and give the data set its own data
// back before they ask for a name or show a message.
//
// Builds with assertions check that nothing else changes them: while the data
// set holds the analysed data with no copy kept, each output and each keeping
// compares them with a copy of what the analysis (or the last output, which
// may put the records back in entry order) left, and stops the program when
// they differ. The analysed data are the data set's AnalysedFields, kept,
// exchanged and compared as a whole.

#include <string>
#include <vector>

#include "dataset/alternative_answer_row.h"
#include "dataset/data_set.h"

namespace qex {

// The analysis has just finished: the data set's examinees, items, counts,
// key, options, include codes, accepted answers, responses and scores are
// those it scored (in entry and item order), and these are the alternative
// answers it listed. Never while an output holds the analysed data in place
// (a build with assertions stops the program).
void MarkDataAnalysed(std::vector<AlternativeAnswerRow> alternative_rows);

// The data set's data are about to change (the way into the data editor):
// while the data set still holds the data of the last analysis, a copy of
// them is kept apart for the outputs. Does nothing when the copy is kept
// already or no analysis is there.
void KeepAnalysedDataApart();

// No analysis to describe (start-up, a new program state, or an analysis that
// has begun and may not finish). Never while an output holds the analysed
// data in place (a build with assertions stops the program).
void ForgetAnalysedData();

// Whether an analysis finished since start-up (or the last forgetting) and its
// data are there to describe.
bool HasAnalysedData();

// The alternative answers of the last analysis, one row per item coded A;
// empty when there is none.
const std::vector<AlternativeAnswerRow>& AnalysedAlternativeRows();

// While an object of this class lives, the data set holds the data of the
// last analysis in place of its own; its own come back when the object ends,
// also when an exception ends it. Nested objects share the first one's
// exchange. When the data set holds the analysed data still, or no analysis
// is there, it changes nothing. What the holder changes in those data
// meanwhile (the records put back into entry order) stays with them. Hold one
// only while the data are read: never across a dialog or message box, whose
// event loop may run other commands on the data set.
class AnalysedDataInPlace {
public:
    AnalysedDataInPlace();
    ~AnalysedDataInPlace();
    AnalysedDataInPlace(const AnalysedDataInPlace&) = delete;
    AnalysedDataInPlace& operator=(const AnalysedDataInPlace&) = delete;

private:
    bool exchanged_ = false;
};

}  // namespace qex
