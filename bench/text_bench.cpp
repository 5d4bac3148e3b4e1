// Composing the text of the largest data set (9999 examinees x 100 items), as
// every file read and every text pasted into the data window is composed:
// plain ASCII, labels with accented letters already composed (both only
// scanned), and labels whose accent is a separate mark (composed line by line).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/nfc_text.h"
#include "largest_data.h"

namespace {

std::string WithLabels(const std::string& ascii, const std::string& accent) {
    std::string out;
    out.reserve(ascii.size() + 9999 * accent.size());
    for (std::size_t at = 0; at < ascii.size();) {
        const std::size_t end = std::min(ascii.find('\n', at), ascii.size());
        // "E0001..." becomes "E" + accent + "0001...".
        out += ascii[at];
        out += accent;
        out.append(ascii, at + 1, end - at - 1);
        if (end < ascii.size()) out += '\n';
        at = end + 1;
    }
    return out;
}

void Compose(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        std::string composed = qex::utf8::Composed(text);
        benchmark::DoNotOptimize(composed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ComposeAsciiData(benchmark::State& state) {
    Compose(state, qex::bench::MakeLargestData("\r\n").text);
}
BENCHMARK(BM_ComposeAsciiData)->Unit(benchmark::kMillisecond);

void BM_ComposeComposedLabels(benchmark::State& state) {
    Compose(state, WithLabels(qex::bench::MakeLargestData("\n").text, "\xC3\xA9"));
}
BENCHMARK(BM_ComposeComposedLabels)->Unit(benchmark::kMillisecond);

void BM_ComposeLabelsWithMarks(benchmark::State& state) {
    Compose(state, WithLabels(qex::bench::MakeLargestData("\n").text, "e\xCC\x81"));
}
BENCHMARK(BM_ComposeLabelsWithMarks)->Unit(benchmark::kMillisecond);

}  // namespace
