#pragma once

// Shared set-up of the report tests: a fresh program state, records filled
// by hand, and the small data sets the end-to-end tests analyse.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/analysis_results.h"
#include "analysis/report_text.h"
#include "base/number_format.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"

namespace qex::report_test {

// Every report test starts from the start-up state of the full program, with
// a full stop as decimal separator, and goes back to the full program after.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        SelectEdition(EditionId::QEX);
        SetDecimalSeparator('.');
        SetDataSetDefaults();
        ResetAnalysisResults();
        rr() = ReportResults{};
    }
    void TearDown() override { SelectEdition(EditionId::QEX); }
};

// Examinees with the given raw scores (labels "E1", "E2", ... of label
// length 2 unless given), in entry order.
inline void SetScores(const std::vector<int>& scores) {
    DataSet& d = ds();
    d.num_examinees = static_cast<int>(scores.size());
    for (int e = 1; e <= d.num_examinees; ++e) {
        Case_Record& c = d.examinees.write(e);
        c = Case_Record{};
        c.number = e;
        c.label = "E" + std::to_string(e);
        c.raw_score = scores[static_cast<std::size_t>(e - 1)];
    }
}

// n items, all included, with the given number of options and key 1.
inline void SetItems(int n, int num_options = 5) {
    DataSet& d = ds();
    d.num_items = n;
    d.num_included_items = n;
    d.max_item_options = num_options;
    for (int j = 1; j <= n; ++j) {
        d.item_included[j] = 1;
        d.item_key[j] = 1;
        d.item_num_options[j] = static_cast<std::int8_t>(num_options);
        Item_Record& item = d.items.write(j);
        item = Item_Record{};
        item.number = j;
        item.included = 1;
        item.key = 1;
        item.num_options = num_options;
    }
}

inline void Exclude(int j) {
    DataSet& d = ds();
    d.item_included[j] = 0;
    d.items.write(j).included = 0;
    --d.num_included_items;
}

// Loads responses the way a successful validation leaves the data set: one
// digit per item, keys, include codes "Y"/"N" (empty: all included).
inline void LoadResponses(const std::vector<std::string>& rows, const std::string& key,
                          int num_options, const std::string& include = "") {
    DataSet& d = ds();
    const int n = static_cast<int>(key.size());
    SetItems(n, num_options);
    for (int j = 1; j <= n; ++j) {
        d.item_key[j] = static_cast<std::int8_t>(key[static_cast<std::size_t>(j - 1)] - '0');
        for (int s = 1; s <= kMaxAccepted; ++s) d.accepted_answers[j][s] = d.item_key[j];
        if (!include.empty() && include[static_cast<std::size_t>(j - 1)] == 'N') Exclude(j);
    }
    d.num_examinees = static_cast<int>(rows.size());
    for (int e = 1; e <= d.num_examinees; ++e) {
        d.examinees.write(e) = Case_Record{};
        d.examinees.write(e).number = e;
        d.examinees.write(e).label = "E" + std::to_string(e);
        for (int j = 1; j <= n; ++j)
            d.responses.write(e)[j] = static_cast<std::int8_t>(
                rows[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(j - 1)] - '0');
    }
    d.label_length = 2;
}

// Runs the analysis and its report text as the analysis command does.
inline ReportText AnalyseAndReport(const ReportInputs& inputs = {}) {
    AnalysisInputs analysis;
    for (int s = 1; s <= kGradeSlots; ++s) analysis.cutoff_texts[s] = inputs.cutoff_texts[s];
    RunAnalysisComputation(analysis);
    ApplyReportOrders();
    return WriteReportText(inputs);
}

// The lines of a fixture file under tests/fixtures/reports; a line "<FF>"
// stands for the page-break line.
inline std::vector<std::string> FixtureLines(const std::string& name) {
    std::ifstream in(std::string(QEX_FIXTURES) + "/reports/" + name);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line == "<FF>" ? "\f" : line);
    }
    return lines;
}

// Compares line by line, reporting the first lines that differ.
inline void ExpectLines(const std::vector<std::string>& expected,
                        const std::vector<std::string>& actual) {
    const std::size_t n = std::max(expected.size(), actual.size());
    int reported = 0;
    for (std::size_t i = 0; i < n && reported < 10; ++i) {
        const std::string e = i < expected.size() ? expected[i] : "<none>";
        const std::string a = i < actual.size() ? actual[i] : "<none>";
        if (e != a) {
            ADD_FAILURE() << "line " << i + 1 << "\n expected: [" << e << "]\n   actual: [" << a
                          << "]";
            ++reported;
        }
    }
    EXPECT_EQ(expected.size(), actual.size());
}

// The lines of `all` from the first line equal to `first` up to (not
// including) the first later line equal to `stop` (or to the end).
inline std::vector<std::string> Slice(const std::vector<std::string>& all, const std::string& first,
                                      const std::string& stop) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : all) {
        if (!in && line == first)
            in = true;
        else if (in && line == stop)
            break;
        if (in) out.push_back(line);
    }
    return out;
}

}  // namespace qex::report_test
