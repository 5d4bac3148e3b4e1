#include "datafiles/right_wrong.h"

#include <algorithm>

namespace qex {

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

void ScoreRightWrong(DataSet& d) {
    d.right_wrong_data = true;
    for (int e = 1; e <= d.num_examinees; ++e) {
        for (int j = 1; j <= d.num_items; ++j) {
            const std::int8_t raw = d.responses[e][j];
            d.saved_responses[e][j] = raw;
            if (d.item_included[j] == 1) d.responses[e][j] = IsCreditedResponse(d, j, raw) ? 1 : 0;
        }
    }
    for (int j = 1; j <= d.num_items; ++j) {
        d.saved_item_key[j] = d.item_key[j];
        d.item_key[j] = 1;
        d.saved_item_num_options[j] = d.item_num_options[j];
        d.item_num_options[j] = 2;
    }
}

void RestoreRawData(DataSet& d) {
    d.right_wrong_data = false;
    for (int e = 1; e <= d.num_examinees; ++e) {
        for (int j = 1; j <= d.num_items; ++j) d.responses[e][j] = d.saved_responses[e][j];
    }
    for (int j = 1; j <= d.num_items; ++j) {
        d.item_key[j] = d.saved_item_key[j];
        d.item_num_options[j] = d.saved_item_num_options[j];
    }
}

std::string ItemDigits(const Array1<std::int8_t, kMaxItems>& values, int n) {
    std::string out;
    for (int j = 1; j <= n; ++j) out += std::to_string(values[j]);
    return out;
}

std::vector<std::string> DataLinesOfDataSet(const DataSet& d) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::max(d.num_examinees, 0)));
    for (int e = 1; e <= d.num_examinees; ++e) {
        std::string line = d.examinees[e].label;
        for (int j = 1; j <= d.num_items; ++j) line += std::to_string(d.responses[e][j]);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace qex
