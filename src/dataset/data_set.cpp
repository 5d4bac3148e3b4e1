#include "dataset/data_set.h"

#include <memory>

#include "base/utf8_text.h"
#include "dataset/analysed_data.h"
#include "dataset/edition.h"

namespace qex {

namespace {
// Heap-held, so that the set can be made anew for a fresh program state; its
// large tables hold pointers only until their rows are written.
std::unique_ptr<DataSet>& Instance() {
    static std::unique_ptr<DataSet> instance = std::make_unique<DataSet>();
    return instance;
}
}  // namespace

DataSet& ds() {
    return *Instance();
}

void SetDataSetDefaults() {
    // The old set goes before the new one is made: two at once would hold the
    // rows of both for a moment.
    Instance().reset();
    // Nothing of the new program state has been analysed.
    ForgetAnalysedData();
    Instance() = std::make_unique<DataSet>();
    DataSet& d = ds();
    d.first_generation = true;
    d.grades_none = true;
    d.sort_none = true;
    d.sort_numb = true;
    d.use_raw = true;
    d.desired_reliability = 0.8;
    d.right_wrong_data = false;
    d.exporting_csv = false;
    d.new_seed_each_time = false;
    d.max_options = 5;
    for (int g = 1; g <= kGradeSlots; ++g) d.grade_cutoffs[g] = -1.0;
    d.num_cognitive_levels = CurrentEdition().startup_cognitive_levels;
    d.show_alt_dialog = true;
    d.print_grades_on_reports = true;
    d.max_examinees = CurrentEdition().max_examinees;
}

std::string CutText(const std::string& s, std::size_t n) {
    return utf8::Cut(s, n);
}

}  // namespace qex
