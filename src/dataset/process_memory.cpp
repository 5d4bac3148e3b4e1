#include "dataset/process_memory.h"

#include <malloc.h>

namespace qex {

void KeepFreedMemoryForReuse() {
    // Blocks up to 32 MB (more than the largest data file and its text) come
    // from the heap rather than from mappings of their own, which are given
    // back when freed; the heap gives back only what lies unused above 64 MB.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace qex
