#pragma once

// Small test data sets for the analysis tests: loads the data set the way a
// successful validation leaves it.

#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/analysis_results.h"
#include "dataset/data_set.h"

namespace qex::testing {

struct TestData {
    std::vector<std::string> rows;    // one digit per item
    std::string key;                  // one digit per item
    std::string include;              // Y/N per item; empty: all included
    std::vector<std::string> labels;  // empty: "E1", "E2", ...
    int num_options = 5;
};

inline void LoadTestData(const TestData& t) {
    SetDataSetDefaults();
    ResetAnalysisResults();
    DataSet& d = ds();
    const int N = static_cast<int>(t.rows.size());
    const int n = static_cast<int>(t.key.size());
    d.num_examinees = N;
    d.num_items = n;
    d.num_included_items = 0;
    d.max_item_options = t.num_options;
    d.answer_key = t.key;
    for (int j = 1; j <= n; ++j) {
        const bool included = t.include.empty() || t.include[j - 1] != 'N';
        d.item_key[j] = static_cast<std::int8_t>(t.key[j - 1] - '0');
        d.item_num_options[j] = static_cast<std::int8_t>(t.num_options);
        d.item_included[j] = included ? 1 : 0;
        if (included) ++d.num_included_items;
        for (int s = 1; s <= kMaxAccepted; ++s) d.accepted_answers[j][s] = d.item_key[j];
        d.items.write(j).number = j;
    }
    for (int e = 1; e <= N; ++e) {
        d.examinees.write(e).number = e;
        d.examinees.write(e).label =
            t.labels.empty() ? "E" + std::to_string(e) : t.labels[static_cast<std::size_t>(e - 1)];
        for (int j = 1; j <= n; ++j)
            d.responses.write(e)[j] =
                static_cast<std::int8_t>(t.rows[static_cast<std::size_t>(e - 1)][j - 1] - '0');
    }
}

// Rows for the given raw scores on a test of n items keyed 1: the first
// `score` items right (1), the rest wrong (2).
inline TestData DataWithScores(const std::vector<int>& scores, int n) {
    TestData t;
    t.key = std::string(static_cast<std::size_t>(n), '1');
    for (int s : scores)
        t.rows.push_back(std::string(static_cast<std::size_t>(s), '1') +
                         std::string(static_cast<std::size_t>(n - s), '2'));
    return t;
}

}  // namespace qex::testing
