#pragma once

#include <cstddef>

namespace engine {

/// Memory for blocks that live long and are read together, such as the objects and components of a scene. Each size
/// has chunks of its own that hand out their blocks in order, so that blocks of one size made one after another lie
/// side by side rather than wherever the heap has a gap, and each block starts a line of the processor's cache. A freed
/// block is kept for the next one of its size. Main thread only; the chunks are kept until the process ends.
void* TakeSlabBlock(size_t size);
/// `size` is the one the block was taken with.
void GiveBackSlabBlock(void* block, size_t size) noexcept;

}  // namespace engine
