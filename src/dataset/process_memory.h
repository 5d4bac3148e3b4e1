#pragma once

namespace qex {

// Called once at the top of each program's main(): memory the program frees
// stays with the process for its next use instead of going back to the
// operating system at once. A job frees large blocks (the file read, the
// lines parsed from it) shortly before it needs as much again (the records,
// the report text); each page given back and taken again costs a page fault,
// which costs more than anything else the job does with that page.
void KeepFreedMemoryForReuse();

// Called right after KeepFreedMemoryForReuse: the heap above what start-up
// uses is reserved at once and asked of the kernel in large pages (2 MB), so
// that the megabytes of a large test arrive in a few page faults instead of
// one for every 4 KB. Where the kernel gives no large pages, or gives them
// only on request and refuses, nothing changes but the reservation of
// address space, which costs no memory until used.
void ReserveHugePagesForLargeJobs();

}  // namespace qex
