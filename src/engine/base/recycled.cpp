#include "engine/base/recycled.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include <sanitizer/asan_interface.h>

namespace engine {
namespace {

/// Sizes are kept apart in steps of this many bytes, which is also every block's alignment.
constexpr size_t step = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Larger blocks are rare enough to come from the heap each time.
constexpr size_t largest = 4096;
/// Kept blocks are cut from slabs of this many bytes, so that a size met for the first time takes no memory from the
/// heap while the slab has room.
constexpr size_t slabSize = size_t{64} * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// Heads each slab; the room that blocks are cut from follows it.
struct alignas(step) Slab {
    Slab* previous;
    size_t room;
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
        while (Slab* const slab = last) {
            last = slab->previous;
            ASAN_UNPOISON_MEMORY_REGION(slab, sizeof(Slab) + slab->room);
            ::operator delete(slab);
        }
    }

    void* Take(size_t size) {
        FreeBlock*& first = shelves[ClassOf(size)];
        if (!first) return Cut(ClassOf(size) * step);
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

    void KeepRoom(size_t bytes) {
        if (left < bytes) AddSlab(std::max(bytes, slabSize));
    }

private:
    void* Cut(size_t bytes) {
        KeepRoom(bytes);
        std::byte* const block = next;
        next += bytes;
        left -= bytes;
        ASAN_UNPOISON_MEMORY_REGION(block, bytes);
        return block;
    }

    /// What is left of the last slab is given up.
    void AddSlab(size_t room) {
        last = new (::operator new(sizeof(Slab) + room)) Slab{last, room};
        next = reinterpret_cast<std::byte*>(last + 1);
        left = room;
        // Until it is cut, so that a block used past its end is still reported.
        ASAN_POISON_MEMORY_REGION(next, left);
    }

    std::array<FreeBlock*, ClassOf(largest) + 1> shelves{};
    Slab* last = nullptr;
    std::byte* next = nullptr;
    size_t left = 0;
};

thread_local Shelves shelves;

}  // namespace

void* TakeBlock(size_t size) {
    if (size > largest) return ::operator new(size);
    return shelves.Take(size);
}

void KeepRoomForBlocks(size_t bytes) {
    shelves.KeepRoom(bytes);
}

void GiveBackBlock(void* block, size_t size) noexcept {
    if (size > largest) return ::operator delete(block);
    shelves.GiveBack(block, size);
}

}  // namespace engine
