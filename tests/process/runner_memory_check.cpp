// The headless runner's heap set-up, run as the runner runs it: first thing
// in a process of its own. A large job's memory afterwards is whole, freed
// memory serves the next job, and where the large-page range was asked for,
// the kernel has marked the heap so. Prints what it found; exits 0 when all
// holds.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "scenario/runner_memory.h"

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

// The blocks a large job takes (the data text, its lines, the records),
// checked after all of them are made, then given back.
bool RunAJob() {
    std::vector<std::vector<char>> blocks;
    for (int i = 0; i < 3; ++i) {
        blocks.emplace_back(std::size_t{6} << 20, static_cast<char>('a' + i));
        for (int k = 0; k < 20000; ++k) blocks.emplace_back(100, static_cast<char>(k));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        for (char c : blocks[i * 20001])
            if (c != static_cast<char>('a' + i)) return false;
    }
    return true;
}

}  // namespace

int main() {
    const bool asked = qex::PrepareHeapForOneLargeJob();
    const bool marked = HeapMarkedForLargePages();
    const bool jobs = RunAJob() && RunAJob();
    std::printf("large pages asked for: %s; heap marked: %s; jobs whole: %s\n",
                asked ? "yes" : "no", marked ? "yes" : "no", jobs ? "yes" : "no");
    return jobs && asked == marked ? 0 : 1;
}
