#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dataset/data_set.h"

namespace qex {

// Right/wrong (0/1) data: the data set's responses scored by the scoring rule,
// with the raw responses, keys and option counts kept for the way back.

// The scoring rule of the conversion, the analysis's own: a response to an
// included item is right when the item's key is 9 (every response credited)
// or when it equals one of the item's nine accepted answers.
bool IsCreditedResponse(const DataSet& d, int item, int response);

// True when the examinee and item counts lie within the capacities of the
// record and response tables (1..9999 examinees, 1..100 items), so that the
// conversions may walk them.
bool CountsWithinCapacities(const DataSet& d);

// Keeps copies of the responses, keys, option counts and accepted answers of
// examinees 1..num_examinees and items 1..num_items; scores every response to
// an included item 1 or 0 (excluded items keep their raw digit); sets every
// key to 1 and every option count to 2, and every accepted answer of an
// included item to 1, so that the 0/1 data score as the raw data did, items
// with alternative answers too; sets `right_wrong_data` and records the 0/1
// data as those the copies belong to. The counts must be within the
// capacities.
void ScoreRightWrong(DataSet& d);

// Keeps copies of the responses, keys and option counts as they are, for a
// way back that gives them again (the samples and the built-in 0/1 data set;
// their accepted answers are left to the way back as they are then), and
// records them as the data the copies belong to. The counts must be within
// the capacities.
void KeepCopiesForConversionBack(DataSet& d);

// True when the kept copies belong to the data set as it is now: the same
// counts, labels, responses, keys and option counts as when they were kept.
bool CopiesBelongToData(const DataSet& d);

// Copies the kept responses, keys, option counts and accepted answers back
// for the current counts and clears `right_wrong_data`; the copies are then
// spent. The counts must be within the capacities, and the copies must belong
// to the data (CopiesBelongToData).
void RestoreRawData(DataSet& d);

// The raw values a 0/1 export scores over, held apart from the copies for
// the way back, so that an export leaves those (and the data window) as they
// were.
struct RawValuesOfExport {
    int examinees = 0, items = 0;
    std::vector<std::int8_t> responses;  // examinee by examinee, items 1..n each
    std::vector<std::int8_t> keys, options;
    std::vector<Array1<int, kMaxAccepted>> accepted;
};

// Scores the data set 0/1 as ScoreRightWrong does, for an export to write,
// keeping the raw values only in the returned copy: the copies for the way
// back and `right_wrong_data` stay as they are. The counts must be within the
// capacities.
RawValuesOfExport ScoreRightWrongForExport(DataSet& d);

// Puts back the raw values an export scored over.
void PutBackRawValues(DataSet& d, const RawValuesOfExport& raw);

// The decimal digits of entries 1..n of a per-item array ("1" per item after
// the conversion).
std::string ItemDigits(const Array1<std::int8_t, kMaxItems>& values, int n);

// The part of a data line the validation reads: its label of `label_length`
// characters and the `num_items` response characters after it; nothing when
// the line is shorter. Text after the last item is not part of it.
std::optional<std::string> DataPartOfLine(const std::string& line, int label_length, int num_items);

// The data window's lines with the response characters of lines
// 1..num_examinees (line e holds examinee e) replaced by the digits of the
// data set's response rows; each label, the text after the last item and any
// line after the examinees' stay as typed. The lines are those the data set
// was validated from, or hold the same data (LinesHoldDataOfCopies).
std::vector<std::string> LinesWithResponseDigits(std::vector<std::string> lines, int label_length,
                                                 const DataSet& d);

// True when the data window's lines hold the data the kept copies belong to:
// one line per examinee (and at most an empty line after them, as the
// validation allows), each beginning with the label and response digits of
// its examinee as they stood when the copies were kept.
bool LinesHoldDataOfCopies(const std::vector<std::string>& lines, int label_length,
                           const DataSet& d);

// The built-in right/wrong data set of 200 examinees and 75 items: title,
// comments, sizes and its 200 data lines of 90 characters (a 15-character
// label "Examinee" + number in 4 + three blanks, then 75 digits 0 or 1).
inline constexpr int kBiserialExampleExaminees = 200;
inline constexpr int kBiserialExampleItems = 75;
inline constexpr int kBiserialExampleLabelLength = 15;
inline constexpr const char* kBiserialExampleTitle = "Data for Biserial Example";
inline constexpr const char* kBiserialExampleComments =
    "Use to illustrate item discrimination characteristics";
std::vector<std::string> BiserialExampleDataLines();

}  // namespace qex
