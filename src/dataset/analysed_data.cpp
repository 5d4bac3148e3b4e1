#include "dataset/analysed_data.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace qex {

namespace {

struct Kept {
    bool analysed = false;                  // an analysis is there to describe
    std::unique_ptr<AnalysedFields> apart;  // its data, once kept apart
    std::vector<AlternativeAnswerRow> alternative_rows;
    int holders = 0;           // AnalysedDataInPlace objects alive that exchanged
    int readers_in_place = 0;  // those alive that read the data set itself
    // Builds with assertions: the analysed data as the analysis (or the last
    // output reading them in place) left them, while not kept apart.
    std::unique_ptr<AnalysedFields> as_left;
};

// Builds with assertions check that nothing changes the analysed data while
// the data set holds them and no copy is kept apart: a command that changes
// them must keep the copy first, or the outputs describe the changed data.
#ifdef NDEBUG
constexpr bool kCheckUnchanged = false;
#else
constexpr bool kCheckUnchanged = true;
#endif

AnalysedFields& FieldsOf(DataSet& d) {
    return d;
}

void RecordUnchanged(Kept& kept) {
    if (kCheckUnchanged) kept.as_left = std::make_unique<AnalysedFields>(FieldsOf(ds()));
}

// The data set holds the analysed data itself: they must be as the analysis
// (or the last output reading them in place) left them.
void CheckUnchanged(const Kept& kept) {
    if (!kCheckUnchanged || !kept.analysed || kept.apart || !kept.as_left) return;
    if (FieldsOf(ds()) == *kept.as_left) return;
    std::fputs(
        "QEX internal error: the data of the last analysis changed while no copy of them was "
        "kept apart; the command that changed them must call KeepAnalysedDataApart() first.\n",
        stderr);
    std::abort();
}

// Stops a build with assertions when an output holds the analysed data in
// place: forgetting or replacing them then would change what it reads.
void CheckNoHolder(const Kept& kept) {
    if (!kCheckUnchanged || kept.holders == 0) return;
    std::fputs(
        "QEX internal error: the analysed data were marked or forgotten while an output holds "
        "them in place.\n",
        stderr);
    std::abort();
}

Kept& TheKept() {
    static Kept kept;
    return kept;
}

}  // namespace

void MarkDataAnalysed(std::vector<AlternativeAnswerRow> alternative_rows) {
    Kept& kept = TheKept();
    CheckNoHolder(kept);
    // A build without assertions leaves what the output reads as it is.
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
    kept.apart = std::make_unique<AnalysedFields>(FieldsOf(ds()));
    kept.as_left.reset();
}

void ForgetAnalysedData() {
    Kept& kept = TheKept();
    CheckNoHolder(kept);
    if (kept.holders > 0) return;
    kept.apart.reset();
    kept.as_left.reset();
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
    if (kept.holders++ == 0) std::swap(FieldsOf(ds()), *kept.apart);
    exchanged_ = true;
}

AnalysedDataInPlace::~AnalysedDataInPlace() {
    Kept& kept = TheKept();
    if (!exchanged_) {
        // What the reader changed (the records back in entry order) stays.
        if (--kept.readers_in_place == 0 && kept.analysed && !kept.apart) RecordUnchanged(kept);
        return;
    }
    if (--kept.holders == 0) std::swap(FieldsOf(ds()), *kept.apart);
}

}  // namespace qex
