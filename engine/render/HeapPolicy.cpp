#include "engine/render/HeapPolicy.h"

// Any C library header says which library this is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void HeapPolicy::keepLargeFreedBlocks() {
#if defined(__GLIBC__)
    // Blocks below 32 MB (the largest the library accepts: a 2048 x 2048
    // texture and more) come from the heap, and up to 64 MB of free space at
    // its top stays mapped.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
