#include "runner/runner_memory.h"

// Any header of the C library tells whether it is the GNU one.
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qex {

#if defined(__GLIBC__) && defined(__linux__)

namespace {

void KeepFreedMemoryForReuse() {
    // Blocks up to 32 MB (more than the largest data file and its text) come
    // from the heap rather than from mappings of their own, which are given
    // back when freed; the heap gives back only what lies unused above 64 MB.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

// The block that keeps the heap below the large pages untouched: reachable
// for the life of the program, never written.
void* g_gap_below_large_pages = nullptr;

bool ReserveHugePagesForLargeJobs() {
    bool asked = false;
#ifdef MADV_HUGEPAGE
    // What start-up and an empty program take of the heap (less than 0.3 MB
    // at its peak) stays on small pages, so that a program that holds no test
    // does not grow by a large page; the heap above goes to the data of a
    // test. What start-up leaves of this room goes to a test's first small
    // blocks, on small pages: the room is no larger than it must be.
    constexpr std::uintptr_t kStartUp = std::uintptr_t{512} << 10;
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    constexpr std::uintptr_t kPage = 4096;
    // Less than the mmap threshold above, so that the block comes from the
    // heap; more than the largest job holds at once.
    constexpr std::size_t kReserve = std::size_t{30} << 20;

    // The heap's blocks are cut from its top in address order: first the
    // room for start-up, then a block that is never used up to just below a
    // large-page boundary, so that the first block a test takes from the top
    // begins on large pages instead of filling the rest of a small-page stretch.
    void* const start_up = std::malloc(kStartUp);
    if (start_up == nullptr) return false;
    const std::uintptr_t after_start_up = reinterpret_cast<std::uintptr_t>(start_up) + kStartUp;
    std::uintptr_t first = (after_start_up + kHugePage - 1) & ~(kHugePage - 1);
    if (first - after_start_up < 2 * kPage) first += kHugePage;
    g_gap_below_large_pages = std::malloc(first - kPage - after_start_up);
    // Grows the heap's address space once; nothing of it is touched, and the
    // trim threshold above keeps it after the free.
    void* const start = sbrk(0);
    void* const block = std::malloc(kReserve);
    void* const end = sbrk(0);
    const auto gap = reinterpret_cast<std::uintptr_t>(g_gap_below_large_pages);
    const auto reserved = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) & ~(kHugePage - 1);
    // Only when the blocks came from the heap's top in that order (not from
    // another allocator, and the heap grew in place). Where the kernel gives
    // no large pages this does nothing; its failure changes nothing either.
    if (gap >= after_start_up && gap < first && reserved >= first - 2 * kPage &&
        reserved <= first && start != reinterpret_cast<void*>(-1) &&
        end != reinterpret_cast<void*>(-1) && last > first) {
        asked = madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
    }
    std::free(block);
    // Start-up's blocks and a test's first small ones fill the room below
    // the large pages page by page: made present in one call, each of its
    // pages costs about a tenth of the fault its first write would take.
    // Kernels older than 5.14 refuse the request, and then each page comes
    // with its first write.
#ifdef MADV_POPULATE_WRITE
    const std::uintptr_t room =
        (reinterpret_cast<std::uintptr_t>(start_up) + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t room_end = after_start_up & ~(kPage - 1);
    if (room_end > room)
        (void)madvise(reinterpret_cast<void*>(room), room_end - room, MADV_POPULATE_WRITE);
#endif
    std::free(start_up);
#endif
    return asked;
}

}  // namespace

bool PrepareHeapForOneLargeJob() {
    KeepFreedMemoryForReuse();
    return ReserveHugePagesForLargeJobs();
}

#else

bool PrepareHeapForOneLargeJob() {
    return false;
}

#endif

}  // namespace qex
