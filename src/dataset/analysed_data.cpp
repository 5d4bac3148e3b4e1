#include "dataset/analysed_data.h"

#include <memory>
#include <utility>

namespace qex {

namespace {

// What the output commands read of the data set, as the last analysis left it.
struct AnalysedData {
    int num_examinees = 0, num_items = 0, label_length = 0;
    std::string missing_data;
    int num_included_items = 0, max_item_options = 0, num_alternative_items = 0;
    std::string title, comments, answer_key, options, include;
    Array1<std::int8_t, kMaxItems> item_key, item_num_options, item_included;
    Array1<Array1<int, kMaxAccepted>, kMaxItems> accepted_answers;
    Array1<bool, kMaxItems> alternatives_set;
    bool right_wrong_data = false;
    PagedArray1<ResponseRow, kMaxExaminees> responses;
    PagedArray1<Case_Record, kMaxExaminees> examinees;
    PagedArray1<Item_Record, kMaxItems, 8> items;
};

struct Kept {
    bool analysed = false;                // an analysis is there to describe
    std::unique_ptr<AnalysedData> apart;  // its data, once kept apart
    std::vector<AnalysedAlternativeRow> alternative_rows;
    int holders = 0;  // AnalysedDataInPlace objects alive
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

// Exchanges the analysed fields of the data set with the kept copy.
void Exchange(DataSet& d, AnalysedData& a) noexcept {
    using std::swap;
    swap(d.num_examinees, a.num_examinees);
    swap(d.num_items, a.num_items);
    swap(d.label_length, a.label_length);
    swap(d.missing_data, a.missing_data);
    swap(d.num_included_items, a.num_included_items);
    swap(d.max_item_options, a.max_item_options);
    swap(d.num_alternative_items, a.num_alternative_items);
    swap(d.title, a.title);
    swap(d.comments, a.comments);
    swap(d.answer_key, a.answer_key);
    swap(d.options, a.options);
    swap(d.include, a.include);
    swap(d.item_key, a.item_key);
    swap(d.item_num_options, a.item_num_options);
    swap(d.item_included, a.item_included);
    swap(d.accepted_answers, a.accepted_answers);
    swap(d.alternatives_set, a.alternatives_set);
    swap(d.right_wrong_data, a.right_wrong_data);
    swap(d.responses, a.responses);
    swap(d.examinees, a.examinees);
    swap(d.items, a.items);
}

}  // namespace

void MarkDataAnalysed(std::vector<AnalysedAlternativeRow> alternative_rows) {
    Kept& kept = TheKept();
    // Not while an output runs: it would change what that output reads.
    if (kept.holders > 0) return;
    kept.apart.reset();
    kept.alternative_rows = std::move(alternative_rows);
    kept.analysed = true;
}

void KeepAnalysedDataApart() {
    Kept& kept = TheKept();
    if (!kept.analysed || kept.apart || kept.holders > 0) return;
    const DataSet& d = ds();
    auto a = std::make_unique<AnalysedData>();
    a->num_examinees = d.num_examinees;
    a->num_items = d.num_items;
    a->label_length = d.label_length;
    a->missing_data = d.missing_data;
    a->num_included_items = d.num_included_items;
    a->max_item_options = d.max_item_options;
    a->num_alternative_items = d.num_alternative_items;
    a->title = d.title;
    a->comments = d.comments;
    a->answer_key = d.answer_key;
    a->options = d.options;
    a->include = d.include;
    a->item_key = d.item_key;
    a->item_num_options = d.item_num_options;
    a->item_included = d.item_included;
    a->accepted_answers = d.accepted_answers;
    a->alternatives_set = d.alternatives_set;
    a->right_wrong_data = d.right_wrong_data;
    a->responses = d.responses;
    a->examinees = d.examinees;
    a->items = d.items;
    kept.apart = std::move(a);
}

void ForgetAnalysedData() {
    Kept& kept = TheKept();
    if (kept.holders > 0) return;
    kept.apart.reset();
    kept.alternative_rows.clear();
    kept.analysed = false;
}

bool HasAnalysedData() {
    return TheKept().analysed;
}

const std::vector<AnalysedAlternativeRow>& AnalysedAlternativeRows() {
    return TheKept().alternative_rows;
}

AnalysedDataInPlace::AnalysedDataInPlace() {
    Kept& kept = TheKept();
    if (!kept.apart) return;
    if (kept.holders++ == 0) Exchange(ds(), *kept.apart);
    exchanged_ = true;
}

AnalysedDataInPlace::~AnalysedDataInPlace() {
    if (!exchanged_) return;
    Kept& kept = TheKept();
    if (--kept.holders == 0) Exchange(ds(), *kept.apart);
}

}  // namespace qex
