/*
 * Replaces the global new and delete with malloc and free and counts each new on the calling
 * thread, so that a caller can compare AllocationCount before and after some work.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

thread_local size_t count = 0;

}  // namespace

size_t AllocationCount() {
    return count;
}

// The address sanitiser brings its own.
#ifndef __SANITIZE_ADDRESS__

void* operator new(size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void* operator new(size_t size, std::align_val_t alignment) {
    ++count;
    const auto align = static_cast<size_t>(alignment);
    // aligned_alloc is given a multiple of the alignment: 20 bytes at 16 become 35 / 16 * 16 = 32.
    // A size whose rounding would wrap is refused first.
    if (size > std::numeric_limits<size_t>::max() - align) throw std::bad_alloc();
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}

#endif
