#include "heapreserve.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KADREX_FOREIGN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define KADREX_FOREIGN_ALLOCATOR 1
#endif
#endif

namespace kadrex::tool {

void ReserveHeapForWorld() {
#if defined(__GLIBC__) && !defined(KADREX_FOREIGN_ALLOCATOR)
    // More than the largest world takes; what the process never touches stays address space.
    constexpr size_t kReserve = size_t{256} << 20;
    constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
    // Take the stretch from the main heap, not from a mapping of its own: with mappings off,
    // one block of the whole size grows the heap; freed, it stays there as the heap's free top
    // (the trim threshold keeps it), and the world's allocations are cut from it in order.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, int{1} << 30);
    void* block = std::malloc(kReserve);
    if (block != nullptr) {
        const auto begin =
            (reinterpret_cast<uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
        const auto end = (reinterpret_cast<uintptr_t>(block) + kReserve) & ~(kLargePage - 1);
        if (end > begin) {
            // A hint: where large pages are not to be had, the pages stay small.
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
        }
        std::free(block);
    }
    // Mappings again for blocks of their own, from 32 MB on (the largest the allocator would
    // move its threshold to by itself: setting the options above stopped it from moving). The
    // files read whole, of half a megabyte and more, come from the heap then, as they did once
    // the threshold had moved.
    mallopt(M_MMAP_MAX, 65536);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // The threads of a load (the country readers, the person extras) keep heaps of their own:
    // sharing this one, they would wait on its lock for every allocation, which cost more than
    // the page faults of their own heaps.
#endif
}

}  // namespace kadrex::tool
