#pragma once

namespace qex {

// Called once at the top of each program's main(): memory the program frees
// stays with the process for its next use instead of going back to the
// operating system at once. A job frees large blocks (the file read, the
// lines parsed from it) shortly before it needs as much again (the records,
// the report text); each page given back and taken again costs a page fault,
// which costs more than anything else the job does with that page.
void KeepFreedMemoryForReuse();

}  // namespace qex
