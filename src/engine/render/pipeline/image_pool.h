#pragma once

#include <list>

#include "engine/render/gpu/image.h"

namespace engine {

/// Images to draw into that are needed for part of a frame only.
class ImagePool {
public:
    /// An image with any contents, to be used until ReturnAll.
    gpu::Image& Borrow(int width, int height, gpu::Format format = gpu::Format::HalfFloats, int samples = 0);
    void ReturnAll();
    /// Frees the images that no one has asked for in a while.
    void EndFrame();
    void Clear() { entries.clear(); }

private:
    struct Entry {
        gpu::Image image;
        gpu::Format format;
        int samples;
        bool borrowed = false;
        int idleFrames = 0;
    };

    std::list<Entry> entries;
};

}  // namespace engine
