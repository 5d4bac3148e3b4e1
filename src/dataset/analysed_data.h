#pragma once

// The data the last analysis scored, kept beside its results.
//
// The data set moves on after an analysis: the editor's OK accepts other data
// without analysing them, and commands that validate the editor's fields on
// their way (the alternative-answer dialog, the editor's conversions) load
// whatever the editor holds. The output commands of the main window describe
// the last analysis, so they read the data as it scored them: they put this
// copy in the data set's place for as long as they run (AnalysedDataInPlace)
// and give the data set its own data back afterwards.

#include <array>
#include <string>
#include <vector>

#include "dataset/data_set.h"

namespace qex {

// An alternative-answer row as the analysis listed it: the item number in
// cell 0, the accepted answers in cells 2 to 10.
using AnalysedAlternativeRow = std::array<std::string, 11>;

// Keeps the data set's examinees, items, counts, key, options, include codes,
// accepted answers, responses and scores as they stand now (the analysis has
// just finished with them in entry and item order), with the alternative
// answers the analysis listed.
void KeepAnalysedData(std::vector<AnalysedAlternativeRow> alternative_rows);

// No analysis to describe (start-up, a new program state, or an analysis that
// has begun and may not finish).
void ForgetAnalysedData();

// Whether an analysis finished since start-up and kept its data.
bool HasAnalysedData();

// The alternative answers of the last analysis, one row per item coded A;
// empty when there is none.
const std::vector<AnalysedAlternativeRow>& AnalysedAlternativeRows();

// While an object of this class lives, the data set holds the data of the
// last analysis in place of its own; its own come back when the object ends,
// also when an exception ends it. Nested objects share the first one's
// exchange. Without a kept analysis it changes nothing. What the holder
// changes in those data meanwhile (the records put back into entry order)
// stays with the kept copy.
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
