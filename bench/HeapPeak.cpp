/*
 * Counts heap growth by defining the C allocation functions in the program itself. Each one
 * forwards to glibc's internal allocator and adds or subtracts the usable size of the block. Start
 * sets a baseline of bytes in use and resets the peak to it; GrowthSinceStart then reports the
 * highest level reached above that baseline.
 */
#include "HeapPeak.h"

#include <atomic>
#include <cerrno>
#include <malloc.h>

// glibc's own allocator, which these wrappers count for: its names are
// reserved because they are the C library's, which is why they are used here.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

void added(void* block) {
    if (!block)
        return;
    const long long now = inUse += (long long)malloc_usable_size(block);
    long long seen = peak.load(std::memory_order_relaxed);
    // Raises the peak only if this total is higher, retrying when another thread changed it
    // meanwhile.
    while (now > seen && !peak.compare_exchange_weak(seen, now))
        ;
}

void removed(void* block) {
    if (block)
        inUse -= (long long)malloc_usable_size(block);
}

} // namespace

extern "C" {

void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    added(block);
    return block;
}

void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    added(block);
    return block;
}

void* realloc(void* block, size_t size) {
    // The old block is uncounted first; if realloc fails for a nonzero size the old block survives
    // and is counted again, while size 0 with a null result counts nothing.
    removed(block);
    void* moved = __libc_realloc(block, size);
    added(moved ? moved : (size ? block : nullptr));
    return moved;
}

void free(void* block) {
    removed(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    added(block);
    return block;
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    void* block = memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *out = block;
    return 0;
}

} // extern "C"

namespace HeapPeak {

namespace {
long long base = 0;
}

void Start() {
    base = inUse.load();
    peak = base;
}

std::size_t GrowthSinceStart() {
    return std::size_t(peak.load() - base);
}

} // namespace HeapPeak
