#pragma once

namespace qex {

// For the headless runner only (qex-scenario), called once at the top of its
// main(): a run there is one job from start to exit, most of its time page
// faults on the few megabytes a large test needs, and it ends before memory
// held back matters. The programs with windows stay on the allocator's and
// the kernel's defaults: they may be open all day, beside other programs.
//
// Memory the run frees stays with the process for its next use instead of
// going back to the operating system at once (a job frees large blocks, the
// file read and the lines parsed from it, shortly before it needs as much
// again), and the heap above what start-up uses is reserved at once and asked
// of the kernel in large pages (2 MB), so that the megabytes of a large test
// arrive in a few page faults instead of one for every 4 KB. This leans on
// how the GNU C library lays out its heap: elsewhere it does nothing, and
// where the blocks do not lie as expected, or the kernel gives no large
// pages, nothing changes but the reservation of address space, which costs
// no memory until used. Returns whether the large-page range was asked for.
bool PrepareHeapForOneLargeJob();

}  // namespace qex
