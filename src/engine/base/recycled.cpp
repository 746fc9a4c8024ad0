#include "engine/base/recycled.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include <sanitizer/asan_interface.h>

namespace engine {
namespace {

/// Sizes are kept apart in steps of this many bytes, which is also every block's alignment.
constexpr size_t step = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Larger blocks are rare enough to come from the heap each time.
constexpr size_t largest = 4096;

struct FreeBlock {
    FreeBlock* next;
};

/// Even an empty block has room for the link that keeps it.
constexpr size_t ClassOf(size_t size) {
    return std::max<size_t>((size + step - 1) / step, 1);
}

class Shelves {
public:
    Shelves() = default;
    Shelves(const Shelves&) = delete;
    Shelves& operator=(const Shelves&) = delete;

    ~Shelves() {
        for (size_t shelf = 0; shelf < shelves.size(); ++shelf) {
            while (FreeBlock* const block = shelves[shelf]) {
                ASAN_UNPOISON_MEMORY_REGION(block, shelf * step);
                shelves[shelf] = block->next;
                ::operator delete(block);
            }
        }
    }

    void* Take(size_t size) {
        FreeBlock*& first = shelves[ClassOf(size)];
        if (!first) return ::operator new(ClassOf(size) * step);
        ASAN_UNPOISON_MEMORY_REGION(first, sizeof(FreeBlock));
        FreeBlock* const block = std::exchange(first, first->next);
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        return block;
    }

    void GiveBack(void* block, size_t size) {
        FreeBlock*& first = shelves[ClassOf(size)];
        first = new (block) FreeBlock{first};
        // So that the sanitiser still reports a block used after it was freed.
        ASAN_POISON_MEMORY_REGION(block, ClassOf(size) * step);
    }

private:
    std::array<FreeBlock*, ClassOf(largest) + 1> shelves{};
};

thread_local Shelves shelves;

}  // namespace

void* TakeBlock(size_t size) {
    if (size > largest) return ::operator new(size);
    return shelves.Take(size);
}

void GiveBackBlock(void* block, size_t size) noexcept {
    if (size > largest) return ::operator delete(block);
    shelves.GiveBack(block, size);
}

}  // namespace engine
