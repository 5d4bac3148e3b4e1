#include "dataset/analysed_data.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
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
    std::vector<AlternativeAnswerRow> alternative_rows;
    int holders = 0;                // AnalysedDataInPlace objects alive that exchanged
    int readers_in_place = 0;       // those alive that read the data set itself
    std::uint64_t fingerprint = 0;  // of the analysed data, while not kept apart
};

// Debug builds check that nothing changes the analysed data while the data
// set holds them and no copy is kept apart: a command that changes them must
// keep the copy first, or the outputs describe the changed data.
#ifdef NDEBUG
constexpr bool kCheckUnchanged = false;
#else
constexpr bool kCheckUnchanged = true;
#endif

class Fingerprint {
public:
    void Add(std::string_view bytes) {
        Add(static_cast<std::uint64_t>(bytes.size()));
        for (const char c : bytes) Byte(static_cast<unsigned char>(c));
    }
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(v >> (8 * i)));
    }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void Add(double v) { Add(std::bit_cast<std::uint64_t>(v)); }
    std::uint64_t value() const { return h_; }

private:
    void Byte(unsigned char b) {
        h_ ^= b;
        h_ *= 1099511628211ull;
    }
    std::uint64_t h_ = 14695981039346656037ull;
};

// The analysed fields of the data set as one number: the counts, texts and
// per-item values, every response and the examinees' and items' records as
// far as the counts reach.
std::uint64_t FingerprintOf(const DataSet& d) {
    Fingerprint f;
    for (const int v : {d.num_examinees, d.num_items, d.label_length, d.num_included_items,
                        d.max_item_options, d.num_alternative_items}) {
        f.Add(v);
    }
    f.Add(static_cast<int>(d.right_wrong_data));
    for (const std::string* t :
         {&d.missing_data, &d.title, &d.comments, &d.answer_key, &d.options, &d.include}) {
        f.Add(*t);
    }
    for (std::size_t j = 1; j <= kMaxItems; ++j) {
        const auto i = static_cast<std::ptrdiff_t>(j);
        f.Add(int{d.item_key[i]});
        f.Add(int{d.item_num_options[i]});
        f.Add(int{d.item_included[i]});
        f.Add(static_cast<int>(d.alternatives_set[i]));
        for (const int a : d.accepted_answers[i]) f.Add(a);
    }
    const int examinees =
        std::clamp(d.num_examinees, 0, static_cast<int>(decltype(d.examinees)::capacity));
    const int items = std::clamp(d.num_items, 0, static_cast<int>(kMaxItems));
    for (int e = 1; e <= examinees; ++e) {
        const Case_Record& c = d.examinees[e];
        f.Add(c.number);
        f.Add(c.label);
        f.Add(c.raw_score);
        f.Add(c.percent_score);
        f.Add(std::string_view(c.grade));
        const ResponseRow& row = d.responses[e];
        for (int j = 1; j <= items; ++j) f.Add(int{row[j]});
    }
    for (int j = 1; j <= items; ++j) {
        const Item_Record& it = d.items[j];
        for (const int v : {it.number, it.num_correct, it.included, it.key, it.num_options})
            f.Add(v);
        f.Add(it.difficulty);
        f.Add(it.point_biserial);
    }
    return f.value();
}

void RecordUnchanged(Kept& kept) {
    if (kCheckUnchanged) kept.fingerprint = FingerprintOf(ds());
}

// The data set holds the analysed data itself: they must be as the analysis
// (or the last output reading them in place) left them.
void CheckUnchanged(const Kept& kept) {
    if (!kCheckUnchanged || !kept.analysed || kept.apart) return;
    if (FingerprintOf(ds()) == kept.fingerprint) return;
    std::fputs(
        "QEX internal error: the data of the last analysis changed while no copy of them was "
        "kept apart; the command that changed them must call KeepAnalysedDataApart() first.\n",
        stderr);
    std::abort();
}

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

void MarkDataAnalysed(std::vector<AlternativeAnswerRow> alternative_rows) {
    Kept& kept = TheKept();
    // Not while an output runs: it would change what that output reads.
    if (kept.holders > 0) return;
    kept.apart.reset();
    kept.alternative_rows = std::move(alternative_rows);
    kept.analysed = true;
    RecordUnchanged(kept);
}

void KeepAnalysedDataApart() {
    Kept& kept = TheKept();
    if (!kept.analysed || kept.apart || kept.holders > 0) return;
    CheckUnchanged(kept);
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

const std::vector<AlternativeAnswerRow>& AnalysedAlternativeRows() {
    return TheKept().alternative_rows;
}

AnalysedDataInPlace::AnalysedDataInPlace() {
    Kept& kept = TheKept();
    if (!kept.apart) {
        // The data set holds them itself.
        if (kept.readers_in_place++ == 0) CheckUnchanged(kept);
        return;
    }
    if (kept.holders++ == 0) Exchange(ds(), *kept.apart);
    exchanged_ = true;
}

AnalysedDataInPlace::~AnalysedDataInPlace() {
    Kept& kept = TheKept();
    if (!exchanged_) {
        // What the reader changed (the records back in entry order) stays.
        if (--kept.readers_in_place == 0 && kept.analysed && !kept.apart) RecordUnchanged(kept);
        return;
    }
    if (--kept.holders == 0) Exchange(ds(), *kept.apart);
}

}  // namespace qex
