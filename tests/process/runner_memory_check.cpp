// The headless runner's heap set-up, run as the runner runs it: first thing
// in a process of its own. A large job's memory afterwards is whole, and on
// the GNU C library under Linux the set-up does what it is for: a second job
// finds the memory the first one freed (almost no page faults), and where the
// kernel offers large pages the set-up asks for them, the kernel marks the
// heap so, and the first job's megabytes arrive in a few faults instead of
// one for every 4 KB. Prints what it found; exits 0 when all holds.
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "runner/runner_memory.h"

// Whether the heap is the GNU C library's own under Linux, what the set-up is
// made for: a sanitizer's allocator takes its place in the sanitizer build.
#if defined(__GLIBC__) && defined(__linux__)
#define QEX_GNU_HEAP 1
#else
#define QEX_GNU_HEAP 0
#endif
#if defined(__SANITIZE_ADDRESS__)
#undef QEX_GNU_HEAP
#define QEX_GNU_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef QEX_GNU_HEAP
#define QEX_GNU_HEAP 0
#endif
#endif

namespace {

// Whether a mapping of the heap carries the large-page mark the request sets.
bool HeapMarkedForLargePages() {
    std::ifstream maps("/proc/self/smaps");
    bool in_heap = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find(" [heap]") != std::string::npos) {
            in_heap = true;
        } else if (line.rfind("VmFlags:", 0) == 0) {
            if (in_heap && line.find(" hg") != std::string::npos) return true;
            in_heap = false;
        }
    }
    return false;
}

#if QEX_GNU_HEAP
// Whether the kernel gives large pages to memory that asks for them: its
// setting reads "[always]" or "[madvise]", not "[never]", and is missing
// where the kernel has no such pages.
bool KernelOffersLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return text.find("[always]") != std::string::npos ||
           text.find("[madvise]") != std::string::npos;
}
#endif

long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// A large job's blocks (the data text, its lines, the records): three of
// 6 MB and 60,000 small ones, about 25 MB in all.
constexpr std::size_t kLargeBlock = std::size_t{6} << 20;
constexpr int kSmallBlocks = 20000;
constexpr std::size_t kSmallBlock = 100;
constexpr std::size_t kJobPages = (3 * (kLargeBlock + kSmallBlocks * (kSmallBlock + 16))) / 4096;

// Runs a job, checked after all its blocks are made, then given back; adds
// the page faults it took to `faults`.
bool RunAJob(long& faults) {
    const long before = PageFaults();
    std::vector<std::vector<char>> blocks;
    blocks.reserve(3 * (kSmallBlocks + 1));
    for (int i = 0; i < 3; ++i) {
        blocks.emplace_back(kLargeBlock, static_cast<char>('a' + i));
        for (int k = 0; k < kSmallBlocks; ++k)
            blocks.emplace_back(kSmallBlock, static_cast<char>(k));
    }
    bool whole = true;
    for (std::size_t i = 0; i < 3; ++i) {
        for (char c : blocks[i * (kSmallBlocks + 1)])
            if (c != static_cast<char>('a' + i)) whole = false;
    }
    faults = PageFaults() - before;
    return whole;
}

}  // namespace

int main() {
    const bool asked = qex::PrepareHeapForOneLargeJob();
    const bool marked = HeapMarkedForLargePages();
    long first = 0;
    long second = 0;
    const bool jobs = RunAJob(first) && RunAJob(second);
    std::printf(
        "large pages asked for: %s; heap marked: %s; jobs whole: %s; page faults of the first "
        "job: %ld, of the second: %ld (a job without the set-up takes about %zu)\n",
        asked ? "yes" : "no", marked ? "yes" : "no", jobs ? "yes" : "no", first, second, kJobPages);
    bool holds = jobs && asked == marked;
#if QEX_GNU_HEAP
    // Kept for reuse, the first job's memory costs the second one next to no
    // faults; given back, the second job faults as often as the first.
    const bool kept = second <= static_cast<long>(kJobPages / 64);
    if (!kept) std::printf("the second job did not find the memory the first one freed\n");
    holds = holds && kept;
    if (KernelOffersLargePages()) {
        // In 2 MB pages a job of about 25 MB takes tens of faults, in 4 KB
        // pages thousands.
        const bool large = asked && marked && first <= static_cast<long>(kJobPages / 8);
        if (!large) std::printf("the kernel offers large pages, and the first job had none\n");
        holds = holds && large;
    }
#endif
    return holds ? 0 : 1;
}
