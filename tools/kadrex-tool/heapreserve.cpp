#include "heapreserve.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <latch>
#include <system_error>
#include <thread>
#include <vector>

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

#if defined(__GLIBC__) && !defined(KADREX_FOREIGN_ALLOCATOR)

namespace {

constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

// Takes a block of `size` bytes from the calling thread's heap, asks the system to back it with
// large pages from its start, rounded down to a large page (`roundDown`) or up, to its end, and
// gives the block back. With mappings off and the trim
// threshold high, the freed block stays in the heap as its free top, so the hint covers
// what the thread allocates next. A hint: where large pages are not to be had, the pages
// stay small.
void ReserveLargePages(size_t size, bool roundDown) {
    void* block = std::malloc(size);
    if (block == nullptr) {
        return;
    }
    const auto start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t begin =
        roundDown ? start & ~(kLargePage - 1) : (start + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t end = (start + size) & ~(kLargePage - 1);
    if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
    std::free(block);
}

// The threads of a load (the country readers, the person extras) keep heaps of their own:
// sharing the main heap, they would wait on its lock for every allocation, which cost more
// than the page faults of their own heaps. The allocator hands a new thread a heap that an
// ended thread left before it makes a new one, so heaps made here, by threads that each hold
// theirs until all have one, are the heaps the load's threads take. A thread's heap holds at
// most 64 MB and starts on a large page: each is grown by a block of most of that, whose hint
// covers the heap from its start.
void ReserveThreadHeaps() {
    // As many threads as a load runs at once (up to seven readers and the person extras), and
    // one more.
    constexpr unsigned kMostLoadThreads = 8;
    constexpr size_t kThreadHeap = size_t{56} << 20;
    const unsigned count =
        std::min(std::max(std::thread::hardware_concurrency(), 2U), kMostLoadThreads) + 1;
    std::latch allHaveOne(count);
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        try {
            threads.emplace_back([&allHaveOne] {
                ReserveLargePages(kThreadHeap, true);
                allHaveOne.arrive_and_wait();
            });
        } catch (const std::system_error&) {
            // No more threads to be had: the ones not started count as arrived.
            allHaveOne.count_down(count - i);
            break;
        }
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace

void ReserveHeapForWorld() {
    // Take the stretches from the heaps, not from mappings of their own: with mappings off, one
    // block of the whole size grows a heap; freed, it stays there as the heap's free top (the
    // trim threshold keeps it), and the world's allocations are cut from it in order.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, int{1} << 30);
    // More than the largest world takes on the main thread; what the process never touches
    // stays address space. The main heap follows the program's data: its hint starts at the
    // first large page wholly inside the block.
    ReserveLargePages(size_t{256} << 20, false);
    ReserveThreadHeaps();
    // Mappings again for blocks of their own, from 32 MB on (the largest the allocator would
    // move its threshold to by itself: setting the options above stopped it from moving). The
    // files read whole, of half a megabyte and more, come from the heap then, as they did once
    // the threshold had moved.
    mallopt(M_MMAP_MAX, 65536);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

#else

void ReserveHeapForWorld() {}

#endif

}  // namespace kadrex::tool
