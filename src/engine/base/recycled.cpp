#include "engine/base/recycled.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace engine {
namespace {

struct FreeBlock {
    FreeBlock* next;
};

/// The freed blocks of each size, in steps of `step` bytes up to `largest`, each kept for the next of its size. Under
/// the address sanitiser a kept block is unusable until it is taken again, so one used after it was freed is reported.
template <size_t step, size_t largest>
class Shelves {
public:
    static constexpr size_t most = largest;

    /// Even an empty block has room for the link that keeps it.
    static constexpr size_t BlockSize(size_t size) { return std::max<size_t>((size + step - 1) / step, 1) * step; }

    /// Null when none of its size is kept.
    void* Take(size_t size) {
        FreeBlock*& first = ShelfOf(size);
        if (!first) return nullptr;
        ASAN_UNPOISON_MEMORY_REGION(first, sizeof(FreeBlock));
        FreeBlock* const block = std::exchange(first, first->next);
        ASAN_UNPOISON_MEMORY_REGION(block, BlockSize(size));
        return block;
    }

    void GiveBack(void* block, size_t size) {
        FreeBlock*& first = ShelfOf(size);
        first = new (block) FreeBlock{first};
        ASAN_POISON_MEMORY_REGION(block, BlockSize(size));
    }

private:
    FreeBlock*& ShelfOf(size_t size) { return shelves[BlockSize(size) / step]; }

    std::array<FreeBlock*, largest / step + 1> shelves{};
};

/// Room that new blocks are cut from, until it is used up.
struct Room {
    std::byte* next = nullptr;
    size_t left = 0;

    /// Marks the new room unusable until it is cut, so that a block used past its end is still reported.
    void Refill(void* start, size_t bytes) {
        next = static_cast<std::byte*>(start);
        left = bytes;
        ASAN_POISON_MEMORY_REGION(next, left);
    }

    void* Cut(size_t bytes) {
        std::byte* const block = next;
        next += bytes;
        left -= bytes;
        ASAN_UNPOISON_MEMORY_REGION(block, bytes);
        return block;
    }
};

/// Blocks made and freed often, of any size, cut one after another from slabs of 64 KB; each thread has its own.
class Recycling {
public:
    Recycling() = default;
    Recycling(const Recycling&) = delete;
    Recycling& operator=(const Recycling&) = delete;

    ~Recycling() {
        while (Slab* const slab = last) {
            last = slab->previous;
            ASAN_UNPOISON_MEMORY_REGION(slab, sizeof(Slab) + slab->room);
            ::operator delete(slab);
        }
    }

    void* Take(size_t size) {
        if (void* const reused = kept.Take(size)) return reused;
        const size_t bytes = Kept::BlockSize(size);
        KeepRoom(bytes);
        return room.Cut(bytes);
    }

    void GiveBack(void* block, size_t size) { kept.GiveBack(block, size); }

    void KeepRoom(size_t bytes) {
        if (room.left >= bytes) return;
        // What is left of the last slab is given up.
        const size_t size = std::max(bytes, slabSize);
        last = new (::operator new(sizeof(Slab) + size)) Slab{last, size};
        room.Refill(last + 1, size);
    }

    using Kept = Shelves<__STDCPP_DEFAULT_NEW_ALIGNMENT__, 4096>;

private:
    static constexpr size_t slabSize = size_t{64} * 1024;

    /// Heads each slab; the room that blocks are cut from follows it.
    struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Slab {
        Slab* previous;
        size_t room;
    };

    Kept kept;
    Slab* last = nullptr;
    Room room;
};

/// Long-lived blocks of up to 1 KB, in whole lines of the processor's cache, each size cut in order from chunks of its
/// own, so that the fields read first, at the start of an object, share a line.
class Lines {
public:
    static constexpr size_t line = 64;

    void* Take(size_t size) {
        if (void* const reused = kept.Take(size)) return reused;
        const size_t bytes = Kept::BlockSize(size);
        Room& room = rooms[bytes / line];
        if (room.left < bytes) {
            void* const chunk = ::operator new (chunkSize, std::align_val_t{line});
            chunks.push_back(chunk);
            room.Refill(chunk, chunkSize);
        }
        return room.Cut(bytes);
    }

    void GiveBack(void* block, size_t size) { kept.GiveBack(block, size); }

    using Kept = Shelves<line, 1024>;

private:
    static constexpr size_t chunkSize = size_t{32} * 1024;

    Kept kept;
    std::array<Room, Kept::most / line + 1> rooms{};
    std::vector<void*> chunks;  ///< Held, so that the leak check sees where free blocks live.
};

thread_local Recycling recycling;

/// Never destroyed: a block may be given back during the destruction of statics.
Lines& TheLines() {
    static Lines& lines = *new Lines;
    return lines;
}

}  // namespace

void* TakeBlock(size_t size) {
    if (size > Recycling::Kept::most) return ::operator new(size);
    return recycling.Take(size);
}

void GiveBackBlock(void* block, size_t size) noexcept {
    if (size > Recycling::Kept::most) return ::operator delete(block);
    recycling.GiveBack(block, size);
}

void KeepRoomForBlocks(size_t bytes) {
    recycling.KeepRoom(bytes);
}

void* TakeSlabBlock(size_t size) {
    if (size > Lines::Kept::most) return ::operator new(size);
    return TheLines().Take(size);
}

void GiveBackSlabBlock(void* block, size_t size) noexcept {
    if (size > Lines::Kept::most) return ::operator delete(block);
    TheLines().GiveBack(block, size);
}

}  // namespace engine
