/*
 * Converts a data set's responses to 0/1 scores and back. ScoreRightWrong first keeps raw copies,
 * then scores in place, then records a fingerprint of the scored data: counts, entry-order lines,
 * and key and option digits. CopiesBelongToData and LinesHoldDataOfCopies compare against that
 * fingerprint before RestoreRawData puts the copies back. The export path instead holds the raw
 * values in a returned RawValuesOfExport for PutBackRawValues, leaving the kept copies and
 * `right_wrong_data` untouched. Examinees and items are indexed from 1.
 */
#include "datafiles/right_wrong.h"

#include <algorithm>

#include "base/utf8_text.h"
#include "datafiles/data_export.h"

namespace qex {

// An excluded item credits nothing, and key 9 credits every response before the accepted answers
// are read. For example, with accepted answers 3 and 5 in slots 1 and 2, response 5 matches slot 2
// and is credited.
bool IsCreditedResponse(const DataSet& d, int item, int response) {
    if (d.item_included[item] != 1) return false;
    if (d.item_key[item] == 9) return true;
    for (int slot = 1; slot <= kMaxAccepted; ++slot) {
        if (d.accepted_answers[item][slot] == response) return true;
    }
    return false;
}

bool CountsWithinCapacities(const DataSet& d) {
    return d.num_examinees >= 1 && d.num_examinees <= kMaxExaminees && d.num_items >= 1 &&
           d.num_items <= kMaxItems;
}

namespace {

// Must run before ScoreInPlace, which overwrites responses, keys and option counts. Only the
// current counts' range is copied; saved rows beyond it keep whatever they held.
void KeepRawCopies(DataSet& d) {
    for (int e = 1; e <= d.num_examinees; ++e) {
        for (int j = 1; j <= d.num_items; ++j) d.saved_responses.write(e)[j] = d.responses[e][j];
    }
    for (int j = 1; j <= d.num_items; ++j) {
        d.saved_item_key[j] = d.item_key[j];
        d.saved_item_num_options[j] = d.item_num_options[j];
        d.saved_accepted_answers[j] = d.accepted_answers[j];
    }
}

// The data lines of examinees 1..N by entry number, whatever order the
// records are in.
std::vector<std::string> EntryOrderLines(const DataSet& d) {
    // A record whose number lies outside 1..N is skipped and leaves its slot an empty string.
    std::vector<std::string> lines(static_cast<std::size_t>(d.num_examinees));
    for (int k = 1; k <= d.num_examinees; ++k) {
        const Case_Record& c = d.examinees[k];
        if (c.number < 1 || c.number > d.num_examinees) continue;
        std::string line = c.label;
        // Rows are read by the record's entry number, not its position, so a record at position 1
        // numbered 3 fills lines[2].
        for (int j = 1; j <= d.num_items; ++j) line += std::to_string(d.responses[c.number][j]);
        lines[static_cast<std::size_t>(c.number - 1)] = std::move(line);
    }
    return lines;
}

// Fingerprints the data as they stand now. After ScoreRightWrong the keys read "111…" and the
// options "222…". `by_conversion` tells RestoreRawData whether to restore the accepted answers.
void RecordDataOfCopies(DataSet& d, bool by_conversion) {
    d.saved_copies_kept = true;
    d.saved_by_conversion = by_conversion;
    d.saved_for_examinees = d.num_examinees;
    d.saved_for_items = d.num_items;
    d.saved_for_lines = EntryOrderLines(d);
    d.saved_for_keys = ItemDigits(d.item_key, d.num_items);
    d.saved_for_options = ItemDigits(d.item_num_options, d.num_items);
}

// Every response to an included item becomes 1 or 0 by the raw key and
// accepted answers; then keys 1, option counts 2, accepted answers 1.
void ScoreInPlace(DataSet& d) {
    for (int e = 1; e <= d.num_examinees; ++e) {
        for (int j = 1; j <= d.num_items; ++j) {
            // The raw value is read before the write, and keys and accepted answers are reset only
            // in the loop below, so IsCreditedResponse still sees the raw scoring rule.
            const std::int8_t raw = d.responses[e][j];
            if (d.item_included[j] == 1)
                d.responses.write(e)[j] = IsCreditedResponse(d, j, raw) ? 1 : 0;
        }
    }
    // With key 1 and every accepted answer 1, a scored 1 is credited and a 0 is not, so rescoring
    // the 0/1 data gives the same values. Excluded items keep their accepted answers.
    for (int j = 1; j <= d.num_items; ++j) {
        d.item_key[j] = 1;
        d.item_num_options[j] = 2;
        if (d.item_included[j] == 1) d.accepted_answers[j].fill(1);
    }
}

}  // namespace

// Copies are taken before scoring, and the fingerprint after it, so it matches the 0/1 data now in
// the data set.
void ScoreRightWrong(DataSet& d) {
    d.right_wrong_data = true;
    KeepRawCopies(d);
    ScoreInPlace(d);
    RecordDataOfCopies(d, true);
    KeepAcceptedDataSet(d);
}

RawValuesOfExport ScoreRightWrongForExport(DataSet& d) {
    RawValuesOfExport raw;
    raw.examinees = d.num_examinees;
    raw.items = d.num_items;
    // Responses are flattened examinee by examinee: with 3 items, examinee 2 item 1 goes to index
    // 3.
    const auto n = static_cast<std::size_t>(d.num_items);
    raw.responses.reserve(static_cast<std::size_t>(d.num_examinees) * n);
    for (int e = 1; e <= d.num_examinees; ++e) {
        for (int j = 1; j <= d.num_items; ++j) raw.responses.push_back(d.responses[e][j]);
    }
    for (int j = 1; j <= d.num_items; ++j) {
        raw.keys.push_back(d.item_key[j]);
        raw.options.push_back(d.item_num_options[j]);
        raw.accepted.push_back(d.accepted_answers[j]);
    }
    ScoreInPlace(d);
    return raw;
}

// Reads in the order ScoreRightWrongForExport wrote, using the counts stored in `raw` rather than
// the data set's current ones.
void PutBackRawValues(DataSet& d, const RawValuesOfExport& raw) {
    std::size_t at = 0;
    for (int e = 1; e <= raw.examinees; ++e) {
        for (int j = 1; j <= raw.items; ++j) d.responses.write(e)[j] = raw.responses[at++];
    }
    for (int j = 1; j <= raw.items; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        d.item_key[j] = raw.keys[k];
        d.item_num_options[j] = raw.options[k];
        d.accepted_answers[j] = raw.accepted[k];
    }
}

// Passes false so a later restore leaves the accepted answers as they are at that time.
void KeepCopiesForConversionBack(DataSet& d) {
    KeepRawCopies(d);
    RecordDataOfCopies(d, false);
}

// Recomputes each part of the fingerprint and compares it; the costly line rebuild comes last,
// after the cheaper checks.
bool CopiesBelongToData(const DataSet& d) {
    return d.saved_copies_kept && d.saved_for_examinees == d.num_examinees &&
           d.saved_for_items == d.num_items &&
           d.saved_for_keys == ItemDigits(d.item_key, d.num_items) &&
           d.saved_for_options == ItemDigits(d.item_num_options, d.num_items) &&
           d.saved_for_lines == EntryOrderLines(d);
}

void RestoreRawData(DataSet& d) {
    d.right_wrong_data = false;
    // Loops over the current counts, which is why the copies must belong to the data.
    for (int e = 1; e <= d.num_examinees; ++e) {
        for (int j = 1; j <= d.num_items; ++j) d.responses.write(e)[j] = d.saved_responses[e][j];
    }
    for (int j = 1; j <= d.num_items; ++j) {
        d.item_key[j] = d.saved_item_key[j];
        d.item_num_options[j] = d.saved_item_num_options[j];
        // Only a conversion changed them; a sample's alternatives set after
        // its copies were kept stay.
        if (d.saved_by_conversion) d.accepted_answers[j] = d.saved_accepted_answers[j];
    }
    // Afterwards CopiesBelongToData and LinesHoldDataOfCopies both return false until copies are
    // kept again.
    d.saved_copies_kept = false;
    KeepAcceptedDataSet(d);
}

// Each value is written in full decimal, so a two-digit value takes two characters.
std::string ItemDigits(const Array1<std::int8_t, kMaxItems>& values, int n) {
    std::string out;
    for (int j = 1; j <= n; ++j) out += std::to_string(values[j]);
    return out;
}

std::optional<std::string> DataPartOfLine(const std::string& line, int label_length,
                                          int num_items) {
    if (label_length < 0 || num_items < 0) return std::nullopt;
    // The label is split by characters, while the item part is counted in bytes of the rest. With
    // label_length 3 and 4 items, "Ann1010xyz" gives "Ann1010".
    const auto [label, rest] = utf8::SplitAt(line, static_cast<std::size_t>(label_length));
    const auto n = static_cast<std::size_t>(num_items);
    if (rest.size() < n) return std::nullopt;
    return std::string(label) + std::string(rest.substr(0, n));
}

std::vector<std::string> LinesWithResponseDigits(std::vector<std::string> lines, int label_length,
                                                 const DataSet& d) {
    const auto n = static_cast<std::size_t>(std::max(d.num_items, 0));
    const auto L = static_cast<std::size_t>(std::max(label_length, 0));
    for (int e = 1; e <= d.num_examinees; ++e) {
        const auto at = static_cast<std::size_t>(e - 1);
        // Stops at the last line when there are fewer lines than examinees.
        if (at >= lines.size()) break;
        const auto [label, rest] = utf8::SplitAt(lines[at], L);
        std::string line(label);
        for (int j = 1; j <= d.num_items; ++j) line += std::to_string(d.responses[e][j]);
        // Text after the first n bytes is kept. A rest of n bytes or fewer adds nothing after the
        // digits.
        if (rest.size() > n) line += rest.substr(n);
        lines[at] = std::move(line);
    }
    return lines;
}

bool LinesHoldDataOfCopies(const std::vector<std::string>& lines, int label_length,
                           const DataSet& d) {
    if (!d.saved_copies_kept) return false;
    std::size_t count = lines.size();
    // A trailing empty line is not counted as an examinee.
    if (count > 0 && lines.back().empty()) --count;
    if (count != d.saved_for_lines.size()) return false;
    for (std::size_t k = 0; k < count; ++k) {
        // Compares at the item count the copies were kept for, against the entry-order line k of
        // that time.
        const auto part = DataPartOfLine(lines[k], label_length, d.saved_for_items);
        if (!part || *part != d.saved_for_lines[k]) return false;
    }
    return true;
}

}  // namespace qex
