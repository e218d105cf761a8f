#include "engine/platform/Memory.h"

// Included wherever it exists: glibc says that it is glibc only from its own headers.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace ebrin::Memory {

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void ShareOneHeapAmongWorkers() {
#if defined(__GLIBC__)
    // The first thread's heap counts as one.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void ReturnFreed() {
#if defined(__GLIBC__)
    // Freed blocks below the top of the heap are kept for reuse unless asked for.
    malloc_trim(0);
#endif
}

}  // namespace ebrin::Memory
