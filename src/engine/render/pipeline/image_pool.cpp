/*
 * Lends images that match exactly in size, format and sample count, takes them all back at once,
 * and drops those not borrowed for more than 3600 frames.
 */
#include "engine/render/pipeline/image_pool.h"

#include <algorithm>

namespace engine {

gpu::Image& ImagePool::Borrow(int width, int height, gpu::Format format, int samples) {
    // Callers divide sizes down, and 3 / 4 would otherwise ask for a width of 0.
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        return !entry.borrowed && entry.image.Width() == width && entry.image.Height() == height &&
               entry.format == format && entry.samples == samples;
    });
    if (found == entries.end()) {
        // A list never moves its entries, so images lent earlier stay where they are.
        found = entries.insert(found, {gpu::Image::ForDrawing(width, height, format, samples), format, samples});
    }
    found->borrowed = true;
    found->idleFrames = 0;
    return found->image;
}

void ImagePool::ReturnAll() {
    for (Entry& entry : entries) entry.borrowed = false;
}

void ImagePool::EndFrame() {
    constexpr int longestIdle = 3600;
    ReturnAll();
    for (Entry& entry : entries) ++entry.idleFrames;
    entries.remove_if([](const Entry& entry) { return entry.idleFrames > longestIdle; });
}

}  // namespace engine
