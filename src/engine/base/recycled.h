#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// Memory for blocks that are made and freed many times a second, such as routine frames: a freed block is kept for
/// the next one of its size rather than given back, and new ones are cut from larger slabs. Each thread keeps its own,
/// and frees them when it ends; so nothing that outlives its thread's end, such as a static object on the main thread,
/// may hold a block or a scratch list.
void* TakeBlock(size_t size);
/// `size` is the one the block was taken with.
void GiveBackBlock(void* block, size_t size) noexcept;
/// Makes sure that this thread can make blocks of sizes it keeps none of, `bytes` of them together, without taking
/// memory from the heap then.
void KeepRoomForBlocks(size_t bytes);

/// Memory for blocks that live long and are read together, such as the objects and components of a scene. Each size
/// has chunks of its own that hand out their blocks in order, so that blocks of one size made one after another lie
/// side by side rather than wherever the heap has a gap, and each block starts a line of the processor's cache. A freed
/// block is kept for the next one of its size. Main thread only; the chunks are kept until the process ends.
void* TakeSlabBlock(size_t size);
/// `size` is the one the block was taken with.
void GiveBackSlabBlock(void* block, size_t size) noexcept;

/// An allocator for the nodes of a list whose entries come and go.
template <class T>
struct Recycled {
    using value_type = T;

    Recycled() = default;
    template <class U>
    Recycled(const Recycled<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { GiveBackBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Recycled<U>&) const {
        return true;
    }
};

/// An empty list that keeps the room of one used before it, for lists that are made and dropped many times a frame.
/// One may be in use while another is, as when a hook that runs over one list needs another.
template <class T>
class ScratchList {
public:
    ScratchList() {
        if (Spare().empty()) return;
        list = std::move(Spare().back());
        Spare().pop_back();
    }
    ~ScratchList() {
        list.clear();
        Spare().push_back(std::move(list));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list; }

private:
    static std::vector<std::vector<T>>& Spare() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }

    std::vector<T> list;
};

}  // namespace engine
