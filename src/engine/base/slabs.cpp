#include "engine/base/slabs.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace engine {
namespace {

/// A line of the processor's cache. Each block starts one and takes whole ones, so that the fields read first, at the
/// start of an object, share a single line.
constexpr size_t step = 64;
/// Larger blocks are few enough, and large enough, to come from the heap.
constexpr size_t largest = 1024;
constexpr size_t chunkSize = 32 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// Even an empty block has room for the link that keeps it.
constexpr size_t ClassOf(size_t size) {
    return std::max<size_t>((size + step - 1) / step, 1);
}

class Slabs {
public:
    void* Take(size_t size) {
        Shelf& shelf = shelves[ClassOf(size)];
        const size_t blockSize = ClassOf(size) * step;
        if (FreeBlock* const first = shelf.free) {
            ASAN_UNPOISON_MEMORY_REGION(first, sizeof(FreeBlock));
            shelf.free = first->next;
            ASAN_UNPOISON_MEMORY_REGION(first, blockSize);
            return first;
        }
        if (shelf.end - shelf.next < static_cast<std::ptrdiff_t>(blockSize)) {
            shelf.next = static_cast<char*>(::operator new (chunkSize, std::align_val_t{step}));
            shelf.end = shelf.next + chunkSize;
            chunks.push_back(shelf.next);
            // So that the sanitiser reports a read past the blocks handed out so far.
            ASAN_POISON_MEMORY_REGION(shelf.next, chunkSize);
        }
        void* const block = std::exchange(shelf.next, shelf.next + blockSize);
        ASAN_UNPOISON_MEMORY_REGION(block, blockSize);
        return block;
    }

    void GiveBack(void* block, size_t size) {
        Shelf& shelf = shelves[ClassOf(size)];
        shelf.free = new (block) FreeBlock{shelf.free};
        // So that the sanitiser still reports a block used after it was freed.
        ASAN_POISON_MEMORY_REGION(block, ClassOf(size) * step);
    }

private:
    struct Shelf {
        FreeBlock* free = nullptr;
        char* next = nullptr;  ///< The rest of the newest chunk.
        char* end = nullptr;
    };

    std::array<Shelf, ClassOf(largest) + 1> shelves{};
    std::vector<void*> chunks;  ///< Held, so that the leak check sees where free blocks live.
};

/// Never destroyed: a block may be given back during the destruction of statics.
Slabs& TheSlabs() {
    static Slabs& slabs = *new Slabs;
    return slabs;
}

}  // namespace

void* TakeSlabBlock(size_t size) {
    if (size > largest) return ::operator new(size);
    return TheSlabs().Take(size);
}

void GiveBackSlabBlock(void* block, size_t size) noexcept {
    if (size > largest) return ::operator delete(block);
    TheSlabs().GiveBack(block, size);
}

}  // namespace engine
