#pragma once

#include <string>
#include <vector>

namespace qex {

// The fixed contents of one built-in sample data set.
struct SampleData {
    std::string title;
    std::string comments;  // the sample's summary statistics, 70 characters
    int examinees;
    int items;
    int label_length;
    std::string answer_key;
    std::string options;
    std::string include;
    std::vector<std::string> lines;  // ID label then one response digit per item
};

// Sample set 1, 2 or 3.
const SampleData& Sample(int set);

}  // namespace qex
